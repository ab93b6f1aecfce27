/*
 * Keeps one map of form fields and hands all of it to the poster at each screen view, so a field
 * set once goes out with every later view, with its latest value.
 */
#include "platform/extensions/WebAnalytics.hpp"

#include "platform/host/Host.hpp"
#include "platform/host/System.hpp"

namespace pm::extensions {

WebAnalytics::WebAnalytics(const std::string& url, const std::string& property)
    : _poster(url), _fields{{"property", property}} {}

void WebAnalytics::set(std::string_view field, std::string_view value) {
    _fields[std::string(field)] = value;
}

void WebAnalytics::addDeviceDescription() {
    const Stage& stage = Host::current().stage();
    set("platform", System::platformName());
    set("window", std::to_string(stage.stageWidth()) + "x" + std::to_string(stage.stageHeight()));
    // With no language known, the field is left as it was.
    if (const auto languages = System::preferredLanguages(); !languages.empty()) {
        set("language", languages.front());
    }
}

void WebAnalytics::screenview(std::string_view screen) {
    set("screen", screen);
    _poster.post(_fields);
}

} // namespace pm::extensions
