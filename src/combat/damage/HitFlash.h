#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace Velk {

/// The timing of a model's flash: a fixed one of `FLASH_INTERVAL`, or one driven by a range and a weight curve. A kind
/// supplies the look.
class HitFlash : public Component {
public:
    static constexpr float FLASH_INTERVAL = 0.1f;

    virtual void Play() { m_IsPlaying = true; }
    void Stop();
    bool IsPlaying() const { return m_IsPlaying; }

protected:
    virtual void HitFlashInternal(float range, float weight) = 0;
    virtual void HitFlashOn() = 0;
    virtual void HitFlashOff() = 0;

    Routine StartInternal();
    Routine StartInternal(Curve rangeCurve, Curve weightCurve);

    RoutineHandle m_Coroutine;
    bool m_IsPlaying = false;
    float m_DeltaTime = 0;

private:
    VELK_REFLECT(HitFlash);
    void UpdateStep() override;
    void Finish();
};

} // namespace Velk
