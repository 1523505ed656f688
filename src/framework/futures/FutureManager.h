#pragma once

#include "engine/scene/Component.h"
#include "framework/futures/IFuture.h"

namespace Nivora {

/// Runs the time limits of futures. The first Timeout creates it.
class FutureManager final : public Component {
public:
    struct TimeoutException : Exception {};

    static Handle<FutureManager> I();
    /// The one error that every timeout fails with.
    static const Error& GetError();

    /// Fails the future after so many seconds of game time, unless it is complete by then.
    static void Timeout(Ptr<IFuture<>> future, float seconds);

private:
    void WhenCreated() override;
    static Routine DoTimeout(Ptr<IFuture<>> future, float seconds);
};

} // namespace Nivora
