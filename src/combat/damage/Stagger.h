#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// The flinch a stagger module plays.
enum class StaggerType : int32_t {
    None = 0,
    Small = 1,
    Big = 2
};

/// Which attackers may blow or stagger a character.
VELK_ENUM(DamageReceiveState, All = 0, OnlyBoss = 1, None = 2);

/// The flinch of a character: on while a flinch motion plays. The last reaction of the damage chain.
class Stagger : public CharacterModule, public ITickModule, public IDamageHandleModule {
public:
    Stagger() : CharacterModule(Starts::Off) {}

    using StaggerType = Velk::StaggerType;

    int Priority() const override { return 104; }
    bool IsEnableHandle() const override;
    void OnDamage(const HitProcessInfo& hitProcessInfo) override;
    void OnDirectDamage(const DamageValue& damageValue) override;
    void Update() override;

    void OnSmallStagger();
    void OnBigStagger();
    bool IsPlayingDownMotion() const;
    bool IsCurrentStaggerSequence() const;
    void SetEnableStaggerOnDamage(DamageReceiveState state) { m_CurrentReceiveStagger = state; }
    DamageReceiveState CurrentReceiveStagger() const { return m_CurrentReceiveStagger; }

    StaggerType CurrentStaggerType() const { return m_CurrentStaggerType; }
    void SetCurrentStaggerType(StaggerType type) { m_CurrentStaggerType = type; }
    DamageReceiveState m_CurrentReceiveStagger = DamageReceiveState::All;

protected:
    void OnAttach(Character& character) override;
    virtual void OnDamageStagger(const HitProcessInfo& /*hitProcessInfo*/) {}
    virtual void OnDirectDamageStagger(const DamageValue& /*damageValue*/) {}

    Handle<Character> m_Character;
    StaggerType m_CurrentStaggerType = StaggerType::None;
};

/// A player character or companion monster flinches at once from a shrinking hit that does not blow it.
class PlayerStagger final : public Stagger, public IDamageModifier {
public:
    void PreCalculate(const HitProcessInfo& hitProcessInfo, DamageValue& damage) override;

protected:
    void OnDamageStagger(const HitProcessInfo& hitProcessInfo) override;
};

/// An enemy collects wince points and flinches when its gauge overflows; the gauge grows after every flinch. Crossing a
/// behaviour-change step forces a flinch with a short invincibility and the restart motion.
class EnemyStagger final : public Stagger, public IDamageModifier {
public:
    static constexpr float ADD_REWINCE = 1.1f;
    static constexpr float INVINCIVLE_TIME_ON_BEHAVIOR_CHANGE = 3;

    void PreCalculate(const HitProcessInfo& hitProcessInfo, DamageValue& damage) override;

    void SetStaggerPoint(int point);
    void SetSpecialStagger(int point, StaggerType staggerType, float physicalStaggerRate, float magicalStaggerRate);
    void UnsetSpecialStagger();

    int MaxStaggerPoint() const { return m_MaxStaggerPoint; }
    int CurrentStaggerPoint() const { return m_CurrentStaggerPoint; }
    int CurrentSpecialStaggerPoint() const { return m_CurrentSpecialStaggerPoint; }
    int CurrentBehaviorChangeTiming() const { return m_CurrentBehaviorChangeTiming; }

protected:
    void OnAttach(Character& character) override;
    void OnReset() override;
    void OnDeactive() override;
    void OnDamageStagger(const HitProcessInfo& hitProcessInfo) override;
    void OnDirectDamageStagger(const DamageValue& damageValue) override;

private:
    void UpdateBehaviorChange();
    void OnBehaviorChange(int count);

    int m_CurrentBehaviorChangeTiming = 0;
    int m_MaxStaggerPoint = 0;
    int m_CurrentStaggerPoint = 0;
    int m_PreCalcStaggerPoint = 0;
    int m_DefaultMaxStaggerPoint = 0;
    int m_CurrentSpecialStaggerPoint = 0;
    int m_PreCalcSpecialStaggerPoint = 0;
    StaggerType m_SpecialStaggerType = StaggerType::None;
    float m_PhysicalSpecialStaggerRate = 1;
    float m_MagicalSpecialStaggerRate = 1;
};

} // namespace Velk
