/*
 * Shares one effect per hash among its users through two maps, one of use counts and one of
 * leases. AddEffect fetches the effect on the first use, and SubEffect releases it on the last.
 * The renderer's visibility event, joined in OnAttach, switches the objects of the effects held.
 */
#include "actors/character/BodyEffectModule.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/CharacterTransform.h"
#include "presentation/effects/EffectManager.h"

namespace Velk {

void BodyEffectModule::OnAttach(Character& character) {
    m_Character = &character;
    character.GetCharacterRenderer()->OnChangeVisible.Add(this, &BodyEffectModule::OnChangeVisible);
}

void BodyEffectModule::AddEffect(int effectHash, const std::string& nodeName, bool isSub) {
    // Counted before anything can fail, so that uses and removals stay paired; a first use without
    // a node is not tried again until the count returns to 0.
    if (++m_ActiveEffectCounts[effectHash] > 1 || !m_Character)
        return;
    const Ptr<CharacterTransform> transforms = m_Character->Transforms();
    const Handle<Transform> node = isSub ? transforms->FindSub(nodeName) : transforms->Find(nodeName);
    if (!node)
        return;
    EffectLease effect = EffectManager::IsValid() ? EffectManager::I()->GetEffect(effectHash) : nullptr;
    if (effect) {
        effect->GetTransform()->SetParent(node, KeepPose::Local);
        effect->Play();
    }
    // Stored even when null, which is why the readers test the lease as well as the key.
    m_ActiveEffects[effectHash] = effect;
}

void BodyEffectModule::SubEffect(int effectHash) {
    const auto count = m_ActiveEffectCounts.find(effectHash);
    // With two uses, the first removal leaves 1 and stops here; the second reaches 0 and goes on
    // to the release.
    if (count == m_ActiveEffectCounts.end() || --count->second > 0)
        return;
    m_ActiveEffectCounts.erase(count);
    const auto effect = m_ActiveEffects.find(effectHash);
    if (effect == m_ActiveEffects.end())
        return;
    if (effect->second)
        effect->second->Release();
    m_ActiveEffects.erase(effect);
}

void BodyEffectModule::ForceReleaseAllEffect() {
    for (auto& [hash, effect] : m_ActiveEffects)
        if (effect)
            effect->Release();
    m_ActiveEffects.clear();
    m_ActiveEffectCounts.clear();
}

int BodyEffectModule::EffectCount(int effectHash) const {
    const auto count = m_ActiveEffectCounts.find(effectHash);
    return count == m_ActiveEffectCounts.end() ? 0 : count->second;
}

bool BodyEffectModule::IsPlaying(int effectHash) const {
    const auto effect = m_ActiveEffects.find(effectHash);
    return effect != m_ActiveEffects.end() && effect->second;
}

void BodyEffectModule::OnChangeVisible(bool visible) {
    for (auto& [hash, effect] : m_ActiveEffects)
        if (effect)
            effect->GetSceneObject()->SetActive(visible);
}

} // namespace Velk
