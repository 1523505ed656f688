/*
 * Takes loaded effects from the effect manager, places them on a character or in the world, and
 * plays them. A missing character or an effect that is not cached ends in an empty lease.
 */
#include "actors/skills/SkillEffects.h"

#include "actors/character/Character.h"
#include "presentation/effects/EffectManager.h"

namespace Velk::SkillEffects {

namespace {

EffectLease Take(int hash) {
    // IsValid comes first because the cache question already needs the manager's instance.
    if (!EffectManager::IsValid() || !EffectManager::I()->IsCacheEffect(hash))
        return {};
    return EffectManager::I()->GetEffect(hash);
}

} // namespace

EffectLease PlayOnCharacter(const Handle<Character>& character, int hash, const Vector3& localPosition,
                            float simulateTime) {
    if (!character)
        return {};
    const EffectLease effect = Take(hash);
    if (!effect)
        return {};
    // The placement is given in world terms and kept relative to the character from then on.
    const Handle<Transform> transform = character->Component::GetTransform();
    effect->SetupTrackTransform(transform, transform->TransformPoint(localPosition), transform->Rotation(),
                                Vector3::One());
    // Runs before Play, so the effect first shows at the given age; zero or a negative time starts
    // it from its beginning.
    if (simulateTime > 0)
        effect->Simulate(simulateTime);
    effect->Play();
    return effect;
}

EffectLease PlayAt(int hash, const Vector3& position, const Quaternion& rotation) {
    const EffectLease effect = Take(hash);
    if (!effect)
        return {};
    effect->Setup(position, rotation);
    effect->Play();
    return effect;
}

void Release(EffectLease& effect) {
    if (effect) {
        effect->Stop(true);
        effect->Release();
    }
    // Emptied even when it held nothing, so a second Release of the same lease does nothing.
    effect = {};
}

} // namespace Velk::SkillEffects
