#pragma once

#include "platform/core/Signal.hpp"

#include <vector>

namespace pm::test {

/// Keeps what a signal with one argument dispatches.
template <typename Value>
class SignalLog {
public:
    explicit SignalLog(Signal<Value>& signal) : _connection(signal.add([this](Value v) { values.push_back(v); })) {}

    std::vector<std::remove_cvref_t<Value>> values;

private:
    Connection _connection;
};

/// Counts the dispatches of a signal without arguments.
class SignalCount {
public:
    explicit SignalCount(Signal<>& signal) : _connection(signal.add([this] { ++count; })) {}

    int count = 0;

private:
    Connection _connection;
};

} // namespace pm::test
