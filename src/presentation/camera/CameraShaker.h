#pragma once

#include "engine/core/Recycled.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace Velk {

struct CameraShakeParameter {
    float duration = 0.2f;
    Vector3 strength{0.5f, 0.5f, 0.5f};
    int vibrato = 40;
    float randomness = 90;
};

/// Adds the running shakes to its camera's position, once the camera manager has placed it for the frame.
class CameraShaker : public Component {
public:
    static constexpr float MAX_STRENGTH = 3;
    /// Forced shakes pile up; room for this many is made once.
    static constexpr std::size_t SHAKES_AT_ONCE = 4;

    /// Dropped while another shake runs, unless forced. `isStopped` says that nothing else places the camera, so
    /// that it shakes about where it stands.
    void ShakeCamera(bool isStopped, float duration, std::optional<Vector3> strength, int vibrato, float randomness,
                     bool isForce);
    void ForceStop();
    bool IsShaking() const { return !m_Shakes.empty(); }

protected:
    int StepOrder() const override { return 50; }

private:
    /// One a hit: its memory is used again.
    struct Shake final : Object, Recycled {
        Vector3 Strength;
        Vector3 Offset;
    };

    void AfterFrameStep() override;

    std::vector<Ptr<Shake>> m_Shakes;
    std::optional<Vector3> m_PreviousPosition;
};

} // namespace Velk
