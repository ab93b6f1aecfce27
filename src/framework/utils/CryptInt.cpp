/*
 * Stores an integer as its decimal text with the characters of a random key added to it, repeating
 * the key as needed. Reading subtracts the key, then scrambles the number again under a new one,
 * so even const reads change the members. Only the plain number goes into an AMF object, never the
 * key.
 */
#include "framework/utils/CryptInt.hpp"

#include "platform/core/NumberText.hpp"
#include "platform/core/Random.hpp"

#include <utility>

namespace pm {
namespace {

constexpr std::string_view ALIAS = "com.kelvane.utils.CryptInt";
constexpr const char* VALUE_MEMBER = "value";
constexpr double KEY_RANGE = 10000;

std::string drawKey() {
    return numberText(Random::next() * KEY_RANGE);
}

} // namespace

CryptInt::CryptInt(std::int32_t value, std::string key) : _key(key.empty() ? drawKey() : std::move(key)) {
    scramble(value);
}

std::int32_t CryptInt::value() const {
    const std::int32_t plain = unscramble();
    scramble(plain);
    return plain;
}

void CryptInt::setValue(std::int32_t value) {
    scramble(value);
}

void CryptInt::randomiseKey() {
    // The argument is worked out first, while the old key is still there to undo the shift.
    scramble(unscramble());
}

void CryptInt::registerClass() {
    amf::ClassAliases::add<CryptInt>(ALIAS);
}

amf::Value CryptInt::toAmf() const {
    return amf::Object::of<CryptInt>({{VALUE_MEMBER, value()}});
}

CryptInt CryptInt::fromAmf(const amf::Value& value) {
    return CryptInt(value.asInstanceOf<CryptInt>()[VALUE_MEMBER].asInt());
}

std::string CryptInt::shifted(std::string text, Shift shift) const {
    // A number and a key hold only digits, "-" and ".", so a sum always fits a character.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // With the key "7.5", "42" becomes 52 + 55 = 107 and 50 + 46 = 96; shifting down gives 52
        // and 50 again.
        text[i] = static_cast<char>(text[i] + static_cast<int>(shift) * _key[i % _keyLength]);
    }
    return text;
}

void CryptInt::scramble(std::int32_t value) const {
    // Key and length must be set before `shifted` uses them, and the key must not be empty, as its
    // length is a divisor there.
    _key = drawKey();
    _keyLength = _key.size();
    _value = shifted(std::to_string(value), Shift::UP);
}

std::int32_t CryptInt::unscramble() const {
    return std::stoi(shifted(_value, Shift::DOWN));
}

} // namespace pm
