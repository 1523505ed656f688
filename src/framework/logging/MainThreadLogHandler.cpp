/*
 * Copies log messages from any thread into a handler's own buffer under its lock, then passes them
 * to the inner handler in arrival order when the dispatcher's UpdateStep runs. Each handler
 * registers itself on construction in a shared list of weak pointers, which does not keep it
 * alive. That list has no lock, hence the rule that handlers are made on the main thread.
 */
#include "framework/logging/MainThreadLogHandler.h"

#include "engine/core/ProcessReset.h"
#include "engine/scene/World.h"

namespace Nivora::Logging {

namespace {

Handle<MainThreadDispatcher> s_Instance;
// A list lets Register append while UpdateStep iterates, as when an inner handler makes another
// such handler.
std::list<Weak<MainThreadLogHandler>> s_Targets;
const ProcessReset reset([] { s_Targets.clear(); });

} // namespace

MainThreadLogHandler::MainThreadLogHandler(Ptr<ILogHandler> inner) : m_Inner(std::move(inner)) {
    MainThreadDispatcher::Register(this);
}

void MainThreadLogHandler::HandleLog(const LogMessage& message) {
    const std::scoped_lock lock(m_BufferLock);
    // The entry holds the context by reference, so the context must outlive the wait in the
    // buffer.
    m_Buffer.push_back({message.context, message.tag, message.level, message.text, message.params});
}

void MainThreadLogHandler::Dispatch() {
    // The inner handler runs unlocked, since it may log.
    std::unique_lock lock(m_BufferLock);
    // Messages logged during the loop below land in the emptied buffer and wait for the next
    // Dispatch.
    const std::vector<Entry> entries = std::exchange(m_Buffer, {});
    lock.unlock();
    for (const Entry& entry : entries)
        m_Inner->HandleLog({entry.context, entry.tag, entry.level, entry.text, entry.params});
}

void MainThreadDispatcher::Register(Weak<MainThreadLogHandler> handler) {
    s_Targets.push_back(std::move(handler));
    if (!s_Instance)
        s_Instance = World::FindComponent<MainThreadDispatcher>();
    if (s_Instance)
        return;
    const Handle<SceneObject> host = SceneObject::Create("MainThreadDispatcher");
    host->KeepAcrossScenes();
    s_Instance = host->AddComponent<MainThreadDispatcher>();
}

void MainThreadDispatcher::UpdateStep() {
    s_Targets.remove_if([](const Weak<MainThreadLogHandler>& target) { return !target; });
    for (const Weak<MainThreadLogHandler>& target : s_Targets) {
        if (const Ptr<MainThreadLogHandler> handler = target.Pin())
            handler->Dispatch();
    }
}

} // namespace Nivora::Logging
