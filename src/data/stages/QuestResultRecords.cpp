/*
 * Registers the records that describe the outcome of a quest and resolves the mount monsters they
 * mention. Rewards and training results carry only ids, and the monsters themselves live in the
 * shared `Database`. The lookups run anew on each call, so the registry must have taken in the new
 * monsters before they can be found.
 */
#include "data/stages/QuestResultRecords.h"

#include "data/account/ProgressRecords.h"
#include "data/enemies/EnemyThumbnailModel.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/quests/QuestModel.h"
#include "data/quests/RankingQuestRecords.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"

namespace Velk {

VELK_RECORD(QuestRewardModel, StageFirstClearRewards, BossDropRewards, UserMountMonsterIds, OtherRewards,
            CharacterQuestCompleteReward, RankingQuestTargetTimeClearReward, UserGeneralItemDataSet);
VELK_RECORD(QuestResultModel, UserCurrentQuest, UserPartyUnits, NextQuest, NewObtainedMountMonsterIds, SpecialResult,
            RankingQuestClearResult, NewPopEnemy, MountMonsterQuestResultDataSet, UserGameContentFlags,
            GeneralItemDataSet);
VELK_RECORD(QuestSpecialResultModel, UserGeneralItemDataSet, UserPartyDataSet, UserFlags);
VELK_RECORD(MountMonsterQuestResultDataSetModel, TrainedExp, UserMountMonsterQuestResults);
VELK_RECORD(UserMountMonsterQuestResultModel, UserMountMonsterId, LevelUpTrainedStatusTypes, IsAllLevelMax);

std::vector<Ptr<UserMountMonsterModel>> QuestRewardModel::UserMountMonsters(const std::string& userId) const {
    std::vector<Ptr<UserMountMonsterModel>> monsters;
    for (const WireString& id : UserMountMonsterIds) {
        // Ids that the registry lacks or that belong to another user are skipped. With ids a, b
        // and c, where b is unknown and c is another user's, the result is just a. An id listed
        // twice yields its monster twice.
        const auto monster = Database::I().UserMountMonsters().FindByKey(id);
        if (monster && monster->UserId == userId) {
            monsters.push_back(monster);
        }
    }
    return monsters;
}

bool MountMonsterQuestResultDataSetModel::IsLevelUp() const {
    // False for an empty list. Gained `TrainedExp` alone does not count, and entries must not be
    // null, since each one looked at is dereferenced.
    return std::ranges::any_of(UserMountMonsterQuestResults,
                               [](const auto& result) { return !result->LevelUpTrainedStatusTypes.empty(); });
}

Ptr<UserMountMonsterModel> UserMountMonsterQuestResultModel::UserMountMonster() const {
    // Callers should allow for null, as `UserMountMonsters` does.
    return Database::I().UserMountMonsters().FindByKey(UserMountMonsterId);
}

Ptr<UserMountMonsterModel> QuestRewardInfo::userMountMonster() const {
    // Meaningful only when `IsUserMountMonster` is true; an item entry need not have an id.
    return Database::I().UserMountMonsters().FindByKey(userMountMonsterId);
}

} // namespace Velk
