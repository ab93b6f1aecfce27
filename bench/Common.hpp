#pragma once

#include "platform/core/Diagnostics.hpp"
#include "platform/core/Handle.hpp"
#include "platform/storage/Folders.hpp"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

/// What the benchmarks share.
namespace pm {

/// The turf that one kick throws up.
constexpr int CHUNKS_PER_KICK = 10;

/// The course generator reports every attempt.
inline void silenceDiagnostics() {
    Diagnostics::setSink([](std::string_view) {});
}

/// Runs one of the probe programs that are installed beside the benchmarks, and answers the number that it printed.
/// The arguments must need no quoting.
[[nodiscard]] inline std::optional<double> runProbe(const char* program, const std::string& arguments = {}) {
    setenv("PROBE", (Folders::install() / program).c_str(), 1);
    const std::string command = R"(exec "$PROBE" )" + arguments + " 2>/dev/null";
    const Handle<FILE, pclose> output(popen(command.c_str(), "r"));
    double result = 0;
    if (!output || std::fscanf(output.get(), "%lf", &result) != 1) {
        return std::nullopt;
    }
    return result;
}

} // namespace pm
