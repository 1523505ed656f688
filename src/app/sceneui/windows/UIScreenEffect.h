#pragma once

#include "engine/animation/IAnimationClipSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {

class SimpleAnimationPlayer;

/// A picture whose clip drives its material's "_Progress", with particles to go with it.
class UIScreenEffect final : public RawImage, public IAnimationClipSource {
public:
    void PlayAnimation(const Action<>& onComplete = {});
    void PlayEffect();
    /// The particles that are there live out.
    void StopEffect();
    void UpdateProgress();

    void GetAnimationClips(std::vector<Ptr<AnimationClip>>& results) const override { results.push_back(m_Clip); }
    void FieldsWritten() override;

private:
    VELK_REFLECT(UIScreenEffect);

    void WhenCreated() override;

    float m_Progress = 0;
    Ptr<AnimationClip> m_Clip;
    std::vector<Handle<ParticleSystem>> m_ParticleSystems;
    Handle<SimpleAnimationPlayer> m_AnimationPlayer;
};

} // namespace Velk
