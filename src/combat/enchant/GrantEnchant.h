#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

class ISkillModel;
struct AdditionalEffectModel;
struct HitProcessInfo;
class AdditionalEffectParam;
class Character;

/// Grants the additional effects of a hit (abnormal meters, buffs and debuffs) to the character it hit.
class IGrantEnchant {
public:
    virtual ~IGrantEnchant() = default;
    virtual void Grant(const HitProcessInfo& hitProcessInfo) = 0;
};

/// The granting module every character has; a hit without additional effects grants nothing.
class GrantEnchant : public CharacterModule, public IGrantEnchant {
public:
    void Grant(const HitProcessInfo& /*hitProcessInfo*/) override { VELK_PENDING("GrantEnchant::Grant"); }

    /// Empties the list and fills it with the characters that the effect reaches from the character.
    static void EffectRangeTarget(const Character& /*character*/, const AdditionalEffectParam& /*effect*/,
                                  std::vector<Handle<Character>>& targets) {
        VELK_PENDING("GrantEnchant::EffectRangeTarget");
        targets.clear();
    }
    /// Applies an additional effect to the character, from a grantor and a skill that may be none.
    void Apply(const Ptr<AdditionalEffectModel>& /*param*/, const Ptr<ISkillModel>& /*skill*/,
               const Handle<Character>& /*grantor*/) {
        VELK_PENDING("GrantEnchant::Apply");
    }
};

} // namespace Velk
