// The part of Database that lies outside its tables.

#include "data/registry/Database.h"

#include "data/battle/AttackRecords.h"
#include "data/boot/DataSets.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/enemies/EnemyModel.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/record/RecordSearch.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"

namespace Velk {

namespace {

// The order matters: GetPreviewCharacters returns the characters in it, and GetPlayableCharacter
// takes the first match.
constexpr std::array PREVIEW_CHARACTER_IDS{50001, 43001, 24001, 59001};

// Turns each action's effect ids into the effect records themselves. It works on the shared action
// records, so everyone who holds such an action sees the new links.
void LinkEffects(const WireArray<Ptr<AttackActionModel>>& actions,
                 const WireArray<Ptr<AdditionalEffectModel>>& effects) {
    // An absent list leaves earlier links as they are. A list that was given but is empty goes on,
    // and replaces the link for each id with null.
    if (effects.IsAbsent()) {
        return;
    }
    for (const auto& action : actions) {
        std::vector<Ptr<AdditionalEffectModel>> linked;
        for (const int32_t id : action->AdditionalEffectIds) {
            // An id without an effect adds null, which keeps the links parallel to the ids: ids 7
            // and 9 with only effect 9 in the list give null, then effect 9.
            linked.push_back(FindBy(effects, &AdditionalEffectModel::AdditionalEffectId, id));
        }
        action->SetAdditionalEffectModels(std::move(linked));
    }
}

} // namespace

void Database::UpdateCombatPowerCoefficient(const Ptr<BootMasterDataSetModel>& dataSet) {
    if (dataSet) {
        m_CombatPowerCoefficient = dataSet->CombatPowerCoefficient;
    }
}

// Single values are overwritten, not merged as the records of a table are, so what the new data
// set holds takes the place of the old value even when it is empty.
void Database::UpdateUpgradeData(const Ptr<BootMasterDataSetModel>& dataSet) {
    if (!dataSet) {
        return;
    }
    m_WeaponUpgradeData = dataSet->WeaponUpgradeData;
    m_CharacterUpgradeData = dataSet->CharacterUpgradeData;
    m_OptionMonsterUpgradeData = dataSet->OptionMonsterUpgradeData;
    m_AccessoryUpgradeData = dataSet->AccessoryUpgradeData;
    m_PlayableCharacterData = dataSet->PlayableCharacterData;
    m_DescriptionDataSet = dataSet->DescriptionDataSet;
}

void Database::UpdateMountMonster(const Ptr<BootMasterDataSetModel>& dataSet) {
    if (dataSet) {
        m_MountMonsterData = dataSet->MountMonsterData;
    }
}

void Database::UpdateOtherData(const Ptr<BootMasterDataSetModel>& dataSet) {
    if (!dataSet) {
        return;
    }
    m_TosLink = dataSet->TosLink;
    m_DefaultTips = dataSet->DefaultTips;
    m_UnlimitedExpireAtThreshold = dataSet->UnlimitedExpireAtThreshold;
    m_FarmBreedingDataSet = dataSet->BreedingDataSet;
    m_FarmDataSet = dataSet->FarmDataSet;
    m_PassiveSkillTrainingDataSet = dataSet->PassiveSkillTrainingDataSet;
    m_LimitBreakMaterialTradeRates = dataSet->LimitBreakMaterialTradeRates;
    m_DiviravParentMountMonsterIds = dataSet->DiviravParentMountMonsterIds;
    // By way of a plain vector, so that an absent list becomes an empty one.
    m_RivadurParentMountMonsterIds = std::vector<int64_t>(dataSet->RivadurParentMountMonsterIds);
}

void Database::UpdateBillingData(const Ptr<BootMasterDataSetModel>& dataSet) {
    if (dataSet) {
        m_StoreData = dataSet->StoreData;
    }
}

// TryGetCapacity and MyUser::CheckItemCapacitiesOver both read this list, so limits change for
// both at once.
void Database::UpdateItemCapacities(const Ptr<BootMasterDataSetModel>& dataSet) {
    if (dataSet) {
        m_ItemCapacityModels = dataSet->ItemCapacities;
    }
}

// Without `link` the actions keep whatever effects they already carry. The multiplayer effects are
// a separate list and are not touched here.
void Database::UpdatePlayerActionDataSet(const WireArray<Ptr<AttackActionModel>>& actions,
                                         const WireArray<Ptr<AdditionalEffectModel>>& effects, bool link) {
    if (link) {
        LinkEffects(actions, effects);
    }
    // Both lists are replaced even when absent, so no action or effect of the previous party can
    // still be found in them.
    m_PlayerAttackActionModels = actions;
    m_PlayerAdditionalEffectModels = effects;
}

void Database::UpdatePlayerActionDataSet(const Ptr<CurrentPartyActionDataSetModel>& dataSet) {
    UpdatePlayerActionDataSet(dataSet->AttackActions, dataSet->AdditionalEffects, /*link*/ true);
}

// Null keeps the enemies and actions of the earlier data set. Otherwise all three lists change
// together, so that the links and the lookups by id refer to the same set.
void Database::UpdateEnemyActionDataSet(const Ptr<EnemyDataSetModel>& dataSet) {
    if (!dataSet) {
        return;
    }
    m_Enemies = dataSet->Enemies;
    m_EnemyAttackActionModels = dataSet->AttackActions;
    m_EnemyAdditionalEffectModels = dataSet->AdditionalEffects;
    // Linking after the assignment is enough, because the copied arrays share their records with
    // `dataSet`.
    LinkEffects(m_EnemyAttackActionModels, m_EnemyAdditionalEffectModels);
}

// Appends without looking for duplicates. As GetAdditionalEffectModel searches this list from its
// front, the effect that was added first wins for a repeated id.
void Database::AddMultiplayAdditionalEffectModel(const std::vector<Ptr<AdditionalEffectModel>>& effects) {
    std::ranges::copy(effects, std::back_inserter(m_MultiplayAdditionalEffectModelList));
}

void Database::RemoveAllMultiplayAdditionalEffectModels() {
    m_MultiplayAdditionalEffectModelList.clear();
}

Ptr<AttackActionModel> Database::GetAttackActionModel(int32_t attackActionId) const {
    constexpr auto id = &AttackActionModel::AttackActionId;
    // Searching from the end lets the later of two entries with the same id win. A match in the
    // party's list hides an enemy action with that id.
    const auto action = FindLastBy(m_PlayerAttackActionModels, id, attackActionId);
    return action ? action : FindLastBy(m_EnemyAttackActionModels, id, attackActionId);
}

Ptr<AdditionalEffectModel> Database::GetAdditionalEffectModel(int32_t additionalEffectId) const {
    constexpr auto id = &AdditionalEffectModel::AdditionalEffectId;
    // Pointers in the braces avoid copying the two arrays for each lookup.
    for (const auto* effects : {&m_PlayerAdditionalEffectModels, &m_EnemyAdditionalEffectModels}) {
        if (const auto effect = FindLastBy(*effects, id, additionalEffectId)) {
            return effect;
        }
    }
    // The multiplayer effects come last, so they answer only for ids that neither the party nor
    // the enemies have.
    return FindBy(m_MultiplayAdditionalEffectModelList, id, additionalEffectId);
}

Ptr<EnemyModel> Database::GetEnemyModel(int64_t enemyId) const {
    return FindLastBy(m_Enemies, &EnemyModel::EnemyId, enemyId);
}

// Reads the skill table by key, not the action data that the lookups above search.
Ptr<OptionMonsterSkillModel> Database::GetOptionMonsterSkills(int64_t skillId) const {
    return OptionMonsterSkills().FindByKey(skillId);
}

const std::vector<Ptr<MountMonsterModel>>& Database::DefaultMountMonsters() const {
    // Empty stands for not gathered yet. A read before the mount monsters have arrived therefore
    // does no harm, as the next one searches again. Once filled, the list no longer follows the
    // table, not even after Clear.
    if (m_DefaultMountMonsters.empty()) {
        m_DefaultMountMonsters = FindAllBy(MountMonsters(), &MountMonsterModel::IsDefault, true);
    }
    return m_DefaultMountMonsters;
}

Ptr<MountMonsterModel> Database::GetDefaultMountMonster(MountType type) const {
    return FindBy(DefaultMountMonsters(), &MountMonsterModel::MountType, type);
}

Ptr<WeaponModel> Database::GetDefaultWeapon(WeaponType type) const {
    // Gathered in the same way as the default mount monsters: repeated while nothing is found,
    // then kept.
    if (m_DefaultWeapons.empty()) {
        m_DefaultWeapons = FindAllBy(Weapons(), &WeaponModel::Use, WeaponUse::Default);
    }
    return FindBy(m_DefaultWeapons, &WeaponModel::WeaponType, type);
}

const std::vector<Ptr<PlayerTapSkillModel>>& Database::GetPlayerTapSkills(MountType type) const {
    // The entry is made before the search, so `isNew` is true once for each type, and an empty
    // result is kept as well. The skills must therefore be in their table before the first call
    // for a type. References to a chain stay valid when other types are added, because a map does
    // not move its entries.
    const auto [entry, isNew] = m_PlayerTapSkills.try_emplace(type);
    auto& chain = entry->second;
    // An undefined type gets an empty chain without a search.
    if (isNew && IsDefined(type)) {
        chain = FindAllBy(PlayerTapSkills(), &PlayerTapSkillModel::MountType, type);
        // Skills that the comparer ranks as equal keep the order in which the table gave them.
        std::ranges::stable_sort(chain, PlayerTapSkillModel::Comparer());
    }
    return chain;
}

// Callers should test the result and not `value`, since a limit of 0 is still a capacity and
// returns true.
bool Database::TryGetCapacity(GeneralItemType type, int32_t& value) const {
    const auto capacity = FindCapacity(m_ItemCapacityModels, type);
    value = capacity ? capacity->Max : -1;
    return capacity != nullptr;
}

std::vector<Ptr<PlayableCharacterModel>> Database::GetPreviewCharacters() const {
    std::vector<Ptr<PlayableCharacterModel>> characters;
    for (const int32_t id : PREVIEW_CHARACTER_IDS) {
        // Pushed even when null, so that a position belongs to its id: if only 43001 is missing,
        // the entry at index 1 is null and the others stay in place.
        characters.push_back(PlayableCharacters().FindByKey(id));
    }
    return characters;
}

Ptr<PlayableCharacterModel> Database::GetPlayableCharacter(MountType mountType) const {
    for (const auto& character : GetPreviewCharacters()) {
        // The null test is needed because GetPreviewCharacters leaves gaps. Characters outside the
        // preview ids are not considered, even if their mount type fits.
        if (character && character->MountType == mountType) {
            return character;
        }
    }
    return nullptr;
}

} // namespace Velk
