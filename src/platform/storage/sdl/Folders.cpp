#include "platform/storage/Folders.hpp"

#include "platform/core/Handle.hpp"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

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

/// The home folder of the account that runs the program, as the system keeps it, for a start without `HOME`.
std::optional<std::filesystem::path> accountHome() {
    constexpr std::size_t FIRST_BUFFER_BYTES = 1024;
    std::vector<char> buffer(FIRST_BUFFER_BYTES);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    if (error != 0 || !found || !found->pw_dir || !std::filesystem::path(found->pw_dir).is_absolute()) {
        return std::nullopt;
    }
    return found->pw_dir;
}

std::filesystem::path dataHome() {
    if (auto folder = absolutePathIn("XDG_DATA_HOME")) {
        return *folder;
    }
    if (auto home = absolutePathIn("HOME")) {
        return *home / ".local" / "share";
    }
    if (auto home = accountHome()) {
        return *home / ".local" / "share";
    }
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is an absolute path, and the account has no home folder");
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
