#pragma once

#include "engine/core/Pending.h"
#include "engine/scene/Component.h"

namespace Velk {

class Character;
class PlayerUnit;
class PlayerUnitSet;

/// The full-screen flash with the character's cut-in picture and the EX skill's name, played as the current
/// player starts its extreme skill.
class UIExSkillCutIn : public Component {
public:
    /// Keeps only the cut-in pictures of the party's units.
    void OnChangePartyUnitSet(const Ptr<PlayerUnitSet>& /*party*/) {
        VELK_PENDING("UIExSkillCutIn::OnChangePartyUnitSet");
    }
    /// Readies the cut-in of the unit's character.
    void Setup(const Ptr<PlayerUnit>& /*unit*/) { VELK_PENDING("UIExSkillCutIn::Setup"); }
    void Show() { VELK_PENDING("UIExSkillCutIn::Show"); }

private:
    VELK_REFLECT(UIExSkillCutIn);
};

} // namespace Velk
