#pragma once

#include "engine/render/Sprite.h"

namespace Engine::AtlasRequests {

/// Raise it to ask the game for an atlas by its tag; the callback may come frames later. Content files need not: an
/// atlas that they refer to is loaded with them.
Action<std::string, Action<Ptr<SpriteAtlas>>>& OnRequested();

} // namespace Engine::AtlasRequests
