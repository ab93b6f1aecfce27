#pragma once

#include "platform/amf/Value.hpp"
#include "platform/core/StringMap.hpp"

#include <filesystem>

namespace pm {

/// Named values that are kept on the device: each store is one AMF3 dictionary in a file under `Folders::userData()`.
/// Open a store, change it, flush it and let it go: two open objects of one name do not see each other's changes.
///
/// A failure of the device prints one diagnostic line and never throws; a folder that cannot be made or written prints
/// one for each cause in a run. A file that cannot be parsed is set aside under another name, and the store starts
/// empty. One that cannot be read or set aside is never overwritten.
class DeviceStore {
public:
    /// Reads the store of that name. Any name will do: none leads out of the folder.
    explicit DeviceStore(std::string_view name);

    /// Null when there is no such property.
    [[nodiscard]] amf::Value get(std::string_view key) const;
    void set(std::string key, amf::Value value);

    /// Writes the whole store to the device, and answers whether it got there. If not, the old file is still whole.
    bool flush();

    /// Keeps a copy of the file as it is, under the name that a damaged store is set aside under, for a reader that
    /// finds a value in it damaged. The reason goes into the diagnostic line. Without a copy, no store of that name is
    /// written for the rest of the run.
    void setAside(std::string_view reason);

private:
    void load(const std::filesystem::path& path);

    std::filesystem::path _file; ///< Empty when the store could not be opened.
    StringMap<amf::Value> _properties;
};

} // namespace pm
