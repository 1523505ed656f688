#pragma once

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
    /// One a hit. Its tween's callbacks name it by its id, small enough to be kept without an allocation.
    struct Shake {
        int Id = 0;
        Vector3 Strength;
        Vector3 Offset;
    };

    void AfterFrameStep() override;

    std::vector<Shake> m_Shakes;
    int m_LastShakeId = 0;
    std::optional<Vector3> m_PreviousPosition;
};

} // namespace Velk
