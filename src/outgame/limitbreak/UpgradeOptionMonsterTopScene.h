#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// What the screen is opened with: nothing.
class UpgradeOptionMonsterTopSceneSceneParam final : public Object {};

/// The option monsters' limit break, opened from the party top.
class UpgradeOptionMonsterTopScene : public PlaceholderSceneOf<UpgradeOptionMonsterTopSceneSceneParam> {
public:
    using SceneParam = UpgradeOptionMonsterTopSceneSceneParam;

private:
    VELK_REFLECT(UpgradeOptionMonsterTopScene);
};

} // namespace Velk
