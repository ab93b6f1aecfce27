#pragma once

#include "platform/core/ByteArray.hpp"
#include "platform/core/FormatError.hpp"

#include <cstdlib>

namespace pm::fuzz {

/// Each fuzzer defines this. It may refuse the bytes with a `FormatError`; any other way of failing is a finding.
void consume(ByteSpan bytes);

inline void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace pm::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        pm::fuzz::consume({data, size});
    } catch (const pm::FormatError&) {
    }
    return 0;
}
