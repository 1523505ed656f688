#pragma once

#include "data/party/PartyEnums.h"

namespace Velk {

class Character;
struct UserPartyUnitModel;

/// One unit of the party: its player character and up to two companion monsters.
class PlayerUnit : public Object {
public:
    PlayerUnit(int32_t partyUnitNo, Ptr<UserPartyUnitModel> userPartyUnit, Handle<Character> player,
               Handle<Character> leftOptionMonster, Handle<Character> rightOptionMonster)
        : PartyUnitNo(partyUnitNo), UserPartyUnit(std::move(userPartyUnit)), Player(std::move(player)),
          m_Left(std::move(leftOptionMonster)), m_Right(std::move(rightOptionMonster)) {}

    /// The companion of `Left` or `Right`; none otherwise.
    Handle<Character> GetOptionMonster(OptionMonsterStandType stand) const {
        return stand == OptionMonsterStandType::Left    ? m_Left
               : stand == OptionMonsterStandType::Right ? m_Right
                                                        : nullptr;
    }
    /// Switches the player's death module off and restores its hit points and SP.
    void Revive() { VELK_PENDING("PlayerUnit::Revive"); }
    /// Sets the player character's scene object active or inactive.
    void SetActive(bool /*active*/) { VELK_PENDING("PlayerUnit::SetActive"); }

    int32_t PartyUnitNo;
    Ptr<UserPartyUnitModel> UserPartyUnit;
    Handle<Character> Player;

private:
    Handle<Character> m_Left;
    Handle<Character> m_Right;
};

} // namespace Velk
