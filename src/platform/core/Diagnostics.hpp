#pragma once

#include "platform/core/NumberText.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace pm {

/// Single lines of text for whoever runs the program. They go to standard error unless a sink is set.
class Diagnostics {
public:
    using Sink = std::function<void(std::string_view line)>;

    /// An empty sink goes back to standard error.
    static void setSink(Sink sink);

    /// Prints texts and numbers as one line, with nothing between them.
    template <typename... Pieces>
    static void print(const Pieces&... pieces) {
        std::string line;
        (append(line, pieces), ...);
        write(line);
    }

private:
    template <typename Piece>
    static void append(std::string& line, const Piece& piece) {
        if constexpr (std::is_floating_point_v<Piece>) {
            line += numberText(piece);
        } else if constexpr (std::is_integral_v<Piece>) {
            line += std::to_string(piece);
        } else {
            line += piece;
        }
    }

    static void write(const std::string& line);
};

} // namespace pm
