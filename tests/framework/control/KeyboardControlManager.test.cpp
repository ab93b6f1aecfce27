#include "framework/control/KeyboardControlManager.hpp"

#include "platform/host/Keys.hpp"
#include "support/TestController.hpp"
#include "support/TestHost.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

using Keyboard = KeyboardControlManager;

class KeyboardControlManagerTest : public testing::Test {
protected:
    KeyboardControlManagerTest() {
        Keyboard::init(host.stage());
        Keyboard::registerController(pad);
    }

    /// A function that writes a letter into the log.
    Keyboard::KeyListener logger(char letter, bool consumes = false) {
        return std::make_shared<Keyboard::KeyFunction>([this, letter, consumes] {
            log += letter;
            return consumes;
        });
    }

    /// Registers the function for as long as the test runs.
    void registerKeyPress(std::string_view key, const Keyboard::KeyListener& listener, bool doublePress = false,
                          bool holdRepeat = false) {
        handles.push_back(Keyboard::registerKeyPress(key, listener, doublePress, holdRepeat));
    }

    void press(std::uint32_t keyCode) {
        down(keyCode);
        up(keyCode);
        host.advance(1000);
    }

    KeyEvent down(std::uint32_t keyCode) {
        KeyEvent event{{}, keyCode};
        host.stage().keyDown.dispatch(event);
        return event;
    }

    void up(std::uint32_t keyCode) {
        KeyEvent event{{}, keyCode};
        host.stage().keyUp.dispatch(event);
    }

    test::TestHost host;
    std::shared_ptr<test::TestController> pad = std::make_shared<test::TestController>();
    std::vector<Connection> handles;
    std::string log;
};

TEST_F(KeyboardControlManagerTest, TellsSingleDoubleAndHeldPressesApart) {
    registerKeyPress("a", logger('s'));
    registerKeyPress("a", logger('d'), true, true);
    registerKeyPress("a", logger('h'), false, true);

    // A capital is a key going down, a small letter one going up, and a dot is 50 ms.
    const std::pair<std::string, std::string> cases[] = {
        {"AaAaAa", "sds"}, {"Aa...Aa...Aa", "sds"}, {"Aa....Aa", "ss"}, {"AaBbAa", "ss"}, {"A.....A.....Aa.Aa", "shhd"},
    };
    for (const auto& [script, calls] : cases) {
        for (const char step : script) {
            if (step == '.') {
                host.advance(50);
            } else if (std::isupper(step)) {
                down(step);
            } else {
                up(std::toupper(step));
            }
        }
        EXPECT_EQ(std::exchange(log, ""), calls) << script;
        host.advance(1000);
    }
}

TEST_F(KeyboardControlManagerTest, AConsumedPressGoesNoFurther) {
    registerKeyPress("a", logger('1'));
    registerKeyPress("a", logger('2', true));
    registerKeyPress("a", logger('3'));
    Keyboard::addKey(pad->jump, "a");

    const KeyEvent event = down('A');
    EXPECT_EQ(log, "12");
    EXPECT_TRUE(event.isStopped && event.isDefaultPrevented);
    EXPECT_FALSE(pad->jump.on());
}

TEST_F(KeyboardControlManagerTest, OfUnclaimedKeysOnlyEscapeLosesItsDefaultAction) {
    const KeyEvent escape = down(Keys::ESCAPE);
    const KeyEvent back = down(Keys::BACK);
    EXPECT_TRUE(escape.isDefaultPrevented);
    EXPECT_FALSE(escape.isStopped || back.isStopped || back.isDefaultPrevented);
}

