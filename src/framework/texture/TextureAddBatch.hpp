#pragma once

#include "framework/texture/TextureManager.hpp"
#include "platform/core/Timer.hpp"

namespace pm {

/// Registers a list of atlases in slices of time, so that reading their descriptions does not hold up the frames.
class TextureAddBatch {
public:
    /// An atlas needs a name and a file. Where the other lists are too short it gets no prefixes and a scale of 1.
    TextureAddBatch(std::vector<std::string> names, std::vector<std::string> filenames,
                    std::vector<AtlasPrefixes> prefixes, std::vector<double> scales,
                    TextureManager::Callback onAddCallback, int timeAllowed);

    // One element for each atlas that is still to be added.
    std::vector<std::string> names;
    std::vector<std::string> filenames;
    std::vector<AtlasPrefixes> prefixes;
    std::vector<double> scales;

    int timeAllowed; ///< For one slice, in ms.
    std::size_t leftToAdd;
    TextureManager::Callback onAddCallback;

    /// Runs one slice, which adds at least one atlas. After the last the registry destroys the batch.
    void addNextTexture();

private:
    Timer _pause;
};

} // namespace pm
