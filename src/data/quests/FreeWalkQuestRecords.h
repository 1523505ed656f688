#pragma once

#include "data/RecordsFwd.h"
#include "data/quests/QuestEnums.h"
#include "data/record/Model.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// An open-field quest of the world map.
struct FreeWalkQuestModel final : Model {
    int32_t QuestId = 0;
    WireString Name;
    QuestStageType StageType{};
    QuestState State{};
    bool IsBadgeEnable = false;
    int32_t VisualImageId = 0;
    MapVisualType VisualType{};
    QuestDifficulty Difficulty{};
    WireArray<Ptr<TriggerModel>> UnlockTriggers;
    WireArray<Ptr<PopEnemyListModel>> PopEnemyLists;
    WireArray<Ptr<GeneralItemModel>> UsuallyObtainableItems;
    WireArray<Ptr<GeneralItemModel>> OnceObtainableItems;
    WireArray<Ptr<GeneralItemModel>> ObtainedOnceObtainableItems;
    Ptr<FreeWalkQuestCostModel> Cost;
    WireArray<Ptr<FreeWalkQuestBoostCostModel>> BoostCosts;
    Ptr<QuestNewPopEnemyModel> NewPopEnemyAfterClear;
};

/// A point of the world map.
struct FreeWalkQuestGroupModel final : Model {
    int32_t MapGroupId = 0;
    WireString Name;
    WireString Description;
    int32_t X = 0;
    int32_t Y = 0;
    bool IsBadgeEnable = false;
    WireArray<WireString> JustOpenedQuestNames;

    bool JustOpenedQuest() const { return !JustOpenedQuestNames.empty(); }
};

/// The points that it takes to open or to enter a quest.
struct FreeWalkQuestCostModel final : Model {
    FreeWalkQuestCostType Type{};
    int32_t FreeWalkPoint = 0;
};

/// The price of one type of boost.
struct FreeWalkQuestBoostCostModel final : Model {
    FreeWalkQuestBoostType BoostType{};
    int32_t RequiredFreeWalkPointPerMinute = 0;
};

/// A length for which boosts can be bought.
struct FreeWalkQuestBoostTimeModel final : Model {
    int32_t TimeId = 0;
    /// In minutes.
    int32_t Time = 0;
};

/// The boosts chosen on entering.
struct FreeWalkQuestBoostModel final : Model {
    int32_t TimeId = 0;
    WireArray<FreeWalkQuestBoostType> Types;
    int32_t RequiredTotalFreeWalkPoint = 0;
};

/// What a stage adds when its quest is a free walk.
struct FreeWalkQuestStageModel final : Model {
    WireArray<Ptr<FreeWalkQuestTalkModel>> FreeWalkQuestTalks;
    int32_t EnemyRunAwayTime = 0;
    /// In minutes; below 1 for none.
    int32_t BoostTime = 0;
    WireArray<FreeWalkQuestBoostType> BoostTypes;
    DateTime BoostExpireAt;
    /// Bought, but not started yet.
    bool IsBoostStartReady = false;
    bool ManySameEnemyPops = false;
    DateTime ManySameEnemyPopExpireAt;
};

/// Talk that certain enemies set off.
struct FreeWalkQuestTalkModel final : Model {
    WireArray<int64_t> TriggerEnemyIds;
    Ptr<QuestTalkModel> QuestStartTalk;
    Ptr<QuestTalkModel> BattleStartTalk;
};

} // namespace Velk
