#pragma once

#include "app/scenes/PlaceholderScene.h"

namespace Velk {

/// What the orb confirmation is opened with: its texts, the orbs that the action costs, and what runs once the player
/// confirms.
class ConsumeOrbConfirmSceneParam final : public Object {
public:
    std::string Title;
    std::string Sentence;
    std::string OkText;
    int32_t ConsumeOrb = 0;
    Action<> OnOK;

private:
    VELK_REFLECT(ConsumeOrbConfirmSceneParam);
};

/// The question whether to spend orbs on an action.
class ConsumeOrbConfirmScene : public PlaceholderSceneOf<ConsumeOrbConfirmSceneParam> {
public:
    using SceneParam = ConsumeOrbConfirmSceneParam;

private:
    VELK_REFLECT(ConsumeOrbConfirmScene);
};

} // namespace Velk
