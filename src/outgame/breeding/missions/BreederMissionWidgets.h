#pragma once

#include "framework/binding/binders/Binder.h"

#include <limits>

namespace Engine {
class Image;
class Tween;
} // namespace Engine

namespace Nivora::DataBinding {
class Command;
} // namespace Nivora::DataBinding

// The rank panel's moving parts: the gauge that runs in laps, and the emblem's change.

namespace Velk {

/// Runs the rank gauge to the target it is bound to, a lap for each rank, its fill showing the fraction; it reports
/// each value and the end through its two commands. A target below the gauge (a new rank set up) shows at once. The
/// gauge never runs past its ceiling: at the top rank it stops full.
class BreederRankGauge final : public DataBinding::Binder<float> {
public:
    /// Shows the value at once, where the next run starts from.
    void StartAt(float value);
    void SetCeiling(float ceiling);
    float Shown() const { return m_Shown; }

private:
    VELK_REFLECT(BreederRankGauge);

    void OnValueChanged(const float& target) override;
    void Show(float value);
    void Finish();
    float End() const { return std::min(m_Target, m_Ceiling); }

    Handle<Image> _fill;
    Handle<DataBinding::Command> _onUpdate;
    Handle<DataBinding::Command> _onComplete;
    /// Seconds a whole lap takes.
    float _lapSeconds = 0.8f;
    /// The shortest run.
    float _minSeconds = 0.3f;

    bool m_HasValue = false;
    float m_Shown = 0;
    float m_Target = 0;
    float m_Ceiling = std::numeric_limits<float>::max();
    Ptr<Tween> m_Run;
};

/// Where the rank gauge on its object starts from.
class BreederRankGaugeStartBinder final : public DataBinding::Binder<float> {
    void OnValueChanged(const float& value) override;
};

/// How far the rank gauge on its object may run.
class BreederRankGaugeCeilingBinder final : public DataBinding::Binder<float> {
    void OnValueChanged(const float& value) override;
};

/// Plays the emblem's change: the effect at its start, then the end through its command after the clip's length.
class BreederEmblemChange final : public DataBinding::Binder<std::string> {
private:
    VELK_REFLECT(BreederEmblemChange);

    void OnValueChanged(const std::string& animation) override;

    Handle<DataBinding::Command> _playEffect;
    Handle<DataBinding::Command> _onComplete;
    float _seconds = 0.6f;

    Ptr<Tween> m_Wait;
};

} // namespace Velk
