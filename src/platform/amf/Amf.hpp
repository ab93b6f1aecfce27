#pragma once

#include "platform/amf/Value.hpp"

/// Reads and writes values in the Action Message Format 3. Every call starts with empty reference tables.
///
/// Reading throws `FormatError` for bytes that are cut short or damaged, for the kinds that `Value` does not have
/// (dates, XML, vectors of numbers, sparse arrays, externalised objects), and for a value that holds itself, is nested
/// more than `MAX_DEPTH` deep or, with every reference written out, is out of proportion to its bytes.
/// So whatever was read can be walked recursively and copied without further care. "Undefined" reads as null.
namespace pm::amf {

constexpr int MAX_DEPTH = 64;

/// Appends one value. Contents that the value holds more than once are written once and then referred to.
void write(Bytes& bytes, const Value& value);

[[nodiscard]] Bytes encode(const Value& value);

/// Reads one value from the block's position. The position moves to where the reading stopped, also when it fails.
[[nodiscard]] Value read(ByteArray& block);

/// Reads the value with which the bytes begin.
[[nodiscard]] Value decode(ByteSpan bytes);

} // namespace pm::amf
