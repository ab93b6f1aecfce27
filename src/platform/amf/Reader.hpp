#pragma once

#include "platform/amf/Value.hpp"
#include "platform/amf/Wire.hpp"

#include <deque>
#include <optional>

namespace pm::amf {

/// One reading of one value, with its three reference tables. Callers use the functions of Amf.hpp.
///
/// A reference is charged the size and the depth of what it stands for, as if that had been written out again.
/// This is what keeps a few bytes from standing for a value that nobody could walk, copy or destroy.
class Reader {
public:
    /// Both must outlive the reader, which moves the position as it goes.
    Reader(ByteSpan bytes, std::size_t& position);

    [[nodiscard]] Value readValue();

private:
    struct Traits {
        std::string_view alias;
        std::vector<std::string_view> sealedNames;
        bool isDynamic = false;
    };

    struct Referent {
        Value value;
        std::size_t costBytes = 0;
        int height = 0;
    };

    Value readReferable(wire::Marker marker);
    Value followReference(std::uint32_t index);
    Value readContents(wire::Marker marker, std::uint32_t header);
    Array readArray(std::uint32_t count);
    Object readObject(std::uint32_t header);
    Vector readVector(std::uint32_t count);
    Dictionary readDictionary(std::uint32_t count);
    std::vector<Value> readItems(std::uint32_t count);
    const Traits& readTraits(std::uint32_t header);

    std::string_view readString();
    std::int32_t readInteger();
    double readDouble();
    std::uint32_t readU29();
    std::uint8_t readByte();
    ByteSpan readBytes(std::size_t count);

    std::string copyOf(std::string_view text);
    void charge(std::size_t costBytes);
    void reachDepth(int depth);

    ByteSpan _bytes;
    std::size_t& _position;

    std::vector<std::string_view> _strings;
    std::deque<Traits> _traits;                      ///< An entry stays where it is while its members are read.
    std::vector<std::optional<Referent>> _referents; ///< An entry is empty until its value is complete.

    std::size_t _budgetBytes;
    std::size_t _spentBytes = 0;
    int _depth = 0;
    int _deepest = 0;
};

} // namespace pm::amf
