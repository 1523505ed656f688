#pragma once

#include "ingame/flow/InGameScene.h"

namespace Testing {

/// The in-game root, on top of the stack as play puts it there, without the map, party and HUD its loading would
/// start: it fades in, ends nothing, and sets up only the HUD parts a test hands it.
class BareInGameScene : public Velk::InGameScene {
public:
    using InGameScene::SetupQuestGoal;

protected:
    Engine::Routine OnCreateSceneImpl() override;
    void FinishImpl() override {}
};

} // namespace Testing
