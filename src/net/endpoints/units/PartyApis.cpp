/*
 * Registers the party editing, selection and skill-detail records by field name. Both edit
 * responses list the same two fields, while their requests share PartyNo and Name and differ in
 * how units are described.
 */
#include "net/endpoints/units/PartyApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(PartyEditRequest, PartyNo, Name, UserPartyUnitDesigns);
VELK_RECORD(PartyEditResponse, UserParty, UserPartyUnits);
VELK_RECORD(PartyEditSimplyRequest, PartyNo, Name, Unit1SwapNo, Unit2SwapNo, Unit3SwapNo);
VELK_RECORD(PartyEditSimplyResponse, UserParty, UserPartyUnits);
VELK_RECORD(PartySelectRequest, PartyNo);
VELK_RECORD(PartySelectResponse, UserAttribute, CurrentPartyActionDataSet, HomeDataSet);
VELK_RECORD(PartyPlayerSkillDetailRequest, PlayerSkillId);
VELK_RECORD(PartyPlayerSkillDetailResponse, EasyBreakMonsterThumbnails);

} // namespace Velk
