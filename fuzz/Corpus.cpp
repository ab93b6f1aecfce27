// Writes the fuzzers' first inputs, made from the baked assets and by the game's own writers.
// Usage: fuzzCorpus ASSETS CORPUS
#include "app/game/SaveRecord.hpp"
#include "framework/save/LocalStoreSaveMethod.hpp"
#include "framework/save/SaveManager.hpp"
#include "framework/utils/CryptInt.hpp"
#include "platform/gpu/CompressedPage.hpp"
#include "platform/storage/File.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Zlib.hpp"

#include <cstdlib>

namespace pm {
namespace {

namespace fs = std::filesystem;

/// Longer inputs only slow the search down.
constexpr std::size_t LONGEST_INPUT_BYTES = 32 * 1024;

// An input over the limit is left out whole, not cut short. The file keeps its source's name, so
// sources that share a folder here need names of their own.
void addInput(const fs::path& folder, const fs::path& source, ByteSpan bytes) {
    if (bytes.size() <= LONGEST_INPUT_BYTES) {
        fs::create_directories(folder);
        file::write(folder / source.filename(), bytes);
    }
}

void addAsset(const fs::path& asset, const fs::path& corpus) {
    if (asset.extension() == ".amf") {
        // Unpacked first, so that the fuzzers change the records themselves instead of mostly
        // breaking the compression. Both fuzzers take the same bytes.
        const Bytes records = zlib::decompress(file::read(asset));
        addInput(corpus / "Amf", asset, records);
        addInput(corpus / "Animation", asset, records);
    } else if (asset.extension() == ".xml") {
        Bytes atlas = file::read(asset);
        const Bytes page = gpu::CompressedPage::encode(Bitmap(16, 16));
        // The Atlas fuzzer splits its input at the first zero byte: the description comes before
        // it, the compressed page after it.
        atlas.push_back(0);
        atlas.insert(atlas.end(), page.begin(), page.end());
        addInput(corpus / "Atlas", asset, atlas);
    }
}

// The folder, the class and the save method must be set before the save. The store is written
// straight into the Save corpus, where it already serves as an input, and is then added to Amf as
// well.
void addSaveStore(const fs::path& corpus) {
    fs::create_directories(corpus / "Save");
    Folders::setUserData(corpus / "Save");
    CryptInt::registerClass();
    SaveManager::saveMethod = std::make_unique<LocalStoreSaveMethod>();
    SaveManager::saveToSlot(SaveRecord{12, 2, 5, true}.write(), 0);
    addInput(corpus / "Amf", "store", file::read(corpus / "Save" / "saveData.store"));
}

} // namespace
} // namespace pm

int main(int argc, char** argv) {
    if (argc != 3) {
        return EXIT_FAILURE;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[1])) {
        // Files with other extensions are passed over.
        pm::addAsset(entry.path(), argv[2]);
    }
    pm::addSaveStore(argv[2]);
}
