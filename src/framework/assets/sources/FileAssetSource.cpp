/*
 * Maps an id to a path made of the root, the folder registered for its type and the id itself, and
 * reads that file with a blocking call. The caches are asked first, both for existence and for
 * bytes. Every access to the disk goes through resolve, which answers with an empty path for an id
 * that leaves its folder; the empty path then simply looks like a missing file.
 */
#include "framework/assets/sources/FileAssetSource.hpp"

#include "platform/core/Lookup.hpp"
#include "platform/storage/File.hpp"

#include <algorithm>
#include <system_error>

namespace pm {
namespace {

namespace fs = std::filesystem;

/// Adds the files below a folder, if there is one, in the same order on every system.
void addFilesBelow(const fs::path& folder, std::vector<std::string>& names) {
    std::vector<fs::path> files;
    std::error_code ignored;
    const auto options = fs::directory_options::skip_permission_denied;
    // With the error code, a folder that does not exist gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(folder, options, ignored)) {
        if (entry.is_regular_file(ignored)) {
            files.push_back(entry.path().lexically_relative(folder));
        }
    }
    // The system lists entries in no fixed order. Only this folder's files are sorted, so a
    // listing over several type folders stays grouped by folder.
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        names.push_back(file.generic_string());
    }
}

/// Whether something is at the path, or may be: a folder on the way that cannot be searched hides what lies below it,
/// and reading it then tells why.
bool isThere(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    return fs::exists(status) ||
           (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory);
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
    return findCached(id) || isThere(resolve(id, typeFolderOf(id)));
}

ByteArrayPtr FileAssetSource::getByteArray(std::string_view id) {
    if (ByteArrayPtr block = findCached(id)) {
        // The cached block is shared, and an earlier reader may have left its position at the end.
        block->position = 0;
        return block;
    }
    return hasAsset(id) ? blockOf(file::read(resolve(id, typeFolderOf(id)))) : nullptr;
}

std::string FileAssetSource::getFullPath(std::string_view id, std::string_view typeFolder) const {
    std::string joined = _assetPath;
    joined.append(typeFolder).append(id);
    // The prefix is added after escaping and so stays as it is.
    return _escape ? appPrefix + location::escape(joined) : joined;
}

std::string FileAssetSource::typeFolderOf(std::string_view id) const {
    const std::size_t dot = id.rfind('.');
    // "ball/ball.amf" looks up "amf". An id without a dot is looked up whole, and a type without a
    // folder gives "", which puts the id directly below the root.
    return valueOr(_assetTypeSources, dot == std::string_view::npos ? id : id.substr(dot + 1), "");
}

fs::path FileAssetSource::resolve(std::string_view id, std::string_view typeFolder) const {
    try {
        const fs::path folder = location::toPath(getFullPath("", typeFolder)).parent_path();
        const fs::path path = location::toPath(getFullPath(id, typeFolder));
        // An id such as "../x" leads out of the folder and gets the empty path.
        return file::isInside(path, folder) ? path : fs::path();
    } catch (const std::system_error&) {
        return {};
    }
}

} // namespace pm
