/*
 * Builds the parameter a player character is created from: for a party unit, for a rider on foot,
 * or for a mount on the farm or as a dummy. The party unit constructor derives mount type, attack
 * type, mount monster, name and skills, and the factories then add ids and flags or override what
 * was derived. The mount type steers the rest: attack type, range, fallback mount monster and step
 * skills all depend on it, so it has to be set before they are worked out.
 */
#include "actors/players/PlayerParameter.h"

#include "actors/control/ControlLinks.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"

namespace Velk {

PlayerParameter::PlayerParameter() {
    // The qualified name reaches the base class's field; inside this class the bare name means the
    // class itself. The other constructor delegates here, so link and group are set even for a
    // null party unit.
    CharacterParameter::PlayerParameter = this;
    GroupType = CharacterGroup::Player;
}

PlayerParameter::PlayerParameter(const Ptr<Velk::UserPartyUnitModel>& userPartyUnit) : PlayerParameter() {
    UserPartyUnitModel = userPartyUnit;
    // A null unit keeps the defaults: no mount, physical attack, empty name, no skills.
    // CollectSkills reads the unit without a test, so it must not be reached in that case.
    if (!userPartyUnit)
        return;
    UserCharacterModel = userPartyUnit->UserCharacter();
    const Ptr<PlayableCharacterModel> playable = UserCharacterModel ? UserCharacterModel->PlayableCharacter() : nullptr;
    // Comes from the playable character, not from the mount monster, and must precede the three
    // steps below that read it.
    MountType = playable ? playable->MountType : MountType::None;
    AttackType = MountTypeToAttackType(MountType);
    UserMountMonsterModel = userPartyUnit->UserMountMonster();
    MountMonsterModel = GetMountMonsterModel(UserMountMonsterModel, MountType);
    if (playable)
        if (const Ptr<CharacterModel> character = playable->Character())
            m_Name = character->Name;
    CollectSkills();
}

Ptr<MountMonsterModel> PlayerParameter::GetMountMonsterModel(const Ptr<Velk::UserMountMonsterModel>& userMountMonster,
                                                             Velk::MountType mountType) {
    if (userMountMonster)
        if (Ptr<Velk::MountMonsterModel> master = userMountMonster->MountMonster())
            return master;
    // Reached when there is no user mount or its master record is not found; the default then
    // depends on the mount type alone.
    return Database::I().GetDefaultMountMonster(mountType);
}

// Order matters: filled slots, extreme skill, step skills, then the gaps. With slot ids 11, 0, 12,
// 0, an extreme skill of 2 statuses and 3 matching step skills, the list holds 2 + 2 + 3 = 7
// entries and is resized to 9, the last two null. Readers must therefore expect null entries.
void PlayerParameter::CollectSkills() {
    Skills.clear();
    std::size_t empty = 0;
    for (const Ptr<PlayerSkillSlotModel>& slot : UserPartyUnitModel->PlayerSkillSlots) {
        if (slot && slot->SkillId > 0)
            Skills.push_back(slot);
        else
            ++empty;
    }
    const Ptr<PlayableCharacterModel> playable = UserCharacterModel ? UserCharacterModel->PlayableCharacter() : nullptr;
    // The same model is pushed once per status, so an extreme skill without statuses adds nothing.
    if (const Ptr<PlayerSkillModel> extreme = playable ? playable->ExtremeSkill() : nullptr)
        for (std::size_t i = 0; i < extreme->Statuses.size(); ++i)
            Skills.push_back(extreme);
    for (const Ptr<PlayerStepSkillModel> step : Database::I().PlayerStepSkills())
        if (step->MountType == MountType)
            Skills.push_back(step);
    Skills.resize(Skills.size() + empty);
}

Ptr<PlayerParameter> PlayerParameter::CreateFrom(const Ptr<Velk::UserPartyUnitModel>& userPartyUnit, int32_t uniqueId,
                                                 bool isRemote, Velk::UnitColorType unitColor) {
    const auto parameter = Make<Velk::PlayerParameter>(userPartyUnit);
    parameter->UniqueId = uniqueId;
    parameter->IsRemote = isRemote;
    parameter->UnitColorType = unitColor;
    return parameter;
}

Ptr<PlayerParameter> PlayerParameter::CreateForHuman(const Ptr<Velk::UserPartyUnitModel>& userPartyUnit,
                                                     int32_t uniqueId) {
    const auto parameter = CreateFrom(userPartyUnit, uniqueId, false);
    // These overrides follow construction, so the name and the skills collected there stay as the
    // party unit gave them.
    parameter->UserMountMonsterModel = nullptr;
    parameter->MountMonsterModel = nullptr;
    parameter->MountType = MountType::None;
    parameter->AttackType = AttackType::PhysicalAttack;
    return parameter;
}

Ptr<PlayerParameter> PlayerParameter::CreateFarmPlayerParameter(const Ptr<Velk::UserMountMonsterModel>& monster) {
    const auto parameter = Make<Velk::PlayerParameter>();
    parameter->UserMountMonsterModel = monster;
    const Ptr<Velk::MountMonsterModel> master = monster ? monster->MountMonster() : nullptr;
    parameter->MountType = master ? master->MountType : MountType::None;
    // Looks the master up again, because a monster without one still gets the default of its mount
    // type, here None.
    parameter->MountMonsterModel = GetMountMonsterModel(monster, parameter->MountType);
    parameter->AttackType = MountTypeToAttackType(parameter->MountType);
    parameter->m_Name = monster ? std::string(monster->Name) : std::string();
    parameter->UniqueId = FARM_UNIQUE_ID;
    parameter->IsFarm = true;
    return parameter;
}

Ptr<PlayerParameter> PlayerParameter::CreateDummyPlayerParameter(const Ptr<Velk::MountMonsterModel>& mountMonster) {
    const auto parameter = Make<Velk::PlayerParameter>();
    parameter->MountMonsterModel = mountMonster;
    // Unlike the farm variant, a null monster gets no default from the database: the model stays
    // null and the type is None.
    parameter->MountType = mountMonster ? mountMonster->MountType : MountType::None;
    parameter->AttackType = MountTypeToAttackType(parameter->MountType);
    parameter->m_Name = mountMonster ? std::string(mountMonster->Name) : std::string();
    parameter->UniqueId = FARM_UNIQUE_ID;
    parameter->IsFarm = true;
    return parameter;
}

// Types other than the two magic ones, None included, count as physical.
AttackType PlayerParameter::MountTypeToAttackType(Velk::MountType mountType) {
    return mountType == MountType::HeavyMagic || mountType == MountType::RapidMagic ? AttackType::MagicalAttack
                                                                                    : AttackType::PhysicalAttack;
}

// Worked out from the current MountType on each call, so a rider on foot, whose type is None, has
// short range.
PlayerParameter::RangeType PlayerParameter::Range() const {
    return MountType == MountType::HeavyMagic || MountType == MountType::RapidMagic ? RangeType::Long
                                                                                    : RangeType::Short;
}

MonsterCategory PlayerParameter::Category() const {
    const Ptr<MonsterModel> monster = MountMonsterModel ? MountMonsterModel->Monster() : nullptr;
    // Without a mount monster or its monster record the value-initialised category is returned, so
    // callers get no separate sign of absence.
    return monster ? monster->Category : MonsterCategory{};
}

Ptr<CharacterStatus> PlayerParameter::CreateStatus(Character& character) {
    return CharacterStatusOfPartyUnit(UserPartyUnitModel, character);
}

} // namespace Velk
