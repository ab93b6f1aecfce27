#pragma once

#include "platform/core/Diagnostics.hpp"
#include "platform/core/Handle.hpp"
#include "platform/storage/Folders.hpp"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

/// What the benchmarks share.
namespace pm {

/// The turf that one kick throws up.
constexpr int CHUNKS_PER_KICK = 10;

/// The course generator reports every attempt.
inline void silenceDiagnostics() {
    Diagnostics::setSink([](std::string_view) {});
}

/// Runs one of the probe programs that are installed beside the benchmarks, and answers the numbers that it printed,
/// in their order. The arguments must need no quoting.
[[nodiscard]] inline std::optional<std::vector<double>> runProbe(const char* program,
                                                                 const std::string& arguments = {}) {
    setenv("PROBE", (Folders::install() / program).c_str(), 1);
    const std::string command = R"(exec "$PROBE" )" + arguments + " 2>/dev/null";
    const Handle<FILE, pclose> output(popen(command.c_str(), "r"));
    std::vector<double> results;
    for (double result = 0; output && std::fscanf(output.get(), "%lf", &result) == 1;) {
        results.push_back(result);
    }
    if (results.empty()) {
        return std::nullopt;
    }
    return results;
}

} // namespace pm
