#include "outgame/breeding/missions/BreederMissionWidgets.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "framework/binding/commands/Command.h"
#include "outgame/breeding/missions/BreederMissionDetailViewModel.h"

namespace Velk {

VELK_REGISTER(BreederRankGauge) {
    VELK_FIELDS(_fill, _onUpdate, _onComplete, _lapSeconds, _minSeconds);
}
VELK_REGISTER(BreederEmblemChange) {
    VELK_FIELDS(_playEffect, _onComplete, _seconds);
}

void BreederRankGauge::OnValueChanged(const float& target) {
    if (m_Run)
        m_Run->Kill();
    m_Run = nullptr;
    if (!m_HasValue || target < m_Shown) {
        m_HasValue = true;
        Show(target);
        return;
    }
    m_Target = target;
    if (target == m_Shown) {
        Finish();
        return;
    }
    const float seconds = std::max(_minSeconds, (target - m_Shown) * _lapSeconds);
    m_Run = Tweens::FromTo(this, m_Shown, target, seconds, [this](float value) {
                Show(value);
                if (_onUpdate)
                    _onUpdate->ExecuteWith(Value(value));
            })->OnComplete({this, &BreederRankGauge::Finish});
}

void BreederRankGauge::Show(float value) {
    m_Shown = value;
    if (!_fill)
        return;
    const float fraction = value - std::floor(value);
    // A whole lap reached shows the gauge full rather than empty.
    _fill->SetFillAmount(fraction == 0 && value > 0 ? 1.0f : fraction);
}

void BreederRankGauge::Finish() {
    m_Run = nullptr;
    Show(m_Target);
    if (_onUpdate)
        _onUpdate->ExecuteWith(Value(m_Target));
    if (_onComplete)
        _onComplete->Execute();
}

void BreederEmblemChange::OnValueChanged(const std::string& animation) {
    if (animation != BreederMissionDetailViewModel::EFFECT_ANIMATION)
        return;
    if (_playEffect)
        _playEffect->Execute();
    if (m_Wait)
        m_Wait->Kill();
    m_Wait = Tweens::DelayedCall(_seconds, {this, [this] {
                                                m_Wait = nullptr;
                                                if (_onComplete)
                                                    _onComplete->Execute();
                                            }});
}

} // namespace Velk
