/*
 * Hangs up to two weapons on a character's hand nodes and ties their visibility to the module's
 * switch. OnAttach finds the nodes, hangs the weapons and subscribes to the character's actions
 * and sequence changes; those events lead to SetActive, and OnActive and OnDeactive show or hide
 * the weapon objects. Putting the weapons away after a sequence change goes through a timed
 * reservation, which a new action cancels.
 */
#include "actors/character/ChangeableWeapon.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "actors/character/OptionalModule.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "ingame/quests/QuestManager.h"
#include "presentation/animation/MotionKey.h"

namespace Velk {

ChangeableWeapon::ChangeableWeapon(Handle<Transform> left, Handle<Transform> right, bool isSubCharacter)
    : CharacterModule(Starts::Off), m_Right(std::move(right)), m_Left(std::move(left)),
      m_IsSubCharacter(isSubCharacter) {}

void ChangeableWeapon::OnAttach(Character& character) {
    m_Character = &character;
    const Ptr<CharacterTransform> transforms = character.Transforms();
    m_RightHandNode = transforms->Find(CharacterTransform::RIGHT_HAND_NODE, m_IsSubCharacter);
    m_LeftHandNode = transforms->Find(CharacterTransform::LEFT_HAND_NODE, m_IsSubCharacter);
    // Older main models have only resting nodes; a rider has no such fallback.
    if (!m_IsSubCharacter) {
        if (!m_RightHandNode)
            m_RightHandNode = transforms->Find(CharacterTransform::OLD_RIGHT_HAND_NODE);
        if (!m_LeftHandNode)
            m_LeftHandNode = transforms->Find(CharacterTransform::OLD_LEFT_HAND_NODE);
    }
    // Without a hand node a weapon hangs on the model itself, so that it still goes with the character.
    m_Model = m_IsSubCharacter ? transforms->SubCharacter() : transforms->MainCharacter();
    if (!m_Model)
        m_Model = character.Component::GetTransform();
    ReportMissingNode(m_Right, m_RightHandNode, CharacterTransform::RIGHT_HAND_NODE);
    ReportMissingNode(m_Left, m_LeftHandNode, CharacterTransform::LEFT_HAND_NODE);
    m_OnPlayAction = character.onPlayAction.Subscribe(this, &ChangeableWeapon::OnPlayAction);
    m_OnChangeSequence = character.onChangeCurrentSequence.Subscribe(this, &ChangeableWeapon::OnChangeSequence);
    // Cleared before CheckBattle below, which can then switch the weapons on but not off; a caller
    // that wants it must set it after attaching.
    m_AutoUnequip = false;
    SetParent();
    // Called directly, because the module starts off and no switch would hide weapon objects that
    // arrive active. It comes before CheckBattle, which may show them again.
    OnDeactive();
    CheckBattle();
}

void ChangeableWeapon::OnDetach() {
    m_OnPlayAction = {};
    m_OnChangeSequence = {};
}

void ChangeableWeapon::CheckBattle() {
    // A quest stage wins over AutoUnequip; with neither, the switch stays as it is.
    if (QuestManager::IsValid() && QuestManager::I()->QuestStage())
        SetActive(true);
    else if (m_AutoUnequip)
        SetActive(false);
}

void ChangeableWeapon::OnBattleEnd() {
    if (m_AutoUnequip)
        SetActive(false);
}

void ChangeableWeapon::OnDied() {
    OnBattleEnd();
}

void ChangeableWeapon::OnPlayAction(MotionKey /*key*/, int /*parameter*/) {
    if (IsActive())
        CancelDeactivateWait();
    SetActive(true);
}

void ChangeableWeapon::OnChangeSequence() {
    if (!m_Character)
        return;
    const MotionKey current = m_Character->CurrentSequenceType();
    if (m_AutoUnequip && current != MotionKey::Attack && !m_Character->Optional().BattleModule.IsActive()) {
        // A further change restarts the wait, so that at most one reservation is pending, timed
        // from the latest change.
        CancelDeactivateWait();
        // The flag is read again when the time is up, since it may have been cleared after the
        // reservation was made.
        m_DeactivateWait = m_Character->RegisterEvent(DEACTIVATE_WAIT, {this, [this] {
                                                                            if (m_AutoUnequip)
                                                                                SetActive(false);
                                                                        }});
    }
    // Outside a quest stage, AutoUnequip takes effect here at once, without waiting for the
    // reservation.
    if (current == MotionKey::ChangeIn)
        CheckBattle();
}

void ChangeableWeapon::OnActive() {
    CancelDeactivateWait();
    ShowWeapons(true);
}

void ChangeableWeapon::OnDeactive() {
    ShowWeapons(false);
}

void ChangeableWeapon::CancelDeactivateWait() {
    if (const Ptr<EventTimer::Reservation> wait = std::exchange(m_DeactivateWait, nullptr))
        wait->Cancel();
}

void ChangeableWeapon::ShowWeapons(bool visible) const {
    for (const Handle<Transform>& weapon : {m_Right, m_Left}) {
        if (weapon)
            weapon->GetSceneObject()->SetActive(visible);
    }
}

void ChangeableWeapon::ChangeRight(Handle<Transform> weapon) {
    // The weapon passed in must not be the one already held, whose object is destroyed before the
    // new handle is stored.
    if (m_Right)
        Destroy(m_Right->GetSceneObject());
    m_Right = std::move(weapon);
    // Hangs both weapons anew, so a left weapon moved by SwitchParent also returns to its own
    // hand.
    SetParent();
    if (m_Right)
        m_Right->GetSceneObject()->SetActive(IsActive());
}

void ChangeableWeapon::ChangeLeft(Handle<Transform> weapon) {
    if (m_Left)
        Destroy(m_Left->GetSceneObject());
    m_Left = std::move(weapon);
    SetParent();
    if (m_Left)
        m_Left->GetSceneObject()->SetActive(IsActive());
}

void ChangeableWeapon::ReportMissingNode(const Handle<Transform>& weapon, const Handle<Transform>& node,
                                         std::string_view name) const {
    if (weapon && !node)
        EngineLog::Error(Format("The weapon {0} finds no hand node {1}; it hangs on {2}",
                                weapon->GetSceneObject()->Name(), name, TransformExtension::GetHierarchyPath(m_Model)));
}

Handle<Transform> ChangeableWeapon::HangingPoint(const Handle<Transform>& node) const {
    return node ? node : m_Model;
}

void ChangeableWeapon::SetParent() {
    if (m_Right)
        m_Right->SetParent(HangingPoint(m_RightHandNode), KeepPose::Local);
    if (m_Left)
        m_Left->SetParent(HangingPoint(m_LeftHandNode), KeepPose::Local);
}

void ChangeableWeapon::SwitchParent() {
    // Compared after the fallback: without a right hand node, the right weapon moves between the
    // model and the left hand. Without either node both points are the model, and the weapons stay
    // there.
    const Handle<Transform> right = HangingPoint(m_RightHandNode);
    const Handle<Transform> left = HangingPoint(m_LeftHandNode);
    // A weapon found anywhere but on its own point goes back to it, so two calls from the normal
    // placement restore it.
    if (m_Right)
        m_Right->SetParent(m_Right->Parent() == right ? left : right, KeepPose::Local);
    if (m_Left)
        m_Left->SetParent(m_Left->Parent() == left ? right : left, KeepPose::Local);
}

} // namespace Velk
