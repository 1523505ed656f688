/*
 * Times a flash and leaves its look to virtual hooks. The routines wake once a frame, add the
 * frame time that UpdateStep stores, and end by way of HitFlashOff.
 */
#include "combat/damage/HitFlash.h"

#include "engine/core/Clock.h"
#include "engine/math/Math.h"

namespace Velk {

VELK_REGISTER(HitFlash) {}

void HitFlash::UpdateStep() {
    m_DeltaTime = Clock::DeltaTime();
}

void HitFlash::Stop() {
    StopRoutine(m_Coroutine);
    Finish();
}

void HitFlash::Finish() {
    m_Coroutine = nullptr;
    HitFlashOff();
}

Routine HitFlash::StartInternal() {
    HitFlashOn();
    float timer = 0;
    while (timer < FLASH_INTERVAL) {
        co_await NextFrame();
        timer += m_DeltaTime;
    }
    HitFlashOff();
    m_IsPlaying = false;
}

Routine HitFlash::StartInternal(Curve rangeCurve, Curve weightCurve) {
    const float rangeTime = rangeCurve.EndTime();
    const float weightTime = weightCurve.EndTime();
    const float total = std::max(rangeTime, weightTime);
    float timer = 0;
    if (timer >= total) {
        Finish();
        co_return;
    }
    while (true) {
        co_await NextFrame();
        timer += m_DeltaTime;
        // Each curve is read over its own length: with lengths of 0.2 and 0.4, a timer at 0.3
        // reads the first at 1 and the second at 0.75. A length of 0 reads at 1, which avoids
        // dividing by zero.
        const float range = rangeCurve.Evaluate(rangeTime > 0 ? Math::Clamp01(timer / rangeTime) : 1.0f);
        const float weight = weightCurve.Evaluate(weightTime > 0 ? Math::Clamp01(timer / weightTime) : 1.0f);
        HitFlashInternal(range, weight);
        if (timer >= total) {
            Finish();
            co_return;
        }
    }
}

} // namespace Velk
