#pragma once

#include "framework/flan/player/state/FlAnPlayerAbstractState.hpp"

#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size) static_cast<void>(address)
#define ASAN_UNPOISON_MEMORY_REGION(address, size) static_cast<void>(address)
#endif

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace pm {

/// Gives a kind of playback state its links and its process-wide pool, which grows in blocks and never shrinks.
/// Under AddressSanitizer a pooled state is poisoned, so that touching it is reported like touching freed memory.
template <typename State>
class FlAnPooledState : public FlAnPlayerAbstractState {
public:
    static constexpr std::size_t BLOCK_STATES = 101;

    // The links in the owning player's list.
    State* next = nullptr;
    State* prev = nullptr;

    /// Takes the state that was returned last, and resets it.
    [[nodiscard]] static State* getFromPool() {
        std::vector<State*>& spare = pool().spare;
        if (spare.empty()) {
            growPool();
        }
        State* const state = spare.back();
        spare.pop_back();
        ASAN_UNPOISON_MEMORY_REGION(state, sizeof(State));
        state->reset();
        return state;
    }

    static void returnToPool(State* state) {
        if (state) {
            // Not only when it is taken again: what its listeners have captured must not live on in the pool.
            state->reset();
            state->next = state->prev = nullptr;
            pool().spare.push_back(state);
            ASAN_POISON_MEMORY_REGION(state, sizeof(State));
        }
    }

    /// Returns a state and all that follow it.
    static void returnListToPool(State* first) {
        while (first) {
            returnToPool(std::exchange(first, first->next));
        }
    }

    [[nodiscard]] static std::size_t poolSize() { return pool().spare.size(); }

private:
    struct Pool {
        std::deque<State> states;
        std::vector<State*> spare; ///< Has room for every state, so that returning one never allocates.

        ~Pool() {
            for (State* const state : spare) {
                ASAN_UNPOISON_MEMORY_REGION(state, sizeof(State));
            }
        }
    };

    static Pool& pool() {
        static Pool instance;
        return instance;
    }

    static void growPool() {
        pool().spare.reserve(pool().states.size() + BLOCK_STATES);
        for (std::size_t count = 0; count < BLOCK_STATES; ++count) {
            returnToPool(&pool().states.emplace_back());
        }
    }
};

} // namespace pm
