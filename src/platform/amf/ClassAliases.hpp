#pragma once

#include <string>
#include <string_view>

namespace pm::amf {

/// The names under which classes travel in a stream. An object of a class that has none is written without a name,
/// and is not recognised when it is read.
class ClassAliases {
public:
    /// The aliases of the platform's own types.
    static constexpr std::string_view BYTE_ARRAY = "com.kelvane.platform.ByteArray";
    static constexpr std::string_view DICTIONARY = "com.kelvane.platform.Dictionary";
    static constexpr std::string_view MATRIX = "com.kelvane.platform.Matrix";
    static constexpr std::string_view STRING = "com.kelvane.platform.String";
    static constexpr std::string_view STRING_VECTOR = "com.kelvane.platform.StringVector";

    template <typename Class>
    static void add(std::string_view alias) {
        aliasOf<Class>() = alias;
    }

    /// Empty until the class has been added.
    template <typename Class>
    [[nodiscard]] static const std::string& of() {
        return aliasOf<Class>();
    }

private:
    template <typename Class>
    static std::string& aliasOf() {
        static std::string alias;
        return alias;
    }
};

} // namespace pm::amf
