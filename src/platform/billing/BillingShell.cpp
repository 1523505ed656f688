/*
 * Holds the one shell through which the purchase flow reaches the screens, and makes it from the
 * default on first use.
 */
#include "platform/billing/BillingShell.h"

#include "engine/core/ProcessReset.h"

namespace Velk {
namespace {

Ptr<BillingShell> current;
// Only the shell is dropped; makeDefault stays, so the next Current can build another.
const ProcessReset reset([] { current.Reset(); });
Ptr<BillingShell> (*makeDefault)() = nullptr;

} // namespace

Ptr<BillingShell> BillingShell::Current() {
    if (!current) {
        if (!makeDefault)
            throw InvalidOperationException("The purchase flow has no shell to answer through.");
        current = makeDefault();
    }
    return current;
}

void BillingShell::Replace(Ptr<BillingShell> shell) {
    current = std::move(shell);
}

void BillingShell::SetDefault(Ptr<BillingShell> (*make)()) {
    makeDefault = make;
}

} // namespace Velk
