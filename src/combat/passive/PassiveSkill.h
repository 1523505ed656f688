#pragma once

namespace Velk {

/// One passive skill of a unit: what it adds to the unit's numbers, and when.
class PassiveSkill : public Object {
public:
    /// The party changed its controlled unit.
    void OnChangeUnit() { VELK_PENDING("PassiveSkill::OnChangeUnit"); }
};

} // namespace Velk
