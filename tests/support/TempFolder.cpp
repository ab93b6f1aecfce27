/*
 * Makes a uniquely named folder under the system's temporary one and deletes it with the object.
 */
#include "support/TempFolder.hpp"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace pm::test {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pitchmoor-XXXXXX";
    // Replaces the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Cannot make " + pattern);
    }
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ignored);
}

void TempFolder::write(const std::filesystem::path& name, ByteSpan bytes) const {
    const std::filesystem::path file = _path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << asText(bytes);
}

} // namespace pm::test
