#pragma once

#include "platform/amf/Value.hpp"
#include "platform/amf/Wire.hpp"

#include <map>
#include <tuple>
#include <unordered_map>

namespace pm::amf {

/// One writing of one value, with its three reference tables. Callers use the functions of Amf.hpp.
class Writer {
public:
    explicit Writer(Bytes& bytes) : _bytes(bytes) {}

    /// The value must outlive the writer, whose tables point into it.
    void writeValue(const Value& value);

private:
    /// The alias, the names of the sealed members, and whether the object is dynamic.
    using Traits = std::tuple<std::string_view, std::vector<std::string_view>, bool>;

    void write(std::nullptr_t);
    void write(bool flag);
    void write(std::int32_t integer);
    void write(double real);
    void write(const std::string& text);
    void write(const ByteArrayPtr& block);
    void write(const Value::Shared<Array>& array);
    void write(const Value::Shared<Object>& object);
    void write(const Value::Shared<Vector>& vector);
    void write(const Value::Shared<Dictionary>& dictionary);

    /// Writes the marker, and a reference if the contents have been written before. Answers whether they are new.
    bool beginReferable(wire::Marker marker, const void* contents);

    void writeItems(const std::vector<Value>& items);
    void writeTraits(const Object& object);
    void writeString(std::string_view text);
    void writeInlineHeader(std::size_t length);
    void writeMarker(wire::Marker marker);
    void writeU29(std::size_t number);

    Bytes& _bytes;
    std::unordered_map<std::string_view, std::size_t> _strings;
    std::map<Traits, std::size_t> _traits;
    std::unordered_map<const void*, std::size_t> _referents;
};

} // namespace pm::amf
