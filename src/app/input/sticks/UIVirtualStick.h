#pragma once

#include "app/input/TouchInfo.h"
#include "app/input/sticks/UIVirtualRightStick.h"
#include "app/sceneui/UIWindowBase.h"

namespace Velk {

class Character;
class EnchantStatus;
class PlayerController;
struct UserPartyUnitModel;

/// Feedback where the player touches: the skill ring and, were the fixed stick switched off, a floating stick on the
/// left half of the screen.
class UIVirtualStick : public UIWindowBase {
public:
    /// For each change of the controlled unit.
    void Setup(const UserPartyUnitModel& unit, const Handle<Character>& character);

    void ShowLeftStick() { m_LeftStickRoot->GetSceneObject()->SetActive(true); }
    void HideLeftStick();
    void MoveLeftStick(Vector2 point);
    void ShowRightStick() { m_RightStick->Show(); }
    void HideRightStick();
    void MoveRightStick(Vector2 point) { m_RightStick->Move(point); }

    bool CanUseSkill() const;
    static int CommandToIndex(ComboCommandType command) { return UIVirtualRightStick::CommandToIndex(command); }

private:
    VELK_REFLECT(UIVirtualStick);
    void WhenEnabled() override;
    void WhenDisabled() override { m_InputHandlers.clear(); }

    Vector2 LocalPoint(const TouchInfo& touch) const;
    void OnTouchOn(const TouchInfo& touch);
    void OnDrag(const TouchInfo& touch);
    void OnLongTouch(const TouchInfo& touch);
    void OnTouchOff(const TouchInfo& touch);

    Handle<RectTransform> m_LeftStickRoot;
    Handle<RectTransform> m_LeftStickPositionCircle;
    Handle<RectTransform> m_LeftStickDownDirection;
    Handle<UIVirtualRightStick> m_RightStick;
    /// Where the ring shows a skill that a gamepad or a key started.
    Vector2 m_GamePadFlickSkillPosition;
    float m_MoveRadius = 30;

    int m_LeftTouchId = TouchInfo::FREE;
    int m_RightTouchId = TouchInfo::FREE;
    Vector2 m_LeftStickCenter;
    Handle<PlayerController> m_PlayerController;
    Ptr<EnchantStatus> m_TargetEnchant;
    Subscription m_Dispose;
    std::vector<Subscription> m_InputHandlers;
};

} // namespace Velk
