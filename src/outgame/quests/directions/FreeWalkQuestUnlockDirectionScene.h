#pragma once

#include "outgame/quests/directions/UnlockDirectionScene.h"

namespace Velk {

/// What the belt of free-walk quests opened is given.
class FreeWalkQuestUnlockDirectionParameter final : public Object {
public:
    /// Once the screen is gone.
    Action<> OnComplete;
};

/// The belt that announces that free-walk quests have opened; it completes once it has been tapped away.
class FreeWalkQuestUnlockDirectionScene
    : public WithSceneParam<UnlockDirectionScene, FreeWalkQuestUnlockDirectionParameter> {
public:
    using Parameter = FreeWalkQuestUnlockDirectionParameter;
    static constexpr const char* LAYOUT = "New/Quest/UIOpenFreeWalkQuest";

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }

protected:
    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(FreeWalkQuestUnlockDirectionScene);
};

} // namespace Velk
