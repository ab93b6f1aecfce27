#pragma once

#include "framework/texture/TextureManager.hpp"
#include "platform/core/Timer.hpp"

namespace pm {

/// Loads a list of atlases strictly one after another, with a pause between them.
/// It passes over unknown names, and goes on after a load that fails or is cancelled.
class TextureLoadBatch {
public:
    TextureLoadBatch(std::vector<std::string> names, TextureManager::Callback onLoadCallback, bool forcedAsync);

    std::vector<std::string> names; ///< Of the atlases that have not been started yet.
    bool forcedAsync;
    std::size_t leftToLoad; ///< The atlases that have not answered yet.
    TextureManager::Callback onLoadCallback;

    /// After the last answer the registry destroys the batch.
    void loadNextTexture();

private:
    void onLoadTexture();
    void finish();

    std::string _lastName;
    Connection _loadEnded;
    Timer _pause;
};

} // namespace pm
