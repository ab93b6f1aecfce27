#pragma once

#include "platform/gpu/Sprite.hpp"

namespace pm {

/// The root object of the GPU layer.
class StartSprite final : public gpu::Sprite {};

} // namespace pm
