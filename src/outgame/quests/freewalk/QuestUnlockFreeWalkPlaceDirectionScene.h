#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class SceneUIEffectLoader;
class UIUnlockRankDirection;

/// What the performance of a place just opened is given.
class QuestUnlockFreeWalkPlaceDirectionParameter final : public Object {
public:
    /// The place's name.
    std::string Name;
    /// Once the screen is gone.
    Action<> OnComplete;
};

/// Announces a place of the world map that has just opened, and completes once it has been tapped away.
class QuestUnlockFreeWalkPlaceDirectionScene : public UIScene<QuestUnlockFreeWalkPlaceDirectionParameter> {
public:
    using Parameter = QuestUnlockFreeWalkPlaceDirectionParameter;
    static constexpr const char* LAYOUT = "New/Quest/UIOpenRank";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    /// Whether the performance waits for a tap; false before the layout is there.
    bool IsActiveTapScreen() const;

protected:
    Routine OnCreateSceneImpl() override;
    void PauseImpl() override;
    void ResumeImpl() override;
    void FinishImpl() override;
    bool Escape() override;

private:
    VELK_REFLECT(QuestUnlockFreeWalkPlaceDirectionScene);

    Ptr<SceneUIEffectLoader> m_EffectLoader;
    Handle<UIUnlockRankDirection> m_Direction;
};

} // namespace Velk
