#pragma once

#include <cstdint>

/// The numbers of the format, which the reader and the writer share.
namespace pm::amf::wire {

/// The byte with which a value begins.
enum class Marker : std::uint8_t {
    UNDEFINED = 0x00,
    NULL_VALUE = 0x01,
    FALSE_VALUE = 0x02,
    TRUE_VALUE = 0x03,
    INTEGER = 0x04,
    DOUBLE = 0x05,
    STRING = 0x06,
    ARRAY = 0x09,
    OBJECT = 0x0A,
    BYTE_ARRAY = 0x0C,
    OBJECT_VECTOR = 0x10,
    DICTIONARY = 0x11
};

/// A "U29" takes one to four bytes: up to three with 7 bits and a sign that more follow, then one with 8 bits.
constexpr int U29_BITS = 29;
constexpr std::uint32_t U29_MAX = (1U << U29_BITS) - 1;
constexpr std::uint8_t MORE_FOLLOWS = 0x80;
constexpr std::uint8_t LOW_SEVEN_BITS = 0x7F;

constexpr std::int32_t INTEGER_MIN = -(1 << (U29_BITS - 1));
constexpr std::int32_t INTEGER_MAX = (1 << (U29_BITS - 1)) - 1;

/// The low bit of a header. The bits above it are a length when it is set, and an index into a table when it is not.
constexpr std::uint32_t INLINE = 1;

/// What an object has in place of a length: an index into the table of traits, or the number of sealed members.
constexpr std::uint32_t TRAITS_INLINE = 1;
constexpr std::uint32_t TRAITS_EXTERNALISED = 2;
constexpr std::uint32_t TRAITS_DYNAMIC = 4;
constexpr int TRAITS_FLAG_BITS = 3;

} // namespace pm::amf::wire