TEST_F(KeyboardControlManagerTest, FunctionsThatAreRemovedOrWhoseHandleIsDroppedAreNotCalled) {
    const auto twice = logger('t');
    const auto clearing = std::make_shared<Keyboard::KeyFunction>([] {
        Keyboard::clearKeyPresses();
        return false;
    });
    const Connection unknown = Keyboard::registerKeyPress("no such key", logger('u'));
    EXPECT_FALSE(unknown.isConnected());
    for (const auto& listener : {twice, logger('k'), twice, logger('g')}) {
        registerKeyPress("a", listener);
    }
    handles.pop_back();
    registerKeyPress("a", clearing);
    registerKeyPress("a", logger('c'));
    Keyboard::unregisterKeyPress("a", twice);
    EXPECT_FALSE(handles[0].isConnected() || handles[2].isConnected());

    down(0);
    down('A');
    EXPECT_EQ(log, "k");
    EXPECT_FALSE(handles[1].isConnected());
}

TEST_F(KeyboardControlManagerTest, FunctionRegisteredAsATemporaryIsCalledUntilItsHandleIsDropped) {
    Connection handle = Keyboard::registerKeyPress("a", logger('a'));
    press('A');
    press('A');
    handle.disconnect();
    press('A');
    EXPECT_EQ(log, "aa");
}

TEST_F(KeyboardControlManagerTest, FunctionsOfAnOwnerThatGoesDuringAPressAreNotCalled) {
    /// Holds the handle of its one function.
    struct Owner {
        explicit Owner(const Keyboard::KeyListener& listener) : handle(Keyboard::registerKeyPress("a", listener)) {}
        Connection handle;
    };
    std::unique_ptr<Owner> later;
    std::unique_ptr<Owner> first = std::make_unique<Owner>(std::make_shared<Keyboard::KeyFunction>([&] {
        log += 'f';
        first.reset();
        later.reset();
        return false;
    }));
    later = std::make_unique<Owner>(logger('l'));

    press('A');
    press('A');
    EXPECT_EQ(log, "f");
}

TEST_F(KeyboardControlManagerTest, AKeyDrivesItsFeaturesWhileTheirControllerIsEnabled) {
    Keyboard::addKey(pad->jump, "left");
    Keyboard::addKey(pad->steer, "left", -1);
    const auto values = [&] { return std::pair(pad->jump.value(), pad->steer.value()); };

    down(Keys::LEFT);
    EXPECT_EQ(values(), std::pair(1.0, -1.0));
    pad->enabled = false;
    up(Keys::LEFT);
    EXPECT_EQ(values(), std::pair(1.0, -1.0));
    pad->enabled = true;
    up(Keys::LEFT);
    EXPECT_EQ(values(), std::pair(0.0, 0.0));

    Keyboard::unregisterController(*pad);
    down(Keys::LEFT);
    EXPECT_EQ(values(), std::pair(0.0, 0.0));
}

TEST_F(KeyboardControlManagerTest, AFeatureIsKnownByItsFirstKeyUntilItsControllerIsRegisteredAgain) {
    for (const char* key : {"no such key", "0", "z"}) {
        Keyboard::addKey(pad->jump, key);
    }
    EXPECT_EQ(Keyboard::getKeyCode(pad->jump), 48U);
    EXPECT_EQ(Keyboard::getKey(pad->jump), "0");
    EXPECT_EQ(Keyboard::getKey(pad->fire), std::nullopt);

    Keyboard::registerController(pad);
    EXPECT_EQ(Keyboard::getKey(pad->jump), std::nullopt);
    Keyboard::clearControllers();
    Keyboard::addKey(pad->jump, "z");
    EXPECT_EQ(Keyboard::getKey(pad->jump), std::nullopt);
}

TEST_F(KeyboardControlManagerTest, NamesLettersDigitsArrowsAndTheBackKey) {
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"0", 48},        {"9", 57},
        {"a", 65},        {"z", 90},
        {"up", Keys::UP}, {"right", Keys::RIGHT},
        {"escape", 27},   {"back", Keys::BACK},
    };
    for (const auto& [name, code] : cases) {
        EXPECT_EQ(Keyboard::keyToKeyCode(name), code) << name;
        EXPECT_EQ(Keyboard::keyCodeToKey(code), name) << name;
    }
    EXPECT_EQ(Keyboard::keyToKeyCode("A"), 0U);
    EXPECT_EQ(Keyboard::keyCodeToKey(12345), std::nullopt);
}

} // namespace
} // namespace pm
