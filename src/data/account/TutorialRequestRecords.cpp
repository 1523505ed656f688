/*
 * Registers the request bodies that the tutorial sends, giving for each the fields that belong to
 * its record. The lists are flat: the tutorial type and step come from the shared base struct, yet
 * every entry names them again ahead of its own fields. None of these records has a key, unlike
 * the tables that are looked up by id.
 */
#include "data/account/TutorialRequestRecords.h"

#include "data/farm/UserFarmRecords.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/record/RecordRegistration.h"

namespace Velk {

// The two inherited fields are listed by hand, so a new request type has to name them too.
VELK_RECORD(TutorialRequestBreedingCompleteModel, TutorialType, TutorialStep, UserMountMonsterIds, ChangeName,
            IsFavorite);
VELK_RECORD(TutorialRequestCharacterShopTradeModel, TutorialType, TutorialStep, CharacterShopItemId);
VELK_RECORD(TutorialRequestFarmAssignModel, TutorialType, TutorialStep, UserFarmId, Slots);
VELK_RECORD(TutorialRequestFarmBreedingModel, TutorialType, TutorialStep, UserFarmId, UserMountMonsterIds);
VELK_RECORD(TutorialRequestFarmBuildingCreateModel, TutorialType, TutorialStep, UserFarmId, BuildingId, No);
VELK_RECORD(TutorialRequestPartyEditModel, TutorialType, TutorialStep, UserPartyUnitDesigns);
VELK_RECORD(TutorialRequestPartySelectModel, TutorialType, TutorialStep, PartyNo);
VELK_RECORD(TutorialRequestPassiveSkillGachaLotModel, TutorialType, TutorialStep, PassiveSkillGachaHandleId,
            UserMountMonsterId, LockPassiveSkillIndexList, UserGeneralItems);
VELK_RECORD(TutorialRequestPassiveSkillTrainModel, TutorialType, TutorialStep, UserMountMonsterId, UserCharacterId,
            Rarity, SlotNo);

} // namespace Velk
