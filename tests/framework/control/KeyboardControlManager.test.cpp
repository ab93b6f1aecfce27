/*
 * Checks how key events reach registered functions and controller features. The tests dispatch
 * events straight to the host's stage, then read a log of letters written by the functions, or the
 * values of the features. Time moves only when a test advances the host, because the kind of a
 * press depends on how long ago the last one was. Functions are tried first, in the order of their
 * registration, and the features come after them unless a function consumes the press.
 */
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
        // The returned flag decides whether the press goes on to later functions and features. The
        // lambda captures this, so it must not run once the fixture is gone.
        return std::make_shared<Keyboard::KeyFunction>([this, letter, consumes] {
            log += letter;
            return consumes;
        });
    }

    void press(std::uint32_t keyCode) {
        down(keyCode);
        up(keyCode);
        // The pause keeps the next press of the same key from counting as the second half of a
        // double one.
        host.advance(1000);
    }

    KeyEvent down(std::uint32_t keyCode) {
        KeyEvent event{{}, keyCode};
        host.stage().keyDown.dispatch(event);
        // Returned after the dispatch, so a test can see which flags the handlers set on the
        // event.
        return event;
    }

    void up(std::uint32_t keyCode) {
        KeyEvent event{{}, keyCode};
        host.stage().keyUp.dispatch(event);
    }

    test::TestHost host;
    std::shared_ptr<test::TestController> pad = std::make_shared<test::TestController>();
    std::string log;
};

TEST_F(KeyboardControlManagerTest, TellsSingleDoubleAndHeldPressesApart) {
    Keyboard::registerKeyPress("a", logger('s'));
    Keyboard::registerKeyPress("a", logger('d'), true, true);
    Keyboard::registerKeyPress("a", logger('h'), false, true);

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
                // Key codes of letters are those of the capitals, so 'a' has to become 65 before
                // it is sent.
                up(std::toupper(step));
            }
        }
        EXPECT_EQ(std::exchange(log, ""), calls) << script;
        // Keeps the first press of the next script from pairing with the last one of this script.
        host.advance(1000);
    }
}

