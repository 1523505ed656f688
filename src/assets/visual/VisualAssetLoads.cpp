/*
 * Keeps one shared instance, made on demand by a registered function.
 */
#include "assets/visual/VisualAssetLoads.h"

#include "engine/core/ProcessReset.h"

namespace Velk {
namespace {

Ptr<VisualAssetLoads> current;
// Clears the instance but not makeDefault, so the next Current() makes a new one.
const ProcessReset reset([] { current.Reset(); });
Ptr<VisualAssetLoads> (*makeDefault)() = nullptr;

} // namespace

Ptr<VisualAssetLoads> VisualAssetLoads::Current() {
    if (!current) {
        if (!makeDefault)
            throw InvalidOperationException("Nothing loads what decorations name.");
        current = makeDefault();
    }
    return current;
}

// An instance that already exists stays in use until the reset.
void VisualAssetLoads::SetDefault(Ptr<VisualAssetLoads> (*make)()) {
    makeDefault = make;
}

} // namespace Velk
