#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Velk {

/// Particle effects that follow the current player while they are switched on.
class MapFollowingEffectController : public Component {
public:
    bool IsActive() const { return m_IsActive; }
    /// Plays or stops every collected particle system, children included; the same state again does nothing.
    void SetActive(bool isActive);

private:
    VELK_REFLECT(MapFollowingEffectController);
    void WhenCreated() override;
    void UpdateStep() override;

    std::vector<Handle<ParticleSystem>> m_Particles;
    Handle<Transform> m_TransformCache;
    bool m_IsActive = false;
};

} // namespace Velk
