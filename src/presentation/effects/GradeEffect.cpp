/*
 * Shows an extra effect on a character for certain grades, chosen by mount type. The constructor
 * picks the name, Execute loads the effect and keeps its holder, and Process plays it, so Execute
 * has to finish before Process. Dispose gives back both the holder and the running instance.
 */
#include "presentation/effects/GradeEffect.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/CharacterTransform.h"

namespace Velk {

GradeEffect::GradeEffect(int grade, MountType mountType) {
    // For other grades, as for a mount type without an effect, the name stays empty: Execute
    // completes without loading and Process does nothing.
    if (grade == 3 || grade == 5)
        m_EffectName = GetEffectName(mountType);
}

std::optional<std::string> GradeEffect::GetEffectName(MountType mountType) {
    switch (mountType) {
    case MountType::Strike:
        return StrikeEffectName;
    case MountType::Power:
        return PowerEffectName;
    case MountType::Wide:
        return WideEffectName;
    case MountType::HeavyMagic:
        return HeavyMagickEffectName;
    default:
        return std::nullopt;
    }
}

Routine GradeEffect::Execute() {
    if (m_EffectName) {
        m_EffectHash = EffectManager::NameToHash(*m_EffectName);
        co_await EffectManager::I()->LoadEffect(
            *m_EffectName, {this, [this](const Ptr<EffectManager::EffectHolder>& holder) { m_EffectHolder = holder; }});
    }
    m_Completed = true;
}

void GradeEffect::Process(const Handle<Character>& character) {
    const Handle<Transform> node = character->Transforms()->Find(CharacterTransform::STATE_02);
    if (!node || !m_EffectName)
        return;
    // Placed in the world: on the node itself, turned as it is.
    m_Effect = character->EffectPlayer()->PlayHandledEffect(m_EffectHash, node->Position(), node->Rotation(),
                                                            Vector3::One(), node);
    if (m_Effect) {
        // The effect now stays until Dispose, or until something else releases it, which calls
        // Dispose as well.
        m_Effect->IsAutoRelease = false;
        m_Effect->OnRelease.Add(this, &GradeEffect::Dispose);
    }
}

void GradeEffect::Dispose() {
    if (const auto holder = std::exchange(m_EffectHolder, nullptr))
        holder->Release();
    // Releasing the effect calls Dispose again through OnRelease. Both members are already empty
    // by then, so the inner call does nothing.
    if (const EffectLease effect = std::exchange(m_Effect, nullptr))
        effect->Release();
}

} // namespace Velk
