#pragma once

namespace Velk {

struct HitProcessInfo;

/// The damage of one hit.
struct DamageValue {
    int Damage = 0;
    bool IsCritical = false;
    bool IsBlow = false;
};

/// The damage formula: attack against defence, element affinity, criticals and rates.
class DamageCalculator {
public:
    static DamageValue Calculate(const HitProcessInfo& /*hitProcessInfo*/) {
        VELK_PENDING("DamageCalculator::Calculate");
        return {};
    }
};

} // namespace Velk
