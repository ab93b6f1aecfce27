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
                    TextureManager::Callback onAddCallback, int timeAllowedMs);

    /// Runs one slice, which adds at least one atlas. After the last the registry destroys the batch.
    void addNextTexture();

private:
    std::vector<std::string> _names;
    std::vector<std::string> _filenames;
    std::vector<AtlasPrefixes> _prefixes;
    std::vector<double> _scales;
    TextureManager::Callback _onAddCallback;
    int _timeAllowedMs;
    std::size_t _leftToAdd;
    Timer _pause;
};

} // namespace pm
