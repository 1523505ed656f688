/*
 * Wraps each shape of callback in an observer whose lambda decides whether the callback runs and
 * what it is given. Waits, time limits and protected copies are built on the same completion.
 */
#include "framework/futures/IFuture.h"

#include "framework/futures/Future.h"
#include "framework/futures/FutureManager.h"

namespace Nivora {

namespace {

const Ptr<IWaitable> DONT_WAIT = Make<FutureEx::DontWait>();

} // namespace

const Ptr<IWaitable>& FutureEx::DontWait::Instance() {
    return DONT_WAIT;
}

void IFuture<>::Observe(const Action<Error>& callback) {
    AddObserver({callback, [](const Action<Error>& call, IFuture& future) { call(future.GetError()); }});
}

Ptr<IFuture<>> IFuture<>::ObserveSuccess(const Action<>& callback) {
    AddObserver({callback, [](const Action<>& call, IFuture& future) {
                     if (!future.GetError())
                         call();
                 }});
    return this;
}

Ptr<IFuture<>> IFuture<>::ObserveFail(const Action<Error>& callback) {
    AddObserver({callback, [](const Action<Error>& call, IFuture& future) {
                     if (future.GetError())
                         call(future.GetError());
                 }});
    return this;
}

Ptr<IFuture<>> IFuture<>::ObserveComplete(const Action<>& callback) {
    AddObserver({callback, [](const Action<>& call, IFuture&) { call(); }});
    return this;
}

Ptr<IWaitable> IFuture<>::WaitForCompletion() {
    return Completed() ? DONT_WAIT : Ptr<IWaitable>(this);
}

Routine IFuture<>::ObserveAndWait(Action<Error> callback) {
    co_await WaitForCompletion();
    // The error is read only after the wait, so it is that of the final outcome, and empty after a
    // success.
    callback(GetError());
}

Ptr<IFuture<>> IFuture<>::Timeout(float seconds) {
    FutureManager::Timeout(this, seconds);
    return this;
}

Ptr<IFuture<>> IFuture<>::Protected() {
    const auto copy = Make<Future<>>();
    // The copy completes inside the call that completes this future. Succeeded() decides, not the
    // error, so a failure with an empty error stays a failure in the copy.
    Observe(this, [this, copy](const Error& error) { Succeeded() ? copy->Success() : copy->Fail(error); });
    return copy;
}

} // namespace Nivora
