#include "platform/storage/DeviceStore.hpp"

#include "platform/amf/Amf.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/core/FormatError.hpp"
#include "platform/core/Lookup.hpp"
#include "platform/core/Timer.hpp"
#include "platform/storage/File.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/HeldFolder.hpp"
#include "platform/storage/Location.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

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

Timer& takeoverCall() {
    static Timer call;
    return call;
}

/// Damaged stores that could not be set aside. They are not written over for the rest of the run.
std::set<fs::path>& heldStores() {
    static std::set<fs::path> held;
    return held;
}

} // namespace

/// The stores' folder as this run found it on the device: held open and, once this run is the one that writes there,
/// locked. The stores open in it share it, and the last of them to go lets it go, so that a run that opens stores in
/// many folders in turn holds few open.
struct DeviceStore::Folder {
    explicit Folder(fs::path path) : held(std::move(path)) {}

    /// The folder at the path, made anew if it is gone, and shared with the stores open in it. Unless this run writes
    /// there already, it asks for the lock. Throws `std::system_error` when the folder cannot be made or opened.
    static std::shared_ptr<Folder> at(const fs::path& path);

    /// Asks for the lock, without waiting, unless this run holds it, and answers whether this run has taken over. Every
    /// refusal is said once, and so is the end of one.
    [[nodiscard]] bool askForLock();

    /// Tells the owners of the stores, with the next round of events. Until then the folder is held, so that they find
    /// it as it was taken.
    static void tellTakeover(std::shared_ptr<Folder> folder) {
        takeoverCall().start(0, [folder = std::move(folder)] { DeviceStore::takenOver().dispatch(); });
    }

    /// Whether stores of this run were read in a folder that is no longer where it was.
    static bool isAnyOutOfPlace();

    static std::vector<std::weak_ptr<Folder>>& open() {
        static std::vector<std::weak_ptr<Folder>> folders;
        return folders;
    }

    /// The folders where this run could not write, and whether because another game held them; until it takes over.
    static std::map<file::HeldFolder::Identity, bool>& refused() {
        static std::map<file::HeldFolder::Identity, bool> folders;
        return folders;
    }

    file::HeldFolder held;
    bool isWritable = false;
};

std::shared_ptr<DeviceStore::Folder> DeviceStore::Folder::at(const fs::path& path) {
    file::makeFolder(path);
    auto found = std::make_shared<Folder>(path);
    std::erase_if(open(), [](const std::weak_ptr<Folder>& folder) { return folder.expired(); });
    const auto same = std::ranges::find_if(open(), [&found](const std::weak_ptr<Folder>& folder) {
        return folder.lock()->held.identity() == found->held.identity();
    });
    if (same != open().end()) {
        found = same->lock(); // Its lock, if any, is held through its own descriptor.
    } else {
        open().push_back(found);
    }
    if (found->askForLock()) {
        tellTakeover(found);
    }
    return found;
}

bool DeviceStore::Folder::askForLock() {
    if (isWritable) {
        return false;
    }
    const std::string folder = held.path().string();
    file::HeldFolder::Lock lock{};
    try {
        lock = held.tryLock();
    } catch (const std::system_error& error) {
        // Without the lock, another game might write too, and undo what this one writes.
        refused().try_emplace(held.identity(), false);
        reportOnce(error.what(), "[DeviceStore.open] Nothing is saved while ", folder,
                   " cannot be locked: ", error.what());
        return false;
    }
    if (lock == file::HeldFolder::Lock::ELSEWHERE) {
        if (refused().try_emplace(held.identity(), true).second) {
            Diagnostics::print("[DeviceStore.open] Another game is running on ", folder,
                               ", so nothing of this one is saved until it ends");
        }
        return false;
    }
    if (lock == file::HeldFolder::Lock::UNSUPPORTED) {
        // Nothing can keep two games apart here, so this one saves as it would alone.
        reportOnce("no locks on " + folder, "[DeviceStore.open] Saving without a lock on ", folder,
                   ", since its file system has none: a game started on it meanwhile saves there too");
    }
    isWritable = true;
    bool isTakeover = isAnyOutOfPlace();
    if (const auto refusal = refused().find(held.identity()); refusal != refused().end()) {
        if (refusal->second) {
            Diagnostics::print("[DeviceStore.open] The other game on ", folder,
                               " has ended, so this one saves from now on");
        }
        refused().erase(refusal);
        isTakeover = true;
    }
    return isTakeover;
}

bool DeviceStore::Folder::isAnyOutOfPlace() {
    return std::ranges::any_of(open(), [](const std::weak_ptr<Folder>& weak) {
        const std::shared_ptr<Folder> folder = weak.lock();
        return folder && !folder->held.isInPlace();
    });
}

Signal<>& DeviceStore::takenOver() {
    static Signal<> signal;
    return signal;
}

void DeviceStore::endRun() {
    std::shared_ptr<Folder> folder; // Holds the lock while the owners write.
    if (!Folder::refused().empty()) {
        try {
            if (const fs::path path = Folders::userData(); file::exists(path)) {
                folder = Folder::at(path);
            }
        } catch (const std::runtime_error&) {
            // As it was when the store was opened, and said then.
        }
    }
    if (takeoverCall().isPending()) {
        takeoverCall().cancel();
        takenOver().dispatch();
    }
}

DeviceStore::DeviceStore(std::string_view name) {
    fs::path folder;
    try {
        folder = Folders::userData();
        _folder = Folder::at(folder);
    } catch (const std::runtime_error& error) {
        reportOnce(error.what(), "[DeviceStore.open] Nothing is saved: ", error.what());
        return;
    }
    _isBehind = !_folder->isWritable;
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

bool DeviceStore::isBehind() const {
    return _isBehind || (_folder && !_folder->held.isInPlace());
}

bool DeviceStore::mayWrite() {
    if (!isBehind()) {
        return true;
    }
    // What was read is not written, but this run may take over, and its owners then write it again.
    try {
        _folder = Folder::at(_folder->held.path());
    } catch (const std::runtime_error& error) {
        reportOnce(error.what(), "[DeviceStore.flush] Nothing is saved: ", error.what());
    }
    _isBehind = true;
    return false;
}

bool DeviceStore::flush() {
    if (_file.empty() || heldStores().contains(_file) || !mayWrite()) {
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
    if (_file.empty() || !_bytesRead || isBehind()) {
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
