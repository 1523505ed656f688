#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/uiextension/Ease.h"

namespace Nivora::UIExtension {

VELK_ENUM(UITransitionState, None = 0, Showing = 1, Show = 2, Hiding = 3, Hide = 4);

/// Shows and hides a part of the UI by easing one value between 0 (hidden) and 1 (shown), in scaled time. A transition
/// that is interrupted never calls back.
class UITransitionBase : public Component {
public:
    using OnStartTransotion = Action<>;
    using OnUpdateTransotion = Action<float>;
    using OnCompleteTransotion = Action<>;

    virtual UITransitionState CurrentState() const = 0;
    virtual bool CanShow() const;
    virtual bool CanHide() const;
    virtual void Show(OnCompleteTransotion onComplete = {}) = 0;
    virtual void Hide(OnCompleteTransotion onComplete = {}) = 0;
    /// Stops where it is; the state stays.
    void Kill() { m_FadeCoroutine.Stop(); }

protected:
    /// Replaces the running fade. The first value is given inside the call, and the last is exactly `to`.
    void Fade(float duration, float from, float to, Ease::Type easeType, OnStartTransotion onStart,
              OnUpdateTransotion onUpdate, OnCompleteTransotion onComplete);

    void WhenDisabled() override { Kill(); }

private:
    Routine Interpolate(float duration, float from, float to, Ease::Type easeType, OnUpdateTransotion onUpdate,
                        OnCompleteTransotion onComplete);

    RoutineHandle m_FadeCoroutine;
};

/// The states and durations that the three stock transitions share.
class UIValueTransition : public UITransitionBase {
public:
    UITransitionState CurrentState() const final { return m_CurrentState; }
    float ShowDuration() const { return m_ShowDuration; }
    float HideDuration() const { return m_HideDuration; }
    void Show(OnCompleteTransotion onComplete = {}) final;
    void Hide(OnCompleteTransotion onComplete = {}) final;

protected:
    virtual void Apply(float value) = 0;
    virtual Ease::Type EaseOf(bool isShowing) const = 0;
    /// Before a show and after a hide.
    virtual void SetPresent(bool /*isPresent*/) {}
    /// Takes the initial state: at the start step, or before a transition that comes earlier.
    virtual void Prepare() = 0;
    void JumpTo(bool isShown);

    void WhenStarted() final { PrepareOnce(); }

private:
    VELK_REFLECT(UIValueTransition);
    void PrepareOnce();
    void Play(bool isShowing, OnCompleteTransotion onComplete);

    UITransitionState m_CurrentState = UITransitionState::Hide;
    float m_ShowDuration = 0.4f;
    float m_HideDuration = 0.25f;
    bool m_IsPrepared = false;
};

/// Fades a canvas group, whose object is inactive while hidden. It belongs on an object that stays active.
class UITransitionAlphaFade : public UIValueTransition {
private:
    VELK_REFLECT(UITransitionAlphaFade);
    void Apply(float value) override { m_CanvasGroup->SetAlpha(value); }
    Ease::Type EaseOf(bool) const override { return m_EaseType; }
    void SetPresent(bool isPresent) override { m_CanvasGroup->GetSceneObject()->SetActive(isPresent); }
    void Prepare() override { JumpTo(m_IsInitialShow); }

    Handle<CanvasGroup> m_CanvasGroup;
    bool m_IsInitialShow = false;
    Ease::Type m_EaseType = Ease::Type::Linear;
};

/// Slides rectangles in from an offset.
class UITransitionMove : public UIValueTransition {
public:
    struct Target {
        void Initialize() { m_InitialPosition = m_Rect->LocalPosition(); }
        Vector3 ShowPosition() const { return m_InitialPosition; }
        Vector3 HidePosition() const { return m_InitialPosition + m_Offset; }

        Handle<RectTransform> m_Rect;
        Vector3 m_Offset;
        Vector3 m_InitialPosition;
    };

private:
    VELK_REFLECT(UITransitionMove);
    void Apply(float value) override;
    Ease::Type EaseOf(bool isShowing) const override { return isShowing ? m_ShowEaseType : m_HideEaseType; }
    void Prepare() override;

    std::vector<Target> m_TargetList;
    Ease::Type m_ShowEaseType = Ease::Type::Linear;
    Ease::Type m_HideEaseType = Ease::Type::Linear;
};

/// Scales a rectangle up from next to nothing. Unlike the others it lets a curve overshoot.
class UITransitionScale : public UIValueTransition {
private:
    VELK_REFLECT(UITransitionScale);
    void Apply(float value) override;
    Ease::Type EaseOf(bool) const override { return m_EaseType; }
    void Prepare() override { JumpTo(m_IsInitialShow); }

    bool m_IsInitialShow = false;
    Handle<RectTransform> m_TargetRect;
    Ease::Type m_EaseType = Ease::Type::Linear;
};

} // namespace Nivora::UIExtension
