#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

struct UserMountMonsterModel;

/// The ancestors of a bred mount monster, generation by generation.
class GenerationDiagramScene : public PlaceholderSceneOf<UserMountMonsterModel> {
private:
    VELK_REFLECT(GenerationDiagramScene);
};

} // namespace Velk
