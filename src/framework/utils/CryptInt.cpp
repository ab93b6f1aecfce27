#include "framework/utils/CryptInt.hpp"

#include "platform/core/NumberText.hpp"
#include "platform/core/Random.hpp"

#include <utility>

namespace pm {
namespace {

constexpr std::string_view ALIAS = "com.kelvane.utils.CryptInt";
constexpr const char* VALUE_MEMBER = "value";
constexpr double KEY_RANGE = 10000;

enum class Shift { UP = 1, DOWN = -1 };

std::string drawKey() {
    return numberText(Random::next() * KEY_RANGE);
}

/// Both texts hold only digits, "-" and ".", so that a sum always fits a character.
std::string shifted(std::string text, std::string_view key, Shift shift) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char>(text[i] + static_cast<int>(shift) * key[i % key.size()]);
    }
    return text;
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

void CryptInt::scramble(std::int32_t value) const {
    _key = drawKey();
    _value = shifted(std::to_string(value), _key, Shift::UP);
}

std::int32_t CryptInt::unscramble() const {
    return std::stoi(shifted(_value, _key, Shift::DOWN));
}

} // namespace pm
