/*
 * Holds the one library object behind the native calls, made on first use and dropped by the
 * process reset.
 */
#include "platform/native/NativeBridge.h"

#include "engine/core/ProcessReset.h"
#include "platform/desktop/DesktopLibrary.h"

namespace NivoraNative::NativeBridge {
namespace {

Ptr<INativeLibrary> current;
const ProcessReset reset([] { current = nullptr; });

} // namespace

INativeLibrary& Library() {
    if (!current) {
        current = Make<DesktopLibrary>();
    }
    return *current;
}

// After a null, the next Library() makes a DesktopLibrary again.
void SetLibrary(Ptr<INativeLibrary> library) {
    current = std::move(library);
}

void TryCall(const std::function<void(INativeLibrary&)>& call) {
    // Both booleans are dropped; they just give CallOr a type to return.
    CallOr(false, [&](INativeLibrary& library) {
        call(library);
        return true;
    });
}

} // namespace NivoraNative::NativeBridge
