#pragma once

#include "engine/core/Routine.h"

namespace Velk {

/// Holds a routine up until Done is called. Each Done ends one wait, so the object can be used again.
class WaitForCallback final : public Object, public IWaitable {
public:
    void Done() { m_IsDone = true; }
    bool KeepWaiting() const override { return !std::exchange(m_IsDone, false); }

private:
    mutable bool m_IsDone = false;
};

} // namespace Velk
