#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Velk {

struct EnemyBodyPartModel;

/// An enemy's guards: armoured body regions, a guarded cone around a node during an event, and a reserved guard that
/// takes the next hit with a probability. At hit time it cuts the damage and marks it guarded or small-guarded.
class Guard final : public CharacterModule, public IDamageHandleModule, public IDamageModifier {
public:
    Guard() : CharacterModule(Starts::Off) {}

    enum class GuardRotationType : int32_t {
        Forward = 0,
        Back = 1,
        Right = 2,
        Left = 3,
        Up = 4,
        Down = 5
    };

    /// Rates from 0 to 1, where 1 is a full guard.
    struct RegionGuardStatus {
        float PhysicalDamageReductionRate = 0;
        float MagicalDamageReductionRate = 0;
        float PhysicalBreakDamageReductionRate = 0;
        float MagicalBreakDamageReductionRate = 0;
        bool Enable = true;
    };

    int Priority() const override { return 99; }
    bool IsEnableHandle() const override { return m_AngleGuard || m_ReservedGuard || m_RegionGuard; }
    void PreCalculate(const HitProcessInfo& hitProcessInfo, DamageValue& damage) override;
    void OnDamage(const HitProcessInfo& /*hitProcessInfo*/) override {}
    void OnDirectDamage(const DamageValue& /*damageValue*/) override {}

    void StartGuard(Handle<Transform> node, GuardRotationType rot, float physicalGuardRate, float magicalGuardRate,
                    float breakGuardRate, float guardForwardAngle);
    void EndGuard() { m_AngleGuard = false; }
    void SetReservedGuard(float guardRate, float breakGuardRate, float probability);
    void UnsetReservedGuard() { m_ReservedGuard = false; }
    bool IsReservedGuard() const { return m_ReservedGuard; }
    void AddRegionGuardSetting(const EnemyBodyPartModel& part);
    void AddRegionGuardSetting(const std::string& nodeName, RegionGuardStatus status);
    void RemoveRegionGuardSetting(const std::string& nodeName);
    void SetEnableRegionGuard(const std::string& nodeName, bool enable);
    /// False also for a node without a region guard.
    bool IsEnableRegionGuard(const std::string& nodeName) const;
    /// The break-damage cut of the hit being processed; the break gauge asks it after this module's hit-time pass.
    float GetBreakGuardRate(const std::string& nodeName, const HitProcessInfo& hitProcessInfo);

protected:
    void OnAttach(Character& character) override { m_Character = Handle<Character>(&character); }
    void OnReset() override { m_RegionGuardStatusList.clear(); }

private:
    static float GetGuardRate(const HitProcessInfo& hitProcessInfo, const RegionGuardStatus& status);
    static float GetBreakRate(const HitProcessInfo& hitProcessInfo, const RegionGuardStatus& status);
    Vector3 GuardAxis() const;
    const RegionGuardStatus* FindEnabledRegion(const HitProcessInfo& hitProcessInfo) const;

    Handle<Character> m_Character;
    bool m_AngleGuard = false;
    RegionGuardStatus m_GuardStatus;
    Handle<Transform> m_GuardAngleTransform;
    GuardRotationType m_GuardRotation = GuardRotationType::Forward;
    bool m_IsGuardForwardOnly = false;
    float m_GuardForwardAngleDot = 0;
    bool m_ReservedGuard = false;
    float m_ReservedGuardProbability = 0;
    std::map<std::string, RegionGuardStatus> m_RegionGuardStatusList;
    bool m_RegionGuard = false;
    float m_CurrentBreakGuardRate = 0;
};

} // namespace Velk
