#include "platform/extensions/FormPoster.hpp"

#include "platform/core/Handle.hpp"

#include <curl/curl.h>

#include <atomic>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>

namespace pm::extensions {
namespace {

std::string escaped(const std::string& text) {
    const Handle<char, curl_free> result(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
    return result ? result.get() : "";
}

std::size_t discard(char* /*data*/, std::size_t size, std::size_t count, void* /*context*/) {
    return size * count;
}

} // namespace

/// Even the multi interface computes for longer than a frame when it sets up a secure connection; hence the thread.
/// What that interface adds is a wait that can be broken off at once.
class FormPoster::Worker {
public:
    Worker(const std::string& url, std::chrono::milliseconds timeout) {
        curl_easy_setopt(_request.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(_request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_request.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        curl_easy_setopt(_request.get(), CURLOPT_WRITEFUNCTION, discard);
        curl_easy_setopt(_request.get(), CURLOPT_NOSIGNAL, 1L);

        // Abandons a name look-up that hangs, instead of waiting for it.
        curl_easy_setopt(_request.get(), CURLOPT_QUICK_EXIT, 1L);
        _thread = std::thread([this] { run(); });
    }

    ~Worker() {
        _isStopping = true;
        curl_multi_wakeup(_transfers.get());
        _thread.join();
    }

    void add(std::string body) {
        const std::scoped_lock lock(_mutex);
        if (_bodies.size() == MAX_WAITING_FORMS) {
            _bodies.pop_front();
        }
        _bodies.push_back(std::move(body));
        curl_multi_wakeup(_transfers.get());
    }

private:
    void run() {
        while (!_isStopping) {
            if (const std::optional<std::string> body = take()) {
                send(*body);
            } else {
                wait();
            }
        }
    }

    std::optional<std::string> take() {
        const std::scoped_lock lock(_mutex);
        if (_bodies.empty()) {
            return std::nullopt;
        }
        std::string body = std::move(_bodies.front());
        _bodies.pop_front();
        return body;
    }

    void send(const std::string& body) {
        curl_easy_setopt(_request.get(), CURLOPT_COPYPOSTFIELDS, body.c_str());
        curl_multi_add_handle(_transfers.get(), _request.get());
        int running = 0;
        while (!_isStopping && curl_multi_perform(_transfers.get(), &running) == CURLM_OK && running > 0) {
            wait();
        }
        curl_multi_remove_handle(_transfers.get(), _request.get());
    }

    /// Until the transfer needs attention, or the other thread wakes this one.
    void wait() { curl_multi_poll(_transfers.get(), nullptr, 0, std::numeric_limits<int>::max(), nullptr); }

    Handle<CURL, curl_easy_cleanup> _request{curl_easy_init()}; ///< First, because it also initialises the library.
    Handle<CURLM, curl_multi_cleanup> _transfers{curl_multi_init()};
    std::mutex _mutex;
    std::deque<std::string> _bodies;
    std::atomic<bool> _isStopping = false;
    std::thread _thread;
};

FormPoster::FormPoster(const std::string& url, std::chrono::milliseconds timeout)
    : _worker(std::make_unique<Worker>(url, timeout)) {}

FormPoster::~FormPoster() = default;

void FormPoster::post(const Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        body.append(body.empty() ? "" : "&").append(escaped(name)).append("=").append(escaped(value));
    }
    _worker->add(std::move(body));
}

} // namespace pm::extensions
