#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// What the screen is opened with: nothing.
class UpgradeTopSceneParameter final : public Object {};

/// The upgrade top: the characters to level up, opened from the party top.
class UpgradeTopScene : public PlaceholderSceneOf<UpgradeTopSceneParameter> {
public:
    using Parameter = UpgradeTopSceneParameter;

private:
    VELK_REFLECT(UpgradeTopScene);
};

} // namespace Velk
