/*
 * Blinks canvas groups in two ways: a per-frame cosine on the object's own group, and a coroutine
 * that walks a list of sets and fades each with tweens. Those tweens carry the controller as their
 * id, so HideCurrent can end them together, both after a finished blink and when the component is
 * disabled midway.
 */
#include "app/animation/UIBlink.h"

#include "engine/core/Clock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace Velk {

VELK_REGISTER(UIBlinkFade) {
    VELK_FIELDS(m_MinAlpha, m_MaxAlpha, m_BlickSec);
    VELK_METHODS(Start, Stop);
}

void UIBlinkFade::UpdateStep() {
    if (!m_IsPlaying) {
        return;
    }
    m_CurrentTime += Clock::DeltaTime();
    const float phase = m_CurrentTime / m_BlickSec;
    // The cosine is 1 at phase 0 and -1 at phase 0.5, so a blink starts at the highest alpha. With
    // limits of 0 and 1, phase 0.25 gives 0.5.
    m_CanvasGroup->SetAlpha(m_MinAlpha + (std::cos(phase * 2 * Math::PI) + 1) * 0.5f * (m_MaxAlpha - m_MinAlpha));
    if (phase > 1) {
        m_CurrentTime = 0;
    }
}

VELK_REGISTER(UIBlinkController) {
    VELK_FIELDS(m_BlinkIntervalIn, m_BlinkIntervalOut);
}

void UIBlinkController::AddBlinkList(int index, const Handle<CanvasGroup>& canvasGroup) {
    // Indexes that are skipped over become empty sets, which still take their turn in the cycle.
    if (index >= std::ssize(m_BlinkGraphicList)) {
        m_BlinkGraphicList.resize(static_cast<std::size_t>(index) + 1);
    }
    m_BlinkGraphicList.at(static_cast<std::size_t>(index)).push_back(canvasGroup);
}

void UIBlinkController::WhenDisabled() {
    m_BlinkCoroutine.Stop();
    HideCurrent();
    m_CurrentBlinkIndex = 0;
}

Routine UIBlinkController::Blink() {
    while (true) {
        co_await WaitWhile([&] { return m_BlinkGraphicList.empty(); });
        // The index can be past the end after the last set, or after the list was cleared and
        // refilled with fewer sets.
        if (m_CurrentBlinkIndex >= m_BlinkGraphicList.size()) {
            m_CurrentBlinkIndex = 0;
        }

        // A copy, so that changing the list during the waits does not lose the groups that must
        // still be hidden.
        m_Blinking = m_BlinkGraphicList[m_CurrentBlinkIndex];
        FadeCurrent(1, m_BlinkIntervalIn);
        co_await WaitSeconds(m_BlinkIntervalIn);
        FadeCurrent(0, m_BlinkIntervalOut);
        co_await WaitSeconds(m_BlinkIntervalOut);
        HideCurrent();
        ++m_CurrentBlinkIndex;
    }
}

void UIBlinkController::FadeCurrent(float alpha, float seconds) {
    for (const Handle<CanvasGroup>& group : m_Blinking) {
        if (group) {
            Tweens::Fade(group, alpha, seconds)->SetId(this);
        }
    }
}

void UIBlinkController::HideCurrent() {
    // The tweens go first, or they could overwrite the alpha set below.
    Tweens::Kill(this);
    for (const Handle<CanvasGroup>& group : std::exchange(m_Blinking, {})) {
        if (group) {
            group->SetAlpha(0);
        }
    }
}

} // namespace Velk
