#pragma once

#include "data/quests/QuestEnums.h"
#include "outgame/quests/directions/UnlockDirectionScene.h"

namespace Velk {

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
class QuestRankUnlockDirectionScene : public WithSceneParam<UnlockDirectionScene, QuestRankUnlockDirectionParameter> {
public:
    using Parameter = QuestRankUnlockDirectionParameter;
    static constexpr const char* RANK_LAYOUT = "New/Quest/UIOpenRank";
    static constexpr const char* DIFFICULTY_LAYOUT = "New/Quest/UIDifficultyUnLock";

protected:
    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(QuestRankUnlockDirectionScene);
};

} // namespace Velk
