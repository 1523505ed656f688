#include "combat/passive/PassiveSkillModule.h"

#include "actors/character/Character.h"
#include "combat/status/CharacterStatus.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"

namespace Velk {

namespace {

bool HasPassiveSkills(const UserPartyUnitModel& unit) {
    if (const auto userWeapon = unit.UserWeapon())
        if (const auto weapon = userWeapon->Weapon(); weapon && !weapon->PassiveSkills().empty())
            return true;
    const auto mountMonster = unit.UserMountMonster();
    return mountMonster && !mountMonster->PassiveSkillModels().empty();
}

} // namespace

PassiveSkillStatus::PassiveSkillStatus(Ptr<UserPartyUnitModel> userPartyUnit)
    : m_UserPartyUnit(std::move(userPartyUnit)), m_Set(DummyPassiveSkillStatus::Instance()) {
    if (m_UserPartyUnit && HasPassiveSkills(*m_UserPartyUnit))
        VELK_PENDING("PassiveSkillStatus: the sums of a unit's passive skills");
}

PassiveSkillModule::PassiveSkillModule(Ptr<UserPartyUnitModel> userPartyUnit)
    : m_UserPartyUnit(std::move(userPartyUnit)), m_Status(Make<PassiveSkillStatus>(m_UserPartyUnit)) {}

const std::vector<Ptr<PassiveSkill>>& PassiveSkillModule::PassiveSkills() const {
    if (m_PlayerUnitAbility)
        VELK_PENDING("PassiveSkillModule::PassiveSkills of a unit ability");
    return m_NoSkills;
}

void PassiveSkillModule::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    if (const Ptr<CharacterStatus> status = character.Status())
        status->SetPassiveSkillStatus(m_Status);
}

void PassiveSkillModule::Update() {
    if (m_Status->TickPassiveSkillDuration() && m_PlayerUnitAbility)
        VELK_PENDING("PassiveSkillModule::Update: the unit ability's refresh");
}

} // namespace Velk
