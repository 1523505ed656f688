#pragma once

#include "data/RecordsFwd.h"
#include "data/boot/BootEnums.h"
#include "data/record/Model.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// One master-data download. The server fills the list of the kind that was asked for.
struct FixedDataSetModel final : Model {
    WireArray<Ptr<WeaponModel>> Weapons;
    WireArray<Ptr<AccessoryModel>> Accessories;
    WireArray<Ptr<MountMonsterModel>> MountMonsters;
    WireArray<Ptr<OptionMonsterModel>> OptionMonsters;
    WireArray<Ptr<MaterialModel>> Materials;
    WireArray<Ptr<UtilityTicketModel>> UtilityTickets;
    WireArray<Ptr<PlayableCharacterModel>> PlayableCharacters;
    WireArray<Ptr<StampModel>> Stamps;
    WireArray<Ptr<QuestOnlyItemModel>> QuestOnlyItems;
    WireArray<Ptr<EmblemModel>> Emblems;
    WireArray<Ptr<MountMonsterEggModel>> MountMonsterEggs;
    WireArray<Ptr<FarmBuildingModel>> FarmBuildings;
    WireArray<Ptr<ItemRecipeModel>> ItemRecipes;
    WireArray<Ptr<MonsterModel>> Monsters;
    WireArray<Ptr<CharacterModel>> Characters;
    WireArray<Ptr<CharacterProfileModel>> CharacterProfiles;
    WireArray<Ptr<PlayerSkillModel>> PlayerSkills;
    WireArray<Ptr<PlayerTapSkillModel>> PlayerTapSkills;
    WireArray<Ptr<PlayerStepSkillModel>> PlayerStepSkills;
    WireArray<Ptr<OptionMonsterSkillModel>> OptionMonsterSkills;
    WireArray<Ptr<PassiveSkillModel>> PassiveSkills;
    WireArray<Ptr<FarmBuildingUpgradeModel>> FarmBuildingUpgrades;
    WireArray<Ptr<HateModel>> Hates;
    WireArray<Ptr<BulletModel>> Bullets;
    Ptr<MasterPartialDataModel> MasterPartialData;
};

/// The digest that a kind of master data must have.
struct FixedDataHashModel final : Model {
    FixedDataType Type{};
    WireString Hash;
};

/// Loose master values that belong to no other table.
struct MasterPartialDataModel final : Model {
    int32_t Id = 0;
    DateTime LastOriginalRankingQuestScheduleEndAt;

    /// The registry's "never" threshold until the record has arrived.
    static DateTime GetLastOriginalRankingQuestScheduleEndAt();
    static bool IsLastOriginalRankingQuestExpired(DateTime currentTime);
};

/// A published version of the asset bundles.
struct AssetBundleModel final : Model {
    int32_t AssetBundleId = 0;
    int32_t Platform = 0;
    WireString Hash;
    DateTime StartAt;
};

} // namespace Velk
