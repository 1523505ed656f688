#pragma once

#include "engine/core/Ptr.h"

namespace Velk {
class Character;
class ResourceManager;
} // namespace Velk

namespace Testing {

/// The sample human on foot, as the town shows a player: built from the sample character, mount monster and weapon
/// with a player parameter and without the town attack, and not shown yet. Empty, with the failure reported, if it
/// did not build.
Engine::Handle<Velk::Character> BuildSampleHuman(const Engine::Handle<Velk::ResourceManager>& assets);

} // namespace Testing
