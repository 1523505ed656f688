/*
 * Registers the tutorial records for passive skills and parties under their header names. Each
 * request here has one nested record as its single field, so a change to the values sent is made
 * in that nested type and leaves these request lists alone.
 */
#include "net/endpoints/tutorial/TutorialUnitApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(TutorialPassiveSkillGachaLotRequest, TutorialRequestPassiveSkillGachaLot);
VELK_RECORD(TutorialPassiveSkillGachaLotResponse, PassiveSkillGachaResults, UserGeneralItemDataSet, UserMountMonster,
            InactivePassiveSkills, PassiveSkillGachaHandles);
VELK_RECORD(TutorialPassiveSkillTrainRequest, TutorialRequestPassiveSkillTrain);
VELK_RECORD(TutorialPassiveSkillTrainResponse, UserMountMonster, PassiveSkillId, UserAttribute);
VELK_RECORD(TutorialPartyEditRequest, TutorialRequestPartyEdit);
VELK_RECORD(TutorialPartyEditResponse, UserPartyUnits);
VELK_RECORD(TutorialPartySelectRequest, TutorialRequestPartySelect);
VELK_RECORD(TutorialPartySelectResponse, UserAttribute, CurrentPartyActionDataSet, HomeDataSet);

} // namespace Velk
