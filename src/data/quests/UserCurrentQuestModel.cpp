/*
 * Registers the user's current quest and looks up the rank entry of the selected difficulty.
 */
#include "data/quests/UserCurrentQuestModel.h"

#include "data/record/RecordRegistration.h"
#include "data/record/RecordSearch.h"

namespace Velk {

// Keyed by user, so a table merges a later record of the same user into the stored one.
VELK_RECORD(UserCurrentQuestModel, UserId, SelectedDifficulty, Ranks, QuestId, Floor, AcceptedAt, RoomId).Key("UserId");
VELK_RECORD(QuestRankModel, Difficulty, Rank, CurrentRankQuestGroupId);

Ptr<QuestRankModel> UserCurrentQuestModel::CurrentDifficultyRankQuest() const {
    // Searched anew on each call, so a changed `SelectedDifficulty` takes effect at once.
    return FindBy(Ranks, &QuestRankModel::Difficulty, SelectedDifficulty);
}

int32_t UserCurrentQuestModel::CurrentDifficultyRank() const {
    return CurrentDifficultyRankQuest()->Rank;
}

int32_t UserCurrentQuestModel::CurrentDifficultyRankQuestGroupId() const {
    return CurrentDifficultyRankQuest()->CurrentRankQuestGroupId;
}

} // namespace Velk
