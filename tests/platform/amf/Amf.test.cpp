/*
 * Checks the AMF reader and writer against literal bytes, damaged input and small inputs that
 * would unfold into huge values. Repeated texts, objects and traits are written as references into
 * tables, so round trips compare bytes, which show the references as well as the contents. Input
 * that cannot be accepted has to end in a FormatError, and isRefused matches a fragment of its
 * message to tell one reason from another.
 */
#include "platform/amf/Amf.hpp"

#include "platform/core/FormatError.hpp"
#include "platform/core/Point.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <random>

namespace pm::amf {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

auto isRefused(const char* reason) {
    return ThrowsMessage<FormatError>(HasSubstr(reason));
}

Value point(int x) {
    return Object{"P", {{"x", x}}};
}

/// One of every kind, with all three tables in use.
Value sample() {
    // Copies of a Value share their contents, so the second use is written as a reference. Another
    // call of point(1) would make a separate object.
    const Value shared = point(1);
    return Array{{Value(), true, -5, 0.25, "text", "text", blockOf({1, 2, 3}), shared, shared,
                  Vector{"P", {Value(), point(2)}, true}, Dictionary{{{"key", point(3)}}},
                  Object{"", {{"x", false}}, true}}};
}

TEST(Amf, ValuesHaveTheBytesOfThePublishedFormat) {
    const Value shared = Array{};
    const ByteArrayPtr block = blockOf({7});
    // Integers take 7 bits a byte, with the high bit set while more follow, so 0x80 becomes 0x81
    // 0x00. A fourth byte carries 8 bits, which makes 29 in all; numbers outside that signed range
    // are written as reals.
    const struct {
        const char* name;
        Value value;
        Bytes bytes;
    } cases[] = {
        {"null", Value(), {0x01}},
        {"false", false, {0x02}},
        {"true", true, {0x03}},
        {"largest of one byte", 0x7F, {0x04, 0x7F}},
        {"smallest of two", 0x80, {0x04, 0x81, 0x00}},
        {"largest of two", 0x3FFF, {0x04, 0xFF, 0x7F}},
        {"smallest of three", 0x4000, {0x04, 0x81, 0x80, 0x00}},
        {"largest of three", 0x1FFFFF, {0x04, 0xFF, 0xFF, 0x7F}},
        {"smallest of four", 0x200000, {0x04, 0x80, 0xC0, 0x80, 0x00}},
        {"largest integer", 0x0FFFFFFF, {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        {"minus one", -1, {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"smallest integer", -0x10000000, {0x04, 0xC0, 0x80, 0x80, 0x00}},
        {"too large an integer", 0x10000000, {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
        {"too small an integer", -0x10000001, {0x05, 0xC1, 0xB0, 0, 0, 0x01, 0, 0, 0}},
        {"real", 1.5, {0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
        {"texts, of which the empty one is never referred to",
         Array{{"", "a", "", "b", "b", "a"}},
         {0x09, 0x0D, 0x01, 0x06, 0x01, 0x06, 0x03, 'a', 0x06, 0x01, 0x06, 0x03, 'b', 0x06, 0x02, 0x06, 0x00}},
        {"objects that share traits",
         Array{{point(1), point(2)}},
         {0x09, 0x05, 0x01, 0x0A, 0x13, 0x03, 'P', 0x03, 'x', 0x04, 0x01, 0x0A, 0x01, 0x04, 0x02}},
        {"shared contents",
         Array{{shared, block, block, shared}},
         {0x09, 0x09, 0x01, 0x09, 0x01, 0x01, 0x0C, 0x03, 7, 0x0C, 0x04, 0x09, 0x02}},
        {"dynamic object", Object{"", {{"a", true}}, true}, {0x0A, 0x0B, 0x01, 0x03, 'a', 0x03, 0x01}},
        {"fixed vector", Vector{"P", {Value()}, true}, {0x10, 0x03, 0x01, 0x03, 'P', 0x01}},
        {"dictionary", Dictionary{{{"k", 1}}}, {0x11, 0x03, 0x00, 0x06, 0x03, 'k', 0x04, 0x01}},
    };
    for (const auto& [name, value, bytes] : cases) {
        EXPECT_EQ(encode(value), bytes) << name;
        EXPECT_EQ(encode(decode(bytes)), bytes) << name;
    }
}

TEST(Amf, AnObjectWithSealedAndDynamicMembersKeepsThemAll) {
    // The sealed member has an empty name. Among dynamic members an empty name ends the list, so
    // the expected object has both members sealed.
    const Value read = decode(Bytes{0x0A, 0x1B, 0x01, 0x01, 0x04, 0x01, 0x03, 'a', 0x04, 0x02, 0x01});
    EXPECT_EQ(encode(read), encode(Object{"", {{"", 1}, {"a", 2}}}));
}

TEST(Amf, ValuesFollowEachOtherWithTablesOfTheirOwn) {
    ByteArray block;
    write(block.bytes, Array{{"a", "a"}});
    // The second "b" is written as reference 0. If the table of the first value were still in use,
    // that reference would give "a".
    write(block.bytes, Array{{"b", "b", "a"}});

    EXPECT_EQ(read(block).asArray().items[1].asString(), "a");
    EXPECT_EQ(read(block).asArray().items[1].asString(), "b");
    EXPECT_EQ(block.bytesAvailable(), 0U);
    EXPECT_THAT([&] { return read(block); }, isRefused("cut short"));
}

TEST(Amf, DamagedAndUnsupportedBytesAreRefused) {
    // Some of these declare a huge count with next to nothing behind it, and have to be refused as
    // cut short. The array that "holds itself" has one item, a reference to the array still being
    // read.
    const struct {
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {{0x06, 0x00}, "does not hold"},
        {{0x09, 0x00}, "does not hold"},
        {{0x0A, 0x01}, "does not hold"},
        {{0x09, 0x03, 0x01, 0x09, 0x00}, "holds itself"},
        {{0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, "cut short"},
        {{0x0C, 0xFF, 0xFF, 0xFF, 0xFF}, "cut short"},
        {{0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01}, "cut short"},
        {{0x0A, 0x07, 0x03, 'P'}, "externalised"},
        {{0x09, 0x01, 0x03, 'a', 0x01, 0x01}, "sparse"},
        {{0x11, 0x03, 0x00, 0x01, 0x01}, "not a text"},
        {{0x12}, "unsupported"},
    };
    for (const auto& damaged : cases) {
        EXPECT_THAT([&] { return decode(damaged.bytes); }, isRefused(damaged.reason))
            << testing::PrintToString(damaged.bytes);
    }

    const Bytes whole = encode(sample());
    // No proper prefix, not even the empty one, may pass as a complete value.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THAT([&] { return decode(ByteSpan(whole).first(length)); }, isRefused("cut short")) << length;
    }
}

TEST(Amf, DepthIsLimitedAlsoWhenItIsBuiltFromReferences) {
    Value nested;
    Array chain;
    for (int depth = 0; depth < MAX_DEPTH; ++depth) {
        // After the loop nested is exactly MAX_DEPTH arrays deep, the most that is accepted, and
        // chain holds every depth from 1 up to that.
        nested = Array{{nested}};
        chain.items.push_back(nested);
    }
    EXPECT_NO_THROW((void)decode(encode(nested)));
    EXPECT_THAT([&] { return decode(encode(Array{{nested}})); }, isRefused("too deeply"));

    // Written out, no link of the chain is more than two deep: each refers to the one before.
    EXPECT_THAT([&] { return decode(encode(chain)); }, isRefused("too deeply"));
    // The chain adds a level of its own, so its deepest item may have only MAX_DEPTH - 1.
    chain.items.pop_back();
    EXPECT_NO_THROW((void)decode(encode(chain)));
}

TEST(Amf, ReferencesCannotMultiplyASmallInput) {
    // Each level writes its second half as a reference, so 40 small arrays stand for 2 to the
    // power of 40 leaves.
    Value doubled = "leaf";
    for (int level = 0; level < 40; ++level) {
        doubled = Array{{doubled, doubled}};
    }
    const std::string longText(10'000, 'x');
    // The text is written once and then referred to: about 14 KB of input stands for 20 million
    // characters. The objects below do the same with a member name in shared traits.
    const Value repeatedText = Array{std::vector<Value>(2'000, longText)};
    Array repeatedTraits;
    for (int i = 0; i < 2'000; ++i) {
        repeatedTraits.items.emplace_back(Object{"", {{longText, true}}});
    }

    for (const Value& bomb : {doubled, repeatedText, Value(repeatedTraits)}) {
        EXPECT_THAT([&] { return decode(encode(bomb)); }, isRefused("proportion"));
    }
}

TEST(Amf, MutatedBytesAreEitherRefusedOrWrittenBackStably) {
    const Bytes original = encode(sample());
    // The fixed seed gives the same mutations in every run, so a reported round can be repeated.
    std::mt19937 random(1);
    int accepted = 0;
    for (int round = 0; round < 5'000; ++round) {
        Bytes bytes = original;
        bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        // Values below 0x12 are in the range of the type markers, so this change often turns one
        // kind of value into another.
        bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random() % 0x12);
        try {
            // Damaged bytes may spell a value differently from the writer, so they are first
            // brought into the written form; only that form has to stay the same. An exception
            // other than FormatError fails the test.
            bytes = encode(decode(bytes));
        } catch (const FormatError&) {
            continue;
        }
        ++accepted;
        ASSERT_EQ(encode(decode(bytes)), bytes) << "round " << round;
    }
    // Guards against a run in which every round was refused and nothing was compared.
    EXPECT_GT(accepted, 0);
}

TEST(Amf, AnObjectIsOfAClassOnlyUnderItsRegisteredAlias) {
    // Made before Point has an alias, so the object carries none and is still refused after the
    // registration below.
    const Value anonymous = Object::of<Point>({{"x", 1}});
    EXPECT_THROW((void)anonymous.asInstanceOf<Point>(), FormatError);

    ClassAliases::add<Point>("P");
    EXPECT_EQ(point(4).asInstanceOf<Point>()["x"].asInt(), 4);
    EXPECT_THROW((void)anonymous.asInstanceOf<Point>(), FormatError);
    EXPECT_THAT([] { return point(4).asObject()["y"]; }, isRefused("member y"));
}

TEST(Amf, OnlyAWholeNumberOf32BitsIsAnInteger) {
    EXPECT_EQ(Value(-2147483648.0).asInt(), std::numeric_limits<std::int32_t>::min());
    // 2147483648 is one above the largest 32-bit integer, and the text "1" is not converted.
    for (const Value& value : {Value(0.5), Value(2147483648.0), Value(std::nan("")), Value("1"), Value()}) {
        EXPECT_THROW((void)value.asInt(), FormatError);
    }
}

} // namespace
} // namespace pm::amf
