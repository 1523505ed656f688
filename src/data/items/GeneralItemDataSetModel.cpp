/*
 * Lists the fields of the item data set and of the two bag records, and finds the capacity entry
 * for one kind of item. The many record headers are needed because the data set only points to its
 * records and its own header does not include them.
 */
#include "data/items/GeneralItemDataSetModel.h"

#include "data/breeding/BreedingRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/farm/FarmRecords.h"
#include "data/items/MaterialRecords.h"
#include "data/items/RecipeRecords.h"
#include "data/items/TicketRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/record/RecordRegistration.h"
#include "data/record/RecordSearch.h"
#include "data/shops/GachaRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "data/social/EmblemRecords.h"
#include "data/social/MessageRecords.h"

namespace Velk {

VELK_RECORD(GeneralItemDataSetModel, Weapons, Accessories, MountMonsters, OptionMonsters, Materials,
            LimitBreakMaterials, UpgradeMaterials, UtilityTickets, PlayableCharacters, DevilStones, Stamps,
            QuestOnlyItems, Emblems, GachaTickets, MountMonsterEggs, FarmBuildings, ItemRecipes, TradeTickets, Monsters,
            Characters, CharacterProfiles, AllySkillDataSet, FarmBuildingUpgrades);
VELK_RECORD(GeneralItemCapacityModel, Type, Max);
VELK_RECORD(ExpandBagInfoModel, GeneralItemType, RequireGold, ExpandNum, MaxCapacity);

// Given entries for Weapon with Max 100 and Material with Max 50, asking for Material returns the
// second entry, and asking for Stamp returns null, which the caller must test before reading Max.
Ptr<GeneralItemCapacityModel> FindCapacity(const WireArray<Ptr<GeneralItemCapacityModel>>& capacities,
                                           GeneralItemType type) {
    return FindBy(capacities, &GeneralItemCapacityModel::Type, type);
}

} // namespace Velk
