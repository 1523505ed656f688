#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// The mount monsters whose skills can be trained, to choose the one to train.
class SkillTrainingMountMonsterSelectScene : public PlaceholderScene {
private:
    VELK_REFLECT(SkillTrainingMountMonsterSelectScene);
};

} // namespace Velk
