/*
 * Registers the records for passive-skill draws and training by field name. Draws span the info,
 * lot, lot-result, determine and target-detail calls; training spans train, cool-time and
 * auto-complete calls. The info, lot-result and target-detail requests have no members and so list
 * no fields.
 */
#include "net/endpoints/units/PassiveSkillApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(PassiveSkillGachaInfoRequest);
VELK_RECORD(PassiveSkillGachaInfoResponse, Handles, GachaTicketId);
VELK_RECORD(PassiveSkillGachaLotRequest, PassiveSkillGachaHandleId, UserMountMonsterId, LockPassiveSkillIndexList,
            UserGeneralItems, CurrentCount, RequiredCount);
// Registers all seven members, including the four that the Reads list of the endpoint leaves out.
VELK_RECORD(PassiveSkillGachaLotResponse, PassiveSkillGachaResults, UserGeneralItemDataSet, UserMountMonster,
            InactivePassiveSkills, OriginalPassiveSkillGachaResultNo, IsDetermined, PassiveSkillGachaHandles);
VELK_RECORD(PassiveSkillGachaLotResultRequest);
VELK_RECORD(PassiveSkillGachaLotResultResponse, UserMountMonsterId, PassiveSkillGachaResults,
            OriginalPassiveSkillGachaResultNo, CostType, Cost);
VELK_RECORD(PassiveSkillGachaDetermineRequest, PassiveSkillGachaResultNo);
VELK_RECORD(PassiveSkillGachaDetermineResponse, PassiveSkillGachaResult, UserMountMonster, InactivePassiveSkills);
VELK_RECORD(PassiveSkillGachaTargetPassiveSkillDetailRequest);
VELK_RECORD(PassiveSkillGachaTargetPassiveSkillDetailResponse, UserMountMonsterPassiveSkillDetails);
VELK_RECORD(PassiveSkillTrainingTrainRequest, UserMountMonsterId, UserCharacterId, Rarity, SlotNo);
// PassiveSkillId is registered here although the endpoint's Reads list does not name it.
VELK_RECORD(PassiveSkillTrainingTrainResponse, UserMountMonster, UserPassiveSkillTraining, PassiveSkillId,
            UserAttribute);
VELK_RECORD(PassiveSkillTrainingReduceCoolTimeRequest, UserCharacterId, CurrentGoldCount, RequiredGoldCount);
VELK_RECORD(PassiveSkillTrainingReduceCoolTimeResponse, UserPassiveSkillTraining, CurrentGold);
VELK_RECORD(PassiveSkillTrainingAutoCompletePreviewRequest, UserMountMonsterId);
VELK_RECORD(PassiveSkillTrainingAutoCompletePreviewResponse, PassiveSkillTrainingCharacters);
VELK_RECORD(PassiveSkillTrainingAutoCompleteRequest, UserMountMonsterId, CurrentMoney);
// PassiveSkillIds is plural here because the auto-complete call returns an array, where a single
// training returns one PassiveSkillId.
VELK_RECORD(PassiveSkillTrainingAutoCompleteResponse, UserMountMonster, PassiveSkillIds, UserAttribute);

} // namespace Velk
