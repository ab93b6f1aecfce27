/*
 * Gives checked access to the contents of a value. Containers are moved behind shared pointers to
 * const, so copies of a Value share them. The accessors starting with "as" throw FormatError on a
 * different kind, whereas those starting with "if" return null, which suits callers that accept
 * several kinds.
 */
#include "platform/amf/Value.hpp"

#include "platform/core/FormatError.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pm::amf {
namespace {

[[noreturn]] void throwIsNot(std::string_view kind) {
    throw FormatError("an AMF3 value is not " + std::string(kind));
}

template <typename Kind>
const Kind& expect(const Value::Variant& variant, std::string_view kind) {
    const auto* contents = std::get_if<Kind>(&variant);
    if (!contents) {
        throwIsNot(kind);
    }
    return *contents;
}

template <typename Pointer>
Pointer pointerIf(const Value::Variant& variant) {
    const auto* pointer = std::get_if<Pointer>(&variant);
    return pointer ? *pointer : nullptr;
}

} // namespace

// A null pointer becomes the variant's default state, so that a byte array made here is never
// null.
Value::Value(ByteArrayPtr block) : _variant(block ? Variant(std::move(block)) : Variant()) {}
Value::Value(Array array) : _variant(std::make_shared<const Array>(std::move(array))) {}
Value::Value(Object object) : _variant(std::make_shared<const Object>(std::move(object))) {}
Value::Value(Vector vector) : _variant(std::make_shared<const Vector>(std::move(vector))) {}
Value::Value(Dictionary dictionary) : _variant(std::make_shared<const Dictionary>(std::move(dictionary))) {}

bool Value::isNumber() const {
    return std::holds_alternative<std::int32_t>(_variant) || std::holds_alternative<double>(_variant);
}

bool Value::asBool() const {
    return expect<bool>(_variant, "a flag");
}

std::int32_t Value::asInt() const {
    using Limits = std::numeric_limits<std::int32_t>;
    const double number = asNumber();
    // Whole doubles such as 3.0 pass and 3.5 does not. NaN fails the first test because it differs
    // from itself, and the infinities fail the range tests. The cast is undefined for numbers out
    // of range, so the checks must precede it.
    if (number != std::trunc(number) || number < Limits::min() || number > Limits::max()) {
        throwIsNot("an integer of 32 bits");
    }
    return static_cast<std::int32_t>(number);
}

double Value::asNumber() const {
    const auto* integer = std::get_if<std::int32_t>(&_variant);
    // Integers are widened, and a double represents each 32-bit integer exactly.
    return integer ? *integer : expect<double>(_variant, "a number");
}

const std::string& Value::asString() const {
    return expect<std::string>(_variant, "a text");
}

const ByteArrayPtr& Value::asBytes() const {
    return expect<ByteArrayPtr>(_variant, "a byte array");
}

const Array& Value::asArray() const {
    return *expect<Shared<Array>>(_variant, "an array");
}

const Object& Value::asObject() const {
    return *expect<Shared<Object>>(_variant, "an object");
}

const Vector& Value::asVector() const {
    return *expect<Shared<Vector>>(_variant, "a vector");
}

const Dictionary& Value::asDictionary() const {
    return *expect<Shared<Dictionary>>(_variant, "a dictionary");
}

ByteArrayPtr Value::ifBytes() const {
    return pointerIf<ByteArrayPtr>(_variant);
}

const Array* Value::ifArray() const {
    // The temporary shared pointer ends here, but the variant keeps its own share. The raw pointer
    // is valid only while this value or another owner holds the array.
    return pointerIf<Shared<Array>>(_variant).get();
}

const Dictionary* Value::ifDictionary() const {
    return pointerIf<Shared<Dictionary>>(_variant).get();
}

const Object& Value::asObjectOf(const std::string& alias) const {
    const Object& object = asObject();
    // Without this test, an object written without a name would match every class that has no
    // alias, since both are empty.
    if (alias.empty()) {
        throwIsNot("of a registered class");
    }
    if (object.alias != alias) {
        throwIsNot("a " + alias);
    }
    return object;
}

const Value* Object::find(std::string_view name) const {
    // The search is linear, and the first of several members with the same name wins.
    const auto member = std::ranges::find(members, name, &Member::name);
    return member != members.end() ? &member->value : nullptr;
}

const Value& Object::operator[](std::string_view name) const {
    const Value* value = find(name);
    // Use find() for members that may be absent; here absence counts as damaged data.
    if (!value) {
        throw FormatError("an AMF3 object lacks the member " + std::string(name));
    }
    return *value;
}

} // namespace pm::amf
