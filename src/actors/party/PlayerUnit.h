#pragma once

#include "data/party/PartyEnums.h"

namespace Velk {

class Character;
class PlayerUnitAbility;
struct UnitAdditionalDataModel;
struct UserCharacterModel;
struct UserPartyUnitModel;

/// One unit of the party in the field: a party slot record, its player character and up to two companion monsters.
class PlayerUnit : public Object {
public:
    static constexpr std::string_view REVIVE_EFFECT = "efs_status_heal_02";
    static constexpr int32_t REVIVE_SOUND = 3020024;

    PlayerUnit(int32_t partyUnitNo, Ptr<UserPartyUnitModel> userPartyUnit, Handle<Character> player,
               Handle<Character> leftOptionMonster, Handle<Character> rightOptionMonster);

    bool HasOptionMonsterLeft() const { return static_cast<bool>(OptionMonsterLeft); }
    bool HasOptionMonsterRight() const { return static_cast<bool>(OptionMonsterRight); }
    const Ptr<PlayerUnitAbility>& PassiveSkill() const { return m_Ability; }

    /// Only `Left` and `Right` store; the companion now in that stand is then hidden until summoned.
    void SetOptionMonster(const Handle<Character>& monster, OptionMonsterStandType stand, bool warpToPlayer);
    /// The companion of `Left` or `Right`; none otherwise.
    Handle<Character> GetOptionMonster(OptionMonsterStandType stand) const;
    void HideOptionMonster(OptionMonsterStandType stand);
    /// Makes each companion vanish through its controller.
    void HideOptionMonster();
    void ShowOptionMonster();
    void ReturnWarpOpmonToPlayer();
    void ForceRecoverOptionMonsters();
    /// The player's death ends, its HP and SP are restored and its cool time cleared; while it is active it also
    /// rises with the heal effect and sound.
    void Revive();
    void SetActive(bool active);
    /// What a map leaves on the unit: the player's targeting and lock-on are reset.
    void ResetForMapChange();
    void SetPassiveSkills(const std::vector<Ptr<UnitAdditionalDataModel>>& additionalData);

    int32_t PartyUnitNo;
    Ptr<UserPartyUnitModel> UserPartyUnit;
    Ptr<Velk::UserCharacterModel> UserCharacter;
    Handle<Character> Player;
    Handle<Character> OptionMonsterLeft;
    Handle<Character> OptionMonsterRight;
    Action<Ptr<PlayerUnit>, OptionMonsterStandType> onChangeOptionMonster;

private:
    Ptr<PlayerUnitAbility> m_Ability;
};

} // namespace Velk