TEST_F(KeyboardControlManagerTest, AConsumedPressGoesNoFurther) {
    Keyboard::registerKeyPress("a", logger('1'));
    Keyboard::registerKeyPress("a", logger('2', true));
    Keyboard::registerKeyPress("a", logger('3'));
    Keyboard::addKey(pad->jump, "a");

    // The second function consumes the press, so neither the third one nor the feature bound to
    // the same key sees it.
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

TEST_F(KeyboardControlManagerTest, RegisteredFunctionIsCalledUntilItIsUnregisteredOrCleared) {
    const std::pair<const char*, std::function<void(const Keyboard::KeyListener&)>> ways[] = {
        {"unregisterKeyPress", [](const auto& listener) { Keyboard::unregisterKeyPress("a", listener); }},
        {"clearKeyPresses", [](const auto&) { Keyboard::clearKeyPresses(); }},
    };
    for (const auto& [way, stop] : ways) {
        const auto listener = logger('a');
        Keyboard::registerKeyPress("a", listener);
        press('A');
        press('A');
        // A function is recognised by its shared pointer, so unregistering needs the very listener
        // that was registered, not another one that writes the same letter.
        stop(listener);
        press('A');
        EXPECT_EQ(std::exchange(log, ""), "aa") << way;
    }
}

TEST_F(KeyboardControlManagerTest, FunctionsThatAreRemovedOrWhoseHandleIsDroppedAreNotCalled) {
    const auto twice = logger('t');
    const auto both = logger('b');
    const auto clearing = std::make_shared<Keyboard::KeyFunction>([] {
        Keyboard::clearKeyPresses();
        return false;
    });
    // An unknown key name is no error: the handle comes back unconnected and nothing is
    // registered.
    EXPECT_FALSE(Keyboard::connectKeyPress("no such key", logger('u')).isConnected());
    Keyboard::registerKeyPress("no such key", logger('u'));

    // The handle takes back its own registration, and not the other one of the same function.
    Keyboard::registerKeyPress("a", twice);
    Keyboard::registerKeyPress("a", both);
    Connection kept = Keyboard::connectKeyPress("a", logger('k'));
    Connection unregistered = Keyboard::connectKeyPress("a", twice);
    Connection dropped = Keyboard::connectKeyPress("a", both);
    dropped.disconnect();
    Keyboard::registerKeyPress("a", clearing);
    Keyboard::registerKeyPress("a", logger('c'));
    // Removes both registrations of this function, the plain one and the one with a handle. That
    // leaves both, 'k', clearing and 'c', in this order.
    Keyboard::unregisterKeyPress("a", twice);
    EXPECT_FALSE(unregistered.isConnected());

    // Unknown key names translate to code 0, so a function wrongly stored under such a name would
    // log its 'u' here.
    down(0);
    down('A');
    // The clearing function runs third and empties the list in the middle of the press, so 'c' is
    // no longer called.
    EXPECT_EQ(log, "bk");
    EXPECT_FALSE(kept.isConnected());
}

TEST_F(KeyboardControlManagerTest, FunctionRegisteredAsATemporaryIsCalledUntilItsHandleIsDropped) {
    // The test keeps no pointer to the function, so the registration itself has to keep it alive
    // between presses.
    Connection handle = Keyboard::connectKeyPress("a", logger('a'));
    press('A');
    press('A');
    handle.disconnect();
    press('A');
    EXPECT_EQ(log, "aa");
}

TEST_F(KeyboardControlManagerTest, FunctionsOfAnOwnerThatGoesDuringAPressAreNotCalled) {
    /// Registers its one function, and takes it back as it goes: by its handle, or by unregistering it.
    struct Owner {
        Owner(const Keyboard::KeyListener& listener, bool holdsHandle) : listener(listener) {
            if (holdsHandle) {
                handle = Keyboard::connectKeyPress("a", listener);
            } else {
                Keyboard::registerKeyPress("a", listener);
            }
        }
        // A copy would share the listener, and its destructor could unregister the function while
        // the other owner still needs it.
        Owner(const Owner&) = delete;
        Owner& operator=(const Owner&) = delete;
        ~Owner() {
            // A connected handle takes back the registration when it is destroyed as a member.
            // Without one, the destructor has to do it.
            if (!handle.isConnected()) {
                Keyboard::unregisterKeyPress("a", listener);
            }
        }
        Keyboard::KeyListener listener;
        Connection handle;
    };
    for (const bool holdsHandle : {true, false}) {
        std::unique_ptr<Owner> later;
        // The function destroys its own owner while it runs and goes on to use its captures, so it
        // has to stay alive until the call returns.
        std::unique_ptr<Owner> first = std::make_unique<Owner>(std::make_shared<Keyboard::KeyFunction>([&] {
                                                                   log += 'f';
                                                                   first.reset();
                                                                   later.reset();
                                                                   return false;
                                                               }),
                                                               holdsHandle);
        // Created second, so its function is still waiting for its turn when the first one
        // destroys this owner.
        later = std::make_unique<Owner>(logger('l'), holdsHandle);

        press('A');
        press('A');
        EXPECT_EQ(std::exchange(log, ""), "f") << (holdsHandle ? "with a handle" : "unregistering");
    }
}

TEST_F(KeyboardControlManagerTest, AKeyDrivesItsFeaturesWhileTheirControllerIsEnabled) {
    Keyboard::addKey(pad->jump, "left");
    Keyboard::addKey(pad->steer, "left", -1);
    const auto values = [&] { return std::pair(pad->jump.value(), pad->steer.value()); };

    down(Keys::LEFT);
    EXPECT_EQ(values(), std::pair(1.0, -1.0));
    pad->enabled = false;
    up(Keys::LEFT);
    // A disabled controller ignores the key going up as well, so the values stay as they were
    // until an up arrives while it is enabled.
    EXPECT_EQ(values(), std::pair(1.0, -1.0));
    pad->enabled = true;
    up(Keys::LEFT);
    EXPECT_EQ(values(), std::pair(0.0, 0.0));

    Keyboard::unregisterController(*pad);
    down(Keys::LEFT);
    EXPECT_EQ(values(), std::pair(0.0, 0.0));
}

TEST_F(KeyboardControlManagerTest, AFeatureIsKnownByItsFirstKeyUntilItsControllerIsRegisteredAgain) {
    // The unknown name is skipped, "0" becomes the key the feature is known by, and "z" does not
    // replace it.
    for (const char* key : {"no such key", "0", "z"}) {
        Keyboard::addKey(pad->jump, key);
    }
    EXPECT_EQ(Keyboard::getKeyCode(pad->jump), 48U);
    EXPECT_EQ(Keyboard::getKey(pad->jump), "0");
    EXPECT_EQ(Keyboard::getKey(pad->fire), std::nullopt);

    Keyboard::registerController(pad);
    EXPECT_EQ(Keyboard::getKey(pad->jump), std::nullopt);
    Keyboard::clearControllers();
    // Has no effect, because the controller is no longer registered.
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
    // Names are lower case, and 0 is the answer for a name that is not known.
    EXPECT_EQ(Keyboard::keyToKeyCode("A"), 0U);
    EXPECT_EQ(Keyboard::keyCodeToKey(12345), std::nullopt);
}

} // namespace
} // namespace pm
