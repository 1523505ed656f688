#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"

namespace Engine {
class Transform;
}

namespace Velk {

/// Moves and turns a monster's model against the character's root: the damage shake, scripted offsets and the
/// ground-slope tilt. The model is the transform under the character that carries its `MonsterModelSetting`; its
/// local position is always the set offset plus the running offset animation's.
class ObjectOffsetModule final : public CharacterModule {
public:
    /// A rotation has been set, which only `ResetRotation` clears.
    bool IsCurrentChangeOffsetRotation() const { return m_IsCurrentChangeOffsetRotation; }
    void SetRotation(const Quaternion& rotation);
    void ResetRotation();
    /// A world offset of the model from the root.
    void SetOffset(const Vector3& offset);
    void ResetOffset();
    Vector3 GetCurrentObjectOffset() const;
    Quaternion GetCurrentObjectRotation() const;

    /// From start to end (world offsets) along the curve over the time, stepped by the sequence player's clip time,
    /// until `EndOffsetAnimation`.
    void StartOffsetAnimation(const Vector3& start, const Vector3& end, Curve curve, float time);
    void EndOffsetAnimation(bool resetOffset);
    bool IsCurrentAnimationOffset() const { return m_IsCurrentAnimationOffset; }

protected:
    void OnAttach(Character& character) override;
    void OnDetach() override;

private:
    /// Keeps the character's physics told, so that its move each frame need not look for this module.
    void SetRotationFlag(bool isSet);
    void StepAnimation(float seconds);
    void WritePosition();

    Handle<Character> m_Character;
    Handle<Transform> m_ModelTransformCache;
    float m_LossyScaleRcp = 1;
    Vector3 m_CurrentOffset;
    Vector3 m_AnimationOffset;
    bool m_IsCurrentChangeOffsetRotation = false;
    Vector3 m_OffsetAnimationStartPos;
    Vector3 m_OffsetAnimationVec;
    Curve m_OffsetAnimationCurve;
    float m_MaxAnimationTime = 0;
    float m_TotalAnimationTime = 0;
    bool m_IsCurrentAnimationOffset = false;
    Subscription m_AnimationStep;
};

} // namespace Velk
