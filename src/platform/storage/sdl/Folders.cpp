#include "platform/storage/Folders.hpp"

#include "platform/core/Handle.hpp"

#include <SDL.h>

#include <optional>
#include <stdexcept>
#include <utility>

namespace pm {
namespace {

constexpr const char* ORGANISATION = "Kelvane";
constexpr const char* APPLICATION = "Pitchmoor";

std::optional<std::filesystem::path> installFolder;
std::optional<std::filesystem::path> userDataFolder;

std::filesystem::path takePath(char* text) {
    const Handle<char, SDL_free> owned(text);
    return owned ? owned.get() : "";
}

/// An empty or relative value is to be ignored, though SDL's preference path would take it: it would put the stores
/// below the root or the working folder.
std::optional<std::filesystem::path> absolutePathIn(const char* variable) {
    const char* value = SDL_getenv(variable);
    if (!value || !std::filesystem::path(value).is_absolute()) {
        return std::nullopt;
    }
    return value;
}

std::filesystem::path dataHome() {
    if (auto folder = absolutePathIn("XDG_DATA_HOME")) {
        return *folder;
    }
    if (auto home = absolutePathIn("HOME")) {
        return *home / ".local" / "share";
    }
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is an absolute path");
}

} // namespace

std::filesystem::path Folders::install() {
    return installFolder ? *installFolder : takePath(SDL_GetBasePath());
}

void Folders::setInstall(std::filesystem::path folder) {
    installFolder = std::move(folder);
}

std::filesystem::path Folders::userData() {
    if (!userDataFolder) {
        return dataHome() / ORGANISATION / APPLICATION;
    }
    if (userDataFolder->empty()) {
        throw std::runtime_error("there is no folder for the user's data");
    }
    return *userDataFolder;
}

void Folders::setUserData(std::filesystem::path folder) {
    userDataFolder = std::move(folder);
}

} // namespace pm
