#pragma once

#include "actors/character/CharacterCommands.h"
#include "actors/character/CharacterModule.h"
#include "actors/control/JustStepChecker.h"
#include "engine/physics/Collider.h"
#include "presentation/animation/RootMotionHandler.h"
#include "presentation/effects/EffectHandler.h"

namespace Velk {

class EffectHandler;
class ISkillModel;
struct PlayerStepSkillModel;

/// The player's dodge step. It picks one of four step motions relative to the facing (or the target) and turns the
/// motion's root movement so that the character travels in the input direction. While a step plays, the just-step
/// checker waits where the window opened: an enemy attack that reaches it in time starts the step attack.
class Step : public CharacterModule, public ITickModule, public IDamageHandleModule, public IRootMotionApplyModule {
public:
    Step() : CharacterModule(Starts::Off) {}

    static constexpr float DotForwardBackZone = 0.70710677f;
    static constexpr float DotForwardZoneOnTarget = 0.8660254f;
    static constexpr float EFFECT_THRESHOLD_SQR = 0.001f;
    static constexpr float m_SpeedRate = 1;
    static constexpr std::string_view DASH_EFFECT = "ef_pm000_dash";
    static constexpr std::string_view CHECKER_PREFAB = "Prefabs/JustStepChecker";

    static Quaternion BackQuat() { return Quaternion::AngleAxis(180, Vector3::Up()); }
    static Quaternion LeftQuat() { return Quaternion::AngleAxis(90, Vector3::Up()); }
    static Quaternion RightQuat() { return Quaternion::AngleAxis(-90, Vector3::Up()); }

    bool CanAvoid() const;
    bool CanJustAvoidRecheck() const;
    void StartStep(Vector3 worldDirection);
    void InitializeStepAttack(const std::vector<Ptr<PlayerStepSkillModel>>& stepSkills);
    void SetActiveJustStepChecker(float checkTime);
    bool IsPlayingJustAvoid() const;
    int GetJustStepCount() const { return m_JustStepCount; }
    void CountJustStep() { ++m_JustStepCount; }
    void ResetJustStepCount() { m_JustStepCount = 0; }
    void SetCanStepOnTutorial(bool active) { m_CanStepOnTutorial = active; }
    /// The turn applied to the step motion's root movement.
    Quaternion StepVecQuat() const { return m_StepVecQuat; }
    const Handle<JustStepChecker>& Checker() const { return m_JustStepChecker; }
    /// The root-motion hook: adds the main animator's root movement of the frame, turned, to the deltas.
    void Apply(Vector3& deltaPosition, Quaternion& deltaRotation) override;

    bool CanTransitionToAvoid = false;
    bool CanPrecedeAvoidInput = false;
    float JustAvoidRecheckFreq = 0.5f;
    Action<> onStep;
    Action<> onJustStep;

    // As a damage handler.
    int Priority() const override { return 100; }
    bool IsEnableHandle() const override { return true; }
    void OnDamage(const HitProcessInfo& hitProcessInfo) override;
    void OnDirectDamage(const DamageValue& /*damageValue*/) override {}

protected:
    void OnAttach(Character& character) override;
    void OnDetach() override;
    void OnActive() override;
    void OnDeactive() override;
    void Update() override;

private:
    void StartStepAttack();
    void OnHitAttack(const HitProcessInfo& hit);
    void ReleaseEffect();

    Handle<Character> m_Character;
    Quaternion m_StepVecQuat;
    EffectLease m_Effect;
    Handle<JustStepChecker> m_JustStepChecker;
    Ptr<ISkillModel> m_StepAttackForward;
    Ptr<ISkillModel> m_StepAttackBack;
    Ptr<ISkillModel> m_StepAttackLeft;
    Ptr<ISkillModel> m_StepAttackRight;
    double m_LastDamageTiming = -std::numeric_limits<double>::infinity();
    bool m_CanStepOnTutorial = true;
    int m_JustStepCount = 0;
    std::vector<Subscription> m_Subscriptions;
};

/// Starts a step when the character's step module can avoid now.
class StepCommand final : public CharacterCommand {
public:
    explicit StepCommand(Vector3 worldDirection) : m_WorldDirection(worldDirection) {}
    void Execute(Character& character) override;

    Vector3 m_WorldDirection;
};

} // namespace Velk
