#include "app/binding/DisposableMembers.h"

#include "engine/core/Log.h"

namespace Velk {

void DisposeHeld(const Value& value) {
    if (const Ptr<IDisposable> disposable = value.AsOr<Ptr<IDisposable>>(nullptr))
        disposable->Dispose();
}

void DisposeHeldLogged(const Value& value) noexcept {
    RunLogged(nullptr, [&] { DisposeHeld(value); });
}

} // namespace Velk
