#pragma once

#include "platform/core/TimerGroup.hpp"

#include <sys/types.h>

#include <functional>
#include <string>

namespace pm {

/// Hands links to the desktop's opener, without a shell and without waiting for it.
/// SDL can do that too, but reports a success whatever becomes of the link.
class LinkOpener {
public:
    /// `onFailure` is called, now or on a later event, when there is no opener or it refuses the link.
    void open(std::string url, const std::function<void()>& onFailure);

private:
    void watch(pid_t opener, const std::function<void()>& onFailure);

    TimerGroup _watches;
};

} // namespace pm
