/*
 * Holds the shell in use and makes the default one on first need.
 */
#include "net/session/NetworkShell.h"

#include "engine/core/ProcessReset.h"

namespace Velk {
namespace {

Ptr<NetworkShell> current;
const ProcessReset reset([] { current.Reset(); });
// Not cleared by the reset, and constant-initialized, so a SetDefault call during static
// initialization is not overwritten.
Ptr<NetworkShell> (*makeDefault)() = nullptr;

} // namespace

Ptr<NetworkShell> NetworkShell::Current() {
    if (!current) {
        if (!makeDefault) {
            throw InvalidOperationException("The network layer has no shell to answer through.");
        }
        current = makeDefault();
    }
    return current;
}

void NetworkShell::Replace(Ptr<NetworkShell> shell) {
    current = std::move(shell);
}

void NetworkShell::SetDefault(Ptr<NetworkShell> (*make)()) {
    makeDefault = make;
}

} // namespace Velk
