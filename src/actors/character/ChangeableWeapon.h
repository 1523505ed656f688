#pragma once

#include "actors/character/CharacterModule.h"
#include "actors/character/EventTimer.h"
#include "engine/scene/Transform.h"

namespace Velk {

enum class MotionKey : std::int32_t;

/// The weapons that a character holds in its hands. Off, they are hidden: it starts off, and comes on with a quest
/// stage, any action played, the start of a battle or a screen that switches it on. With AutoUnequip it goes off
/// again shortly after a change of motion that leaves attacks outside battle, at the end of a battle and at death.
class ChangeableWeapon : public CharacterModule {
public:
    /// Seconds after such a change of motion until the weapon is put away.
    static constexpr float DEACTIVATE_WAIT = 0.01f;

    /// Either weapon may be none; with `isSubCharacter` they hang on the rider's hands.
    ChangeableWeapon(Handle<Transform> left, Handle<Transform> right, bool isSubCharacter);

    /// Destroys the weapon held there, takes this one (none included), hangs it and gives it the module's state.
    void ChangeRight(Handle<Transform> weapon);
    void ChangeLeft(Handle<Transform> weapon);
    /// Moves each weapon to the other hand's node, or back to its own; they keep their local placement.
    void SwitchParent();
    /// The right weapon on the right hand's node, the left on the left's, keeping their local placement; a weapon
    /// whose hand has no node hangs on the model itself.
    void SetParent();
    void OnBattleStart() { SetActive(true); }
    void OnBattleEnd();
    /// On while a quest stage is held; otherwise off when AutoUnequip is set.
    void CheckBattle();

    bool AutoUnequip() const { return m_AutoUnequip; }
    void SetAutoUnequip(bool autoUnequip) { m_AutoUnequip = autoUnequip; }

    const Handle<Transform>& Right() const { return m_Right; }
    const Handle<Transform>& Left() const { return m_Left; }
    const Handle<Transform>& RightHandNode() const { return m_RightHandNode; }
    const Handle<Transform>& LeftHandNode() const { return m_LeftHandNode; }
    bool HasPendingDeactivate() const { return m_DeactivateWait && !m_DeactivateWait->Canceled(); }

protected:
    void OnAttach(Character& character) override;
    void OnDetach() override;
    void OnActive() override;
    void OnDeactive() override;
    void OnDied() override;

private:
    void OnPlayAction(MotionKey key, int parameter);
    void OnChangeSequence();
    void CancelDeactivateWait();
    void ReportMissingNode(const Handle<Transform>& weapon, const Handle<Transform>& node, std::string_view name) const;
    /// The hand node, else the model.
    Handle<Transform> HangingPoint(const Handle<Transform>& node) const;
    void ShowWeapons(bool visible) const;

    Handle<Character> m_Character;
    Handle<Transform> m_Right;
    Handle<Transform> m_Left;
    bool m_IsSubCharacter = false;
    Handle<Transform> m_RightHandNode;
    Handle<Transform> m_LeftHandNode;
    /// The model whose hands hold the weapons: the rider's or the main one.
    Handle<Transform> m_Model;
    Ptr<EventTimer::Reservation> m_DeactivateWait;
    bool m_AutoUnequip = false;
    Subscription m_OnPlayAction;
    Subscription m_OnChangeSequence;
};

} // namespace Velk
