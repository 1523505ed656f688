/*
 * Runs a routine on its owner component from construction on and records when it is completed,
 * either by finishing or through Skip.
 */
#include "ingame/boss/CoroutineHandler.h"

namespace Velk {

CoroutineHandler::CoroutineHandler(Handle<Component> owner, Routine routine)
    : m_Owner(std::move(owner)), m_TargetRoutine(std::move(routine)) {
    Play();
}

void CoroutineHandler::Play() {
    m_IsCompleted = false;
    m_Coroutine.Stop();
    if (m_Owner)
        m_Coroutine = m_Owner->StartRoutine(Execute(m_TargetRoutine));
}

Routine CoroutineHandler::Execute(Routine routine) {
    m_IsCompleted = false;
    co_await routine;
    m_IsCompleted = true;
}

void CoroutineHandler::Skip() {
    // Set by hand, because a stopped Execute never reaches its own assignment.
    m_IsCompleted = true;
    m_Coroutine.Stop();
    m_Coroutine = nullptr;
    OnSkip();
}

void CoroutineHandler::Dispose() {
    OnSkip.Clear();
}

} // namespace Velk
