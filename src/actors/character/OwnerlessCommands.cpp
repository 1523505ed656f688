/*
 * Keeps one executor for the process, built on first use, and runs each queued command through its
 * current queue before the call returns.
 */
#include "actors/character/OwnerlessCommands.h"

#include "engine/core/ProcessReset.h"

namespace Velk {

namespace {

std::unique_ptr<OwnerlessCommandExecutor> s_Instance;
const ProcessReset reset([] { s_Instance.reset(); });

} // namespace

OwnerlessCommandExecutor& OwnerlessCommandExecutor::Instance() {
    if (!s_Instance)
        s_Instance = std::make_unique<OwnerlessCommandExecutor>();
    return *s_Instance;
}

void OwnerlessCommandExecutor::Enqueue(const Ptr<OwnerlessCommand>& command) {
    OwnerlessCommandExecutor& executor = Instance();
    // This shared copy keeps the queue alive if a command calls SetSingle, which replaces m_Queue
    // while Execute is still running.
    const std::shared_ptr<OwnerlessCommandQueue> queue = executor.m_Queue;
    queue->Enqueue(command);
    queue->Execute(executor);
}

void OwnerlessCommandExecutor::SetSingle() {
    Instance().m_Queue = std::make_shared<OwnerlessCommandQueue>();
}

} // namespace Velk
