#pragma once

#include "engine/ui/graphics/Image.h"
#include "framework/binding/binders/Binder.h"

namespace Velk {

class SimpleAnimationController;

VELK_ENUM(LimitBreakIconCondition, None = 0, LimitBreaking = 1, LimitBreaked = 2, OnlyFrame = 3);

/// A limit-break mark: its frame, its icon and the animation of a limit break in progress.
class UILimitBreakIconController final : public Component {
public:
    static constexpr const char* LIMIT_BREAK_ANIMATION = "limit_break";

    /// The frame is the component's own object.
    void SetActiveFrame(bool active);
    void SetEnableIcon(bool enabled);
    void PlayAnimation();
    /// Jumps to the animation's end when it is playing.
    void StopAnimation();

private:
    VELK_REFLECT(UILimitBreakIconController);

    Handle<SimpleAnimationController> m_AnimationController;
    Handle<Image> m_LimitBreakIcon;
};

/// Shows a condition on the limit-break mark of its object.
class LimitBreakControllerBinder final : public DataBinding::Binder<LimitBreakIconCondition> {
    VELK_REFLECT(LimitBreakControllerBinder);
    void OnAwake() override;
    void OnValueChanged(const LimitBreakIconCondition& condition) override;

    Handle<UILimitBreakIconController> m_Controller;
};

/// Five step marks that fill from the fifth towards the first; a count above five shows five.
class LimitBreakIcons final : public Component {
public:
    void Set(int32_t count);

private:
    VELK_REFLECT(LimitBreakIcons);

    Handle<Image> m_Icon1;
    Handle<Image> m_Icon2;
    Handle<Image> m_Icon3;
    Handle<Image> m_Icon4;
    Handle<Image> m_Icon5;
};

/// Shows a step count on the step marks of its object.
class LimitBreakIconsBinder final : public DataBinding::Binder<int> {
    VELK_REFLECT(LimitBreakIconsBinder);
    void OnAwake() override;
    void OnValueChanged(const int& count) override;

    Handle<LimitBreakIcons> m_Icon;
};

} // namespace Velk
