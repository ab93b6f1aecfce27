#pragma once

#include <functional>
#include <utility>

namespace pm {

/// Holds one function that may replace itself, or destroy the slot, while it runs.
/// Unlike calling a copy of the function, calling the slot allocates nothing.
template <typename... Args>
class CallbackSlot {
public:
    using Function = std::function<void(Args...)>;

    CallbackSlot() = default;
    CallbackSlot(const CallbackSlot&) = delete;
    CallbackSlot& operator=(const CallbackSlot&) = delete;
    ~CallbackSlot() { abandonCall(); }

    CallbackSlot& operator=(Function function) {
        abandonCall();
        _function = std::move(function);
        return *this;
    }

    [[nodiscard]] explicit operator bool() const { return _function || _call; }

    /// Does nothing when the slot is empty, or when its function is already running.
    void operator()(Args... args) {
        if (_function) {
            Call call(*this);
            call.function(args...);
        }
    }

private:
    /// Has the function on the stack while it runs, and hands it back unless it was abandoned meanwhile.
    struct Call {
        CallbackSlot* slot;
        Function function;

        explicit Call(CallbackSlot& owner) : slot(&owner), function(std::exchange(owner._function, nullptr)) {
            owner._call = this;
        }

        ~Call() {
            if (slot) {
                *slot = std::move(function);
            }
        }
    };

    void abandonCall() {
        if (_call) {
            std::exchange(_call, nullptr)->slot = nullptr;
        }
    }

    Function _function;
    Call* _call = nullptr;
};

} // namespace pm
