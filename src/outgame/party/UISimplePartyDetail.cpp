/*
 * Fills a compact, read-only view of a party: its name, its total battle power, its page and one
 * panel per unit. The party's Setup picks a panel by each unit's number, lets that panel fill
 * itself from the info set and adds up the power on the way. UpdatePartyCombatStatus goes through
 * the same units a second time to set their power against a recommended value, which Setup leaves
 * out. Widgets that are not assigned are skipped.
 */
#include "outgame/party/UISimplePartyDetail.h"

#include "app/widgets/paging/Pagers.h"
#include "app/widgets/toggles/UIToggles.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/lists/cells/UnitListItems.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/party/UserPartyUnitInfoSet.h"
#include "outgame/party/edit/UIPartyUnitGauges.h"
#include "outgame/units/status/UIGenericStatus.h"

namespace Velk {
namespace {

// Given to the power gauge by Setup, which has no recommended power to compare with;
// UpdatePartyCombatStatus passes a real one.
constexpr int32_t NO_RECOMMENDATION = -1;

void SetToggle(const Handle<UIToggleObject>& toggle, bool isOn) {
    if (toggle)
        toggle->Set(isOn);
}

/// The unit's mount monster, or the default one of its character's mount type.
Ptr<MountMonsterModel> MountMonsterShown(const UserPartyUnitInfoSet& unit, const UserCharacterModel& character) {
    // Falls through to the default both when the unit has no mount monster and when its master
    // record is not found. The result is null if the character has no playable record either.
    if (const Ptr<UserMountMonsterModel> mountMonster = unit.UserMountMonster())
        if (const Ptr<MountMonsterModel> master = mountMonster->MountMonster())
            return master;
    const Ptr<PlayableCharacterModel> playable = character.PlayableCharacter();
    return playable ? Database::I().GetDefaultMountMonster(playable->MountType) : nullptr;
}

void ShowOptionMonster(const Ptr<OptionMonsterInfo>& info, const Handle<UIToggleObject>& toggle,
                       const Handle<UIOptionMonsterListItem>& item) {
    // Without info only the toggle changes; the item keeps its former content behind it.
    SetToggle(toggle, static_cast<bool>(info));
    if (info && item)
        item->Setup(info, 0, {}, {}, true);
}

} // namespace

VELK_REGISTER(UISimplePartyUnitDetail) {
    VELK_FIELDS(m_CharacterToggle, m_CharacterItem, m_MountMonsterToggle, m_MountMonsterItem, m_LeftOptionMonsterToggle,
                m_LeftOptionMonsterItem, m_RightOptionMonsterToggle, m_RightOptionMonsterItem, m_PartyCombatPower);
}

VELK_REGISTER(UISimplePartyDetail) {
    VELK_FIELDS(m_PartyNameText, m_PartyBattlePowerText, m_PartyUnit1, m_PartyUnit2, m_PartyUnit3, m_Pager);
}

void UISimplePartyUnitDetail::Setup(const UserPartyUnitInfoSet& unit) {
    const Ptr<UserCharacterModel> character = unit.UserCharacter();
    SetToggle(m_CharacterToggle, static_cast<bool>(character));
    if (character) {
        if (m_CharacterItem && unit.UserCharacterInfo) {
            m_CharacterItem->Setup(unit.UserCharacterInfo, 0, {}, {}, true);
            m_CharacterItem->SetTextInfo(unit.UserCharacterInfo, GenericSortType::Level);
        }
        // The mount monster's toggle follows the character, not the mount monster: a character
        // without one still shows its type's default, and a slot without a character shows none.
        SetToggle(m_MountMonsterToggle, true);
        if (m_MountMonsterItem)
            m_MountMonsterItem->Setup(MountMonsterShown(unit, *character), 0, {}, {}, true);
    } else {
        SetToggle(m_MountMonsterToggle, false);
    }
    // The companions do not depend on the character, so they appear even in a slot that has none.
    ShowOptionMonster(unit.LeftOptionMonsterInfo, m_LeftOptionMonsterToggle, m_LeftOptionMonsterItem);
    ShowOptionMonster(unit.RightOptionMonsterInfo, m_RightOptionMonsterToggle, m_RightOptionMonsterItem);
    if (!m_PartyCombatPower)
        return;
    // Hidden first, so that a panel reused for an empty slot, or for a unit without a status, does
    // not keep showing the previous unit's power.
    m_PartyCombatPower->Hide();
    if (character && unit.Status()) {
        m_PartyCombatPower->Setup(unit.Status()->BattlePower(), NO_RECOMMENDATION);
        m_PartyCombatPower->Show();
    }
}

void UISimplePartyUnitDetail::UpdatePartyCombatStatus(const UserPartyUnitInfoSet& unit,
                                                      int32_t recommendedCombatPower) {
    if (!m_PartyCombatPower || !unit.UserPartyUnit)
        return;
    // The power is worked out anew from the unit record here, while Setup reads it from the info
    // set's status.
    m_PartyCombatPower->UpdateCombatStatus(UIGenericStatus(*unit.UserPartyUnit).BattlePower(), recommendedCombatPower);
    m_PartyCombatPower->Show();
}

Handle<UISimplePartyUnitDetail> UISimplePartyDetail::GetPartyUnitDetail(int32_t unitNo) const {
    switch (unitNo) {
    case 1:
        return m_PartyUnit1;
    case 2:
        return m_PartyUnit2;
    case 3:
        return m_PartyUnit3;
    // A number outside 1 to 3 gives null here, so the caller has to check the result.
    default:
        return nullptr;
    }
}

// Unlike GetPartyUnitDetail this has no null case for unknown numbers: 1 and 3 pick their own
// panels and any other number gets the second.
Handle<UISimplePartyUnitDetail> UISimplePartyDetail::DetailOf(int32_t unitNo) const {
    return unitNo == 1 ? m_PartyUnit1 : unitNo == 3 ? m_PartyUnit3 : m_PartyUnit2;
}

void UISimplePartyDetail::Setup(const UserPartyModel& selectedParty,
                                const std::vector<Ptr<UserPartyUnitInfoSet>>& selectedPartyUnits) {
    if (m_PartyNameText)
        m_PartyNameText->SetText(selectedParty.Name);
    int64_t battlePower = 0;
    // Only panels whose number occurs in the list are touched, so a slot that became empty needs
    // an info set with a unit record to be cleared.
    for (const Ptr<UserPartyUnitInfoSet>& unit : selectedPartyUnits) {
        if (!unit || !unit->UserPartyUnit)
            continue;
        if (const Handle<UISimplePartyUnitDetail> detail = DetailOf(unit->UserPartyUnit->No))
            detail->Setup(*unit);
        // Units without a status add nothing: powers of 1200 and 900 beside such a unit give 2100.
        // A unit counts even when its panel is not assigned.
        if (unit->Status())
            battlePower += unit->Status()->BattlePower();
    }
    if (m_PartyBattlePowerText)
        m_PartyBattlePowerText->SetText(std::to_string(battlePower));
    // The pager counts from 0 and parties from 1, so party 1 selects page 0.
    if (m_Pager)
        m_Pager->Set(selectedParty.No - 1);
}

void UISimplePartyDetail::UpdatePartyCombatStatus(const std::vector<Ptr<UserPartyUnitInfoSet>>& selectedPartyUnits,
                                                  int32_t recommendedCombatPower) {
    // Units without a status are passed over, which leaves their gauge hidden as Setup left it.
    for (const Ptr<UserPartyUnitInfoSet>& unit : selectedPartyUnits)
        if (unit && unit->UserPartyUnit && unit->Status())
            if (const Handle<UISimplePartyUnitDetail> detail = DetailOf(unit->UserPartyUnit->No))
                detail->UpdatePartyCombatStatus(*unit, recommendedCombatPower);
}

} // namespace Velk
