#pragma once

#include "engine/scene/Asset.h"

namespace Velk {

/// Tunes the follow camera.
class FollowCameraParameterSetting : public Asset {};

} // namespace Velk
