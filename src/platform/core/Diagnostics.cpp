/*
 * Passes a finished line to the sink if one is set, and otherwise to standard error with a line
 * break.
 */
#include "platform/core/Diagnostics.hpp"

#include <cstdio>
#include <utility>

namespace pm {
namespace {

Diagnostics::Sink currentSink;

} // namespace

void Diagnostics::setSink(Sink sink) {
    currentSink = std::move(sink);
}

void Diagnostics::write(const std::string& line) {
    if (currentSink) {
        currentSink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

} // namespace pm
