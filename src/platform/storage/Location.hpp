#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A location names a file by a text: a native path, or `INSTALL_PREFIX` and an escaped path in the install folder.
/// Escaping a text that is not UTF-8, or unescaping one that is not Unicode, throws `std::system_error`.
namespace pm::location {

constexpr std::string_view INSTALL_PREFIX = "install:/";

/// Leaves letters, digits and `@*_+-./` as they are. Any other UTF-16 code unit of the UTF-8 text becomes "%" and two
/// hexadecimal digits or, from 256 on, "%u" and four.
[[nodiscard]] std::string escape(std::string_view path);

/// The location of a path in the install folder.
[[nodiscard]] std::string inInstallFolder(std::string_view path);

[[nodiscard]] std::filesystem::path toPath(std::string_view location);

} // namespace pm::location
