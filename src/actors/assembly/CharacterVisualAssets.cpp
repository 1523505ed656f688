/*
 * Collects the decorations that a character's skills need and holds them for the character's
 * lifetime. Execute asks the subclass for a builder, passes it to the visual asset director and
 * keeps the holders that the load yields, now or after a wait; Dispose gives them back. The
 * builders walk the enemy, party unit or companion monster data and pass effect, attack action and
 * bullet ids to the loading methods of their base class. Missing data along the way is skipped, so
 * it reduces what is loaded and does not stop the assembly.
 */
#include "actors/assembly/CharacterVisualAssets.h"

#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/skills/OptionMonsterSkillRecords.h"

#include "assets/resources/ResourceManager.h"
#include "assets/visual/VisualAssetDirector.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"

namespace Velk {

// Not a coroutine itself: it returns an empty routine when there is nothing to wait for, and the
// AwaitLoad coroutine only when the load is still running. Each path ends with m_Completed set,
// which is what the assembly polls through Completed().
Routine CharacterVisualAsset::Execute() {
    const Ptr<VisualAssetBuilder> builder = CreateVisualAssetBuilder();
    // Without a builder, resource manager or director nothing can be loaded, yet the asset still
    // completes, with no holders.
    if (!builder || !ResourceManager::IsValid() || !ResourceManager::I()->VisualDirector()) {
        m_Completed = true;
        return {};
    }
    Ptr<IFuture<Holders>> loading = ResourceManager::I()->VisualDirector()->Load(builder);
    // A character without decorations holds none, and one whose decorations are at hand completes here: neither
    // leaves a routine to run.
    if (!loading) {
        m_Completed = true;
        return {};
    }
    if (!loading->Completed())
        return AwaitLoad(std::move(loading));
    Take(*loading);
    return {};
}

// The future is taken by value so that the coroutine frame owns it across the suspension.
Routine CharacterVisualAsset::AwaitLoad(Ptr<IFuture<Holders>> loading) {
    co_await loading;
    Take(*loading);
}

// A failed load leaves the holders empty but completes all the same. The flag is set last, so the
// holders are in place once completion is reported.
void CharacterVisualAsset::Take(const IFuture<Holders>& loading) {
    if (loading.Succeeded())
        m_Holders = loading.GetValue();
    m_Completed = true;
}

void CharacterVisualAsset::Dispose() {
    // Clearing the list at the end makes a second call return here, so no holder is released
    // twice.
    if (m_Holders.empty() || !ResourceManager::IsValid())
        return;
    for (const Ptr<VisualAssetHolder>& holder : m_Holders)
        holder->Release();
    // This comes after the holders' own releases, since the director can let go only of what is no
    // longer held.
    if (const Ptr<VisualAssetDirector>& director = ResourceManager::I()->VisualDirector())
        director->Release();
    m_Holders.clear();
}

// A missing unit or enemy yields no ids; a null action is skipped and the rest are still read.
void EnemyVisualAssetBuilder::LoadVisualAsset() {
    const Ptr<EnemyModel> enemy = m_EnemyUnit ? m_EnemyUnit->Enemy() : nullptr;
    if (!enemy)
        return;
    LoadAdditionalEffectVisualAsset(enemy->BreakAdditionalEffectIds);
    for (const Ptr<EnemyActionModel>& action : enemy->EnemyActions) {
        if (!action)
            continue;
        LoadAdditionalEffectVisualAsset(action->AdditionalEffectIds);
        LoadAttackActionVisualAsset(action->AttackActionIds);
        LoadBulletVisualAsset(action->BulletIds);
    }
}

namespace {

/// The index of the value that names a poisoning, burning or freezing attack's decoration.
constexpr std::size_t ATTACK_DECORATION_VALUE = 2;

bool IsDecoratedAttack(PassiveSkillType type) {
    return type == PassiveSkillType::PoisonAttack || type == PassiveSkillType::IncinerationAttack ||
           type == PassiveSkillType::FreezeAttack;
}

} // namespace

// The character's master data is the gate: without it, not even the weapon, accessory or mount
// monster decorations are collected.
void PlayerVisualAssetBuilder::LoadVisualAsset() {
    const Ptr<UserCharacterModel> character = m_UserPartyUnit ? m_UserPartyUnit->UserCharacter() : nullptr;
    const Ptr<PlayableCharacterModel> playable = character ? character->PlayableCharacter() : nullptr;
    if (!playable)
        return;
    if (const Ptr<PlayerSkillModel> extreme = playable->ExtremeSkill())
        LoadPlayerSkillVisualAsset(extreme);
    // A slot whose skill id is zero or negative counts as empty, and its status is not looked up.
    for (const Ptr<PlayerSkillSlotModel>& slot : m_UserPartyUnit->PlayerSkillSlots)
        if (slot && slot->SkillId > 0)
            LoadPlayerSkillVisualAsset(slot->PlayerSkillStatus());
    // The id is tested before the lookup, here and for the weapon; the accessories below rely on
    // the null check alone.
    if (!m_UserPartyUnit->UserMountMonsterId.empty())
        if (const Ptr<UserMountMonsterModel> monster = m_UserPartyUnit->UserMountMonster())
            LoadPassiveSkillVisualAsset(monster->PassiveSkillModels());
    if (!m_UserPartyUnit->UserWeaponId.empty())
        if (const Ptr<UserWeaponModel> weapon = m_UserPartyUnit->UserWeapon())
            LoadPassiveSkillVisualAsset(weapon->PassiveSkills());
    for (const Ptr<UserAccessoryModel>& accessory :
         {m_UserPartyUnit->UserAccessory1(), m_UserPartyUnit->UserAccessory2()})
        if (accessory)
            LoadPassiveSkillVisualAsset(accessory->PassiveSkills());
}

void PlayerVisualAssetBuilder::LoadPlayerSkillVisualAsset(const Ptr<PlayerSkillModel>& skill) {
    if (skill)
        LoadPlayerSkillVisualAsset(skill->PlayerSkillStatus());
}

// Both kinds of active skill end here: the extreme skill through the overload above, slot skills
// directly with their status.
void PlayerVisualAssetBuilder::LoadPlayerSkillVisualAsset(const Ptr<PlayerSkillStatusModel>& status) {
    if (!status)
        return;
    LoadAdditionalEffectVisualAsset(status->AdditionalEffectIds);
    LoadAttackActionVisualAsset(status->AttackActionIds);
    LoadBulletVisualAsset(status->BulletIds);
}

void PlayerVisualAssetBuilder::LoadPassiveSkillVisualAsset(const std::vector<Ptr<PassiveSkillModel>>& skills) {
    for (const Ptr<PassiveSkillModel>& skill : skills)
        LoadPassiveSkillVisualAsset(skill);
}

void PlayerVisualAssetBuilder::LoadPassiveSkillVisualAsset(const Ptr<PassiveSkillModel>& skill) {
    if (!skill)
        return;
    // The size check guards the index: a detail with two values is skipped, while one with three
    // has its last value, at index 2, loaded as the decoration.
    for (const Ptr<PassiveSkillDetailModel>& detail : skill->Details)
        if (detail && IsDecoratedAttack(detail->Type) && detail->Values.size() > ATTACK_DECORATION_VALUE)
            LoadVisualAsset(detail->Values[ATTACK_DECORATION_VALUE]);
}

Ptr<VisualAssetBuilder> PlayerVisualAsset::CreateVisualAssetBuilder() const {
    return Make<PlayerVisualAssetBuilder>(m_UserPartyUnit);
}

Ptr<VisualAssetBuilder> EnemyVisualAsset::CreateVisualAssetBuilder() const {
    return Make<EnemyVisualAssetBuilder>(m_EnemyUnit);
}

void OptionMonsterVisualAssetBuilder::LoadVisualAsset() {
    const Ptr<OptionMonsterModel> master =
        m_UserOptionMonsterModel ? m_UserOptionMonsterModel->OptionMonster() : nullptr;
    // The master record must name a skill before the user's skill status is asked for, and that
    // status must in turn resolve to a skill.
    if (!master || !master->OptionMonsterSkill())
        return;
    const Ptr<OptionMonsterSkillStatusModel> status = m_UserOptionMonsterModel->SkillStatus();
    if (!status || !status->Skill())
        return;
    LoadAdditionalEffectVisualAsset(status->GetAdditionalEffectIds());
    LoadAttackActionVisualAsset(status->GetAttackActionIds());
    LoadBulletVisualAsset(status->GetBulletIds());
}

Ptr<VisualAssetBuilder> OptionMonsterVisualAsset::CreateVisualAssetBuilder() const {
    return Make<OptionMonsterVisualAssetBuilder>(m_UserOptionMonsterModel);
}

} // namespace Velk
