#pragma once

#include "framework/assets/sources/AbstractAssetSource.hpp"
#include "platform/storage/Location.hpp"

namespace pm {

/// Reads assets from the files below one folder, synchronously.
/// An id that would lead out of its folder counts as missing. Whatever is in an asset's place, a folder too, is there,
/// and reading it fails with the system's reason when it is no readable file.
class FileAssetSource : public AbstractAssetSource {
public:
    /// Put in front of every escaped path.
    static inline std::string appPrefix{location::INSTALL_PREFIX};

    /// The root ends in "/" unless it is empty. It lies in the install folder or, without `escapePath`, is a location.
    explicit FileAssetSource(std::string assetPath = {}, bool escapePath = true);

    [[nodiscard]] std::string getAssetPath(std::string_view id) const override;
    [[nodiscard]] std::vector<std::string> listAssetsInPath(std::string_view path, bool useType = false) const override;
    [[nodiscard]] bool hasAsset(std::string_view id) const override;
    [[nodiscard]] ByteArrayPtr getByteArray(std::string_view id) override;

protected:
    [[nodiscard]] std::string getFullPath(std::string_view id, std::string_view typeFolder) const;

    std::string _assetPath;
    bool _escape;

private:
    [[nodiscard]] std::string typeFolderOf(std::string_view id) const;

    /// Empty when the id can name nothing in the type folder.
    [[nodiscard]] std::filesystem::path resolve(std::string_view id, std::string_view typeFolder) const;
};

} // namespace pm
