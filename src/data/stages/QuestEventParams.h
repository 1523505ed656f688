#pragma once

#include "data/RecordsFwd.h"
#include "data/gimmicks/GimmickEnums.h"
#include "data/record/Model.h"
#include "data/stages/StageEnums.h"
#include "engine/math/Vector3.h"

namespace Velk {

/// The volume that starts an event when the player enters it.
struct QuestEventTriggerParam : Model {
    Vector3 Pos;
    Vector3 Rot;
    GimmickCollisionType CollisionType{};
    Vector3 ColliderCenter;
    Vector3 ColliderSize; ///< A sphere's radius is in x.
};

/// A hint that is due when an enemy's hit points fall to a percentage.
struct QuestEventHintDataModel final : Model {
    int32_t Value = 0;
    int64_t QuestEpisodeId = 0;

    bool IsShowHint = false;
};

/// Starts several events together.
struct MultiEventQuestEventParamModel final : Model {
    WireArray<uint64_t> EventIds;
};

struct QuestCompleteQuestEventParamModel final : Model {};

struct WaitEnemyDefeatQuestEventParamModel final : Model {
    int32_t GroupId = 0;
    WireArray<int64_t> EnemyIds;
    int32_t Count = 0;
    /// Also waits until the defeated monster has merged.
    bool IsWaitMerge = false;
    uint64_t AnnihilationGimmickId = 0;
    WireArray<Ptr<QuestEventHintDataModel>> HintDatas;
};

/// Brings an enemy group out and waits for its defeat.
struct WaitEnemyPopDefeatQuestEventParamModel final : Model {
    int32_t EnemyGroupId = 0;
};

struct WaitBelowEnemyHpQuestEventParamModel final : Model {
    int32_t GroupId = 0;
    int64_t EnemyId = 0;
    /// In percent.
    int32_t BelowHpRate = 0;
};

struct WaitBelowPlayerHpQuestEventParamModel final : Model {
    /// In percent.
    int32_t BelowHpRate = 0;
    /// In seconds; 0 or less for none.
    float TimeOutTime = 0;
};

struct WaitCollectItemQuestEventParamModel final : Model {
    WireArray<Ptr<GeneralItemModel>> Items;
};

struct WaitBattleBossStartQuestEventParamModel final : Model {};

struct WaitDefenseSuccessQuestEventParamModel final : Model {};

struct WaitTimeElapseQuestEventParamModel final : Model {
    /// In seconds.
    float Time = 0;
};

/// Takes enemy groups away and brings others.
struct ChangeEnemyQuestEventParamModel final : Model {
    WireArray<int32_t> EraseGroupIds;
    WireArray<int32_t> PopGroupIds;
    bool IsBossSituation = false;
    bool IsFadeIn = false;
};

/// A boss battle from its opening episode to the boss's defeat.
struct BattleBossQuestEventParamModel final : QuestEventTriggerParam {
    int64_t QuestEpisodeId = 0;
    int32_t StartTransType = 0;
    int32_t EndTransType = 0;
    uint64_t AnnihilationGimmickId = 0;
    bool IsOpenDoor = false;
    Vector3 PlayerPosition;
    Vector3 PlayerRotate;
    /// Below 1 for any group.
    int32_t BossGroupId = 0;
    /// 0 for any enemy of the group.
    int64_t EnemyId = 0;
    int32_t BossBgmId = 0;
    int32_t Count = 0;
    bool IsWaitMerge = false;
    int64_t QuestTalkEpisodeId = 0;
    WireArray<Ptr<QuestEventHintDataModel>> HintDatas;
};

/// Only the opening of a boss battle.
struct BattleBossStartQuestEventParamModel final : QuestEventTriggerParam {
    int64_t QuestEpisodeId = 0;
    int32_t StartTransType = 0;
    int32_t EndTransType = 0;
    uint64_t AnnihilationGimmickId = 0;
    Vector3 PlayerPosition;
    Vector3 PlayerRotate;
    int32_t BossGroupId = 0;
    int64_t EnemyId = 0;
    int32_t BossBgmId = 0;
};

struct TalkCutInQuestEventParamModel final : QuestEventTriggerParam {
    int64_t QuestEpisodeId = 0;
};

struct TalkCutInStartQuestEventParamModel final : Model {
    int64_t QuestEpisodeId = 0;
};

struct TalkCheckPointQuestEventParamModel final : QuestEventTriggerParam {
    int64_t QuestEpisodeId = 0;
    int32_t StartTransType = 0;
    int32_t EndTransType = 0;
};

struct TalkStartQuestEventParamModel final : Model {
    int64_t QuestEpisodeId = 0;
    int32_t StartTransType = 0;
    int32_t EndTransType = 0;
    /// When above 0, the player's hit points are raised to it.
    int32_t RecoveryPlayerHp = 0;
    /// When above 0, that group returns to where it started.
    int32_t RepositionEnemyGroupId = 0;
    bool SetPositionPlayer = false;
    Vector3 PlayerPosition;
    Vector3 PlayerRotate;
};

struct GimmickEnableDisableQuestEventParamModel final : Model {
    uint64_t GimmickId = 0;
    bool IsEnable = false;
};

struct ShowDialogQuestEventParamModel final : QuestEventTriggerParam {
    WireString Title;
    WireString Message;
};

struct ShowDialogStartQuestEventParamModel final : Model {
    WireString Title;
    WireString Message;
};

struct ShowTutorialQuestEventParamModel final : QuestEventTriggerParam {
    WireString TutorialName;
};

struct ShowTutorialStartQuestEventParamModel final : Model {
    WireString TutorialName;
};

struct TutorialQuestEventParamModel final : Model {
    InGameTutorialType TutorialType{};
};

} // namespace Velk
