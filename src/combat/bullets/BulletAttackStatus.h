#pragma once

#include "combat/status/BattleStatus.h"

namespace Velk {

class CharacterStatus;
class IPassiveSkillStatus;

/// The attack values a bullet freezes at its shot, which the damage formula reads in place of the shooter's live
/// status. Only the element follows the shooter after the shot.
class BulletAttackStatus final : public Object, public IBattleStatus {
public:
    explicit BulletAttackStatus(Ptr<CharacterStatus> shooter);

    void SetAttack(int atk, int matk, float atkMultiplier, float matkMultiplier);
    void SetElements(float fire, float wind, float thunder, float water, float light, float dark);
    void SetPassiveSkillStatus(Ptr<IPassiveSkillStatus> status);
    void SetExtraParameter(float totalDamageMultiplier, int criticalProbability, float criticalDamageMultiplier,
                           float breakAtkRate, float breakAtkRateExtraMultiplier);

    int Atk() const override;
    int MagicAtk() const override;
    ElementalType Element() const override;
    float TotalDamageMultiplier() const override { return m_TotalDamageMultiplier; }
    int CriticalProbability() const override;
    float CriticalDamageMultiplier() const override;
    float BreakAtkRate() const override;
    float GetMainElementValue(ElementalType elementalType) const override;
    /// A bullet hits as a whole: asking for its region is an error.
    IRegionBattleStatus* GetRegion(const Handle<Collider>& collider) override;

private:
    int m_Atk = 0;
    int m_Matk = 0;
    float m_Fire = 0;
    float m_Wind = 0;
    float m_Thunder = 0;
    float m_Water = 0;
    float m_Light = 0;
    float m_Dark = 0;
    Ptr<IPassiveSkillStatus> m_PassiveSkillStatus;
    float m_AtkMultiplier = 1;
    float m_MatkMultiplier = 1;
    float m_TotalDamageMultiplier = 1;
    int m_CriticalProbability = 0;
    float m_CriticalDamageMultiplier = 1;
    float m_BreakAtkRate = 1;
    float m_BreakAtkRateExtraMultiplier = 1;
    Ptr<CharacterStatus> m_CharacterStatus;
};

} // namespace Velk
