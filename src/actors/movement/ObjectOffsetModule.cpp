/*
 * Places the model by a local position that is the sum of two parts, the set offset and the
 * animated one, both kept already divided by the model's scale. Setters and animation steps change
 * their own part and then call WritePosition, so neither overwrites the other. An animation is
 * driven by a subscription to the sequence player, which EndOffsetAnimation and OnDetach drop.
 * Without a model the writes do nothing, but the rotation flag is still kept and passed to the
 * physics.
 */
#include "actors/movement/ObjectOffsetModule.h"

#include "actors/assembly/CharacterAssets.h"
#include "actors/character/Character.h"
#include "actors/movement/CharacterPhysics.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

void ObjectOffsetModule::OnAttach(Character& character) {
    m_Character = &character;
    const Handle<MonsterModelSetting> setting =
        character.GetComponentInChildren<MonsterModelSetting>(Inactive::Include);
    m_ModelTransformCache = setting ? setting->GetTransform() : nullptr;
    // The world scale along the model's own x axis: only that component is kept.
    const float scale = m_ModelTransformCache ? Vector3::Dot(m_ModelTransformCache->Right(),
                                                             m_ModelTransformCache->TransformVector(Vector3::Right()))
                                              : 1;
    // One factor serves all three axes: at a scale of 2 it is 0.5, so a world offset of 3 becomes
    // a local 1.5. A scale of zero would divide by zero and counts as 1.
    m_LossyScaleRcp = scale != 0 ? 1 / scale : 1;
    // The flag outlives a detach, which only tells the physics false, so attaching has to pass it
    // on again.
    character.Physics()->SetModelTurned(m_IsCurrentChangeOffsetRotation);
}

void ObjectOffsetModule::OnDetach() {
    m_AnimationStep = {};
    if (m_Character)
        m_Character->Physics()->SetModelTurned(false);
}

void ObjectOffsetModule::SetRotationFlag(bool isSet) {
    m_IsCurrentChangeOffsetRotation = isSet;
    if (m_Character)
        m_Character->Physics()->SetModelTurned(isSet);
}

void ObjectOffsetModule::WritePosition() {
    if (m_ModelTransformCache)
        m_ModelTransformCache->SetLocalPosition(m_CurrentOffset + m_AnimationOffset);
}

void ObjectOffsetModule::SetOffset(const Vector3& offset) {
    m_CurrentOffset = offset * m_LossyScaleRcp;
    WritePosition();
}

void ObjectOffsetModule::ResetOffset() {
    m_CurrentOffset = Vector3::Zero();
    WritePosition();
}

void ObjectOffsetModule::SetRotation(const Quaternion& rotation) {
    if (m_ModelTransformCache)
        m_ModelTransformCache->SetLocalRotation(rotation);
    SetRotationFlag(true);
}

void ObjectOffsetModule::ResetRotation() {
    if (m_ModelTransformCache)
        m_ModelTransformCache->SetLocalRotation(Quaternion::Identity());
    SetRotationFlag(false);
}

// Read from the transform, so it holds both parts and is in the model's local units, not the world
// units that SetOffset takes.
Vector3 ObjectOffsetModule::GetCurrentObjectOffset() const {
    return m_ModelTransformCache ? m_ModelTransformCache->LocalPosition() : Vector3::Zero();
}

Quaternion ObjectOffsetModule::GetCurrentObjectRotation() const {
    return m_ModelTransformCache ? m_ModelTransformCache->LocalRotation() : Quaternion::Identity();
}

void ObjectOffsetModule::StartOffsetAnimation(const Vector3& start, const Vector3& end, Curve curve, float time) {
    m_OffsetAnimationStartPos = start;
    m_OffsetAnimationVec = end - start;
    m_OffsetAnimationCurve = std::move(curve);
    m_MaxAnimationTime = time;
    m_TotalAnimationTime = 0;
    m_IsCurrentAnimationOffset = true;
    const Ptr<SequencePlayer> player = m_Character ? m_Character->GetSequencePlayer() : nullptr;
    // Assigning replaces the step of an earlier animation. Without a player nothing steps, and the
    // model stays where it is.
    m_AnimationStep =
        player ? player->onForward.Subscribe(this, [this](MotionKey, float seconds) { StepAnimation(seconds); })
               : Subscription();
}

void ObjectOffsetModule::StepAnimation(float seconds) {
    // The time is added only after the write, so the first step shows the curve at 0: over 0.5
    // seconds in steps of 0.1, the third step stands at 0.2 / 0.5 = 0.4. Past the end progress
    // stays at 1, and a time of zero goes straight there.
    const float progress =
        m_MaxAnimationTime > 0 ? std::clamp(m_TotalAnimationTime / m_MaxAnimationTime, 0.0f, 1.0f) : 1.0f;
    const float c = m_OffsetAnimationCurve.Evaluate(progress);
    m_AnimationOffset = (m_OffsetAnimationStartPos + m_OffsetAnimationVec * c) * m_LossyScaleRcp;
    WritePosition();
    m_TotalAnimationTime += seconds;
}

// Without the reset the last animated offset stays and is still added to whatever SetOffset writes
// later.
void ObjectOffsetModule::EndOffsetAnimation(bool resetOffset) {
    m_AnimationStep = {};
    m_IsCurrentAnimationOffset = false;
    if (resetOffset) {
        m_AnimationOffset = Vector3::Zero();
        WritePosition();
    }
}

} // namespace Velk
