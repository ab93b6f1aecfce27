#include "platform/storage/Folders.hpp"

#include "platform/core/Handle.hpp"

#include <SDL.h>

#include <optional>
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

} // namespace

std::filesystem::path Folders::install() {
    return installFolder ? *installFolder : takePath(SDL_GetBasePath());
}

void Folders::setInstall(std::filesystem::path folder) {
    installFolder = std::move(folder);
}

std::filesystem::path Folders::userData() {
    return userDataFolder ? *userDataFolder : takePath(SDL_GetPrefPath(ORGANISATION, APPLICATION));
}

void Folders::setUserData(std::filesystem::path folder) {
    userDataFolder = std::move(folder);
}

} // namespace pm
