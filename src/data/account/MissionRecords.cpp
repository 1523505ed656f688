/*
 * Registers a mission as a chain of three records: MissionModel points to its clear info, which
 * points to the detail that narrows the action.
 */
#include "data/account/MissionRecords.h"

#include "data/items/GeneralItemModel.h"
#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(MissionModel, MissionId, Name, Type, Label, ClearInfo, State, RewardCharacterExp, Reward, DisplayPriority,
            ExpireAt)
    .Key("MissionId");
// Holds progress as a pair, such as 3 of 10; State is a separate field of MissionModel.
VELK_RECORD(MissionClearInfoModel, ClearCondition, ClearAction, CurrentActionCount, ClearActionCount,
            ClearActionDetailData);
VELK_RECORD(MissionClearActionDetailModel, GeneralItemType, MonsterId, DungeonId, PlayableCharacterIds, MountMonsterIds,
            OptionMonsterIds);

} // namespace Velk
