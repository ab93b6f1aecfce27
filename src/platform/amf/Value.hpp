#pragma once

#include "platform/amf/ClassAliases.hpp"
#include "platform/core/ByteArray.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pm::amf {

struct Array;
struct Dictionary;
struct Object;
struct Vector;

/// One value of the Action Message Format 3. The default is null.
///
/// Copies of a value share its contents, which never change; so a value cannot come to hold itself.
/// Each `as...` throws `FormatError` when the value is of another kind.
///
///     const Value point = Object::of<Point>({{"x", 1.5}, {"y", 2}});
///     const double x = point.asInstanceOf<Point>()["x"].asNumber();
class Value {
public:
    template <typename Contents>
    using Shared = std::shared_ptr<const Contents>;
    using Variant = std::variant<std::nullptr_t, bool, std::int32_t, double, std::string, ByteArrayPtr, Shared<Array>,
                                 Shared<Object>, Shared<Vector>, Shared<Dictionary>>;

    Value() = default;
    Value(bool flag) : _variant(flag) {}
    Value(std::int32_t integer) : _variant(integer) {}
    Value(double real) : _variant(real) {}
    Value(std::string text) : _variant(std::move(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(ByteArrayPtr block); ///< Null when there is no block.
    Value(Array array);
    Value(Object object);
    Value(Vector vector);
    Value(Dictionary dictionary);

    [[nodiscard]] bool isNull() const { return std::holds_alternative<std::nullptr_t>(_variant); }
    [[nodiscard]] bool isNumber() const;

    [[nodiscard]] bool asBool() const;
    [[nodiscard]] std::int32_t asInt() const; ///< Also takes a real that is a whole number of 32 bits.
    [[nodiscard]] double asNumber() const;    ///< Also takes an integer.
    [[nodiscard]] const std::string& asString() const;
    [[nodiscard]] const ByteArrayPtr& asBytes() const;
    [[nodiscard]] const Array& asArray() const;
    [[nodiscard]] const Object& asObject() const;
    [[nodiscard]] const Vector& asVector() const;
    [[nodiscard]] const Dictionary& asDictionary() const;

    /// The object, provided that it carries the alias that is registered for `Class`.
    template <typename Class>
    [[nodiscard]] const Object& asInstanceOf() const {
        return asObjectOf(ClassAliases::of<Class>());
    }

    /// None when the value is of another kind.
    [[nodiscard]] ByteArrayPtr ifBytes() const;
    [[nodiscard]] const Array* ifArray() const;
    [[nodiscard]] const Dictionary* ifDictionary() const;

    [[nodiscard]] const Variant& variant() const { return _variant; }

private:
    [[nodiscard]] const Object& asObjectOf(const std::string& alias) const;

    Variant _variant;
};

struct Member {
    std::string name;
    Value value;
};

/// A dense list of values of any kinds.
struct Array {
    std::vector<Value> items{};
};

/// Named members under a class alias, which is empty for an anonymous object.
struct Object {
    std::string alias{};
    std::vector<Member> members{};

    /// A dynamic object's names are written with its values, and not once for its whole class.
    bool isDynamic = false;

    /// An object under the alias that is registered for `Class`.
    template <typename Class>
    [[nodiscard]] static Object of(std::vector<Member> members) {
        return {ClassAliases::of<Class>(), std::move(members)};
    }

    /// None when there is no such member.
    [[nodiscard]] const Value* find(std::string_view name) const;

    /// Throws `FormatError` when there is no such member.
    [[nodiscard]] const Value& operator[](std::string_view name) const;
};

/// A list whose items are all of one class, or null.
struct Vector {
    std::string itemAlias{};
    std::vector<Value> items{};
    bool isFixed = false;

    template <typename Class>
    [[nodiscard]] static Vector of(std::vector<Value> items, bool isFixed = false) {
        return {ClassAliases::of<Class>(), std::move(items), isFixed};
    }
};

/// Values by text keys, in the order of the stream.
struct Dictionary {
    std::vector<Member> entries{};
};

} // namespace pm::amf
