/*
 * Builds a unit's passive skills from its additional data and applies them to the player and both
 * companions. SetUnit must come first, since SetPassiveSkills needs the party record to find its
 * entry. After that, unit changes are passed on to the skills, and ticks from the in-game manager
 * run down the timed ones. The receiver flag mirrors the registration with that manager, so it is
 * added and removed once.
 */
#include "actors/party/PlayerUnitAbility.h"

#include "actors/character/CharacterManager.h"
#include "actors/control/ControlLinks.h"
#include "actors/party/PlayerUnitSet.h"
#include "combat/passive/PassiveSkill.h"
#include "data/party/UserPartyUnitModel.h"

namespace Velk {

void PlayerUnitAbility::SetUnit(const Ptr<UserPartyUnitModel>& unit, const Handle<Character>& player,
                                const Handle<Character>& left, const Handle<Character>& right) {
    m_UserPartyUnit = unit;
    m_Player = player;
    m_OptionMonsterLeft = left;
    m_OptionMonsterRight = right;
    m_UnitPassiveSkillList.reserve(SKILL_CAPACITY);
    if (player)
        LinkPassiveSkillModule(*player, Ptr<PlayerUnitAbility>(this));
    // The flag keeps a second SetUnit call from registering the same object twice.
    if (InGameManager::IsValid() && !m_IsTickReceiver) {
        InGameManager::I()->AddTickReceiver(*this);
        m_IsTickReceiver = true;
    }
}

PlayerUnitAbility::~PlayerUnitAbility() {
    // The in-game manager keeps its receivers by address.
    if (m_IsTickReceiver && InGameManager::IsValid())
        InGameManager::I()->RemoveTickReceiver(*this);
}

void PlayerUnitAbility::SetPassiveSkills(const std::vector<Ptr<UnitAdditionalDataModel>>& additionalData) {
    if (!m_UserPartyUnit)
        return;
    const auto entry = std::ranges::find_if(additionalData, [this](const Ptr<UnitAdditionalDataModel>& data) {
        return data && data->UserPartyUnitId == m_UserPartyUnit->UserPartyUnitId;
    });
    // The list is cleared only once an entry is found, so a call without one leaves the current
    // skills and subscription as they were.
    if (entry == additionalData.end())
        return;
    m_UnitPassiveSkillList.clear();
    CreatePassiveSkills(*m_UserPartyUnit, **entry, m_Player, Ptr<PlayerUnitAbility>(this), m_UnitPassiveSkillList);
    if (CharacterManager::IsValid())
        if (const Ptr<PlayerUnitSet> units = CharacterManager::I()->PlayerUnitSet())
            m_ChangeUnit = units->onChangeUnit.Subscribe(
                this, [this](const Ptr<PlayerUnit>& current, const Ptr<PlayerUnit>& previous) {
                    // The first placement of a unit is raised with no previous unit; only a real
                    // change from one unit to another reaches the skills.
                    if (previous)
                        NotifyUnitChange(m_UnitPassiveSkillList, current, previous);
                });
    UpdatePassiveSkillStatus();
}

void PlayerUnitAbility::UpdatePassiveSkillStatus() {
    for (const Handle<Character>& character : {m_Player, m_OptionMonsterLeft, m_OptionMonsterRight})
        if (character)
            RefreshPassiveSkills(*character, m_UnitPassiveSkillList);
}

void PlayerUnitAbility::TickGlobalTime(float deltaTime) {
    bool expired = false;
    // The loop doesn't stop at the first expiry, because each running skill must lose this tick's
    // time. If two of three skills run out in one tick, all three are ticked and the statuses are
    // refreshed once.
    for (const Ptr<Velk::PassiveSkill>& skill : m_UnitPassiveSkillList)
        if (skill && skill->IsEnable && skill->IsGlobalTime && !skill->TickDuration(deltaTime))
            expired = true;
    if (expired)
        UpdatePassiveSkillStatus();
}

void PlayerUnitAbility::OnDestroy() {
    for (const Ptr<Velk::PassiveSkill>& skill : m_UnitPassiveSkillList)
        if (skill)
            skill->OnDestroy();
    if (m_IsTickReceiver && InGameManager::IsValid())
        InGameManager::I()->RemoveTickReceiver(*this);
    // Cleared so that the destructor doesn't remove the receiver a second time.
    m_IsTickReceiver = false;
}

} // namespace Velk
