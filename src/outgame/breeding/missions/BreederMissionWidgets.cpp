/*
 * Animates the rank panel from bound values. The gauge takes its target from its own binding,
 * while two small binders on the same object pass it a start and a ceiling; its runs go through
 * Show, which caps and draws the value, and end in Finish. The emblem change is separate and waits
 * on a timer.
 */
#include "outgame/breeding/missions/BreederMissionWidgets.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "framework/binding/commands/Command.h"
#include "outgame/breeding/missions/BreederMissionDetailViewModel.h"

namespace Velk {

VELK_REGISTER(BreederRankGauge) {
    VELK_FIELDS(_fill, _onUpdate, _onComplete, _lapSeconds, _minSeconds);
}
VELK_REGISTER(BreederRankGaugeStartBinder) {}
VELK_REGISTER(BreederRankGaugeCeilingBinder) {}
VELK_REGISTER(BreederEmblemChange) {
    VELK_FIELDS(_playEffect, _onComplete, _seconds);
}

void BreederRankGauge::OnValueChanged(const float& target) {
    if (m_Run)
        m_Run->Kill();
    m_Run = nullptr;
    // The first value and a lower one are shown without running either command.
    if (!m_HasValue || target < m_Shown) {
        m_HasValue = true;
        Show(target);
        return;
    }
    m_Target = target;
    const float end = End();
    // Nothing left to run, as with an equal target or a gauge at its ceiling, still reports
    // completion.
    if (end <= m_Shown) {
        Finish();
        return;
    }
    // With the default times, 1.25 to 3.5 takes 2.25 * 0.8 = 1.8 seconds, while a tenth of a lap
    // is held at 0.3.
    const float seconds = std::max(_minSeconds, (end - m_Shown) * _lapSeconds);
    m_Run = Tweens::FromTo(this, m_Shown, end, seconds, [this](float value) {
                Show(value);
                if (_onUpdate)
                    _onUpdate->ExecuteWith(Value(m_Shown));
            })->OnComplete({this, &BreederRankGauge::Finish});
}

// Stops a run in progress, so the start has to arrive before the target.
void BreederRankGauge::StartAt(float value) {
    if (m_Run)
        m_Run->Kill();
    m_Run = nullptr;
    m_HasValue = true;
    Show(value);
}

void BreederRankGauge::SetCeiling(float ceiling) {
    m_Ceiling = ceiling;
    if (m_Shown > ceiling)
        Show(ceiling);
}

void BreederRankGauge::Show(float value) {
    m_Shown = std::min(value, m_Ceiling);
    value = m_Shown;
    if (!_fill)
        return;
    // 2.25 fills a quarter, 2.0 fills the whole gauge and 0 leaves it empty.
    const float fraction = value - std::floor(value);
    // A whole lap reached shows the gauge full rather than empty.
    _fill->SetFillAmount(fraction == 0 && value > 0 ? 1.0f : fraction);
}

void BreederRankGauge::Finish() {
    // Cleared before the commands, so that a run started by one of them is not forgotten.
    m_Run = nullptr;
    Show(End());
    if (_onUpdate)
        _onUpdate->ExecuteWith(Value(m_Shown));
    if (_onComplete)
        _onComplete->Execute();
}

void BreederRankGaugeStartBinder::OnValueChanged(const float& value) {
    if (const Handle<BreederRankGauge> gauge = GetComponent<BreederRankGauge>())
        gauge->StartAt(value);
}

void BreederRankGaugeCeilingBinder::OnValueChanged(const float& value) {
    if (const Handle<BreederRankGauge> gauge = GetComponent<BreederRankGauge>())
        gauge->SetCeiling(value);
}

void BreederEmblemChange::OnValueChanged(const std::string& animation) {
    if (animation != BreederMissionDetailViewModel::EFFECT_ANIMATION)
        return;
    if (_playEffect)
        _playEffect->Execute();
    // A change during the wait restarts it.
    if (m_Wait)
        m_Wait->Kill();
    m_Wait = Tweens::DelayedCall(_seconds, {this, [this] {
                                                m_Wait = nullptr;
                                                if (_onComplete)
                                                    _onComplete->Execute();
                                            }});
}

} // namespace Velk
