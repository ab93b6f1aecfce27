/*
 * Checks that an integer is held as its decimal text shifted by a key, that a read returns the
 * number and leaves it under a new key, and that it passes through AMF under its class alias.
 */
#include "framework/utils/CryptInt.hpp"

#include "platform/amf/Amf.hpp"
#include "platform/core/FormatError.hpp"
#include "platform/core/Random.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace pm {
namespace {

struct OpenCryptInt : CryptInt {
    using CryptInt::_value;
    using CryptInt::CryptInt;
};

TEST(CryptInt, HoldsTheDigitsShiftedByAKeyThatEveryReadChanges) {
    double next = 0.5;
    Random::setSource([&] { return next; });
    const OpenCryptInt number(-12345, "given key");
    // Each stored character is a digit's code plus a key character's code; the key characters run
    // 5, 0, 0, 0 and then repeat.
    EXPECT_EQ(number._value, (std::string{'-' + '5', '1' + '0', '2' + '0', '3' + '0', '4' + '5', '5' + '0'}));

    next = 0;
    EXPECT_EQ(number.value(), -12345);
    // The key is now all zeros: '-' is 45 and '0' is 48, which makes 93, or ']'.
    EXPECT_EQ(number._value, "]abcde");
}

TEST(CryptInt, EveryNumberSurvivesNewKeysAndSerialisation) {
    using Limits = std::numeric_limits<std::int32_t>;
    CryptInt::registerClass();
    CryptInt number;
    EXPECT_EQ(number.value(), 0);
    for (const std::int32_t value : {57, -42, Limits::max(), Limits::min()}) {
        number.setValue(value);
        number.randomiseKey();
        EXPECT_EQ(number.value(), value);
        EXPECT_EQ(CryptInt::fromAmf(amf::decode(amf::encode(number.toAmf()))).value(), value);
    }
}

TEST(CryptInt, TwelveIsStoredAsThese37BytesAndNeedsItsAliasToComeBack) {
    // The literal is split because \x35 would otherwise take the c after it as another hex digit.
    const ByteSpan stored = asBytes("\x0A\x13\x35"
                                    "com.kelvane.utils.CryptInt\x0Bvalue\x04\x0C");
    ASSERT_EQ(stored.size(), 37U);
    // Has to come before registerClass, and relies on no alias being left by an earlier test.
    EXPECT_THROW((void)CryptInt::fromAmf(amf::decode(stored)), FormatError);

    CryptInt::registerClass();
    EXPECT_EQ(asText(amf::encode(CryptInt(12).toAmf())), asText(stored));
    EXPECT_EQ(CryptInt::fromAmf(amf::decode(stored)).value(), 12);
    EXPECT_THROW((void)CryptInt::fromAmf(12), FormatError);
}

} // namespace
} // namespace pm
