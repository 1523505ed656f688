#pragma once

#include "app/scenes/UIScene.h"
#include "data/quests/QuestEnums.h"

namespace Velk {

class SceneUIEffectLoader;
class UIUnlockRankDirection;

/// What the announcement of a rank opened is given.
class QuestRankUnlockDirectionParameter final : public Object {
public:
    int32_t Rank = 0;
    /// Easy when the opener named none.
    QuestDifficulty Difficulty = QuestDifficulty::Easy;
    /// Once the screen is gone.
    Action<> OnComplete;
};

/// Announces a rank that has just opened, or Hard opened for a rank, and completes once it has been tapped away.
class QuestRankUnlockDirectionScene : public UIScene<QuestRankUnlockDirectionParameter> {
public:
    using Parameter = QuestRankUnlockDirectionParameter;
    static constexpr const char* RANK_LAYOUT = "New/Quest/UIOpenRank";
    static constexpr const char* DIFFICULTY_LAYOUT = "New/Quest/UIDifficultyUnLock";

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
    VELK_REFLECT(QuestRankUnlockDirectionScene);

    Ptr<SceneUIEffectLoader> m_EffectLoader;
    Handle<UIUnlockRankDirection> m_Direction;
};

} // namespace Velk
