#pragma once

#include "framework/texture/TextureManager.hpp"
#include "platform/core/Timer.hpp"

namespace pm {

/// Loads a list of atlases strictly one after another, with a pause between them.
/// It passes over unknown names, and goes on after a load that fails or is cancelled.
class TextureLoadBatch {
public:
    TextureLoadBatch(std::vector<std::string> names, TextureManager::Callback onLoadCallback, bool forcedAsync);

    /// After the last answer the registry destroys the batch.
    void loadNextTexture();

private:
    void onLoadTexture();

    std::vector<std::string> _names;
    TextureManager::Callback _onLoadCallback;
    bool _forcedAsync;
    std::size_t _leftToLoad;
    Connection _loadEnded;
    Timer _pause;
};

} // namespace pm
