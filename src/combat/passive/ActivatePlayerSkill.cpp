/*
 * Keeps one skill module of the owning character switched on while an enchant effect lasts.
 * OnInitialize takes the module's number from the effect parameter, holds the module in
 * m_TargetModule and activates it; OnDeinitialize deactivates that held module without a second
 * lookup.
 */
#include "combat/passive/ActivatePlayerSkill.h"

#include "actors/character/Character.h"
#include "actors/skills/HeavyMagicMultiLockMissile.h"
#include "actors/skills/HyperModeExSkillModule.h"
#include "actors/skills/PowerSkillModules.h"
#include "actors/skills/StrikeSkillModules.h"
#include "actors/skills/WideSkillModules.h"

namespace Velk {

// A new case also needs the range check in OnInitialize widened, or its number is not looked up
// there.
Ptr<CharacterModule> ActivatePlayerSkill::FindModule(const Character& character, int32_t value) {
    switch (value) {
    case 1:
        return character.GetModule<HeavyMagicMultiLockMissileLongTapSkillModule>();
    case 2:
        return character.GetModule<PowerGuardLongTapSkillModule>();
    case 3:
        return character.GetModule<StrikeSpeedRushLongTapSkillModule>();
    case 4:
        return character.GetModule<HyperModeExSkillModule>();
    case 5:
        return character.GetModule<WideHitBoostLongTapSkillModule>();
    case 6:
        return character.GetModule<PowerCounterLongTapSkillModule>();
    default:
        return nullptr;
    }
}

void ActivatePlayerSkill::OnInitialize() {
    const Handle<Character> owner = Owner();
    if (!owner) {
        End();
        return;
    }
    // Without a parameter the value is 0, which is outside 1 to 6, so no lookup takes place.
    const int32_t value = Param ? Param->OtherValue1 : 0;
    // A value that names no module keeps whatever was held.
    if (value >= 1 && value <= 6)
        m_TargetModule = FindModule(*owner, value);
    if (m_TargetModule)
        m_TargetModule->SetActive(true);
    else
        End();
}

void ActivatePlayerSkill::OnDeinitialize() {
    if (m_TargetModule)
        m_TargetModule->SetActive(false);
    else
        End();
}

} // namespace Velk
