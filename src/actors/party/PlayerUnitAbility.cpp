#include "actors/party/PlayerUnitAbility.h"

#include "actors/character/CharacterManager.h"
#include "actors/control/ControlLinks.h"
#include "actors/party/PlayerUnitSet.h"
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
}

void PlayerUnitAbility::SetPassiveSkills(const std::vector<Ptr<UnitAdditionalDataModel>>& additionalData) {
    if (!m_UserPartyUnit)
        return;
    const auto entry = std::ranges::find_if(additionalData, [this](const Ptr<UnitAdditionalDataModel>& data) {
        return data && data->UserPartyUnitId == m_UserPartyUnit->UserPartyUnitId;
    });
    if (entry == additionalData.end())
        return;
    m_UnitPassiveSkillList.clear();
    CreatePassiveSkills(*m_UserPartyUnit, **entry, m_Player, Ptr<PlayerUnitAbility>(this), m_UnitPassiveSkillList);
    if (CharacterManager::IsValid())
        if (const Ptr<PlayerUnitSet> units = CharacterManager::I()->PlayerUnitSet())
            m_ChangeUnit = units->onChangeUnit.Subscribe(
                this, [this](const Ptr<PlayerUnit>& current, const Ptr<PlayerUnit>& previous) {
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

} // namespace Velk
