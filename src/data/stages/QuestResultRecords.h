#pragma once

#include "data/RecordsFwd.h"
#include "data/monsters/MonsterEnums.h"
#include "data/record/Model.h"

namespace Velk {

/// What a quest brought.
struct QuestRewardModel final : Model {
    WireArray<Ptr<GeneralItemModel>> StageFirstClearRewards;
    WireArray<Ptr<GeneralItemModel>> BossDropRewards;
    WireArray<WireString> UserMountMonsterIds;
    WireArray<Ptr<GeneralItemModel>> OtherRewards;
    Ptr<GeneralItemModel> CharacterQuestCompleteReward;
    Ptr<GeneralItemModel> RankingQuestTargetTimeClearReward;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;

    /// The obtained monsters that the registry holds for that user, in order.
    std::vector<Ptr<UserMountMonsterModel>> UserMountMonsters(const std::string& userId) const;
};

/// How things stand after a quest.
struct QuestResultModel final : Model {
    Ptr<UserCurrentQuestModel> UserCurrentQuest;
    WireArray<Ptr<UserPartyUnitModel>> UserPartyUnits;
    Ptr<QuestModel> NextQuest;
    WireArray<int64_t> NewObtainedMountMonsterIds;
    Ptr<QuestSpecialResultModel> SpecialResult;
    Ptr<RankingQuestClearResultModel> RankingQuestClearResult;
    Ptr<QuestNewPopEnemyModel> NewPopEnemy;
    Ptr<MountMonsterQuestResultDataSetModel> MountMonsterQuestResultDataSet;
    WireArray<Ptr<UserGameContentFlagModel>> UserGameContentFlags;
    Ptr<GeneralItemDataSetModel> GeneralItemDataSet;
};

/// Changes beyond the ordinary, such as a new party member.
struct QuestSpecialResultModel final : Model {
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
    Ptr<UserPartyDataSetModel> UserPartyDataSet;
    WireArray<Ptr<UserFlagModel>> UserFlags;
};

/// The training that mount monsters got out of a quest.
struct MountMonsterQuestResultDataSetModel final : Model {
    int32_t TrainedExp = 0;
    WireArray<Ptr<UserMountMonsterQuestResultModel>> UserMountMonsterQuestResults;

    bool IsLevelUp() const;
};

struct UserMountMonsterQuestResultModel final : Model {
    WireString UserMountMonsterId;
    WireArray<MonsterTrainedStatusType> LevelUpTrainedStatusTypes;
    bool IsAllLevelMax = false;

    Ptr<UserMountMonsterModel> UserMountMonster() const;
};

/// One entry on the result screen: an item or an obtained mount monster.
struct QuestRewardInfo : Object {
    Ptr<GeneralItemModel> item;
    std::string userMountMonsterId;
    bool isFirstClear = false;
    bool isBossDrop = false;
    bool isBossDropBonus = false;

    Ptr<UserMountMonsterModel> userMountMonster() const;
    bool IsUserMountMonster() const { return !item && !userMountMonsterId.empty(); }
};

} // namespace Velk
