/*
 * Routes the lines of `Diagnostics` into a list from construction until destruction, which unsets
 * the sink.
 */
#pragma once

#include "platform/core/Diagnostics.hpp"

#include <string>
#include <vector>

namespace pm::test {

/// Collects the diagnostic lines while it lives.
class DiagnosticLog {
public:
    DiagnosticLog() {
        Diagnostics::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    // The sink holds the address of this very object, so a copy would not receive lines.
    DiagnosticLog(const DiagnosticLog&) = delete;
    DiagnosticLog& operator=(const DiagnosticLog&) = delete;
    ~DiagnosticLog() { Diagnostics::setSink(nullptr); }

    std::vector<std::string> lines;
};

} // namespace pm::test
