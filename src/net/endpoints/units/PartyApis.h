/*
 * Defines the calls for editing a party, selecting one and looking up details of a player skill. A
 * party is addressed by its number, and edits return the party with its units. There are two ways
 * to edit: sending unit designs, or sending three swap numbers. Selecting and editing are POSTs,
 * while the skill lookup is a GET.
 */
#pragma once

#include "data/account/UserAttributeModel.h"
#include "data/battle/AttackRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/MonsterIndexRecords.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "net/endpoints/Endpoint.h"

// Editing and selecting parties.

namespace Velk {

// Units are described by design records here, whereas the response returns them as
// UserPartyUnitModel, so the sent array cannot simply be reused as the result.
struct PartyEditRequest final : Model {
    std::int32_t PartyNo = 0;
    WireString Name;
    WireArray<Ptr<UserPartyUnitDesignModel>> UserPartyUnitDesigns;
};
struct PartyEditResponse final : Model {
    Ptr<UserPartyModel> UserParty;
    WireArray<Ptr<UserPartyUnitModel>> UserPartyUnits;
};
using PartyEditApi = PostApi<"/api/party/edit", PartyEditRequest, PartyEditResponse>;

// Has one swap number for each of three fixed units, so a further unit would need a new field here
// and in the registration.
struct PartyEditSimplyRequest final : Model {
    std::int32_t PartyNo = 0;
    WireString Name;
    std::int32_t Unit1SwapNo = 0;
    std::int32_t Unit2SwapNo = 0;
    std::int32_t Unit3SwapNo = 0;
};
struct PartyEditSimplyResponse final : Model {
    Ptr<UserPartyModel> UserParty;
    WireArray<Ptr<UserPartyUnitModel>> UserPartyUnits;
};
using PartyEditSimplyApi = PostApi<"/api/party/edit-simply", PartyEditSimplyRequest, PartyEditSimplyResponse>;

// PartyNo starts at 0, so it must be set before sending to choose another party.
struct PartySelectRequest final : Model {
    std::int32_t PartyNo = 0;
};
struct PartySelectResponse final : Model {
    Ptr<UserAttributeModel> UserAttribute;
    Ptr<CurrentPartyActionDataSetModel> CurrentPartyActionDataSet;
    Ptr<HomeDataSetModel> HomeDataSet;
};
using PartySelectApi = PostApi<"/api/party/select", PartySelectRequest, PartySelectResponse>;

// A GET that still carries a field, unlike the empty requests used by other GET calls.
struct PartyPlayerSkillDetailRequest final : Model {
    std::int32_t PlayerSkillId = 0;
};
struct PartyPlayerSkillDetailResponse final : Model {
    WireArray<Ptr<MonsterThumbnailModel>> EasyBreakMonsterThumbnails;
};
using PartyPlayerSkillDetailApi =
    GetApi<"/api/party/player-skill-detail", PartyPlayerSkillDetailRequest, PartyPlayerSkillDetailResponse>;

} // namespace Velk
