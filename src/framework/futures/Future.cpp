/*
 * Makes futures without a value that are already complete when the caller receives them.
 */
#include "framework/futures/Future.h"

namespace Nivora {

Ptr<Future<>> Future<>::FromSuccess() {
    auto future = Make<Future>();
    future->Success();
    return future;
}

Ptr<Future<>> Future<>::FromError(const Error& error) {
    auto future = Make<Future>();
    future->Fail(error);
    return future;
}

} // namespace Nivora
