#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/account/AccountEnums.h"
#include "data/dungeons/DungeonEnums.h"
#include "data/maps/MapEnums.h"
#include "data/quests/QuestEnums.h"
#include "data/record/Model.h"
#include "data/stages/StageEnums.h"

namespace Velk {

/// The quest that is being entered.
struct QuestStageModel final : Model {
    int32_t QuestId = 0;
    WireString QuestGroupName;
    WireString QuestName;
    Velk::QuestType QuestType{};
    QuestStageType StageType{};
    Velk::MapType MapType{};
    WireString MapName;
    ElementalType RecommendedElementalType{};
    AttackType RecommendedAttackType{};
    WireArray<Ptr<QuestClearRewardModel>> FirstClearRewards;
    WireArray<Ptr<QuestClearRewardModel>> ClearRewards;
    QuestState State{};
    int32_t FloorCount = 0;
    WireString ClearCondition;
    QuestClearAction ClearAction{};
    Ptr<QuestClearActionDetailModel> ClearActionDetail;
    /// In seconds; 0 for none.
    int32_t TimeLimit = 0;
    WireArray<Ptr<QuestEpisodeModel>> Episodes;
    WireArray<QuestIgnorePerformance> IgnorePerformances;
    int16_t BgmId = 0;
    int16_t MidBossBgmId = 0;
    int16_t BossBgmId = 0;
    int32_t EnvironmentalSoundId = 0;
    int32_t DefaultStartWarpId = 0;
    Ptr<EnemyDataSetModel> EnemyDataSet;
    Ptr<GimmickDataSetModel> GimmickDataSet;
    Ptr<GeneralItemDataSetModel> ObtainableItemDataSet;
    Ptr<ReviveConfigModel> ReviveConfig;
    WireArray<Ptr<UnitAdditionalDataModel>> UnitAdditionalDataList;
    WireArray<TutorialType> TutorialTypes;
    Ptr<FreeWalkQuestStageModel> FreeWalkQuestStage;
    DungeonVisualType VisualType{};
    int32_t VisualPresetId = 0;
    /// JSON of what the dungeon builder decided on the client.
    WireString ClientAssignedValues;
    Ptr<QuestEnteringMapModel> EnteringMap;
    int32_t WholeSeed = 0;
    WireArray<Ptr<NpcHelperModel>> NpcHelpers;

    bool IsDungeon() const;
    bool IsImmediatePlayBGM() const { return QuestType != QuestType::RankingQuest; }
};

/// What exactly clears a stage; its clear action says which fields count.
struct QuestClearActionDetailModel final : Model {
    WireArray<int64_t> EnemyIds;
    int32_t EnemyCount = 0;
    WireArray<Ptr<GeneralItemModel>> GeneralItems;
    uint64_t GimmickId = 0;
    WireArray<Ptr<QuestEnemyWaveModel>> EnemyWaves;
    int32_t FailBrokenCount = 0;
};

/// One wave of a defence.
struct QuestEnemyWaveModel final : Model {
    WireArray<int32_t> EnemyGroupNos;
    int32_t Time = 0;
};

/// The map that is passed through on the way in.
struct QuestEnteringMapModel final : Model {
    uint64_t MapSceneId = 0;
    Velk::MapType MapType{};
    int32_t MapLocationId = 0;
    WireString MapName;
    int16_t BgmId = 0;
    Ptr<GimmickModel> EnteringMapGimmick;
    Velk::BuildingType BuildingType{};
};

/// An ally that the stage provides.
struct NpcHelperModel final : Model {
    int32_t NpcHelperId = 0;
    WireString Name;
    bool IsDefaultPop = false;
    int32_t PopFloor = 0;
    int32_t BlowRate = 0;
    int32_t ModelId = 0;
    int32_t MotionId = 0;
    int32_t SequenceId = 0;
    float ScaleFactor = 0;
    int32_t Level = 0;
    int32_t Hp = 0;
    int32_t PhysicalAttack = 0;
    int32_t PhysicalDefense = 0;
    int32_t MagicalAttack = 0;
    int32_t MagicalDefense = 0;
    int64_t AiId = 0;
    Velk::ElementalType ElementalType{};
    int32_t ElementalPoint = 0;
    int32_t PoisonResistance = 0;
    int32_t HighPoisonResistance = 0;
    int32_t DeadlyPoisonResistance = 0;
    int32_t AdhesionResistance = 0;
    int32_t ParalysisResistance = 0;
    int32_t FreezeResistance = 0;
    int32_t SleepResistance = 0;
    int32_t OblivionResistance = 0;
    int32_t FearResistance = 0;
    int32_t AngerResistance = 0;
    int32_t IncinerationResistance = 0;
    WireArray<int64_t> ActionIds;
};

/// The rules for getting up again.
struct ReviveConfigModel final : Model {
    int32_t UtilityTicketId = 0;
    /// 0 or less turns revival by ticket off.
    int32_t MaxReviveCount = 0;
    int32_t MaxRescueCount = 0;
    /// The tickets that each revival takes; past the end there is none.
    WireArray<int32_t> NeedNums;
    /// To decide in; 0 or less for no limit.
    int32_t TimeLimitSec = 0;
    bool IsUnlimited = false;
};

/// What the player chose on entering.
struct QuestEnterOptionModel final : Model {
    int32_t StartWarpId = 0;
    Ptr<FreeWalkQuestBoostModel> FreeWalkQuestBoost;
    int32_t RequiredEnterFreeWalkPoint = 0;
    int32_t RankingQuestScheduleId = 0;
    bool IsRetry = false;
};

/// What else comes with entering a quest.
struct QuestOtherDataModel final : Model {
    Ptr<UserAttributeModel> UserAttribute;
    WireArray<Ptr<QuestTipModel>> QuestTips;
    Ptr<RankingQuestInGameInfoModel> RankingQuestInGameInfo;
    int32_t MaxBreedingGrade = 0;
    WireArray<Ptr<QuestTalkModel>> DefenseQuestTalks;
    /// The party that the quest prescribes.
    Ptr<UserPartyDataSetModel> DesignatedUserPartyDataSet;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};

/// A tip, and when to show it.
struct QuestTipModel final : Model {
    QuestTipDisplayCondition DisplayCondition{};
    WireString DialogName;
};

} // namespace Velk
