/*
 * Checks at execution time, not when the command is made, whether the skill may play. A null
 * skillSlot counts as a tap, so the chain flags cannot admit it.
 */
#include "actors/control/PlayerActionCommand.h"

#include "actors/character/Character.h"
#include "actors/control/ControlLinks.h"

namespace Velk {

void PlayerActionCommand::Execute(Character& character) {
    const bool notTap = skillSlot && skillSlot->GetCommandType() != ComboCommandType::Tap;
    const bool chains = notTap && (character.canTransitionToNextSkillAttack ||
                                   character.canTransitionToNextSameDirectionFlickSkillAttack);
    if (character.CanAttack() || chains || forcePlay)
        PlaySkill(character, skillSlot, isLookToTarget, isImmediate, index, startTime, onComplete);
}

} // namespace Velk
