#pragma once

#include "engine/core/format/Json.h"

namespace ContentBuilder::Characters {

/// A clip's track that turns the node at `path` from rest to `degrees` about its x axis at `peak` seconds and back to
/// rest at `seconds`.
Engine::Json TurnAndBack(const char* path, float degrees, float peak, float seconds);

} // namespace ContentBuilder::Characters
