#pragma once

#include "platform/extensions/Analytics.hpp"
#include "platform/extensions/FormPoster.hpp"

namespace pm::extensions {

/// Posts each screen view as a web form: the fields that were set, "property" and "screen".
/// Nothing in it tells one player from another.
class WebAnalytics final : public Analytics {
public:
    WebAnalytics(const std::string& url, const std::string& property);

    void set(std::string_view field, std::string_view value) override;
    void addDeviceDescription() override;
    void screenview(std::string_view screen) override;

private:
    FormPoster _poster;
    FormPoster::Form _fields;
};

} // namespace pm::extensions
