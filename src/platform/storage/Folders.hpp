#pragma once

#include <filesystem>

namespace pm {

/// Where the application's files are. The system says where, unless a folder has been set.
class Folders {
public:
    /// The folder of the running program.
    [[nodiscard]] static std::filesystem::path install();
    static void setInstall(std::filesystem::path folder);

    /// The folder for what the application keeps for its user; empty when the system has none to give.
    [[nodiscard]] static std::filesystem::path userData();
    static void setUserData(std::filesystem::path folder);
};

} // namespace pm
