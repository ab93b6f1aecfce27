/*
 * Translates between SDL's key symbols and the codes that `Keys` uses. Digits and letters are
 * computed from their characters, and the other keys come from one table, which serves both the
 * list of names and the lookup by symbol. A key that is found in neither has no code.
 */
#include "platform/host/sdl/KeyTable.hpp"

#include "platform/host/Keys.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace pm {
namespace {

struct Key {
    Keys::NamedKey named;
    SDL_Keycode symbol;
};

/// Each of these is its own name and its own code.
constexpr std::string_view CHARACTERS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

constexpr std::array OTHER_KEYS{
    Key{{"BACKSPACE", 8}, SDLK_BACKSPACE},
    Key{{"TAB", 9}, SDLK_TAB},
    Key{{"ENTER", 13}, SDLK_RETURN},
    Key{{"SHIFT", 16}, SDLK_LSHIFT},
    Key{{"CONTROL", 17}, SDLK_LCTRL},
    Key{{"ALT", 18}, SDLK_LALT},
    Key{{"ESCAPE", Keys::ESCAPE}, SDLK_ESCAPE},
    Key{{"SPACE", 32}, SDLK_SPACE},
    Key{{"PAGE_UP", 33}, SDLK_PAGEUP},
    Key{{"PAGE_DOWN", 34}, SDLK_PAGEDOWN},
    Key{{"END", 35}, SDLK_END},
    Key{{"HOME", 36}, SDLK_HOME},
    Key{{"LEFT", Keys::LEFT}, SDLK_LEFT},
    Key{{"UP", Keys::UP}, SDLK_UP},
    Key{{"RIGHT", Keys::RIGHT}, SDLK_RIGHT},
    Key{{"DOWN", Keys::DOWN}, SDLK_DOWN},
    Key{{"INSERT", 45}, SDLK_INSERT},
    Key{{"DELETE", 46}, SDLK_DELETE},
    Key{{"BACK", Keys::BACK}, SDLK_AC_BACK},
};

/// The one that stands for both, of the keys that a keyboard has twice.
SDL_Keycode mainSymbol(SDL_Keycode symbol) {
    switch (symbol) {
    case SDLK_RSHIFT:
        return SDLK_LSHIFT;
    case SDLK_RCTRL:
        return SDLK_LCTRL;
    case SDLK_RALT:
        return SDLK_LALT;
    case SDLK_KP_ENTER:
        return SDLK_RETURN;
    default:
        return symbol;
    }
}

// The vector starts at the table's size because `transform` writes over existing elements; the
// characters are then appended.
std::vector<Keys::NamedKey> listKeys() {
    std::vector<Keys::NamedKey> keys(OTHER_KEYS.size());
    std::ranges::transform(OTHER_KEYS, keys.begin(), &Key::named);
    // The loop takes a reference so that `&character` points into `CHARACTERS`, which lasts as
    // long as the program, and not at a copy that ends with each pass.
    for (const char& character : CHARACTERS) {
        keys.push_back({{&character, 1}, static_cast<std::uint32_t>(character)});
    }
    return keys;
}

} // namespace

std::span<const Keys::NamedKey> Keys::all() {
    static const std::vector<NamedKey> keys = listKeys();
    return keys;
}

std::optional<std::uint32_t> keyCodeOf(const SDL_Keysym& key) {
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) {
        return key.sym;
    }
    // SDL names letter keys by their lower case: `SDLK_c` is 2 past `SDLK_a`, which gives 'A' + 2
    // = 67, the code of 'C'.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
        return 'A' + (key.sym - SDLK_a);
    }
    // The table lists only the left one of paired keys, so the symbol is folded first: a right
    // shift is found as `SDLK_LSHIFT` and gives 16.
    const auto* other = std::ranges::find(OTHER_KEYS, mainSymbol(key.sym), &Key::symbol);
    return other != OTHER_KEYS.end() ? std::optional(other->named.code) : std::nullopt;
}

} // namespace pm
