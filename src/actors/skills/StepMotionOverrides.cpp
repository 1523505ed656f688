/*
 * Puts a skill's four step motion names into the character's optional motion-key override module
 * and takes them out again. Set and Remove both read the strings at the time of the call, so the
 * names must not change in between, or the removal names entries other than those that were set.
 */
#include "actors/skills/StepMotionOverrides.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/OptionalModule.h"

namespace Velk {

void StepMotionOverrides::Set(Character& character, int priority) const {
    const Ptr<ForceChangeMotionKeyModule>& overrides = character.Optional().ForceChangeMotionKeyModule.Module();
    // A character without the override module is passed over silently, and Remove does the same.
    if (!overrides)
        return;
    overrides->SetForceChangeKeyName(MotionKey::StepForward, forward, priority);
    overrides->SetForceChangeKeyName(MotionKey::StepBack, back, priority);
    overrides->SetForceChangeKeyName(MotionKey::StepLeft, left, priority);
    overrides->SetForceChangeKeyName(MotionKey::StepRight, right, priority);
}

void StepMotionOverrides::Remove(Character& character) const {
    const Ptr<ForceChangeMotionKeyModule>& overrides = character.Optional().ForceChangeMotionKeyModule.Module();
    if (!overrides)
        return;
    overrides->RemoveForceChangeKeyName(MotionKey::StepForward, forward);
    overrides->RemoveForceChangeKeyName(MotionKey::StepBack, back);
    overrides->RemoveForceChangeKeyName(MotionKey::StepLeft, left);
    overrides->RemoveForceChangeKeyName(MotionKey::StepRight, right);
}

} // namespace Velk
