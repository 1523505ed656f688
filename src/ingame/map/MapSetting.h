#pragma once

#include "engine/render/post/PostEffect.h"
#include "engine/scene/Component.h"

namespace Velk {

VELK_ENUM(DungeonEnvState, None = 0, EnvStateA = 1, EnvStateB = 2);

/// A set of environment values that a map fades between.
struct MapSettingFadeParam {
    Ptr<PostProcessProfile> m_profile;
};

/// The environment of a map, in force while it is enabled.
class MapSetting : public Component {
public:
    void Initialize() { VELK_PENDING("MapSetting::Initialize"); }
    void SetCameraParamater() { VELK_PENDING("MapSetting::SetCameraParamater"); }
    void UpdateReflectionSurfaceHeight() { VELK_PENDING("MapSetting::UpdateReflectionSurfaceHeight"); }

    MapSettingFadeParam DefaultParam() const {
        VELK_PENDING("MapSetting::DefaultParam");
        return {};
    }
};

} // namespace Velk
