#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

struct MountMonsterModel;
struct OptionMonsterModel;
struct UserPartyUnitModel;

/// A party unit's model, full screen, to turn and zoom.
class FullModelViewerSceneUnit : public PlaceholderSceneOf<UserPartyUnitModel> {
    VELK_REFLECT(FullModelViewerSceneUnit);
};

/// A master mount monster's model, full screen, to turn and zoom.
class FullModelViewerSceneMountMonsterDefault : public PlaceholderSceneOf<MountMonsterModel> {
    VELK_REFLECT(FullModelViewerSceneMountMonsterDefault);
};

/// A master companion monster's model, full screen, to turn and zoom.
class FullModelViewerSceneOptionMonsterDefault : public PlaceholderSceneOf<OptionMonsterModel> {
    VELK_REFLECT(FullModelViewerSceneOptionMonsterDefault);
};

} // namespace Velk
