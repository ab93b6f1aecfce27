#pragma once

#include <filesystem>

namespace pm {

/// Where the application's files are. The system says where, unless a folder has been set.
class Folders {
public:
    /// The folder of the running program.
    [[nodiscard]] static std::filesystem::path install();
    static void setInstall(std::filesystem::path folder);

    /// The folder for what the application keeps for its user, which may not be there yet. By the XDG Base Directory
    /// rules it lies below `$XDG_DATA_HOME`, or `$HOME/.local/share` when that is not an absolute path. When neither
    /// is, the home folder that the system keeps for the account stands for `$HOME`. Without that too, there is none,
    /// and it throws `std::runtime_error` saying so.
    [[nodiscard]] static std::filesystem::path userData();
    /// An empty path stands for none.
    static void setUserData(std::filesystem::path folder);
};

} // namespace pm
