#pragma once

#include "combat/attack/AttackData.h"
#include "engine/math/Curve.h"
#include "presentation/animation/MotionKey.h"
#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

class AttackCollider;
class Character;

/// Scales an attack's strength over the life of its event by a curve of the event's progress.
class AttackValueCurve final : public Object {
public:
    /// An event length of 0 reads the curve at its end, never at an undefined place.
    void RegisterAttackData(const Handle<Character>& owner, const Ptr<AttackData>& attackData, const Curve& curve,
                            float eventLength);
    void UnregisterAttackData();
    void OnSequenceForward(MotionKey motionKey, float deltaTime);
    float GetTimeRate() const;

private:
    Curve m_Curve;
    float m_EventLength = 0;
    float m_EventLengthSqr = 0;
    Ptr<AttackData> m_AttackData;
    Handle<Character> m_Owner;
    float m_TotalTime = 0;
    Subscription m_Subscription;
};

namespace Detail {

/// What the three hit-volume events share: the attack they build, the node they sit on and their removal.
class HitEventCore {
public:
    int m_AttackActionId = 0;
    Ptr<AttackValueCache> m_AttackValue;

    static int ResolveAttackActionId(int attackActionIndex, const SequenceEventAssetLoader& loader);
    static Ptr<AttackValueCache> CreateCache(int attackActionId, int blowId, int knockbackId, int hitStopId);
};

} // namespace Detail

/// A sphere or ring attack volume for the length of the event.
class SphereHitEvent final : public AutoGenerate::SphereHitEventAutoGenerate, public Detail::HitEventCore {
public:
    struct ObjectName {
        static constexpr const char* Curve = "SphereHitEvent.Curve";
    };

    bool HasRequiredAsset() const override { return true; }
    void LoadAsset(SequenceEventAssetLoader& loader, const Action<>& onLoaded) override;
    void Initalize() override;
    void Begin() override;
    void End() override;
    void Abort() override { End(); }
    void CreateHitEvent(Character& character, const Ptr<ISkillModel>& skill);

private:
    VELK_REFLECT(SphereHitEvent);
};

/// A box attack volume for the length of the event.
class BoxHitEvent final : public AutoGenerate::BoxHitEventAutoGenerate, public Detail::HitEventCore {
public:
    struct ObjectName {
        static constexpr const char* Curve = "BoxHitEvent.Curve";
    };

    bool HasRequiredAsset() const override { return true; }
    void LoadAsset(SequenceEventAssetLoader& loader, const Action<>& onLoaded) override;
    void Initalize() override;
    void Begin() override;
    void End() override;
    void Abort() override { End(); }
    void CreateHitEvent(Character& character, const Ptr<ISkillModel>& skill);

private:
    VELK_REFLECT(BoxHitEvent);
};

/// A capsule attack volume for the length of the event.
class CapsuleHitEvent final : public AutoGenerate::CapsuleHitEventAutoGenerate, public Detail::HitEventCore {
public:
    struct ObjectName {
        static constexpr const char* Curve = "CapsuleHitEvent.Curve";
    };

    bool HasRequiredAsset() const override { return true; }
    void LoadAsset(SequenceEventAssetLoader& loader, const Action<>& onLoaded) override;
    void Initalize() override;
    void Begin() override;
    void End() override;
    void Abort() override { End(); }
    void CreateHitEvent(Character& character, const Ptr<ISkillModel>& skill);

private:
    VELK_REFLECT(CapsuleHitEvent);
};

} // namespace Velk
