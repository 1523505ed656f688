#pragma once

#include "engine/scene/Component.h"
#include "framework/logging/LogHandler.h"

#include <mutex>

namespace Nivora::Logging {

/// Queues messages from any thread, and gives them to another handler in the main thread's next frame. Made on the
/// main thread.
class MainThreadLogHandler final : public Object, public ILogHandler {
public:
    explicit MainThreadLogHandler(Ptr<ILogHandler> inner);

    LogLevel Level() const override { return m_Inner->Level(); }
    void HandleLog(const LogMessage& message) override;
    void Dispatch();

private:
    struct Entry {
        const LogContext& context;
        std::string tag;
        LogLevel level;
        std::string text;
        Params params;
    };

    const Ptr<ILogHandler> m_Inner;
    std::mutex m_BufferLock;
    std::vector<Entry> m_Buffer;
};

/// Empties the queues of all main-thread handlers once a frame. The first such handler creates it.
class MainThreadDispatcher final : public Component {
public:
    static void Register(Weak<MainThreadLogHandler> handler);

private:
    void UpdateStep() override;
};

namespace ILogHandlerExtensions {

inline Ptr<ILogHandler> MainThread(Ptr<ILogHandler> handler) {
    return Make<MainThreadLogHandler>(std::move(handler));
}

} // namespace ILogHandlerExtensions

} // namespace Nivora::Logging
