#include "app/binding/DisposableMembers.h"

#include "engine/core/CachedCast.h"

#include "engine/core/Log.h"

namespace Velk {

// Every view model disposes what each of its disposable properties holds: the cast is remembered per class.
void DisposeHeld(const Value& value) {
    Object* const held = value.GetObject();
    if (IDisposable* const disposable = CachedCast<IDisposable>(held)) {
        const Ptr<Object> kept(held); // for the length of the call, which may let go of the value
        disposable->Dispose();
    }
}

void DisposeHeldLogged(const Value& value) noexcept {
    RunLogged(nullptr, [&] { DisposeHeld(value); });
}

} // namespace Velk
