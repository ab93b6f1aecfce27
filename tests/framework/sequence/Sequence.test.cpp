/*
 * Checks that a Sequence runs its steps in order, even when a step calls nextStep from within
 * itself, and that a ConditionalStep runs its function only when its flags allow it. A step that
 * declines leaves the position where it is, so the next call tries the same step again.
 */
#include "framework/sequence/Sequence.hpp"

#include "framework/sequence/ConditionalStep.hpp"

#include <gtest/gtest.h>

#include <set>

namespace pm {
namespace {

struct Flags : NamedFlags {
    // The transparent comparison lets flag() look up a string_view without building a string.
    std::set<std::string, std::less<>> set;

    [[nodiscard]] bool flag(std::string_view name) const override { return set.contains(name); }
};

TEST(Sequence, StepsThatEndAtOnceRunInsideEachOther) {
    Sequence sequence;
    std::string log;
    for (const char name : {'a', 'b', 'c'}) {
        sequence.addStep(std::make_unique<Step>([&, name] {
            // The bracket closes after nextStep has returned, so steps that run inside each other
            // show up as nested brackets.
            log += {name, '('};
            sequence.nextStep();
            log += ')';
        }));
    }
    sequence.nextStep();
    // This call, like the one c makes itself, comes after the last step and must do nothing until
    // reset() goes back to the first.
    sequence.nextStep();
    EXPECT_EQ(log, "a(b(c()))");

    sequence.reset();
    sequence.nextStep();
    EXPECT_EQ(log, "a(b(c()))a(b(c()))");
}

TEST(Sequence, DeclinedStepIsRetried) {
    Sequence sequence;
    Flags flags;
    int runs = 0;
    sequence.addStep(std::make_unique<ConditionalStep>([&] { ++runs; }, ConditionalStep::Objects{&flags},
                                                       ConditionalStep::Properties{{"ready"}}));
    sequence.nextStep();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(sequence.currentStepID, 0U);

    flags.set.insert("ready");
    sequence.nextStep();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(sequence.currentStepID, 1U);
}

TEST(Sequence, ConditionCombinesFlagsByItsMode) {
    using enum ConditionalStep::Mode;
    Flags flags;
    flags.set = {"on", "too"};
    // Entry n of the properties names the flags asked of entry n of the objects. A null object
    // counts as a flag that is not set, and a mode that is neither of the two runs nothing.
    const struct {
        const char* name;
        ConditionalStep::Objects objects;
        ConditionalStep::Properties properties;
        ConditionalStep::Mode mode;
        bool runs;
    } cases[] = {
        {"all of nothing", {}, {}, MODE_AND, true},
        {"any of nothing", {}, {}, MODE_OR, false},
        {"all set", {&flags}, {{"on", "too"}}, MODE_AND, true},
        {"one of all missing", {&flags, &flags}, {{"on"}, {"off"}}, MODE_AND, false},
        {"one of any set", {&flags, &flags}, {{"off"}, {"on"}}, MODE_OR, true},
        {"absent object", {nullptr}, {{"on"}}, MODE_AND, false},
        {"unknown mode", {&flags}, {{"on"}}, ConditionalStep::Mode{3}, false},
    };
    for (const auto& c : cases) {
        bool ran = false;
        // applyStep must report the same as what happened, so its result and the function's own
        // mark are held against one expected value.
        EXPECT_EQ(ConditionalStep([&] { ran = true; }, c.objects, c.properties, c.mode).applyStep(), c.runs) << c.name;
        EXPECT_EQ(ran, c.runs) << c.name;
    }
}

} // namespace
} // namespace pm
