#pragma once

#include "engine/scene/Component.h"

namespace Velk {

class MultiLockon;

/// The aim images over every enemy that a multi-lock-on skill has locked.
class UIMultiLockonMarker : public Component {
public:
    /// Shows a marker on each enemy the lock-on locks, for as long as it stays registered.
    void RegisterMultiLockon(const Ptr<MultiLockon>& /*multiLockon*/) {
        VELK_PENDING("UIMultiLockonMarker::RegisterMultiLockon");
    }
    /// Hides its markers.
    void UnregisterMultiLockon(const Ptr<MultiLockon>& /*multiLockon*/) {
        VELK_PENDING("UIMultiLockonMarker::UnregisterMultiLockon");
    }

private:
    VELK_REFLECT(UIMultiLockonMarker);
};

} // namespace Velk
