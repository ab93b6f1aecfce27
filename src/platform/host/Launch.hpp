#pragma once

#include "platform/host/Application.hpp"

#include <functional>

namespace pm {

/// Opens the window, makes the application and runs it to its end. Answers the status for `main`: 0, or 1 after an
/// error, which is then printed as one diagnostic line.
int launch(const std::function<std::shared_ptr<Application>()>& makeApplication);

/// Runs an `App` beside the `Providers` of its extensions. They come before the application and go after it, and both
/// happen while the host lives.
template <typename App, typename Providers>
int launch() {
    struct Provided final : Providers, App {};
    return launch([] { return std::make_shared<Provided>(); });
}

} // namespace pm
