#include "framework/assets/sources/FileAssetSource.hpp"

#include "platform/core/Lookup.hpp"
#include "platform/storage/File.hpp"

#include <algorithm>

namespace pm {
namespace {

namespace fs = std::filesystem;

/// Adds the files below a folder, if there is one, in the same order on every system.
void addFilesBelow(const fs::path& folder, std::vector<std::string>& names) {
    std::vector<fs::path> files;
    std::error_code ignored;
    const auto options = fs::directory_options::skip_permission_denied;
    for (const auto& entry : fs::recursive_directory_iterator(folder, options, ignored)) {
        if (entry.is_regular_file(ignored)) {
            files.push_back(entry.path().lexically_relative(folder));
        }
    }
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        names.push_back(file.generic_string());
    }
}

} // namespace

FileAssetSource::FileAssetSource(std::string assetPath, bool escapePath)
    : _assetPath(std::move(assetPath)), _escape(escapePath) {}

std::string FileAssetSource::getAssetPath(std::string_view id) const {
    return getFullPath(id, typeFolderOf(id));
}

std::vector<std::string> FileAssetSource::listAssetsInPath(std::string_view path, bool useType) const {
    std::vector<std::string> names;
    if (useType) {
        for (const auto& [type, typeFolder] : _assetTypeSources) {
            addFilesBelow(resolve(path, typeFolder), names);
        }
    } else {
        addFilesBelow(resolve(path, ""), names);
    }
    return names;
}

bool FileAssetSource::hasAsset(std::string_view id) const {
    std::error_code ignored;
    return findCached(id) || fs::is_regular_file(resolve(id, typeFolderOf(id)), ignored);
}

ByteArrayPtr FileAssetSource::getByteArray(std::string_view id) {
    if (ByteArrayPtr block = findCached(id)) {
        block->position = 0;
        return block;
    }
    try {
        return hasAsset(id) ? blockOf(file::read(resolve(id, typeFolderOf(id)))) : nullptr;
    } catch (const std::system_error&) {
        return nullptr;
    }
}

std::string FileAssetSource::getFullPath(std::string_view id, std::string_view typeFolder) const {
    std::string joined = _assetPath;
    joined.append(typeFolder).append(id);
    return _escape ? appPrefix + location::escape(joined) : joined;
}

std::string FileAssetSource::typeFolderOf(std::string_view id) const {
    const std::size_t dot = id.rfind('.');
    return valueOr(_assetTypeSources, dot == std::string_view::npos ? id : id.substr(dot + 1), "");
}

fs::path FileAssetSource::resolve(std::string_view id, std::string_view typeFolder) const {
    try {
        const fs::path folder = location::toPath(getFullPath("", typeFolder)).parent_path();
        const fs::path path = location::toPath(getFullPath(id, typeFolder));
        return file::isInside(path, folder) ? path : fs::path();
    } catch (const std::system_error&) {
        return {};
    }
}

} // namespace pm
