#pragma once

#include "outgame/quests/directions/UnlockDirectionScene.h"

namespace Velk {

/// What the belt of something opened is given.
class UnlockBeltDirectionParameter final : public Object {
public:
    std::string Message;
    /// Once the screen is gone.
    Action<> OnComplete;
};

/// A belt with a message over the screen, such as Hard opening, which completes once it has been tapped away.
class UnlockBeltDirectionScene : public WithSceneParam<UnlockDirectionScene, UnlockBeltDirectionParameter> {
public:
    using Parameter = UnlockBeltDirectionParameter;
    static constexpr const char* LAYOUT = "New/Quest/UIBeltDirection";

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }

protected:
    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(UnlockBeltDirectionScene);
};

} // namespace Velk
