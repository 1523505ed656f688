#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/math/Quaternion.h"
#include "presentation/effects/EffectHandler.h"
#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Engine {
class Material;
}

namespace Velk {

/// One warning decal on the ground, for a time.
class AttackAlertEffect final : public Object {
public:
    /// Without a loaded effect the slot still runs its time and calls back at its end.
    void Start(const Vector3& position, const Vector3& scale, const Quaternion& rotate, int effectHash, float time,
               Action<> onEnd);
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void Tick(float deltaTime) { TimeLeft -= deltaTime; }
    void End();
    bool IsPlaying() const { return TimeLeft > 0; }

    float TimeLeft = 0;

private:
    EffectLease m_EffectHandler;
    float m_MaxTime = 0;
    Action<> onEnd;
};

/// The warning decals of a character's coming attacks, from a pool of slots that grows and never shrinks. On while
/// any slot plays.
class AttackAlertModule final : public CharacterModule, public ITickModule {
public:
    AttackAlertModule() : CharacterModule(Starts::Off) {}

    static constexpr float HEIGHT_OFFSET = 0.15f;
    static constexpr int CACHE_COUNT = 4;

    Ptr<AttackAlertEffect> StartCircleAlert(const Vector3& worldPos, float radius, float time, bool grounded,
                                            Action<> onEnd);
    Ptr<AttackAlertEffect> StartBoxSlert(const Vector3& worldPos, const Vector3& size, const Quaternion& rotate,
                                         float time, bool grounded, Action<> onEnd);
    Ptr<AttackAlertEffect> StartAlert(Vector3 worldPos, const Vector3& scale, const Quaternion& rotate, float time,
                                      int effectHash, bool grounded, Action<> onEnd);
    Ptr<AttackAlertEffect> GetEffectObj();
    void RemoveAll();
    void Update() override;
    int SlotCount() const { return static_cast<int>(m_AttackAlertEffectList.size()); }

protected:
    void OnAttach(Character& character) override;

private:
    Handle<Character> m_Character;
    std::vector<Ptr<AttackAlertEffect>> m_AttackAlertEffectList;
};

/// A circle decal warning of a hit event's reach.
class AttackAlertEvent final : public AutoGenerate::AttackAlertEventAutoGenerate {
public:
    static constexpr const char* EFFECT_LIST = "AttackAlertEvent.EffectList";

    void Initalize() override;
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(AttackAlertEvent);
};

/// A box decal warning of a box hit event's reach.
class BoxAttackAlertEvent final : public AutoGenerate::BoxAttackAlertEventAutoGenerate {
public:
    static constexpr const char* EFFECT_LIST = "BoxAttackAlertEvent.EffectList";

    void Initalize() override;
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(BoxAttackAlertEvent);
};

/// The running alerts of one sequence, by the event that started each.
struct AttackAlertEffectMap final : Object {
    std::vector<std::pair<const SequenceEvent*, Ptr<AttackAlertEffect>>> effects;
};

/// The look of a mounted player's successful flick skill: a burst by the skill's rank and a short material change.
class AttackEffectModule final : public CharacterModule, public ITickModule {
public:
    static constexpr const char* MATERIAL_ASSET_NAME = "FlickSkillEffect";

    void SetEnableFlickEffect(bool enable);
    void OnPlaySkill(const Ptr<ISkillModel>& skill);
    void Update() override;
    bool IsFlickEffectEnabled() const { return m_EnableFlickSkillEffect; }

protected:
    void OnAttach(Character& character) override;
    void OnDetach() override { m_Subscription.Dispose(); }
    void OnReset() override { SetEnableFlickEffect(false); }

private:
    Handle<Character> m_Character;
    float m_FlickSkillEffectTimeLeft = 0;
    float m_FlickSkillEffectMaxDuration = 0;
    bool m_EnableFlickSkillEffect = false;
    Ptr<Material> m_Material;
    Subscription m_Subscription;
};

} // namespace Velk
