#pragma once

#include "framework/flan/data/FlAnImage.hpp"
#include "platform/amf/Value.hpp"
#include "platform/bitmap/Bitmap.hpp"

#include <pugixml.hpp>

#include <filesystem>
#include <span>

namespace pm {

/// Loads and saves whole files anywhere, for tools and start-up tests; packaged assets go through `AssetManager`.
///
/// An operation comes in three forms. `...Path` takes a location (see Location.hpp) and `...File` a native path.
/// `...Folder` takes a folder and a name without its extension: a save creates the folder first, and a name that leads
/// out of the folder throws `std::invalid_argument`. A save answers the file that it wrote.
///
/// A missing file loads as an empty result. A file that cannot be read or written throws `std::system_error`,
/// and one that is not valid XML or AMF3 throws `FormatError`.
class FileManager {
public:
    using Path = std::filesystem::path;
    using Text = std::string_view;
    using Rows = std::vector<std::vector<std::string>>;

    [[nodiscard]] static bool existsPath(Text path);
    [[nodiscard]] static bool existsFolder(const Path& folder, Text name);
    [[nodiscard]] static bool existsFile(const Path& file);

    [[nodiscard]] static pugi::xml_document loadXMLPath(Text path);
    [[nodiscard]] static pugi::xml_document loadXMLFolder(const Path& folder, Text name);
    [[nodiscard]] static pugi::xml_document loadXMLFile(const Path& file);
    static Path saveXMLPath(Text path, const pugi::xml_document& xml);
    static Path saveXMLFolder(const Path& folder, Text name, const pugi::xml_document& xml, Text extension = "xml");
    static Path saveXMLFile(const Path& file, const pugi::xml_document& xml);

    /// Rows end at "\r\n" and cells at ","; there is no quoting. The first `stripHeader` rows are left out.
    /// A cell that begins or ends with a space prints a diagnostic line.
    [[nodiscard]] static Rows loadCSVPath(Text path, std::size_t stripHeader = 1);
    [[nodiscard]] static Rows loadCSVFolder(const Path& folder, Text name, std::size_t stripHeader = 1);
    [[nodiscard]] static Rows loadCSVFile(const Path& file, std::size_t stripHeader = 1);
    static Path saveCSVPath(Text path, const Rows& rows);
    static Path saveCSVFolder(const Path& folder, Text name, const Rows& rows);
    static Path saveCSVFile(const Path& file, const Rows& rows);

    [[nodiscard]] static std::string loadTextPath(Text path);
    [[nodiscard]] static std::string loadTextFolder(const Path& folder, Text name, Text extension = "txt");
    [[nodiscard]] static std::string loadTextFile(const Path& file);
    static Path saveTextPath(Text path, Text text);
    static Path saveTextFolder(const Path& folder, Text name, Text text, Text extension = "txt");
    static Path saveTextFile(const Path& file, Text text);

    /// A missing file prints a diagnostic line. Saving sets the block's position to 0.
    [[nodiscard]] static ByteArrayPtr loadBytesPath(Text path);
    [[nodiscard]] static ByteArrayPtr loadBytesFolder(const Path& folder, Text name, Text extension);
    [[nodiscard]] static ByteArrayPtr loadBytesFile(const Path& file);
    static Path saveBytesPath(Text path, ByteArray& block);
    static Path saveBytesFolder(const Path& folder, Text name, ByteArray& block, Text extension);
    static Path saveBytesFile(const Path& file, ByteArray& block);

    /// One AMF3 value, not compressed.
    [[nodiscard]] static amf::Value loadAMFPath(Text path);
    [[nodiscard]] static amf::Value loadAMFFolder(const Path& folder, Text name, Text extension = "amf");
    [[nodiscard]] static amf::Value loadAMFFile(const Path& file);
    static Path saveAMFPath(Text path, const amf::Value& value);
    static Path saveAMFFolder(const Path& folder, Text name, const amf::Value& value, Text extension = "amf");
    static Path saveAMFFile(const Path& file, const amf::Value& value);

    static Path savePNGPath(Text path, const Bitmap& bitmap);
    static Path savePNGFolder(const Path& folder, Text name, const Bitmap& bitmap);
    static Path savePNGFile(const Path& file, const Bitmap& bitmap);

    /// Saves the pictures as PNG files whose names are `name` and their positions, counted from 0.
    static void saveFlAnLibrary(const Path& libraryFolder, std::span<const FlAnImage> library, Text name = "i",
                                bool clearFirst = false);
    static void saveBmdLibrary(const Path& libraryFolder, std::span<const Bitmap> library, Text name = "i",
                               bool clearFirst = false);

    /// Deletes the folder's own files, except those with one of the extensions. Folders in it are left alone.
    static void clearFolder(const Path& folder, const std::vector<std::string>& leaveTypes = {});
};

} // namespace pm
