/*
 * Turns a character's root by the frame's rotation and carries out scripted moves, along a curve
 * or as a decaying slide. A frame without a turn first looks for its starting rotation among the
 * remembered results and works the product out only when it finds none. The curve move is driven
 * by the sequence player: Start subscribes, OnForward moves by what the curve gained since the
 * previous step, and End drops the subscriptions before it reports the finish. The slide runs on
 * the tick instead.
 */
#include "actors/movement/RootMotion.h"

#include "actors/character/Character.h"
#include "actors/movement/CharacterPhysics.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

void RootMotion::ApplyForced(Vector3& deltaPosition, Quaternion& deltaRotation) {
    if (m_ForceApply)
        m_ForceApply->Apply(deltaPosition, deltaRotation);
}

void RootMotion::TurnRootFurther(Transform& root, const Quaternion& turn) {
    const Quaternion from = root.LocalRotation();
    if (!IsNoTurn(turn)) {
        root.SetLocalRotation(from * turn);
        return;
    }
    for (std::uint8_t each = 0; each < m_UnturnedKnown; ++each) {
        // The place that m_NextUnturned does not name was written last, so it comes first: with
        // m_NextUnturned at 1 the order is 0, then 1.
        const Unturned& known = m_Unturned[m_NextUnturned ^ 1 ^ each];
        if (SameBits<sizeof(Quaternion)>(&known.from, &from)) {
            if (!known.keeps)
                root.SetLocalUnitRotation(known.to);
            return;
        }
    }
    // As SetLocalRotation normalises the product.
    const Quaternion to = (from * turn).Normalized();
    m_Unturned[m_NextUnturned] = {from, to, !(to != from)};
    m_NextUnturned ^= 1;
    m_UnturnedKnown = std::min<std::uint8_t>(m_UnturnedKnown + 1, 2);
    root.SetLocalUnitRotation(to);
}

void MoveToAnimationCurve::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
}

void MoveToAnimationCurve::Start(const Vector3& moveVec, Curve curve, float moveTime, bool isStopOnContact) {
    m_MoveVec = moveVec;
    m_Curve = std::move(curve);
    m_MoveEndTime = moveTime;
    m_IsStopOnContact = isStopOnContact;
    m_TotalTime = 0;
    m_PrevMoveRate = 0;
    if (IsActive() || !m_Character)
        return;
    m_OnForward = m_Character->GetSequencePlayer()->onForward.Subscribe(this, &MoveToAnimationCurve::OnForward);
    if (isStopOnContact)
        m_OnContact = m_Character->onContactCharacter.Subscribe(this, [this](const Handle<Character>& other) {
            if (other && other->GroupType() == CharacterGroup::Enemy)
                End();
        });
    SetActive(true);
}

void MoveToAnimationCurve::End() {
    if (!IsActive())
        return;
    DropSubscriptions();
    SetActive(false);
    // Told last, with the move already off, so a listener that calls Start again gets fresh
    // subscriptions.
    onFinished.Invoke();
}

void MoveToAnimationCurve::OnActive() {
    if (m_Character)
        m_Character->GetRootMotion()->SetSpeedRate(0);
}

void MoveToAnimationCurve::OnDeactive() {
    // Switched off by any way, a detach included: no later step or contact may move the character.
    DropSubscriptions();
    if (m_Character)
        m_Character->GetRootMotion()->ResetSpeedRate();
}

void MoveToAnimationCurve::DropSubscriptions() {
    m_OnForward = {};
    m_OnContact = {};
}

void MoveToAnimationCurve::OnForward(MotionKey, float seconds) {
    if (!m_Character)
        return;
    m_TotalTime += seconds;
    const bool ends = m_TotalTime >= m_MoveEndTime;
    if (ends)
        m_TotalTime = m_MoveEndTime;
    // The clamped time makes the last step evaluate the curve at 1, and a move time of 0 does so
    // on the first step. With a move vector of (0, 0, 10), a rate that goes from 0.25 to 0.5 moves
    // the character 2.5 units forward.
    const float rate = m_Curve.Evaluate(m_MoveEndTime > 0 ? m_TotalTime / m_MoveEndTime : 1);
    Vector3 step = m_Character->Component::GetTransform()->Rotation() * ((rate - m_PrevMoveRate) * m_MoveVec);
    m_PrevMoveRate = rate;
    const Ptr<CharacterPhysics>& physics = m_Character->Physics();
    if (physics->EnablePushback())
        physics->CalcMove(*m_Character, step);
    else if (const auto controller = m_Character->GetCharacterController())
        controller->Move(step);
    if (ends)
        End();
}

void InertiaMove::SetInertia(const Vector3& inertia, float rate) {
    m_InertiaVec = inertia;
    m_InertiaRate = rate;
    SetActive(true);
}

void InertiaMove::Update() {
    // The limit is on the squared length, so the slide stops below a length of about 0.07. From
    // length 1 at rate 0.9 it moves for 26 ticks and switches off on the 27th.
    if (m_InertiaVec.SqrMagnitude() < SQR_STOP_INERTIA_VALUE || !m_Character) {
        SetActive(false);
        return;
    }
    Vector3 displacement = m_InertiaVec;
    m_Character->Physics()->CalcMove(*m_Character, displacement);
    m_InertiaVec = m_InertiaVec * m_InertiaRate;
}

} // namespace Velk
