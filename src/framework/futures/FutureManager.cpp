/*
 * Fails futures that are still pending after a given time. The first Timeout creates the component
 * that runs the waiting routines, and it is kept across scenes so that a scene change does not end
 * them.
 */
#include "framework/futures/FutureManager.h"

namespace Nivora {

namespace {

Handle<FutureManager> s_Instance;

} // namespace

Handle<FutureManager> FutureManager::I() {
    return s_Instance;
}

const Error& FutureManager::GetError() {
    // One error object serves all timeouts.
    static const Error error = TimeoutException{};
    return error;
}

void FutureManager::Timeout(Ptr<IFuture<>> future, float seconds) {
    if (!s_Instance)
        s_Instance = SceneObject::Create("FutureManager")->AddComponent<FutureManager>();
    s_Instance->StartRoutine(DoTimeout(std::move(future), seconds));
}

void FutureManager::WhenCreated() {
    GetSceneObject()->KeepAcrossScenes();
}

Routine FutureManager::DoTimeout(Ptr<IFuture<>> future, float seconds) {
    co_await WaitSeconds(seconds);
    // A future that completed during the wait keeps its outcome.
    if (!future->Completed())
        future->Fail(GetError());
}

} // namespace Nivora
