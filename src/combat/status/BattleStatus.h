#pragma once

#include "data/GameEnums.h"
#include "engine/core/Ptr.h"

namespace Engine {
class Collider;
}

namespace Velk {

/// The defender's view of one body region, as the damage formula reads it.
class IRegionBattleStatus {
public:
    virtual ~IRegionBattleStatus() = default;
    virtual int Def() const = 0;
    virtual int MagicDef() const = 0;
    virtual float GetElementValue(ElementalType elementalType) const = 0;
};

/// The attacker's view of its battle numbers, as the damage formula reads them.
class IBattleStatus {
public:
    virtual ~IBattleStatus() = default;
    virtual int Atk() const = 0;
    virtual int MagicAtk() const = 0;
    virtual ElementalType Element() const = 0;
    virtual float TotalDamageMultiplier() const = 0;
    /// In percent.
    virtual int CriticalProbability() const = 0;
    virtual float CriticalDamageMultiplier() const = 0;
    virtual float BreakAtkRate() const = 0;
    virtual float GetMainElementValue(ElementalType elementalType) const = 0;
    /// The region that the collider belongs to; may be none.
    virtual IRegionBattleStatus* GetRegion(const Handle<Collider>& collider) = 0;
    /// Estimates are deterministic: a status that answers true is never critical and draws no random number.
    virtual bool IsConstantStatus() const { return false; }
};

} // namespace Velk
