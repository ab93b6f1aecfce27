/*
 * Turns a value into AMF3 bytes, appended to a buffer that the writer holds by reference.
 * `writeValue` picks the overload for the value's kind, and containers call it again for what they
 * hold, so the stream runs depth first. Strings, traits and contents each have a table that
 * numbers them by first appearance, as a reader does; the order in which entries are added is
 * therefore part of the format.
 */
#include "platform/amf/Writer.hpp"

#include <bit>
#include <stdexcept>

namespace pm::amf {

using wire::Marker;

void Writer::writeValue(const Value& value) {
    std::visit([this](const auto& contents) { write(contents); }, value.variant());
}

void Writer::write(std::nullptr_t) {
    writeMarker(Marker::NULL_VALUE);
}

void Writer::write(bool flag) {
    writeMarker(flag ? Marker::TRUE_VALUE : Marker::FALSE_VALUE);
}

void Writer::write(std::int32_t integer) {
    // An AMF3 integer has 29 bits with its sign, so 268435456 (2^28) goes out as a real instead.
    if (integer < wire::INTEGER_MIN || integer > wire::INTEGER_MAX) {
        write(static_cast<double>(integer));
        return;
    }
    writeMarker(Marker::INTEGER);
    // The mask keeps the low 29 bits of the two's complement: -1 becomes 0x1FFFFFFF, written as
    // four bytes of 0xFF.
    writeU29(static_cast<std::uint32_t>(integer) & wire::U29_MAX);
}

void Writer::write(double real) {
    writeMarker(Marker::DOUBLE);
    const auto bits = std::bit_cast<std::uint64_t>(real);
    // The most significant byte goes first on every machine: 1.0 gives 3F F0 and six zero bytes.
    for (int shift = 56; shift >= 0; shift -= 8) {
        _bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

void Writer::write(const std::string& text) {
    writeMarker(Marker::STRING);
    writeString(text);
}

void Writer::write(const ByteArrayPtr& block) {
    if (beginReferable(Marker::BYTE_ARRAY, block.get())) {
        writeInlineHeader(block->bytes.size());
        _bytes.insert(_bytes.end(), block->bytes.begin(), block->bytes.end());
    }
}

void Writer::write(const Value::Shared<Array>& array) {
    if (beginReferable(Marker::ARRAY, array.get())) {
        writeInlineHeader(array->items.size());
        writeString(""); // Ends the named items, of which there are none.
        writeItems(array->items);
    }
}

void Writer::write(const Value::Shared<Object>& object) {
    if (!beginReferable(Marker::OBJECT, object.get())) {
        return;
    }
    writeTraits(*object);
    for (const Member& member : object->members) {
        if (object->isDynamic) {
            // An empty name ends the list of dynamic members, so a reader would take this member
            // for the end of the object.
            if (member.name.empty()) {
                throw std::invalid_argument("AMF3 cannot hold a dynamic member without a name");
            }
            writeString(member.name);
        }
        writeValue(member.value);
    }
    if (object->isDynamic) {
        writeString("");
    }
}

void Writer::write(const Value::Shared<Vector>& vector) {
    if (beginReferable(Marker::OBJECT_VECTOR, vector.get())) {
        writeInlineHeader(vector->items.size());
        _bytes.push_back(vector->isFixed);
        writeString(vector->itemAlias);
        writeItems(vector->items);
    }
}

void Writer::write(const Value::Shared<Dictionary>& dictionary) {
    if (beginReferable(Marker::DICTIONARY, dictionary.get())) {
        writeInlineHeader(dictionary->entries.size());
        _bytes.push_back(0); // The keys are not weak.
        for (const Member& entry : dictionary->entries) {
            // A key is a whole value with its own marker, unlike the name of an object's member,
            // which is a bare string.
            write(entry.name);
            writeValue(entry.value);
        }
    }
}

bool Writer::beginReferable(Marker marker, const void* contents) {
    writeMarker(marker);
    // Contents are known by their address, so equal but separate ones are written twice. The index
    // is given out before the contents are written, which numbers a container ahead of what it
    // holds. All referable kinds share this one numbering.
    const auto [entry, isNew] = _referents.try_emplace(contents, _referents.size());
    if (!isNew) {
        writeU29(entry->second << 1);
    }
    return isNew;
}

void Writer::writeItems(const std::vector<Value>& items) {
    for (const Value& item : items) {
        writeValue(item);
    }
}

void Writer::writeTraits(const Object& object) {
    std::vector<std::string_view> sealedNames;
    // Without sealed names, all dynamic objects of one alias share an entry. For other objects the
    // names and their order both count.
    if (!object.isDynamic) {
        sealedNames.reserve(object.members.size());
        for (const Member& member : object.members) {
            sealedNames.emplace_back(member.name);
        }
    }

    const auto [entry, isNew] = _traits.try_emplace({object.alias, sealedNames, object.isDynamic}, _traits.size());
    if (!isNew) {
        // Traits 3 become 6 here and 13 in the header: its lowest bit says that the object is
        // inline, the clear bit above that its traits are a reference.
        writeInlineHeader(entry->second << 1);
        return;
    }
    const std::uint32_t flags = wire::TRAITS_INLINE | (object.isDynamic ? wire::TRAITS_DYNAMIC : 0);
    // Two sealed members give 2 << 3 | 1 = 17, and 35 with the header's own low bit.
    writeInlineHeader(sealedNames.size() << wire::TRAITS_FLAG_BITS | flags);
    writeString(object.alias);
    for (const std::string_view name : sealedNames) {
        writeString(name);
    }
}

void Writer::writeString(std::string_view text) {
    // The empty string is written inline each time, as the byte 0x01. An entry for it would shift
    // the indexes of later strings.
    if (!text.empty()) {
        const auto [entry, isNew] = _strings.try_emplace(text, _strings.size());
        if (!isNew) {
            writeU29(entry->second << 1);
            return;
        }
    }
    writeInlineHeader(text.size());
    _bytes.insert(_bytes.end(), text.begin(), text.end());
}

void Writer::writeInlineHeader(std::size_t length) {
    writeU29(length << 1 | wire::INLINE);
}

void Writer::writeMarker(Marker marker) {
    _bytes.push_back(static_cast<std::uint8_t>(marker));
}

void Writer::writeU29(std::size_t number) {
    if (number > wire::U29_MAX) {
        throw std::length_error("a value is too long for AMF3");
    }
    // 200 takes two bytes: 200 >> 7 = 1 gives 0x81, and the low seven bits give 0x48. From 2^21 on
    // all four bytes are needed, and the last then carries eight bits.
    const bool takesFourBytes = number >> 21 != 0;
    const int lastBits = takesFourBytes ? 8 : 7;
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
        if (takesFourBytes || number >> shift != 0) {
            _bytes.push_back(static_cast<std::uint8_t>(number >> shift | wire::MORE_FOLLOWS));
        }
    }
    _bytes.push_back(static_cast<std::uint8_t>(takesFourBytes ? number : number & wire::LOW_SEVEN_BITS));
}

} // namespace pm::amf
