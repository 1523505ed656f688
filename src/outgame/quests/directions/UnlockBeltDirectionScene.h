#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class SceneUIEffectLoader;

/// What the belt of something opened is given.
class UnlockBeltDirectionParameter final : public Object {
public:
    std::string Message;
    /// Once the screen is gone.
    Action<> OnComplete;
};

/// A belt with a message over the screen, such as Hard opening, which completes once it has been tapped away.
class UnlockBeltDirectionScene : public UIScene<UnlockBeltDirectionParameter> {
public:
    using Parameter = UnlockBeltDirectionParameter;
    static constexpr const char* LAYOUT = "New/Quest/UIBeltDirection";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }

protected:
    Routine OnCreateSceneImpl() override;
    void PauseImpl() override;
    void ResumeImpl() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(UnlockBeltDirectionScene);

    Ptr<SceneUIEffectLoader> m_EffectLoader;
};

} // namespace Velk
