#pragma once

namespace Velk {

/// The worth of a unit, a monster or a piece of equipment reduced to the fields that every list and detail reads.
class UIGenericStatus : public Object {
public:
    /// The combat power of the status.
    int32_t BattlePower() const {
        VELK_PENDING("UIGenericStatus::BattlePower");
        return 0;
    }
};

} // namespace Velk
