#pragma once

#include "data/RecordsFwd.h"
#include "data/quests/QuestEnums.h"
#include "data/record/Model.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// The quest in progress, and the user's rank on each difficulty.
struct UserCurrentQuestModel final : Model {
    WireString UserId;
    QuestDifficulty SelectedDifficulty{};
    /// One for each difficulty that is open.
    WireArray<Ptr<QuestRankModel>> Ranks;
    int32_t QuestId = 0;
    int32_t Floor = 0;
    DateTime AcceptedAt;
    WireString RoomId;

    bool IsHardModeReleased() const { return Ranks.size() > 1; }

    /// Null when the selected difficulty has no rank; the two below then throw.
    Ptr<QuestRankModel> CurrentDifficultyRankQuest() const;
    int32_t CurrentDifficultyRank() const;
    int32_t CurrentDifficultyRankQuestGroupId() const;
};

/// The user's rank on one difficulty.
struct QuestRankModel final : Model {
    QuestDifficulty Difficulty{};
    int32_t Rank = 0;
    int32_t CurrentRankQuestGroupId = 0;
};

} // namespace Velk
