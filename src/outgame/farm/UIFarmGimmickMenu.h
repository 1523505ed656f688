#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/canvas/UIComponent.h"

namespace Engine {
class CanvasGroup;
struct InputContext;
} // namespace Engine

namespace Nivora::DataBinding {
class ContextBinder;
}

namespace Velk {

class Character;
class SimpleAnimationController;
class UIGraphicsColorContainer;
class UINotificationBadgeViewModel;
struct BadgeModel;
struct TouchInfo;

/// A menu button that hangs over a spot of the field: every frame it moves to where the spot lies on the screen,
/// and fades to half while it does not fit its area.
class UIFarmGimmickMenu : public UIComponent {
public:
    /// The alpha of a button that reaches out of its area.
    static constexpr float OUTSIDE_ALPHA = 0.5f;

    /// Follows the spot and marks the button shown.
    void Setup(Vector3 targetPosition);
    void Show();
    void Hide(bool isImmediately);
    bool IsShow() const { return m_IsShow; }
    const std::optional<Vector3>& TargetPosition() const { return m_TargetPosition; }

    /// An exclamation mark, or none; the later of this and SetBadge decides.
    void SetActiveBadge(bool active);
    /// The count or exclamation of a badge record; none without a record.
    void SetBadge(const Ptr<BadgeModel>& badge);
    /// What the badge shows, or none before either call.
    const Ptr<UINotificationBadgeViewModel>& Badge() const { return m_Badge; }
    void SetInteractable(bool interactable);

    const Handle<CanvasGroup>& ButtonCanvasGroup() const { return m_CanvasGroup; }
    const Handle<RectTransform>& ButtonParent() const { return m_ButtonParent; }

protected:
    virtual void OnUpdate() {}
    virtual void ShowImpl();
    virtual void HideImpl(bool isImmediately);
    void SetAlpha(float alpha);

    bool m_IsShow = false;

private:
    VELK_REFLECT(UIFarmGimmickMenu);

    void AfterFrameStep() override;
    void Place();
    bool FitsArea(Vector2 position) const;
    void BindBadge(Ptr<UINotificationBadgeViewModel> badge);

    Handle<RectTransform> m_ButtonParent;
    Handle<CanvasGroup> m_CanvasGroup;
    Handle<RectTransform> m_FitRect;
    Vector2 m_MenuPositionOffset;
    Handle<DataBinding::ContextBinder> m_NewsBadge;
    /// How far above its spot the button hangs.
    float m_HeightOffset = 0;
    std::optional<Vector3> m_TargetPosition;
    Ptr<UINotificationBadgeViewModel> m_Badge;
};

/// The button of a counter or a gate in the home town: it pops up with its "show" clip while the player's character
/// stands near, and then a tap anywhere on the field or the pad's south button works it as well as a tap on it.
class UIFarmGimmickMenuPopupButton final : public UIFarmGimmickMenu {
public:
    static constexpr const char* SHOW_ANIMATION = "show";
    static constexpr const char* HIDE_ANIMATION = "hide";
    static constexpr float CROSS_FADE_TIME = 0.1f;

    /// The character whose distance brings the button up.
    void RegisterPlayerUnit(const Handle<Character>& target) { m_Target = target; }
    const Handle<Character>& Target() const { return m_Target; }
    /// Also keeps the button down while the target's character collider is off, as it is at a counter.
    void ActivatePhysicsCheck(bool active) { m_CheckPhysics = active; }
    /// A button that is not interactable wears the locked tint, and still takes taps.
    void SetButtonInteractable(bool interactable);
    /// Switches the whole button on or off; one switched on far from its target stays unseen until its hide clip ends.
    void SetActive(bool isActive);
    bool IsShowDistance() const;
    bool IsInputRegistered() const { return m_IsInputRegistered; }

    /// Raises `OnClickButton` only while the home menu is the top screen and no transition runs.
    void OnClick();

    Action<> OnClickButton;

protected:
    void OnUpdate() override;
    void ShowImpl() override;
    void HideImpl(bool isImmediately) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    VELK_REFLECT(UIFarmGimmickMenuPopupButton);

    bool IsAnimating(const char* name) const;
    void PlayAnimation(const char* name, const char* other);
    void RegisterInput();
    void UnregisterInput();
    void OnTap(const TouchInfo& touch);
    void OnButtonSouth(const InputContext& context);
    Routine RevealAfterHide();

    Handle<UIGraphicsColorContainer> m_Container;
    Color m_InActiveColor{0.5f, 0.5f, 0.5f, 1};
    Handle<SimpleAnimationController> m_AnimationController;
    float m_VisibleDistance = 3;
    Handle<Character> m_Target;
    bool m_CheckPhysics = false;
    /// The show clip was played last: the button is up.
    bool m_IsUp = false;
    bool m_IsInputRegistered = false;
    RoutineHandle m_Reveal;
};

} // namespace Velk
