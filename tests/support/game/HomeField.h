#pragma once

#include "engine/scene/Component.h"

namespace Velk {
class HomeController;
}

namespace Testing {

/// A home field controller on its own object, whose camera moves step after every frame, before the camera manager
/// follows, as the map manager steps those of the home it loads.
Engine::Handle<Velk::HomeController> StartHomeField();

} // namespace Testing
