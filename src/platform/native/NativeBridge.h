#pragma once

#include "platform/native/NativeLibrary.h"

/// The one road to the platform's own library, which on a desktop is src/platform/desktop.
namespace NivoraNative::NativeBridge {

INativeLibrary& Library();
/// Until the process is reset.
void SetLibrary(Ptr<INativeLibrary> library);

/// What the call answers, or the fallback if the library fails.
template <class F, class R>
R CallOr(R fallback, F call) {
    try {
        return call(Library());
    } catch (const std::exception&) {
        return fallback;
    }
}

/// For a call that has no result, and whose failure changes nothing.
void TryCall(const std::function<void(INativeLibrary&)>& call);

} // namespace NivoraNative::NativeBridge
