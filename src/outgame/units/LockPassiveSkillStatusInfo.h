#pragma once

#include "data/RecordsFwd.h"

namespace Velk {

/// One ability slot of a mount monster for the ability change: its place, the slot, and whether it is kept.
class LockPassiveSkillStatusInfo final : public Object {
public:
    LockPassiveSkillStatusInfo(int32_t index, Ptr<PassiveSkillStatusModel> passiveSkillStatus)
        : PassiveSkillStatus(std::move(passiveSkillStatus)), m_Index(index) {}

    int32_t Index() const { return m_Index; }

    Ptr<PassiveSkillStatusModel> PassiveSkillStatus;
    bool IsLock = false;

private:
    int32_t m_Index;
};

} // namespace Velk
