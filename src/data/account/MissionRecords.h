#pragma once

#include "data/RecordsFwd.h"
#include "data/account/AccountEnums.h"
#include "data/record/Model.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// A daily, weekly, normal or event task with a reward.
struct MissionModel final : Model {
    int32_t MissionId = 0;
    WireString Name;
    MissionType Type{};
    WireString Label;
    Ptr<MissionClearInfoModel> ClearInfo;
    MissionState State{};
    int32_t RewardCharacterExp = 0;
    Ptr<GeneralItemModel> Reward;
    int32_t DisplayPriority = 0;
    DateTime ExpireAt;
};

/// What has to be done, and how far the user is.
struct MissionClearInfoModel final : Model {
    WireString ClearCondition;
    MissionClearAction ClearAction{};
    int32_t CurrentActionCount = 0;
    int32_t ClearActionCount = 0;
    Ptr<MissionClearActionDetailModel> ClearActionDetailData;
};

/// Narrows an action to a monster, a dungeon, a kind of item or certain members.
struct MissionClearActionDetailModel final : Model {
    int32_t GeneralItemType = 0;
    int32_t MonsterId = 0;
    int32_t DungeonId = 0;
    WireArray<int32_t> PlayableCharacterIds;
    WireArray<int64_t> MountMonsterIds;
    WireArray<int64_t> OptionMonsterIds;
};

} // namespace Velk
