#pragma once

#include "engine/ui/canvas/CanvasGroup.h"

namespace Velk {

/// Pulses the alpha of its object's canvas group along a cosine, from its start on.
class UIBlinkFade : public Component {
public:
    void Start() { m_IsPlaying = true; }
    void Stop() { m_IsPlaying = false; }

protected:
    void WhenCreated() override { m_CanvasGroup = GetSceneObject()->GetOrAddComponent<CanvasGroup>(); }
    void WhenStarted() override { Start(); }

private:
    VELK_REFLECT(UIBlinkFade);
    void UpdateStep() override;

    float m_MinAlpha = 0;
    float m_MaxAlpha = 1;
    /// The period.
    float m_BlickSec = 1;

    bool m_IsPlaying = false;
    float m_CurrentTime = 0;
    Handle<CanvasGroup> m_CanvasGroup;
};

/// While enabled, fades numbered sets of canvas groups in and out, one set after another. An empty set is a pause.
class UIBlinkController : public Component {
public:
    void AddBlinkList(int index, const Handle<CanvasGroup>& canvasGroup);
    void ClearBlinkList() { m_BlinkGraphicList.clear(); }

protected:
    void WhenEnabled() override { m_BlinkCoroutine = StartRoutine(Blink()); }
    void WhenDisabled() override;

private:
    VELK_REFLECT(UIBlinkController);

    Routine Blink();
    void FadeCurrent(float alpha, float seconds);
    void HideCurrent();

    float m_BlinkIntervalIn = 1;
    float m_BlinkIntervalOut = 0.5f;

    std::vector<std::vector<Handle<CanvasGroup>>> m_BlinkGraphicList;
    std::size_t m_CurrentBlinkIndex = 0;
    /// The set at the current index, as it was when its blink began.
    std::vector<Handle<CanvasGroup>> m_Blinking;
    RoutineHandle m_BlinkCoroutine;
};

} // namespace Velk
