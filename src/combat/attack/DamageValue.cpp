/*
 * Holds the result of one hit with a pooled list of extra status damages, and looks up how one
 * element fares against another. The list is borrowed on construction and goes back on `Dispose`
 * or destruction, whichever comes first. After that, adding throws, while lookups and clearing
 * accept the missing list.
 */
#include "combat/attack/DamageValue.h"

#include "app/utility/collections/ObjectPool.h"

namespace Velk {

DamageValue::DamageValue(int value, bool isCritical, Velk::AffinityType affinityType, bool isAttackAdvantage)
    : AffinityType(affinityType), IsAttackAdvantage(isAttackAdvantage), m_RawValue(value), m_IsCritical(isCritical),
      m_ExtraStatusDamages(&ListPool<ExtraStatusDamage>::Get()) {}

DamageValue::~DamageValue() {
    Dispose();
}

void DamageValue::Dispose() {
    if (!m_ExtraStatusDamages)
        return;
    ListPool<ExtraStatusDamage>::Release(*m_ExtraStatusDamages);
    // Marks the list as returned, so an explicit `Dispose` followed by the destructor releases it
    // once and the pool does not get the same list twice.
    m_ExtraStatusDamages = nullptr;
}

void DamageValue::AddExtraStatusDamage(ExtraStatusType type, int value, bool activate) {
    std::vector<ExtraStatusDamage>& list = GetExtraStatusDamages();
    if (std::ranges::any_of(list, [type](const ExtraStatusDamage& entry) { return entry.Type == type; }))
        return;
    list.push_back({type, value, activate});
}

bool DamageValue::TryGetExtraStatusDamage(ExtraStatusType type, ExtraStatusDamage& entry) const {
    if (m_ExtraStatusDamages) {
        for (const ExtraStatusDamage& candidate : *m_ExtraStatusDamages) {
            if (candidate.Type == type) {
                entry = candidate;
                return true;
            }
        }
    }
    entry = {};
    return false;
}

std::vector<ExtraStatusDamage>& DamageValue::GetExtraStatusDamages() {
    if (!m_ExtraStatusDamages)
        throw std::logic_error("DamageValue: used after Dispose");
    return *m_ExtraStatusDamages;
}

void DamageValue::ClearExtraStatusDamages() {
    if (m_ExtraStatusDamages)
        m_ExtraStatusDamages->clear();
}

namespace AttributeTypeExtension {

namespace {

constexpr AffinityType N = AffinityType::None;
constexpr AffinityType G = AffinityType::Good;
constexpr AffinityType B = AffinityType::Bad;

/// Rows are the attacker's element, columns the other's, both from Fire to Dark.
constexpr AffinityType AFFINITY[6][6] = {
    /* Fire */ {N, G, N, B, N, N},
    /* Wind */ {B, N, G, N, N, N},
    /* Thunder */ {N, B, N, G, N, N},
    /* Water */ {G, N, B, N, N, N},
    /* Light */ {N, N, N, N, G, B},
    /* Dark */ {N, N, N, N, B, G},
};

int IndexOf(ElementalType type) {
    // Shifts the enum so that 1 becomes row 0 and 6 becomes row 5; 0 and 7 fall outside the table
    // and are reported as -1.
    const int index = static_cast<int>(type) - 1;
    return index >= 0 && index < 6 ? index : -1;
}

} // namespace

AffinityType CheckAffinity(ElementalType myAttributeType, ElementalType otherAttributeType) {
    const int my = IndexOf(myAttributeType);
    const int other = IndexOf(otherAttributeType);
    // An index of -1 must be caught before the table is read. Fire against Wind reads row 0,
    // column 1, which is Good; the reverse reads row 1, column 0, which is Bad.
    return my < 0 || other < 0 ? AffinityType::None : AFFINITY[my][other];
}

} // namespace AttributeTypeExtension

} // namespace Velk
