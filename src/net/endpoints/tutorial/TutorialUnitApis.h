/*
 * Defines the tutorial calls for drawing and training passive skills and for editing and selecting
 * a party. Every call is a POST whose request wraps its values in one TutorialRequest record,
 * which the caller must supply. The responses bring back the changed user records, largely in the
 * shape of the regular endpoints' answers but sometimes with fewer fields.
 */
#pragma once

#include "data/account/TutorialRequestRecords.h"
#include "data/account/UserAttributeModel.h"
#include "data/battle/AttackRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "net/endpoints/Endpoint.h"

// The tutorials' twins of the party and passive-skill endpoints.

namespace Velk {

struct TutorialPassiveSkillGachaLotRequest final : Model {
    Ptr<TutorialRequestPassiveSkillGachaLotModel> TutorialRequestPassiveSkillGachaLot;
};
// Lacks the OriginalPassiveSkillGachaResultNo and IsDetermined fields of the regular
// PassiveSkillGachaLotResponse, so code that needs either of them cannot be shared with this type.
struct TutorialPassiveSkillGachaLotResponse final : Model {
    WireArray<Ptr<PassiveSkillGachaResultModel>> PassiveSkillGachaResults;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
    Ptr<UserMountMonsterModel> UserMountMonster;
    WireArray<Ptr<PassiveSkillStatusModel>> InactivePassiveSkills;
    WireArray<Ptr<PassiveSkillGachaHandleModel>> PassiveSkillGachaHandles;
};
using TutorialPassiveSkillGachaLotApi =
    PostApi<"/api/tutorial/passive-skill-gacha-lot", TutorialPassiveSkillGachaLotRequest,
            TutorialPassiveSkillGachaLotResponse>;

struct TutorialPassiveSkillTrainRequest final : Model {
    Ptr<TutorialRequestPassiveSkillTrainModel> TutorialRequestPassiveSkillTrain;
};
// Differs from the regular training response by having no UserPassiveSkillTraining record.
struct TutorialPassiveSkillTrainResponse final : Model {
    Ptr<UserMountMonsterModel> UserMountMonster;
    // A numeric skill id, unlike the string ids used for the user's own monsters; it stays 0 if
    // nothing sets it.
    std::int32_t PassiveSkillId = 0;
    Ptr<UserAttributeModel> UserAttribute;
};
using TutorialPassiveSkillTrainApi =
    PostApi<"/api/tutorial/passive-skill-train", TutorialPassiveSkillTrainRequest, TutorialPassiveSkillTrainResponse>;

struct TutorialPartyEditRequest final : Model {
    Ptr<TutorialRequestPartyEditModel> TutorialRequestPartyEdit;
};
// Returns the units alone. The regular PartyEditResponse also has a UserParty, so a caller here
// has no party record to read.
struct TutorialPartyEditResponse final : Model {
    WireArray<Ptr<UserPartyUnitModel>> UserPartyUnits;
};
using TutorialPartyEditApi = PostApi<"/api/tutorial/party-edit", TutorialPartyEditRequest, TutorialPartyEditResponse>;

struct TutorialPartySelectRequest final : Model {
    Ptr<TutorialRequestPartySelectModel> TutorialRequestPartySelect;
};
// Has the same three fields, with the same types, as PartySelectResponse, so a change to one is
// worth checking against the other.
struct TutorialPartySelectResponse final : Model {
    Ptr<UserAttributeModel> UserAttribute;
    Ptr<CurrentPartyActionDataSetModel> CurrentPartyActionDataSet;
    Ptr<HomeDataSetModel> HomeDataSet;
};
using TutorialPartySelectApi =
    PostApi<"/api/tutorial/party-select", TutorialPartySelectRequest, TutorialPartySelectResponse>;

} // namespace Velk
