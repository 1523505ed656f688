/*
 * Sums the rate contributions of registered modules into two containers, starting from zero each
 * time, so repeated updates do not pile up.
 */
#include "combat/status/ModuleExtraStatus.h"

namespace Velk {

ModuleExtraStatus::ModuleExtraStatus()
    : MainStatusRate(0, 0, 0, 0, 0, 0), RegionStatusRate(0, 0, 0, ElementalType::None) {
    m_ExtraStatusModuleList.reserve(4);
}

void ModuleExtraStatus::Reset() {
    MainStatusRate.Reset(0, 0, 0, 0, 0);
    RegionStatusRate.Reset();
}

void ModuleExtraStatus::UpdateExtraStatus() {
    Reset();
    for (const Ptr<IExtraStatusModule>& module : m_ExtraStatusModuleList)
        module->CalcExtraStatus(MainStatusRate, RegionStatusRate);
}

void ModuleExtraStatus::RegisterStatusRate(const Ptr<IExtraStatusModule>& module) {
    UpdateExtraStatus();
    // Added after the recalculation, so the sums exclude the new module until the next update.
    m_ExtraStatusModuleList.push_back(module);
}

// Removes one entry at most and recalculates at once, even if the module was not registered.
void ModuleExtraStatus::UnregisterStatusRate(const Ptr<IExtraStatusModule>& module) {
    const auto found = std::ranges::find(m_ExtraStatusModuleList, module);
    if (found != m_ExtraStatusModuleList.end())
        m_ExtraStatusModuleList.erase(found);
    UpdateExtraStatus();
}

void ModuleExtraStatus::ForceReset() {
    m_ExtraStatusModuleList.clear();
    Reset();
}

} // namespace Velk
