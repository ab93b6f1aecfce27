#pragma once

#include "platform/host/Application.hpp"

#include <functional>

namespace pm {

/// Opens the window, makes the application and runs it to its end. Answers the status for `main`: 0, or 1 after an
/// error, which is then printed as one diagnostic line.
int launch(const std::function<std::shared_ptr<Application>()>& makeApplication);

template <typename App>
int launch() {
    return launch([] { return std::make_shared<App>(); });
}

} // namespace pm
