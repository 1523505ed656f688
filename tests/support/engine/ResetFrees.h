#pragma once

#include "engine/core/Object.h"

#include <gtest/gtest.h>

namespace Testing {

/// Whether a reset of the process freed both, once nothing but a pending callback keeps them.
[[nodiscard]] testing::AssertionResult ResetFrees(const Engine::Weak<Engine::Object>& pending,
                                                  const Engine::Weak<Engine::Object>& kept);

/// Lets go of `pending`, an operation still under way whose own callback keeps it, and of `kept`, which that callback
/// holds as a screen's would, so that nothing but the callback keeps either; then resets the process. Succeeds when the
/// reset freed both: a reset lets go of the callbacks of what is still pending.
template <class Pending>
[[nodiscard]] testing::AssertionResult ResetFreesWhatItsCallbackKept(Engine::Ptr<Pending>& pending,
                                                                     Engine::Ptr<Engine::Object>& kept) {
    const Engine::Weak<Engine::Object> pendingWeak = pending;
    const Engine::Weak<Engine::Object> keptWeak = kept;
    pending = nullptr;
    kept = nullptr;
    return ResetFrees(pendingWeak, keptWeak);
}

} // namespace Testing
