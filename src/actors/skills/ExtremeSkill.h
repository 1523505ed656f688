#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

struct PlayerSkillModel;

/// The character's extreme skill: a gauge of 1000 points filled by the first hit of each SP-paying skill and by the
/// damage taken; full, the skill can be fired, which empties the gauge, plays the skill and keeps the module on for
/// the skill's active time. The module is on only while the skill is active, but it sees every damage.
class ExtremeSkill final : public CharacterModule, public ITickModule, public IDamageHandleModule {
public:
    ExtremeSkill() : CharacterModule(Starts::Off) {}

    static constexpr float EX_SKILL_MAX_VALUE = 1000;
    static constexpr float EX_SKILL_MAX_VALUE_RCP = 0.001f;
    static constexpr float DEFAULT_RANGE = 20;
    static constexpr int PRIORITY = 100;

    /// `extremeSkillTime` is the active time in seconds.
    void Initialize(const Ptr<PlayerSkillModel>& skill, int extremeSkillTime);
    /// Fires the skill when the gauge is full and nothing forbids it.
    void PlayExtremeSkill();
    void ForceEndExtremeSkill() { SetActive(false); }

    void AddExtremeSkillPoint(float points);
    void AddExtremeSkillPointRate(float rate) { AddExtremeSkillPoint(rate * EX_SKILL_MAX_VALUE); }
    /// Fills the gauge.
    void ForceSetMaxPoint() { AddExtremeSkillPoint(EX_SKILL_MAX_VALUE); }
    void ClearExtremeSkillPoint();

    float GetPoint() const { return m_CurrentExtremeSkillPoint; }
    float GetPointRate() const { return m_CurrentExtremeSkillPoint * EX_SKILL_MAX_VALUE_RCP; }
    bool IsMaxPoint() const { return m_CurrentExtremeSkillPoint >= EX_SKILL_MAX_VALUE; }
    bool IsPointEmpty() const { return m_CurrentExtremeSkillPoint == 0; }
    /// 1 when just fired, falling to 0 over the active time; 0 for an active time of 0 or less.
    float GetTimeLeftRate() const { return m_SkillTime > 0 ? m_TimeLeft / m_SkillTime : 0; }
    bool HasExtremeSkill() const { return static_cast<bool>(m_ExSkillModel); }
    bool IsMyExSkill(const Ptr<PlayerSkillModel>& skill) const { return skill && skill == m_ExSkillModel; }
    int GetTotalExtremeSkillCount() const { return m_TotalExtremeSkillCount; }
    void ResetTotalExtremeSkillCount() { m_TotalExtremeSkillCount = 0; }
    /// Tutorials forbid the skill, and its gain from hits, for a while.
    void SetCanExSkillOnTutorial(bool active) { m_CanExSkillOnTutorial = active; }
    float DamageToOmegaDrivePoint() const { return m_DamageToOmegaDrivePoint; }

    Action<> onMaxPoint;
    Action<> onChangePoint;
    /// The character hit and the points gained.
    Action<const Handle<Character>&, float> onIncreasePointOnHit;
    Action<> onPlayExtremeSkill;
    Action<> onEndExtremeSkill;

    /// Set while the running sequence lets the extreme skill start from an attack.
    bool CanTransitionToExSkill = false;

protected:
    void OnAttach(Character& character) override;
    void OnDetach() override;
    void OnActive() override;
    void OnDeactive() override;

private:
    void Update() override;
    int Priority() const override { return PRIORITY; }
    bool IsEnableHandle() const override { return true; }
    void OnDamage(const HitProcessInfo& hitProcessInfo) override;
    void OnDirectDamage(const DamageValue& /*damageValue*/) override {}
    void OnHitAttack(const HitProcessInfo& hit);
    bool MayFire() const;

    /// The character's targeting-selector and combo-handler slots are read through it.
    Handle<Character> m_Character;
    float m_CurrentExtremeSkillPoint = 0;
    Ptr<PlayerSkillModel> m_ExSkillModel;
    float m_SqrRange = DEFAULT_RANGE * DEFAULT_RANGE;
    float m_TimeLeft = 0;
    float m_SkillTime = 0;
    bool m_CanExSkillOnTutorial = true;
    float m_DamageToOmegaDrivePoint = 3.75f;
    int m_TotalExtremeSkillCount = 0;
    Subscription m_HitAttack;
};

} // namespace Velk
