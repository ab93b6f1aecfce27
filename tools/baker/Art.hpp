#pragma once

#include "platform/core/StringMap.hpp"
#include "tools/baker/Sheet.hpp"

namespace pm::baker {

/// The folder of picture sources.
class Art {
public:
    explicit Art(std::filesystem::path folder);

    /// The file `name`.svg, which is read when it is first asked for.
    [[nodiscard]] const Sheet& sheet(const std::string& name) const;

private:
    std::filesystem::path _folder;
    mutable StringMap<Sheet> _sheets;
};

} // namespace pm::baker
