#pragma once

#include "app/animation/SimpleAnimationController.h"
#include "app/animation/SimpleAnimationPlayer.h"
#include "app/animation/UIToggleAnimation.h"
#include "app/binding/elements/ElementBinder.h"

namespace Velk {

/// True ends the current entry at once.
class EndSimpleAnimationControllerBinder : public ElementBinder<bool, SimpleAnimationController> {
    void OnValueChanged(const bool& ends) override;
};

/// Plays the entry of that name; an empty name stops.
class SimpleAnimationControllerBinder : public ElementBinder<std::string, SimpleAnimationController> {
public:
    void Play(const std::string& name) { Element()->Play(name); }
    void Stop();

private:
    void OnValueChanged(const std::string& name) override;
};

/// Poses the current clip at the n-th of its events that have a given name.
class SimpleAnimationPlayerSetEventTimeBinder : public ElementBinder<int, SimpleAnimationPlayer> {
public:
    static constexpr std::string_view FunctionName = "InvokeAnimationEvent";

private:
    VELK_REFLECT(SimpleAnimationPlayerSetEventTimeBinder);
    void OnValueChanged(const int& ordinal) override;

    std::string m_EventName;
};

class UIToggleAnimationImmediateBinder : public ElementBinder<bool, UIToggleAnimation> {
    void OnValueChanged(const bool& isOn) override { Element()->SetImmediate(isOn); }
};

} // namespace Velk
