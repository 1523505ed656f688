/*
 * Checks through weak handles that a process reset frees a pending operation and what its callback
 * holds.
 */
#include "support/engine/ResetFrees.h"

#include "engine/core/ProcessReset.h"

namespace Testing {

testing::AssertionResult ResetFrees(const Engine::Weak<Engine::Object>& pending,
                                    const Engine::Weak<Engine::Object>& kept) {
    // Checked before the reset, as an object already gone would let the later checks pass without
    // proving anything.
    if (!kept)
        return testing::AssertionFailure() << "the callback did not keep what it holds";
    Engine::ResetProcess();
    if (kept)
        return testing::AssertionFailure() << "what the callback kept outlived the reset";
    if (pending)
        return testing::AssertionFailure() << "the pending operation outlived the reset";
    return testing::AssertionSuccess();
}

} // namespace Testing
