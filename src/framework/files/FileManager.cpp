/*
 * Turns each public load or save into one read or write of a whole file. The Path and Folder forms
 * only work out a native path and hand over to the matching File form, which does the converting
 * between bytes and text, XML, CSV rows, AMF or PNG. Folder saves also create the folder on the
 * way, through newFileIn. Text is the common layer for XML and CSV in both directions, and every
 * save ends in the same helper, which returns the path it was given. The class keeps no state, so
 * calls depend only on their arguments and on what is on disk.
 */
#include "framework/files/FileManager.hpp"

#include "framework/utils/StringUtils.hpp"
#include "platform/amf/Amf.hpp"
#include "platform/bitmap/Png.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/core/FormatError.hpp"
#include "platform/storage/File.hpp"
#include "platform/storage/Location.hpp"

#include <algorithm>
#include <sstream>

namespace pm {
namespace {

namespace fs = std::filesystem;
using Path = FileManager::Path;
using Text = FileManager::Text;

constexpr Text XML_DECLARATION = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr Text ROW_END = "\r\n";
constexpr Text CELL_END = ",";

// The check comes after the join because joining can leave the folder: a name such as "../x"
// climbs out, and an absolute name replaces the folder altogether.
Path entryIn(const Path& folder, Text name) {
    Path entry = folder / name;
    if (!file::isInside(entry, folder)) {
        throw std::invalid_argument(std::string(name) + " leads out of the folder " + folder.string());
    }
    return entry;
}

// Appends the extension as text instead of replacing one, so the name "a.b" with "png" becomes
// "a.b.png".
Path fileIn(const Path& folder, Text name, Text extension) {
    return entryIn(folder, std::string(name).append(".").append(extension));
}

// The name is checked before any folder is made, so a rejected name leaves the disk unchanged. A
// name may hold subfolders: "a/b" creates "a" inside the folder. Making the path absolute matters
// when the folder is empty, as the bare file name would then have no parent path to create.
Path newFileIn(const Path& folder, Text name, Text extension) {
    Path path = fileIn(folder, name, extension);
    fs::create_directories(fs::absolute(path).parent_path());
    return path;
}

Path save(const Path& path, ByteSpan bytes) {
    file::write(path, bytes);
    return path;
}

// Puts the file's path in front of a reason that doesn't mention it. Being noreturn, it lets
// loadAMFFile end in a catch block without a return value.
[[noreturn]] void throwDamaged(const Path& path, const char* reason) {
    throw FormatError("Couldn't load " + path.string() + ": " + reason);
}

// Puts the separator between pieces only, never after the last; no pieces give an empty string.
std::string join(const std::vector<std::string>& pieces, Text separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        text.append(i > 0 ? separator : "").append(pieces[i]);
    }
    return text;
}

// The two tests are independent, so a cell with a space at both ends, or one that is a single
// space, prints two lines. An empty cell prints none. The cell itself is not trimmed.
void reportStraySpaces(Text cell, Text row) {
    if (cell.starts_with(' ')) {
        Diagnostics::print("[FileManager.loadCSVFile] Blank  ", cell, " --- ", row);
    }
    if (cell.ends_with(' ')) {
        Diagnostics::print("[FileManager.loadCSVFile] ", cell, " --- ", row);
    }
}

// With clearFirst, every plain file in the folder goes, whatever its type, since no extensions are
// passed to be spared. Clearing must come before the loop or it would delete the new pictures. Two
// pictures under the name "i" become "i0.png" and "i1.png". Without clearFirst, higher-numbered
// files from an earlier, longer library stay.
void saveLibrary(const Path& folder, const std::vector<const Bitmap*>& pictures, Text name, bool clearFirst) {
    fs::create_directories(folder);
    if (clearFirst) {
        FileManager::clearFolder(folder);
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        FileManager::savePNGFolder(folder, std::string(name) + std::to_string(i), *pictures[i]);
    }
}

/// Unlike the standard library, it takes "png" for the extension of ".png".
bool hasExtensionAmong(const Path& path, const std::vector<std::string>& extensions) {
    // Only the part after the last dot counts and case matters: "a.tar.gz" has "gz", and "A.PNG"
    // does not match "png". A name without a dot matches nothing.
    const std::string name = path.filename().string();
    const std::size_t dot = name.rfind('.');
    return dot != std::string::npos && std::ranges::find(extensions, name.substr(dot + 1)) != extensions.end();
}

} // namespace

bool FileManager::existsPath(Text path) {
    return existsFile(location::toPath(path));
}

