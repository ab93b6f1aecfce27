#pragma once

#include "platform/core/StringMap.hpp"

#include <chrono>
#include <memory>

namespace pm::extensions {

/// Posts web forms to one address, in order, from a thread of its own that sleeps while there are none.
/// Neither posting nor destruction waits for the network; a form that does not get through is dropped without a word.
class FormPoster {
public:
    using Form = StringMap<std::string>;

    /// When more are waiting, the oldest is dropped.
    static constexpr std::size_t MAX_WAITING_FORMS = 32;

    /// The time-out is for one form, from looking up the name to the end of the answer.
    explicit FormPoster(const std::string& url, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    ~FormPoster();

    void post(const Form& form);

private:
    class Worker;

    std::unique_ptr<Worker> _worker;
};

} // namespace pm::extensions
