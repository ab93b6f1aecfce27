#pragma once

#include "platform/amf/Value.hpp"

#include <cstdint>
#include <string>

namespace pm {

/// An integer that never stands plainly in memory, so that a memory editor cannot find a score by its value.
/// Every read and every write scrambles it anew under a fresh random key. It is no protection for stored data.
class CryptInt {
public:
    /// Writing the value draws a new key, so one that is given here does not outlast the constructor.
    explicit CryptInt(std::int32_t value = 0, std::string key = {});

    [[nodiscard]] std::int32_t value() const;
    void setValue(std::int32_t value);

    /// Draws a new key. The number stays what it is.
    void randomiseKey();

    /// Must come before a stream that holds one is written or read.
    static void registerClass();

    /// An object whose one member is the plain number.
    [[nodiscard]] amf::Value toAmf() const;

    /// Throws `FormatError` for a value that is no `CryptInt`.
    [[nodiscard]] static CryptInt fromAmf(const amf::Value& value);

protected:
    // Reading changes these, but not the number that they stand for.
    mutable std::string _key;
    mutable std::size_t _keyLength = 0;
    mutable std::string _value;

private:
    enum class Shift { UP = 1, DOWN = -1 };

    [[nodiscard]] std::string shifted(std::string text, Shift shift) const;
    void scramble(std::int32_t value) const;
    [[nodiscard]] std::int32_t unscramble() const;
};

} // namespace pm
