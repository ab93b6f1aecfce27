/*
 * Builds a sheet on the first request for its name and returns the stored one afterwards.
 */
#include "tools/baker/Art.hpp"

namespace pm::baker {

Art::Art(std::filesystem::path folder) : _folder(std::move(folder)) {}

const Sheet& Art::sheet(const std::string& name) const {
    return _sheets.try_emplace(name, _folder / (name + ".svg")).first->second;
}

} // namespace pm::baker