// Unlike the other Folder forms it adds no extension, so the name must carry its own.
bool FileManager::existsFolder(const Path& folder, Text name) {
    return existsFile(entryIn(folder, name));
}

// clearFolder asks this about a folder, so it has to answer for folders as well as for files.
bool FileManager::existsFile(const Path& file) {
    return file::exists(file);
}

pugi::xml_document FileManager::loadXMLPath(Text path) {
    return loadXMLFile(location::toPath(path));
}

pugi::xml_document FileManager::loadXMLFolder(const Path& folder, Text name) {
    return loadXMLFile(fileIn(folder, name, "xml"));
}

// Only a missing file gives an empty document. One that exists but has no root element fails to
// parse and throws. The default parse options drop comments and the declaration, so these do not
// survive a load followed by a save.
pugi::xml_document FileManager::loadXMLFile(const Path& file) {
    pugi::xml_document xml;
    if (existsFile(file)) {
        const std::string text = loadTextFile(file);
        // The encoding is stated, not detected, as loadTextFile has already taken off a byte order
        // mark. load_buffer copies the text, so the document may outlive the local string.
        const auto result = xml.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) {
            throwDamaged(file, result.description());
        }
    }
    return xml;
}

Path FileManager::saveXMLPath(Text path, const pugi::xml_document& xml) {
    return saveXMLFile(location::toPath(path), xml);
}

Path FileManager::saveXMLFolder(const Path& folder, Text name, const pugi::xml_document& xml, Text extension) {
    return saveXMLFile(newFileIn(folder, name, extension), xml);
}

// Writes its own declaration first and skips any in the document, so the file has exactly one and
// it always says UTF-8.
Path FileManager::saveXMLFile(const Path& file, const pugi::xml_document& xml) {
    std::ostringstream text;
    text << XML_DECLARATION;
    for (const pugi::xml_node node : xml.children()) {
        if (node.type() != pugi::node_declaration) {
            node.print(text, "  ", pugi::format_default, pugi::encoding_utf8);
        }
    }
    return saveTextFile(file, text.str());
}

FileManager::Rows FileManager::loadCSVPath(Text path, std::size_t stripHeader) {
    return loadCSVFile(location::toPath(path), stripHeader);
}

FileManager::Rows FileManager::loadCSVFolder(const Path& folder, Text name, std::size_t stripHeader) {
    return loadCSVFile(fileIn(folder, name, "csv"), stripHeader);
}

// With the default stripHeader, "a,b\r\n1, 2" gives the single row "1" and " 2", and the second
// cell is reported. A lone "\n" does not end a row; it stays inside its cell.
FileManager::Rows FileManager::loadCSVFile(const Path& file, std::size_t stripHeader) {
    if (!existsFile(file)) {
        return {};
    }
    const std::string text = loadTextFile(file);
    Rows rows;
    // Lines and cells are views into the text, which must therefore live through the loop; only
    // the cells placed in a row are copies.
    for (const Text line : StringUtils::split(text, ROW_END)) {
        auto& row = rows.emplace_back();
        for (const Text cell : StringUtils::split(line, CELL_END)) {
            row.emplace_back(cell);
            reportStraySpaces(cell, line);
        }
    }
    // The count is capped at the number of rows, so stripping 5 from 3 leaves none instead of
    // running past the end. Header rows go only after splitting, so their stray spaces are
    // reported too.
    rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(std::min(stripHeader, rows.size())));
    return rows;
}

Path FileManager::saveCSVPath(Text path, const Rows& rows) {
    return saveCSVFile(location::toPath(path), rows);
}

Path FileManager::saveCSVFolder(const Path& folder, Text name, const Rows& rows) {
    return saveCSVFile(newFileIn(folder, name, "csv"), rows);
}

// No line end follows the last row. Cells are written as they are, so one holding a comma comes
// back as two. Loading skips one row by default, so the first row here should be a header.
Path FileManager::saveCSVFile(const Path& file, const Rows& rows) {
    std::vector<std::string> lines;
    for (const auto& row : rows) {
        lines.push_back(join(row, CELL_END));
    }
    return saveTextFile(file, join(lines, ROW_END));
}

std::string FileManager::loadTextPath(Text path) {
    return loadTextFile(location::toPath(path));
}

std::string FileManager::loadTextFolder(const Path& folder, Text name, Text extension) {
    return loadTextFile(fileIn(folder, name, extension));
}

// The copy into a std::string is made in the same expression as the read, while the bytes read
// still exist.
std::string FileManager::loadTextFile(const Path& file) {
    return existsFile(file) ? std::string(withoutByteOrderMark(file::read(file))) : "";
}

