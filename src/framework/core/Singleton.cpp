/*
 * Creates the "singleton" log context on first use, then keeps returning that one.
 */
#include "framework/core/Singleton.h"

#include "framework/logging/Log.h"

namespace Nivora {

Logging::LogContext& SingletonLog::Context() {
    static Logging::LogContext& context = LibraryLogs::Context().CreateContext("singleton");
    return context;
}

} // namespace Nivora
