#pragma once

#include "combat/status/CharacterStatusMembers.h"
#include "engine/core/Ptr.h"
#include "engine/core/Recycled.h"

namespace Velk {

/// A module that adds a rate contribution to its character's status while it acts, such as a long-tap skill.
class IExtraStatusModule {
public:
    virtual ~IExtraStatusModule() = default;
    /// Adds the current contribution into the two containers.
    virtual void CalcExtraStatus(CharacterStatusMainMember& mainStatusRate,
                                 CharacterStatusRegionMember& regionStatusRate) = 0;
};

/// The summed contributions of the registered extra-status modules. Attack, magic attack, defences and element
/// values are percentages; the float rates fractions; the hit add count a count. The containers keep the bounds of a
/// status, so a sum below 0 reads 0.
class ModuleExtraStatus final : public Object, public Recycled {
public:
    ModuleExtraStatus();

    CharacterStatusMainMember MainStatusRate;
    CharacterStatusRegionMember RegionStatusRate;

    /// Takes effect with the next `UpdateExtraStatus`.
    void RegisterStatusRate(const Ptr<IExtraStatusModule>& module);
    void UnregisterStatusRate(const Ptr<IExtraStatusModule>& module);
    /// Sums every registered module afresh, in registration order.
    void UpdateExtraStatus();
    void ForceReset();

private:
    void Reset();

    std::vector<Ptr<IExtraStatusModule>, RecycledAllocator<Ptr<IExtraStatusModule>>> m_ExtraStatusModuleList;
};

} // namespace Velk