Path FileManager::saveTextPath(Text path, Text text) {
    return saveTextFile(location::toPath(path), text);
}

Path FileManager::saveTextFolder(const Path& folder, Text name, Text text, Text extension) {
    return saveTextFile(newFileIn(folder, name, extension), text);
}

Path FileManager::saveTextFile(const Path& file, Text text) {
    return save(file, asBytes(text));
}

ByteArrayPtr FileManager::loadBytesPath(Text path) {
    return loadBytesFile(location::toPath(path));
}

ByteArrayPtr FileManager::loadBytesFolder(const Path& folder, Text name, Text extension) {
    return loadBytesFile(fileIn(folder, name, extension));
}

// The result is null for a missing file, so callers must test it before use.
ByteArrayPtr FileManager::loadBytesFile(const Path& file) {
    if (!existsFile(file)) {
        Diagnostics::print("[FileManager.loadBytesFile] Failed to load file: ", file.string());
        return nullptr;
    }
    return blockOf(file::read(file));
}

Path FileManager::saveBytesPath(Text path, ByteArray& block) {
    return saveBytesFile(location::toPath(path), block);
}

Path FileManager::saveBytesFolder(const Path& folder, Text name, ByteArray& block, Text extension) {
    return saveBytesFile(newFileIn(folder, name, extension), block);
}

// Writes all the bytes wherever the position stood. The position is reset before the write, so it
// is 0 even if writing throws.
Path FileManager::saveBytesFile(const Path& file, ByteArray& block) {
    block.position = 0;
    return save(file, block.bytes);
}

amf::Value FileManager::loadAMFPath(Text path) {
    return loadAMFFile(location::toPath(path));
}

amf::Value FileManager::loadAMFFolder(const Path& folder, Text name, Text extension) {
    return loadAMFFile(fileIn(folder, name, extension));
}

// A decoding error is thrown again with the path added. Errors of other types, such as a failed
// read, pass through unchanged.
amf::Value FileManager::loadAMFFile(const Path& file) {
    try {
        return existsFile(file) ? amf::decode(file::read(file)) : amf::Value();
    } catch (const FormatError& error) {
        throwDamaged(file, error.what());
    }
}

Path FileManager::saveAMFPath(Text path, const amf::Value& value) {
    return saveAMFFile(location::toPath(path), value);
}

Path FileManager::saveAMFFolder(const Path& folder, Text name, const amf::Value& value, Text extension) {
    return saveAMFFile(newFileIn(folder, name, extension), value);
}

Path FileManager::saveAMFFile(const Path& file, const amf::Value& value) {
    return save(file, amf::encode(value));
}

Path FileManager::savePNGPath(Text path, const Bitmap& bitmap) {
    return savePNGFile(location::toPath(path), bitmap);
}

Path FileManager::savePNGFolder(const Path& folder, Text name, const Bitmap& bitmap) {
    return savePNGFile(newFileIn(folder, name, "png"), bitmap);
}

Path FileManager::savePNGFile(const Path& file, const Bitmap& bitmap) {
    return save(file, png::encode(bitmap));
}

// Collects every picture before saveLibrary touches the disk, so an exception from value() comes
// before the folder is cleared. The pointers lead into the caller's library and are used only
// during this call.
void FileManager::saveFlAnLibrary(const Path& libraryFolder, std::span<const FlAnImage> library, Text name,
                                  bool clearFirst) {
    std::vector<const Bitmap*> pictures;
    for (const FlAnImage& entry : library) {
        pictures.push_back(&entry.image.value());
    }
    saveLibrary(libraryFolder, pictures, name, clearFirst);
}

void FileManager::saveBmdLibrary(const Path& libraryFolder, std::span<const Bitmap> library, Text name,
                                 bool clearFirst) {
    std::vector<const Bitmap*> pictures;
    for (const Bitmap& picture : library) {
        pictures.push_back(&picture);
    }
    saveLibrary(libraryFolder, pictures, name, clearFirst);
}

// A missing folder is left missing; without the early return, the iterator would throw. With "png"
// to be spared, "a.png" stays while "a.txt" and "README" go.
void FileManager::clearFolder(const Path& folder, const std::vector<std::string>& leaveTypes) {
    if (!existsFile(folder)) {
        return;
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_directory() && !hasExtensionAmong(entry.path(), leaveTypes)) {
            fs::remove(entry.path());
        }
    }
}

} // namespace pm
