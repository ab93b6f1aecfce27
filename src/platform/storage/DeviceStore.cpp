#include "platform/storage/DeviceStore.hpp"

#include "platform/amf/Amf.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/core/FormatError.hpp"
#include "platform/core/Lookup.hpp"
#include "platform/storage/File.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Location.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace pm {
namespace {

namespace fs = std::filesystem;

/// One entry of a folder, and another for every name: escaping leaves "/" as it is, but never gives a "~".
std::string fileNameOf(std::string_view storeName) {
    std::string name = location::escape(storeName);
    std::ranges::replace(name, '/', '~');
    return name + ".store";
}

/// A name beside the store's file that no earlier damaged store has taken. A link takes its name, wherever it leads.
fs::path freeNameBeside(const fs::path& store) {
    for (int number = 1;; ++number) {
        fs::path candidate = store.string() + ".damaged" + std::to_string(number);
        std::error_code ignored;
        if (!fs::exists(fs::symlink_status(candidate, ignored))) {
            return candidate;
        }
    }
}

/// A folder that cannot be used fails every store in it and every save of the run; one line tells the cause.
template <typename... Pieces>
void reportOnce(const std::string& cause, const Pieces&... line) {
    static std::set<std::string> reported;
    if (reported.insert(cause).second) {
        Diagnostics::print(line...);
    }
}

/// Whether this run is the one that writes in the folder: the first to take its lock is, for the rest of its run.
/// Another asks again each time, so that it takes over once the first has ended.
bool isWritable(const fs::path& folder) {
    struct Decision {
        bool isWritable = false;
        bool isAnotherRunning = false;
    };
    static std::map<fs::path, Decision> decided;
    Decision& decision = decided[folder];
    if (decision.isWritable) {
        return true;
    }
    try {
        decision.isWritable = file::lockFolderForTheRun(folder);
    } catch (const std::system_error& error) {
        // Without the lock, another game might write too, and undo what this one writes.
        reportOnce(error.what(), "[DeviceStore.open] Nothing is saved while ", folder.string(),
                   " cannot be locked: ", error.what());
        return false;
    }
    if (decision.isWritable && decision.isAnotherRunning) {
        Diagnostics::print("[DeviceStore.open] The other game on ", folder.string(),
                           " has ended, so this one saves from now on");
    } else if (!decision.isWritable && !decision.isAnotherRunning) {
        decision.isAnotherRunning = true;
        Diagnostics::print("[DeviceStore.open] Another game is running on ", folder.string(),
                           ", so nothing of this one is saved until it ends");
    }
    return decision.isWritable;
}

/// Damaged stores that could not be set aside. They are not written over for the rest of the run.
std::set<fs::path>& heldStores() {
    static std::set<fs::path> held;
    return held;
}

} // namespace

DeviceStore::DeviceStore(std::string_view name) {
    fs::path folder;
    try {
        folder = Folders::userData();
        file::makeFolder(folder);
    } catch (const std::runtime_error& error) {
        reportOnce(error.what(), "[DeviceStore.open] Nothing is saved: ", error.what());
        return;
    }
    _isBehind = !isWritable(folder);
    try {
        const fs::path path = folder / fileNameOf(name);
        if (fs::exists(path)) {
            load(path);
        }
        _file = path;
    } catch (const std::system_error& error) {
        const std::string line = "[DeviceStore.open] Failed to open " + std::string(name) + ": " + error.what();
        reportOnce(line, line);
    }
}

amf::Value DeviceStore::get(std::string_view key) const {
    return valueOr(_properties, key, {});
}

void DeviceStore::set(std::string key, amf::Value value) {
    _properties.insert_or_assign(std::move(key), std::move(value));
}

bool DeviceStore::flush() {
    if (_file.empty() || _isBehind || heldStores().contains(_file)) {
        return false;
    }
    amf::Dictionary contents;
    for (const auto& [key, value] : _properties) {
        contents.entries.push_back({key, value});
    }
    const Bytes bytes = amf::encode(std::move(contents));
    if (bytes.size() > MAX_BYTES) {
        reportOnce(_file.string() + " is too large", "[DeviceStore.flush] Failed to write ", _file.string(), ": its ",
                   bytes.size(), " bytes are more than a store may hold");
        return false;
    }
    try {
        file::writeAtomically(_file, bytes);
        return true;
    } catch (const std::system_error& error) {
        reportOnce(_file.parent_path().string() + ": " + error.code().message(), "[DeviceStore.flush] Failed to write ",
                   _file.filename().string(), ": ", error.what());
        return false;
    }
}

void DeviceStore::setAside(std::string_view reason) {
    if (_file.empty() || !_bytesRead || _isBehind) {
        return;
    }
    try {
        // A copy, since what can be read is still good; it is whole on the device before anything replaces the store.
        const fs::path aside = freeNameBeside(_file);
        file::writeAtomically(aside, *_bytesRead);
        Diagnostics::print("[DeviceStore.setAside] Set a damaged store aside as ", aside.string(), ": ", reason);
    } catch (const std::system_error& error) {
        heldStores().insert(_file);
        Diagnostics::print("[DeviceStore.setAside] Failed to set aside ", _file.string(),
                           ", which is kept as it is: ", error.what());
    }
}

void DeviceStore::load(const fs::path& path) {
    std::string damage;
    try {
        Bytes bytes = file::read(path, MAX_BYTES);
        const amf::Value contents = amf::decode(bytes);
        for (const amf::Member& entry : contents.asDictionary().entries) {
            set(entry.name, entry.value);
        }
        _bytesRead = std::move(bytes);
        return;
    } catch (const FormatError& error) {
        damage = error.what();
    } catch (const std::system_error& error) {
        if (error.code().category() != file::refusals() && error.code() != std::errc::is_a_directory) {
            throw;
        }
        // What is there is moved aside, not copied: a pipe, a device or a folder has no bytes to keep.
        damage = error.code().message();
    }
    _properties.clear();
    if (_isBehind) {
        Diagnostics::print("[DeviceStore.open] Couldn't read ", path.string(), ", which is left as it is: ", damage);
        return;
    }
    const fs::path aside = freeNameBeside(path);
    fs::rename(path, aside);
    Diagnostics::print("[DeviceStore.open] Couldn't read ", path.string(), ", which is set aside as ", aside.string(),
                       ": ", damage);
}

} // namespace pm
