#pragma once

#include "actors/character/CharacterModule.h"
#include "data/party/PartyEnums.h"

namespace Velk {

class OptionMonsterController;

/// A unit's hold on its two companion monsters: whether the skill of either side may be used now, and its use.
class UnitOptionMonsterModule : public CharacterModule {
public:
    void Initialize(const Handle<Character>& left, const Handle<Character>& right);
    bool CanUseLeftOpmonSkill() const { return CanUseSkill(OptionMonsterStandType::Left); }
    bool CanUseRightOpmonSkill() const { return CanUseSkill(OptionMonsterStandType::Right); }
    void UseLeftOpmonSkill() { UseSkill(OptionMonsterStandType::Left); }
    void UseRightOpmonSkill() { UseSkill(OptionMonsterStandType::Right); }
    /// The side's controller exists, the player lives, its main skill is not locked, and neither the companion's nor
    /// the player's status effects forbid it.
    bool CanUseSkill(OptionMonsterStandType stand) const;
    /// Reserves the side's main skill without callbacks.
    void UseSkill(OptionMonsterStandType stand);

protected:
    void OnAttach(Character& character) override;

private:
    const Handle<OptionMonsterController>& ControllerOf(OptionMonsterStandType stand) const;

    Handle<Character> m_Character;
    Handle<Character> m_LeftOptionMonster;
    Handle<Character> m_RightOptionMonster;
    Handle<OptionMonsterController> m_LeftController;
    Handle<OptionMonsterController> m_RightController;
};

} // namespace Velk
