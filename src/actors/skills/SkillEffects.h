#pragma once

#include "presentation/effects/EffectHandler.h"

namespace Velk {

class Character;

/// The effects that skills play on their characters. An effect that is not loaded plays nothing and logs nothing:
/// skills that a map did not preload go on without their looks.
namespace SkillEffects {

/// A child of the character's transform at the local position, run forward by `simulateTime` seconds.
EffectLease PlayOnCharacter(const Handle<Character>& character, int hash, const Vector3& localPosition,
                            float simulateTime = 0);
/// Placed in the world.
EffectLease PlayAt(int hash, const Vector3& position, const Quaternion& rotation = {});
/// Stops and gives back the effect, and empties the lease.
void Release(EffectLease& effect);

} // namespace SkillEffects

} // namespace Velk
