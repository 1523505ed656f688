#pragma once

#include "data/RecordsFwd.h"
#include "data/items/ItemEnums.h"
#include "data/record/Model.h"

namespace Velk {

/// The master records that the general items of a response refer to.
struct GeneralItemDataSetModel final : Model {
    WireArray<Ptr<WeaponModel>> Weapons;
    WireArray<Ptr<AccessoryModel>> Accessories;
    WireArray<Ptr<MountMonsterModel>> MountMonsters;
    WireArray<Ptr<OptionMonsterModel>> OptionMonsters;
    WireArray<Ptr<MaterialModel>> Materials;
    WireArray<Ptr<LimitBreakMaterialModel>> LimitBreakMaterials;
    WireArray<Ptr<UpgradeMaterialModel>> UpgradeMaterials;
    WireArray<Ptr<UtilityTicketModel>> UtilityTickets;
    WireArray<Ptr<PlayableCharacterModel>> PlayableCharacters;
    WireArray<Ptr<DevilStoneModel>> DevilStones;
    WireArray<Ptr<StampModel>> Stamps;
    WireArray<Ptr<QuestOnlyItemModel>> QuestOnlyItems;
    WireArray<Ptr<EmblemModel>> Emblems;
    WireArray<Ptr<GachaTicketModel>> GachaTickets;
    WireArray<Ptr<MountMonsterEggModel>> MountMonsterEggs;
    WireArray<Ptr<FarmBuildingModel>> FarmBuildings;
    WireArray<Ptr<ItemRecipeModel>> ItemRecipes;
    WireArray<Ptr<TradeTicketModel>> TradeTickets;
    WireArray<Ptr<MonsterModel>> Monsters;
    WireArray<Ptr<CharacterModel>> Characters;
    WireArray<Ptr<CharacterProfileModel>> CharacterProfiles;
    Ptr<AllySkillDataSetModel> AllySkillDataSet;
    WireArray<Ptr<FarmBuildingUpgradeModel>> FarmBuildingUpgrades;
};

/// How many items of a kind the bag holds.
struct GeneralItemCapacityModel final : Model {
    GeneralItemType Type{};
    int32_t Max = 0;
};

/// An offer to enlarge the bag for one kind of item.
struct ExpandBagInfoModel final : Model {
    Velk::GeneralItemType GeneralItemType{};
    int32_t RequireGold = 0;
    int32_t ExpandNum = 0;
    int32_t MaxCapacity = 0;
};

/// The first capacity of that kind, or null.
Ptr<GeneralItemCapacityModel> FindCapacity(const WireArray<Ptr<GeneralItemCapacityModel>>& capacities,
                                           GeneralItemType type);

} // namespace Velk
