/*
 * Holds quest data as flat rows that refer to one another by id and have no methods of their own.
 * A quest row names its group, its map and up to five rewards, while enemy groups, events,
 * gimmicks and treasures carry a QuestId that leads back to it. Reaching a related row is thus a
 * separate lookup by the caller. Id widths and signs differ between tables, so a value should stay
 * in the type of the field it came from. Numbers, flags and enums start at zero or false.
 */
#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/account/AccountEnums.h"
#include "data/debug/DebugEnums.h"
#include "data/gimmicks/GimmickEnums.h"
#include "data/items/ItemEnums.h"
#include "data/maps/MapEnums.h"
#include "data/quests/QuestEnums.h"
#include "data/record/Model.h"
#include "data/stages/StageEnums.h"
#include "engine/core/time/DateTime.h"
#include "engine/math/Vector3.h"

namespace Velk {

// The master tables of quests in flat form, for tools. No response carries them.

struct DebugBreederRankModel final : Model {
    int32_t BreederRankId = 0;
    int32_t Rank = 0;
    WireString Name;
    int32_t IconId = 0;
    int32_t RequiredTotalRankPoint = 0;
    // An array, not numbered slots as in DebugQuestModel, so the count varies and can be zero.
    WireArray<int64_t> RewardIds;
    DateTime StartAt;
};

struct DebugMainQuestModel final : Model {
    int32_t MainQuestId = 0;
    WireString Name;
    WireString Description;
    // This id and the two after it are unsigned and 64 bits wide, unlike MainQuestId, so passing
    // them through int32_t would lose the upper half.
    uint64_t GimmickId = 0;
    uint64_t MapEventId = 0;
    uint64_t MapId = 0;
    Vector3 Destination;
};

struct DebugQuestEnemyGroupModel final : Model {
    int64_t QuestEnemyGroupId = 0;
    int32_t QuestId = 0;
    int32_t Floor = 0;
    int32_t AreaId = 0;
    int32_t No = 0;
    WireString Name;
    EnemyGroupPopType PopType{};
    EnemyGroupBehavior Behavior{};
    EnemyGroupPerformanceType PerformanceType{};
    int32_t DefeatCount = 0;
    int32_t PopTriggerNo = 0;
    // A fractional number, not a DateTime: an amount of time rather than a calendar moment.
    float PopTime = 0;
    float RepopTime = 0;
    bool CanRunAway = false;
    int32_t Probability = 0;
    int64_t AppearTriggerId = 0;
    bool IsPcOnly = false;
};

struct DebugQuestEnemyPopModel final : Model {
    int64_t QuestEnemyPopId = 0;
    int32_t QuestId = 0;
    int32_t Group = 0;
    int32_t Weight = 0;
    int64_t EnemyId = 0;
    int32_t Level = 0;
};

struct DebugQuestEnemyPopPointModel final : Model {
    int64_t QuestEnemyPopPointId = 0;
    // Has the type of the key of DebugQuestEnemyGroupModel; EnemyPopGroup below is a separate
    // 32-bit number.
    int64_t QuestEnemyGroupId = 0;
    int32_t EnemyPopGroup = 0;
    int32_t EnemyPopCount = 0;
    Vector3 RelativePosition;
    float RelativeAngleY = 0;
    float Radius = 0;
};

struct DebugQuestEpisodeModel final : Model {
    int64_t QuestEpisodeId = 0;
    int32_t QuestId = 0;
    int32_t No = 0;
    QuestEpisodeType Type{};
    WireString Title;
    WireString AssetName;
};

struct DebugQuestEventModel final : Model {
    uint64_t QuestEventId = 0;
    int32_t QuestId = 0;
    int32_t Floor = 0;
    // The member has the enum's name, so the type is written with its namespace to keep the two
    // apart.
    Velk::QuestEventType QuestEventType{};
    WireString Param;
    bool AutoActive = false;
    // Same type as QuestEventId, so one row can name the next and form a chain. Code that walks it
    // has to deal with the default 0 and with a loop, since the row itself rules out neither.
    uint64_t NextQuestEventId = 0;
    WireString Description;
};

struct DebugQuestGimmickModel final : Model {
    uint64_t QuestGimmickId = 0;
    int32_t QuestId = 0;
    int32_t Floor = 0;
    int32_t AreaId = 0;
    Velk::GimmickType GimmickType{};
    Vector3 RelativePosition;
    Vector3 RelativeRotation;
    int32_t AdditionalEffectId1 = 0;
    int32_t AdditionalEffectId2 = 0;
    int32_t AdditionalEffectId3 = 0;
    WireString Param;
    bool DefaultEnable = false;
    WireString Description;
};

struct DebugQuestGimmickTriggerModel final : Model {
    // Text, unlike the numeric keys of most rows here. The two ids after it have the exact types
    // of the gimmick's and the trigger's keys.
    WireString QuestGimmickTriggerId;
    uint64_t QuestGimmickId = 0;
    int64_t TriggerId = 0;
};

struct DebugQuestGroupModel final : Model {
    int32_t QuestGroupId = 0;
    QuestType Type{};
    WireString Name;
    int32_t IconId = 0;
    QuestDifficulty Difficulty{};
    int32_t RequiredRank = 0;
    DateTime StartAt;
    DateTime EndAt;
};

struct DebugQuestModel final : Model {
    int32_t QuestId = 0;
    int32_t QuestGroupId = 0;
    int32_t StoryLineNo = 0;
    WireString Name;
    WireString Description;
    QuestLabel Label{};
    WireString ClientPerson;
    bool IsRankUpQuest = false;
    QuestStageType StageType{};
    uint64_t MapId = 0;
    // This id and the two after it are signed 16-bit, so 32767 is the highest value they can hold.
    int16_t BgmId = 0;
    int16_t MidBossBgmId = 0;
    int16_t BossBgmId = 0;
    ElementalType RecommendedElementalType{};
    int32_t RequiredRankQuestPoint = 0;
    int32_t AcceptableCount = 0;
    int32_t ClearableCount = 0;
    int32_t ResetType = 0;
    WireString ClearCondition;
    QuestClearAction ClearAction{};
    int32_t FirstClearRankPoint = 0;
    int32_t UsualClearRankPoint = 0;
    int32_t ClearRewardIconType = 0;
    // Five fixed slots, each starting at 0. They are as wide as DebugRewardModel::RewardId,
    // whereas the slots in DebugSideQuestModel have 32 bits.
    int64_t ClearRewardId1 = 0;
    int64_t ClearRewardId2 = 0;
    int64_t ClearRewardId3 = 0;
    int64_t ClearRewardId4 = 0;
    int64_t ClearRewardId5 = 0;
    DateTime StartAt;
    DateTime EndAt;
};

struct DebugQuestRandomTreasureContentModel final : Model {
    int64_t QuestRandomTreasureContentId = 0;
    int64_t QuestRandomTreasureId = 0;
    Velk::GeneralItemType GeneralItemType{};
    int64_t GeneralItemId = 0;
    int32_t GeneralItemCount = 0;
    WireString GeneralItemParam;
    // The only pointer in these rows. It starts out null, so filled type, id and count fields are
    // no guarantee that an object is there.
    Ptr<GeneralItemModel> GeneralItem;
};

struct DebugQuestRandomTreasureModel final : Model {
    int64_t QuestRandomTreasureId = 0;
    int32_t QuestId = 0;
    Velk::GimmickType GimmickType{};
    int32_t Group = 0;
    int32_t Weight = 0;
};

struct DebugRankingQuestAggregationModel final : Model {
    uint64_t RankingQuestAggregationId = 0;
    // Also the lookup key of this record, though the row has an id of its own.
    int32_t RankingQuestScheduleId = 0;
    int32_t State = 0;
    int32_t LastSavedRank = 0;
    DateTime CompletedAt;
    DateTime RewardReceivableAt;
};

struct DebugRankingQuestScheduleModel final : Model {
    int32_t RankingQuestScheduleId = 0;
    int32_t QuestGroupId = 0;
    RankingQuestScheduleType Type{};
    int32_t No = 0;
    DateTime StartAt;
    DateTime NextPreviewOpenAt;
    DateTime EndAt;
};

struct DebugRewardModel final : Model {
    int64_t RewardId = 0;
    int32_t Group = 0;
    Velk::GeneralItemType GeneralItemType{};
    int64_t GeneralItemId = 0;
    int32_t GeneralItemCount = 0;
};

struct DebugScenarioMetaModel final : Model {
    WireString ScenarioMetaId;
    ScenarioPlayType Type{};
    WireString Title;
    WireString Description;
    // Text like ScenarioMetaId, so following the link means comparing strings.
    WireString NextScenarioMetaId;
};

struct DebugSideQuestModel final : Model {
    int32_t SideQuestId = 0;
    int32_t TriggerMainQuestId = 0;
    WireString Name;
    WireString Description;
    WireString Client;
    WireString PrologueName;
    WireString EpilogueName;
    uint64_t TargetMapId = 0;
    int32_t TargetDungeonId = 0;
    MissionClearAction ClearAction{};
    int32_t ClearActionCount = 0;
    WireString ClearActionDetail;
    // The reward slots are 32-bit here and widen without loss when used as DebugRewardModel keys.
    int32_t ClearRewardId1 = 0;
    int32_t ClearRewardId2 = 0;
    int32_t ClearRewardId3 = 0;
    int32_t ClearRewardId4 = 0;
    int32_t ClearRewardId5 = 0;
    DateTime StartAt;
    DateTime EndAt;
};

struct DebugTriggerModel final : Model {
    int64_t TriggerId = 0;
    WireString Description;
    int32_t Type = 0;
};

} // namespace Velk
