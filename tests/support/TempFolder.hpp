#pragma once

#include "platform/core/ByteArray.hpp"

#include <filesystem>
#include <string_view>

namespace pm::test {

/// A fresh folder that is removed, with all that is in it, when the object goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    [[nodiscard]] const std::filesystem::path& path() const { return _path; }

    /// Writes a file below the folder, with the folders that lead to it.
    void write(const std::filesystem::path& name, ByteSpan bytes) const;
    void write(const std::filesystem::path& name, std::string_view text) const { write(name, asBytes(text)); }

private:
    std::filesystem::path _path;
};

} // namespace pm::test
