#pragma once

#include "combat/enchant/EnchantEffectParameter.h"
#include "combat/enchant/RestrictionEnchantModule.h"

namespace Velk {

struct AbnormalAccumulatedValue;

} // namespace Velk

namespace Engine {
class Material;
class Transform;
} // namespace Engine

namespace Velk {

/// An abnormal state: it runs only while its meter is full, and its end empties the meter and raises the trigger.
/// What a start registers, its end releases, whatever the meter says by then: an enemy's behaviour change empties
/// the meters of running states, and their flags must not stay counted.
class AbnormalEnchantModule : public EnchantEffectModule {
protected:
    using Flag = RestrictionEnchantModule::RestrictionFlag;

    void OnInitialize() override;
    void OnDeinitialize() override;
    virtual void Register() {}
    virtual void Unregister() {}

    AbnormalAccumulatedValue* OwnMeter() const;
    /// The decoration's optional effect under its node, and its optional sound once at the owner.
    void PlayOptionalEffect();
    Ptr<RestrictionEnchantModule> Restriction() const;
    /// Counts the flags, each once, and keeps them for the release.
    void RegisterFlags(std::initializer_list<Flag> flags);
    void UnregisterFlags();

private:
    std::vector<Flag> m_Flags;
    bool m_IsRegistered = false;
    Handle<Transform> m_OptionalEffectNode;
};

/// The clock of a state that acts at each interval: a tick more than the interval after the last action acts again.
struct IntervalTimer {
    float timer = 0;
    float interval = 0;

    /// True, and starts the next interval, when the time is up.
    bool Tick(float deltaTime) {
        timer += deltaTime;
        if (timer <= interval)
            return false;
        timer = 0;
        return true;
    }
};

/// Loses a share of its maximum HP at each interval: the three tiers differ by their tuning values.
class Poison final : public AbnormalEnchantModule {
public:
    int DamageRate() const { return m_DamageRate; }

protected:
    void OnInitialize() override;
    void Register() override;
    void Unregister() override;
    void OnUpdate(float deltaTime) override;

private:
    int m_DamageRate = 0;
    IntervalTimer m_Tick;
};

/// Loses SP each second and cannot recover it; its skills' cool times stop.
class Fear final : public AbnormalEnchantModule {
protected:
    void OnInitialize() override;
    void Register() override;
    void Unregister() override;
    void OnUpdate(float deltaTime) override;

private:
    int m_Value = 0;
    IntervalTimer m_Tick;
};

/// Stuck: no attacks, skills or party change, and dedicated stuck motions for running and stepping. Attack taps
/// shorten it, at most once an interval; being knocked away ends it.
class Adhesion final : public AbnormalEnchantModule {
public:
    static constexpr float INTERVAL_TIME = 0.33f;
    static constexpr float TAP_REDUCTION = 0.5f;
    static constexpr int MOTION_PRIORITY = 2;

protected:
    void Register() override;
    void Unregister() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnTap();

    float m_Interval = 0;
};

/// Frozen: still, forbidden everything, losing SP each second and drawn in ice. Taps and flicks of a frozen player
/// shorten it; after the lock time a hit thaws it, and a frozen enemy takes every hit as a critical one.
class Freeze final : public AbnormalEnchantModule {
public:
    static constexpr const char* MATERIAL_ASSET_NAME = "CharacterFreeze";
    static constexpr float INPUT_REDUCTION = 0.5f;

    bool IsUnfreezeableByDamage() const;

protected:
    void OnInitialize() override;
    void Register() override;
    void Unregister() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnInput();
    void OnHitDamage();
    void SetFallAnimationDisabled(bool disabled) const;

    int m_Value = 0;
    IntervalTimer m_Tick;
    Ptr<Material> m_Material;
    bool m_IsSetUnfreezable = false;
};

/// Burns: loses HP at each interval, its defences are lowered for as long, and it cannot be stuck while burning. A
/// burning player's avoiding step shortens the burn.
class Incineration final : public AbnormalEnchantModule {
public:
    static constexpr int32_t DEF_DEBUFF_ID = 2000000004;
    static constexpr int32_t MDEF_DEBUFF_ID = 2000000005;
    static constexpr float STEP_REDUCTION = 0.5f;

    int DamageValue() const { return m_DamageValue; }

protected:
    void OnInitialize() override;
    void Register() override;
    void Unregister() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnStep();
    void RemoveDebuffs();
    Ptr<EnchantEffectModule> ApplyDebuff(AdditionalEffectType type, int32_t id, int value);
    void StartBurning();

    int m_DamageValue = 0;
    IntervalTimer m_Tick;
    Ptr<EnchantEffectModule> m_DefDebuff;
    Ptr<EnchantEffectModule> m_MdefDebuff;
    bool m_IsWaitingBreakEnd = false;
};

/// Stands paralysed: forced to idle, forbidden to move, attack or change, and plays its paralysis motion.
class Paralysis final : public AbnormalEnchantModule {
protected:
    void Register() override;
    void Unregister() override;
    void OnUpdate(float deltaTime) override;
};

/// The special stop state: the same forbidding flags, without a meter.
class Stop final : public EnchantEffectModule {
protected:
    void OnInitialize() override;
    void OnDeinitialize() override;

private:
    using Flag = RestrictionEnchantModule::RestrictionFlag;
    std::vector<Flag> m_Flags;
};

/// The module of an abnormal or special state, or none for a type this family does not run.
Ptr<EnchantEffectModule> CreateAbnormalStateModule(AdditionalEffectType type);

} // namespace Velk
