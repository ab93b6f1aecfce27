#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace pm::extensions {

/// The base of a service that a device may or may not offer, and the seam behind which its provider sits.
/// Each has at most one instance, made with `Settings`. Its events arrive between frames, never during a call.
template <typename Service, typename... Settings>
class Extension {
public:
    using Provider = std::function<std::shared_ptr<Service>(const Settings&...)>;

    Extension() = default;
    Extension(const Extension&) = delete;
    Extension& operator=(const Extension&) = delete;
    virtual ~Extension() = default;

    /// Drops the instance of the provider before. An empty provider makes the service unsupported.
    static void setProvider(Provider provider) {
        _instance.reset();
        _provider = std::move(provider);
    }

    [[nodiscard]] static bool isSupported() { return _provider != nullptr; }

    /// Makes the instance, if the service is supported and has none yet.
    static void create(const Settings&... settings) {
        if (_provider && !_instance) {
            _instance = _provider(settings...);
        }
    }

    /// Null until it has been created.
    [[nodiscard]] static Service* instance() { return _instance.get(); }

private:
    static inline Provider _provider;
    static inline std::shared_ptr<Service> _instance;
};

} // namespace pm::extensions
