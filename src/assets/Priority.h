#pragma once

#include "engine/core/Enum.h"

namespace Nivora {

/// A smaller number runs earlier; any number will do.
VELK_ENUM(Priority, High = 0, Normal = 1, Low = 2);

/// Orders waiting requests by priority, and within one by arrival.
struct RequestPriorityComparer {
    bool operator()(const auto& left, const auto& right) const {
        return std::tie(left->Priority, left->SubPriority) < std::tie(right->Priority, right->SubPriority);
    }
};

} // namespace Nivora
