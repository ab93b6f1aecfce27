/*
 * Turns AMF3 bytes into a Value by recursive descent. readValue() decodes simple kinds itself and
 * sends containers through readReferable(), whose content readers call readValue() again for what
 * is nested. Strings, traits and containers enter their tables in the order they are met, and
 * later references count on that order, so no read may be moved or skipped. Memory and depth are
 * checked along the way, and any failure throws.
 */
#include "platform/amf/Reader.hpp"

#include "platform/amf/Amf.hpp"
#include "platform/core/FormatError.hpp"

#include <algorithm>
#include <bit>
#include <utility>

namespace pm::amf {
namespace {

using wire::Marker;

// The memory that a value may take with every reference written out. The content of byte arrays does not count:
// it is never longer than the input, and is shared instead of copied.
constexpr std::size_t BASE_BUDGET_BYTES = 4 << 20;
constexpr std::size_t BUDGET_PER_INPUT_BYTE = 128;
// An input of 1,000 bytes may cost 4 MiB plus 128,000 bytes. The cap takes over once the input
// passes 1,015,808 bytes.
constexpr std::size_t MAX_BUDGET_BYTES = 128 << 20;

[[noreturn]] void fail(std::string_view what) {
    throw FormatError("the AMF3 data " + std::string(what));
}

template <typename Table>
const auto& lookUp(const Table& table, std::uint32_t index) {
    if (index >= table.size()) {
        fail("refers to something that it does not hold");
    }
    return table[index];
}

} // namespace

Reader::Reader(ByteSpan bytes, std::size_t& position)
    : _bytes(bytes),
      _position(position),
      _budgetBytes(std::min(BASE_BUDGET_BYTES + BUDGET_PER_INPUT_BYTE * bytes.size(), MAX_BUDGET_BYTES)) {}

Value Reader::readValue() {
    charge(sizeof(Member));
    // Any byte converts to a Marker, so one without a case leaves the switch and fails below.
    const Marker marker{readByte()};
    switch (marker) {
    case Marker::UNDEFINED:
    case Marker::NULL_VALUE:
        return {};
    case Marker::FALSE_VALUE:
        return false;
    case Marker::TRUE_VALUE:
        return true;
    case Marker::INTEGER:
        return readInteger();
    case Marker::DOUBLE:
        return readDouble();
    case Marker::STRING:
        return copyOf(readString());
    case Marker::ARRAY:
    case Marker::OBJECT:
    case Marker::BYTE_ARRAY:
    case Marker::OBJECT_VECTOR:
    case Marker::DICTIONARY:
        return readReferable(marker);
    }
    fail("holds a value of the unsupported kind " + std::to_string(static_cast<int>(marker)));
}

Value Reader::readReferable(Marker marker) {
    const std::uint32_t header = readU29();
    // The lowest bit tells the two uses of the number apart. If it is set, the rest is a length,
    // count or set of flags for contents that follow; otherwise the rest is an index into the
    // table.
    if (!(header & wire::INLINE)) {
        return followReference(header >> 1);
    }

    // The slot is taken before the contents are read, because the containers nested in them must
    // get higher indexes. It is kept as an index since the table may reallocate meanwhile.
    const std::size_t index = _referents.size();
    _referents.emplace_back();
    // readValue() has already charged the Member for this value, and does so again for each
    // reference, so that part stays out of the recorded cost.
    const std::size_t spentBefore = _spentBytes;
    // `_deepest` is lowered to the current depth to measure this value alone, and reachDepth()
    // below restores the older maximum. For an array within an array at the top, the inner one
    // reaches depth 2 and gets height 1, and the outer one gets height 2.
    const int deepestBefore = std::exchange(_deepest, _depth);

    reachDepth(++_depth);
    Value value = readContents(marker, header >> 1);
    --_depth;

    _referents[index] = Referent{value, _spentBytes - spentBefore, _deepest - _depth};
    reachDepth(deepestBefore);
    return value;
}

Value Reader::followReference(std::uint32_t index) {
    const auto& referent = lookUp(_referents, index);
    if (!referent) {
        fail("holds a value that holds itself");
    }
    charge(referent->costBytes);
    // A value of height 2 that is referred to at depth 63 would reach 65 and is refused, although
    // nothing is read again.
    reachDepth(_depth + referent->height);
    return referent->value;
}

Value Reader::readContents(Marker marker, std::uint32_t header) {
    charge(sizeof(Referent) + sizeof(Object));
    switch (marker) {
    case Marker::ARRAY:
        return readArray(header);
    case Marker::OBJECT:
        return readObject(header);
    case Marker::OBJECT_VECTOR:
        return readVector(header);
    case Marker::DICTIONARY:
        return readDictionary(header);
    // Only the byte array is left here, as readValue() passes on no other kinds; `header` is then
    // its length.
    default:
        const ByteSpan content = readBytes(header);
        return blockOf({content.begin(), content.end()});
    }
}

Array Reader::readArray(std::uint32_t count) {
    // Named entries come before the numbered ones and end with an empty name, so a plain array
    // starts with that empty name.
    if (!readString().empty()) {
        fail("holds a sparse array");
    }
    return {readItems(count)};
}

Object Reader::readObject(std::uint32_t header) {
    const Traits& traits = readTraits(header);
    // One with members of both sorts becomes sealed, the form in which any name can be written again.
    Object object{copyOf(traits.alias), {}, traits.isDynamic && traits.sealedNames.empty()};
    for (const std::string_view name : traits.sealedNames) {
        object.members.push_back({copyOf(name), readValue()});
    }
    if (traits.isDynamic) {
        // An empty name closes the list of dynamic members.
        for (auto name = readString(); !name.empty(); name = readString()) {
            object.members.push_back({copyOf(name), readValue()});
        }
    }
    return object;
}

Vector Reader::readVector(std::uint32_t count) {
    Vector vector;
    vector.isFixed = readByte() != 0;
    vector.itemAlias = copyOf(readString());
    vector.items = readItems(count);
    return vector;
}

Dictionary Reader::readDictionary(std::uint32_t count) {
    readByte(); // Whether the keys are weak, which means nothing for texts.
    Dictionary dictionary;
    for (std::uint32_t i = 0; i < count; ++i) {
        // A braced list is evaluated from left to right, which ensures that the key is read before
        // its value. A key that is not a text throws.
        dictionary.entries.push_back({readValue().asString(), readValue()});
    }
    return dictionary;
}

std::vector<Value> Reader::readItems(std::uint32_t count) {
    std::vector<Value> items;
    for (std::uint32_t i = 0; i < count; ++i) {
        items.push_back(readValue()); // NOLINT(performance-inefficient-vector-operation): the count may be a lie.
    }
    return items;
}

const Reader::Traits& Reader::readTraits(std::uint32_t header) {
    // The caller has shifted out the bit for the object itself, so the lowest bit now tells
    // whether the traits follow or are referred to.
    if (!(header & wire::TRAITS_INLINE)) {
        return lookUp(_traits, header >> 1);
    }
    if (header & wire::TRAITS_EXTERNALISED) {
        fail("holds an externalised object");
    }
    Traits traits{readString(), {}, (header & wire::TRAITS_DYNAMIC) != 0};
    for (std::uint32_t i = 0; i < header >> wire::TRAITS_FLAG_BITS; ++i) {
        // A name may be a tiny reference in the input yet takes a whole view here, so each one is
        // charged.
        charge(sizeof(std::string_view));
        traits.sealedNames.push_back(readString());
    }
    return _traits.emplace_back(std::move(traits));
}

std::string_view Reader::readString() {
    const std::uint32_t header = readU29();
    if (!(header & wire::INLINE)) {
        return lookUp(_strings, header >> 1);
    }
    const std::string_view text = asText(readBytes(header >> 1));
    // Empty texts take no index in the format. Adding one would shift all later references.
    if (!text.empty()) {
        _strings.push_back(text);
    }
    return text;
}

std::int32_t Reader::readInteger() {
    const auto integer = static_cast<std::int32_t>(readU29());
    // The upper half of the 29-bit range stands for negative numbers: 536,870,911 minus
    // 536,870,912 gives -1.
    return integer > wire::INTEGER_MAX ? integer - (1 << wire::U29_BITS) : integer;
}

double Reader::readDouble() {
    std::uint64_t bits = 0;
    for (const std::uint8_t byte : readBytes(sizeof(double))) {
        // The most significant byte comes first, whatever the byte order of the machine.
        bits = bits << 8 | byte;
    }
    return std::bit_cast<double>(bits);
}

std::uint32_t Reader::readU29() {
    std::uint32_t number = 0;
    for (int i = 0; i < 3; ++i) {
        const std::uint8_t byte = readByte();
        number = number << 7 | (byte & wire::LOW_SEVEN_BITS);
        if (!(byte & wire::MORE_FOLLOWS)) {
            return number;
        }
    }
    // Three bytes give 7 bits each and a fourth gives all 8, which makes 29. The bytes 0x81 0x00
    // stop after two and give 128.
    return number << 8 | readByte();
}

std::uint8_t Reader::readByte() {
    return readBytes(1).front();
}

ByteSpan Reader::readBytes(std::size_t count) {
    // Comparing with the remaining length avoids a sum that could overflow. The first test must
    // come first, since a caller's position past the end would make the subtraction wrap.
    if (_position > _bytes.size() || count > _bytes.size() - _position) {
        // Whoever reads on must not take the rest of this value for the next one.
        _position = _bytes.size();
        fail("is cut short");
    }
    return _bytes.subspan(std::exchange(_position, _position + count), count);
}

std::string Reader::copyOf(std::string_view text) {
    // Charging first means that a text beyond the budget is never allocated.
    charge(text.size());
    return std::string(text);
}

void Reader::charge(std::size_t costBytes) {
    _spentBytes += costBytes;
    if (_spentBytes > _budgetBytes) {
        fail("stands for a value out of all proportion to its length");
    }
}

void Reader::reachDepth(int depth) {
    if (depth > MAX_DEPTH) {
        fail("is nested too deeply");
    }
    _deepest = std::max(_deepest, depth);
}

} // namespace pm::amf
