/*
 * Declares one plain data struct for each action that a tutorial step can send. They all derive
 * from a common base that holds the tutorial's type and step, and each adds only the arguments of
 * its own action. Users' own things are named by string ids, master data and positions by
 * integers.
 */
#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/account/AccountEnums.h"
#include "data/record/Model.h"

namespace Velk {

/// Every tutorial request says which step of which tutorial sends it.
struct TutorialRequestBase : Model {
    // Qualified with Velk:: because the member has the same name as its type and hides it inside
    // the struct.
    Velk::TutorialType TutorialType{};
    Velk::TutorialStep TutorialStep{};
};

struct TutorialRequestBreedingCompleteModel final : TutorialRequestBase {
    WireArray<WireString> UserMountMonsterIds;
    WireString ChangeName;
    bool IsFavorite = false;
};

struct TutorialRequestCharacterShopTradeModel final : TutorialRequestBase {
    WireString CharacterShopItemId;
};

struct TutorialRequestFarmAssignModel final : TutorialRequestBase {
    WireString UserFarmId;
    WireArray<Ptr<FarmAssignSlotModel>> Slots;
};

struct TutorialRequestFarmBreedingModel final : TutorialRequestBase {
    WireString UserFarmId;
    WireArray<WireString> UserMountMonsterIds;
};

struct TutorialRequestFarmBuildingCreateModel final : TutorialRequestBase {
    WireString UserFarmId;
    int32_t BuildingId = 0;
    int32_t No = 0;
};

// Carries whole unit designs, where the party select request sends just a number.
struct TutorialRequestPartyEditModel final : TutorialRequestBase {
    WireArray<Ptr<UserPartyUnitDesignModel>> UserPartyUnitDesigns;
};

struct TutorialRequestPartySelectModel final : TutorialRequestBase {
    int32_t PartyNo = 0;
};

struct TutorialRequestPassiveSkillGachaLotModel final : TutorialRequestBase {
    int32_t PassiveSkillGachaHandleId = 0;
    WireString UserMountMonsterId;
    WireArray<int32_t> LockPassiveSkillIndexList;
    WireArray<Ptr<UserGeneralItemModel>> UserGeneralItems;
};

// Names a monster as the gacha request does, but adds a character, a rarity and a slot.
struct TutorialRequestPassiveSkillTrainModel final : TutorialRequestBase {
    WireString UserMountMonsterId;
    WireString UserCharacterId;
    Velk::Rarity Rarity{};
    int32_t SlotNo = 0;
};

} // namespace Velk
