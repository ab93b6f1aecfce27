#pragma once

#include "platform/amf/Value.hpp"
#include "platform/core/Signal.hpp"
#include "platform/core/StringMap.hpp"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>

namespace pm {

/// Named values that are kept on the device: each store is one AMF3 dictionary in a file under `Folders::userData()`.
/// Open a store, change it, flush it and let it go: two open objects of one name do not see each other's changes.
///
/// A failure of the device prints one diagnostic line and never throws; a folder that cannot be made or written prints
/// one for each cause in a run. A file that cannot be parsed, or is no regular file, or is larger than any store that
/// is written, is set aside under another name, and the store starts empty. One that cannot be read or set aside is
/// never overwritten.
///
/// Each run writes the whole of a store from its own memory, so only one run at a time writes in the folder: the first
/// to open a store there, which holds a lock on the folder itself, taken without waiting, for as long as a store is
/// open in it. Another says so in one line, reads the stores and writes, renames and copies nothing. It asks again
/// whenever it opens or flushes a store, and so takes over once the first has ended; a store that it opened before then
/// is behind, and is never written. So is a store whose folder has since been removed or replaced: the next open or
/// flush makes the folder anew where it is gone, and asks for the lock of the folder that is there. Where the file
/// system has no locks, every run writes, and one line says so.
class DeviceStore {
public:
    /// Larger than any store that the game writes, by far. A store is not written larger, so that it can be read back.
    static constexpr std::size_t MAX_BYTES = std::size_t{1} << 20;

    /// Reads the store of that name. Any name will do: none leads out of the folder.
    explicit DeviceStore(std::string_view name);

    /// Null when there is no such property.
    [[nodiscard]] amf::Value get(std::string_view key) const;
    void set(std::string key, amf::Value value);

    /// Writes the whole store to the device, and answers whether it got there. If not, the old file is still whole.
    bool flush();

    /// Whether it holds no property.
    [[nodiscard]] bool isEmpty() const { return _properties.empty(); }

    /// Whether it was read while another game wrote in the folder, which may have written the file since, or was read
    /// in a folder that another has taken the place of. Such a store is never written: open it again to write on top of
    /// what is there, once this run has taken over.
    [[nodiscard]] bool isBehind() const;

    /// Keeps a copy of the bytes that were read when this store was opened, whatever has been written since, under the
    /// name that a damaged store is set aside under, for a reader that finds a value in it damaged. The reason goes
    /// into the diagnostic line. Without a copy, no store of that name is written for the rest of the run.
    void setAside(std::string_view reason);

    /// Dispatched once for each time that this run takes over the folder at the data path, with the next round of
    /// events and never during a call of a store: each owner of a store that is behind then opens it again, and writes
    /// what this run won on top of what is there. A run takes over when the other game has ended, or when it makes the
    /// folder anew, or takes the lock of one put in its place, while it holds stores read in the old one.
    [[nodiscard]] static Signal<>& takenOver();

    /// For the end of the run, while the owners of the stores still live: a run that another game kept from writing
    /// asks once more, and if it takes over, tells `takenOver` at once, as it does a takeover that is still to be told.
    static void endRun();

private:
    struct Folder;

    void load(const std::filesystem::path& path);
    /// Whether the store may be written now. If not, asks for the lock of the folder that is at its path now.
    [[nodiscard]] bool mayWrite();

    std::shared_ptr<Folder> _folder; ///< Where the store was read, shared by the stores open there. Null when none.
    std::filesystem::path _file;     ///< Empty when the store could not be opened.
    bool _isBehind = false;          ///< True when this run could not write in the folder as this store was read.
    std::optional<Bytes> _bytesRead; ///< None when there was no file, or it could not be parsed.
    StringMap<amf::Value> _properties;
};

} // namespace pm
