#pragma once

#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

struct HitProcessInfo;

/// While it lasts, a hit that the character takes makes it counter with an attack.
class PlayAttackOnHitEvent final : public AutoGenerate::PlayAttackOnHitEventAutoGenerate {
public:
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

    /// Whether the hit passes the event's filters of attack type and remote copies.
    bool Triggers(const HitProcessInfo& hit) const;

private:
    VELK_REFLECT(PlayAttackOnHitEvent);

    void OnDamage(const HitProcessInfo& hit);
};

/// While it lasts, a hit that the character's attack lands makes it follow up with an attack.
class PlayAttackOnHitAttackEvent final : public AutoGenerate::PlayAttackOnHitAttackEventAutoGenerate {
public:
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

    bool Triggers(const HitProcessInfo& hit) const;

private:
    VELK_REFLECT(PlayAttackOnHitAttackEvent);

    void OnHitAttack(const HitProcessInfo& hit);
};

/// While it lasts, the characters that the character's hits strike are held restrained at a node.
class CheckRestraintAttackEvent final : public AutoGenerate::CheckRestraintAttackEventAutoGenerate {
public:
    void Initalize() override;
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

    MotionKey Key() const { return m_Key; }

private:
    VELK_REFLECT(CheckRestraintAttackEvent);

    MotionKey m_Key = MotionKey::None;
};

/// Rushes forward over the distance to the target, held between the two limits.
class LinearMoveToTargetEvent final : public AutoGenerate::LinearMoveToTargetEventAutoGenerate {
public:
    /// Below the minimum, the minimum; else above the maximum, the maximum.
    static float ClampDistance(float distance, float minDistance, float maxDistance);

    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(LinearMoveToTargetEvent);

    Vector3 moveVec;
};

/// The parameters of an animated capsule volume for the attack data; playing it makes no volume.
class AnimationCapsuleHitEvent final : public AutoGenerate::AnimationCapsuleHitEventAutoGenerate {
public:
    bool HasRequiredAsset() const override { return true; }
    void LoadAsset(SequenceEventAssetLoader& loader, const Action<>& onLoaded) override;

    int32_t AttackActionId() const { return m_AttackActionId; }

private:
    VELK_REFLECT(AnimationCapsuleHitEvent);

    int32_t m_AttackActionId = 0;
};

} // namespace Velk
