#pragma once

#include "data/maps/MapEnums.h"
#include "engine/scene/SceneObject.h"
#include "ingame/map/MapManager.h"

namespace Testing {

/// A map manager on `host` (on an object of its own without one), initialised as a stage's load does from a generate
/// info of map 1 of that type and nothing on it, and run until it is ready; a failure if it never is.
Engine::Handle<Velk::MapManager> StartSampleMap(Velk::MapType type = Velk::MapType::Field,
                                                const Engine::Handle<Engine::SceneObject>& host = nullptr);

} // namespace Testing
