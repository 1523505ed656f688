#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Velk {

class UICharacterListItem;
class UIMountMonsterListItem;
class UIOptionMonsterListItem;
class UIPager;
class UIPartyCombatPower;
class UIToggleObject;
class UserPartyUnitInfoSet;
struct UserPartyModel;

/// One unit of a compact party: its character with its level, its mount monster (the default one of the character's
/// mount type when it rides none), its two option monsters, each on a toggle that is off where the place is empty,
/// and the unit's combat power.
class UISimplePartyUnitDetail final : public Component {
public:
    void Setup(const UserPartyUnitInfoSet& unit);
    /// Colours the unit's combat power against the recommended one and shows it.
    void UpdatePartyCombatStatus(const UserPartyUnitInfoSet& unit, int32_t recommendedCombatPower);

private:
    VELK_REFLECT(UISimplePartyUnitDetail);

    Handle<UIToggleObject> m_CharacterToggle;
    Handle<UICharacterListItem> m_CharacterItem;
    Handle<UIToggleObject> m_MountMonsterToggle;
    Handle<UIMountMonsterListItem> m_MountMonsterItem;
    Handle<UIToggleObject> m_LeftOptionMonsterToggle;
    Handle<UIOptionMonsterListItem> m_LeftOptionMonsterItem;
    Handle<UIToggleObject> m_RightOptionMonsterToggle;
    Handle<UIOptionMonsterListItem> m_RightOptionMonsterItem;
    Handle<UIPartyCombatPower> m_PartyCombatPower;
};

/// A party shown compactly: its name, the sum of its units' battle powers, its three units and its page among the
/// parties.
class UISimplePartyDetail final : public Component {
public:
    /// Each unit goes to the detail of its number; a number outside 1 to 3 goes to the second.
    void Setup(const UserPartyModel& selectedParty, const std::vector<Ptr<UserPartyUnitInfoSet>>& selectedPartyUnits);
    /// None for a number outside 1 to 3.
    Handle<UISimplePartyUnitDetail> GetPartyUnitDetail(int32_t unitNo) const;
    /// Each unit that holds a character compares its combat power with the recommended one.
    void UpdatePartyCombatStatus(const std::vector<Ptr<UserPartyUnitInfoSet>>& selectedPartyUnits,
                                 int32_t recommendedCombatPower);

private:
    VELK_REFLECT(UISimplePartyDetail);

    /// The detail that shows a unit of that number.
    Handle<UISimplePartyUnitDetail> DetailOf(int32_t unitNo) const;

    Handle<Text> m_PartyNameText;
    Handle<Text> m_PartyBattlePowerText;
    Handle<UISimplePartyUnitDetail> m_PartyUnit1;
    Handle<UISimplePartyUnitDetail> m_PartyUnit2;
    Handle<UISimplePartyUnitDetail> m_PartyUnit3;
    Handle<UIPager> m_Pager;
};

} // namespace Velk
