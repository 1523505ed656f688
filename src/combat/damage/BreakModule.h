#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// An enemy's break gauge: broken for a while once its break points are used up.
class BreakModule : public CharacterModule {
public:
    bool IsBreaking() const {
        VELK_PENDING("BreakModule::IsBreaking");
        return false;
    }
    /// Breaks counted over the actor's life; the module's reset keeps it.
    int32_t BreakCount() const {
        VELK_PENDING("BreakModule::BreakCount");
        return 0;
    }
    void SetParameter(int32_t /*maxBreakPoint*/, int32_t /*decreasePerSecond*/, float /*breakTime*/) {
        VELK_PENDING("BreakModule::SetParameter");
    }

    /// Raised when a break starts, after `BreakCount` has counted it.
    Action<> onBreakStart;
};

} // namespace Velk
