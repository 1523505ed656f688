#pragma once

#include "framework/scene/GameSceneManagerComponent.h"

namespace Velk {

class SortFilterApplyController final : public SceneManagement::GameSceneManagerComponent {
public:
    void OnPrepareScene(const Ptr<SceneManagement::GameScene>&) override { VELK_PENDING("SortFilterApplyController"); }
};

} // namespace Velk
