#pragma once

#include "app/input/actions/ActionMaps.h"

namespace Velk {

class PlayerController;

/// Turns the actions of the Player map (the pad and the keyboard) into requests on the current unit's controller,
/// and drives the free camera and the lock-on target switch from the look stick.
class PlayerActionInputHandler final : public Object, public IPlayerActions {
public:
    /// Makes the controller the one that receives requests, and places its dummy touches.
    void SetPlayerController(const Handle<PlayerController>& controller);
    const Handle<PlayerController>& CurrentPlayerController() const { return m_CurrentPlayerController; }
    void Initialize(const Ptr<InputAction>& move, const Ptr<InputAction>& look, const Ptr<InputAction>& lockOn);
    /// The character manager exists and play is running.
    static bool IsControlEnabled();
    /// Interaction listeners, asked in the order added until one handles it.
    void OnInteractGimmickEvent(Func<bool()> listener) { m_OnInteractGimmick.push_back(std::move(listener)); }
    void RemoveInteractGimmickEvent(const Func<bool()>& listener);
    bool InvokeInteractGimmick() const;
    /// Called by the input hub at the end of its frame. The controller of the party's current unit takes the
    /// requests, should the in-game scene not have handed it over yet.
    void Update();

    void OnMove(const InputContext& context) override;
    void OnLook(const InputContext& context) override;
    void OnAttack(const InputContext& context) override;
    void OnStep(const InputContext& context) override;
    void OnLockOn(const InputContext& context) override;
    void OnOpmon1(const InputContext& context) override;
    void OnOpmon2(const InputContext& context) override;
    void OnCharacterChange1(const InputContext& context) override;
    void OnCharacterChange2(const InputContext& context) override;
    void OnLongTapSkill(const InputContext& context) override;
    void OnOmegaDrive(const InputContext& context) override;
    void OnInteractGimmick(const InputContext& context) override;
    void OnInteractGimmickSub(const InputContext& context) override;
    void OnFlickSkillUp(const InputContext& context) override;
    void OnFlickSkillDown(const InputContext& context) override;
    void OnFlickSkillLeft(const InputContext& context) override;
    void OnFlickSkillRight(const InputContext& context) override;

    Action<> OnInputFlickSkill;

private:
    /// A mouse button pressed over the UI is the UI's: a click on a menu button neither attacks nor interacts.
    static bool IsMouseOverUI(const InputContext& context);
    void FollowCurrentUnit();
    void EndMove();
    void FlickSkill(const InputContext& context, Vector2 direction);
    void ChangeUnit(const InputContext& context, int sub);
    bool ChangeLockOnTarget(Vector2 stick);
    bool SwitchLockOn();

    Handle<PlayerController> m_CurrentPlayerController;
    Ptr<InputAction> m_LookAction;
    Ptr<InputAction> m_LookonAction;
    bool m_IsCharacterMove = false;
    bool m_WasCharacterMoveEndThisFrame = false;
    Vector2 m_MoveDirection;
    double m_MoveStartTime = 0;
    bool m_IsCameraControl = false;
    bool m_IsTargetChanged = false;
    std::vector<Func<bool()>> m_OnInteractGimmick;
    Subscription m_Resize;
};

} // namespace Velk
