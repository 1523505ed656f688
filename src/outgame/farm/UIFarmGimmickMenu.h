#pragma once

#include "engine/math/Vector3.h"
#include "engine/ui/canvas/UIComponent.h"

namespace Engine {
class Button;
}

namespace Velk {

class Character;
struct BadgeModel;

/// The bubble of a world-anchored menu: it stands over a spot of the field and shows only while its target, the
/// player's character, is near enough. Its taps reach `OnClickButton` only while the home menu is the top screen and
/// no transition runs.
class UIFarmGimmickMenuPopupButton final : public UIComponent {
public:
    /// Shows or hides the whole bubble; a shown one still waits for its target to come near.
    void SetActive(bool active);
    bool IsActive() const { return m_IsActive; }
    void SetButtonInteractable(bool interactable);
    /// The character whose distance shows the bubble.
    void RegisterPlayerUnit(const Handle<Character>& target) { m_Target = target; }
    const Handle<Character>& Target() const { return m_Target; }
    /// The spot over which the bubble stands.
    void Follow(Vector3 position) { m_Position = position; }
    /// The bubble is in view: active, its target near enough and, with the physics check, its target's collider on.
    bool IsShown() const { return m_IsShown; }

    /// The bubble's tap: raises `onClickButton` only while the home menu is the top screen and no transition runs.
    void OnClickButton();

    /// Hides the bubble while the target's character collider is off, as it is while the player stands at a counter.
    bool checkPhysics = false;
    Action<> onClickButton;

private:
    VELK_REFLECT(UIFarmGimmickMenuPopupButton);

    void AfterFrameStep() override;
    bool IsTargetNear() const;
    void ShowBody(bool shown);

    Handle<SceneObject> m_Body;
    Handle<Engine::Button> m_Button;
    Handle<Character> m_Target;
    float m_VisibleDistance = 14;
    float m_HeightOffset = 2.2f;
    std::optional<Vector3> m_Position;
    bool m_IsActive = true;
    bool m_IsShown = false;
};

/// A menu bubble of the home field: it follows a spot, carries a badge and hides on request.
class UIFarmGimmickMenu final : public UIComponent {
public:
    /// Follows the spot and marks the bubble shown.
    void Setup(Vector3 position);
    void Hide(bool immediate);
    /// An exclamation mark, or none; the later of this and SetBadge decides.
    void SetActiveBadge(bool active);
    /// The mark of a badge record; none without a record or while it is off.
    void SetBadge(const Ptr<BadgeModel>& badge);
    bool IsBadgeShown() const;
    const Handle<UIFarmGimmickMenuPopupButton>& PopupButton() const { return m_PopupButton; }

private:
    VELK_REFLECT(UIFarmGimmickMenu);

    Handle<UIFarmGimmickMenuPopupButton> m_PopupButton;
    Handle<SceneObject> m_Badge;
};

} // namespace Velk
