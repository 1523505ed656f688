/*
 * Carries a message from the context it was logged on towards the root, running the handlers of
 * each context that accepts its level. One lock is held for the whole walk and for changes to
 * handlers, parameters and children. The text is made once for the walk, the parameters once for
 * each context with a handler that takes the message.
 */
#include "framework/logging/LogContext.h"

#include "framework/logging/Log.h"
#include "framework/logging/LogHandler.h"

#include <mutex>

namespace Nivora::Logging {

namespace {

/// Guards the whole tree. Recursive, so that a handler may log.
std::recursive_mutex s_LoggingLock;

void RemoveKey(Params& params, const std::string& key) {
    std::erase_if(params, [&](const auto& param) { return param.first == key; });
}

void SetParam(Params& params, const std::string& key, const Value& value) {
    if constexpr (PARAMS_COMPILED_IN) {
        const std::scoped_lock lock(s_LoggingLock);
        // Removing the old entry keeps each key once. A key that is set again moves to the end of
        // the list.
        RemoveKey(params, key);
        params.emplace_back(key, value);
    }
}

void AddMissing(Params& params, const Params& more) {
    for (const auto& param : more) {
        if (std::ranges::find(params, param.first, &Params::value_type::first) == params.end())
            params.push_back(param);
    }
}

} // namespace

LogContext::LogContext(LogContext* parent, std::string tag, LogLevel level, LogForwardMode forwardMode)
    : m_Parent(parent), m_Tag(std::move(tag)), m_InitialLevel(level), m_InitialForwardMode(forwardMode), m_Level(level),
      m_ForwardMode(forwardMode) {}

LogContext& LogContext::CreateContext(std::string tag, LogForwardMode forwardMode) {
    const std::scoped_lock lock(s_LoggingLock);
    // A std::list never moves its elements, so references to earlier children survive the addition
    // of new ones.
    return m_Children.emplace_back(this, std::move(tag), LogLevel::All, forwardMode);
}

void LogContext::AddHandler(Ptr<ILogHandler> handler) {
    const std::scoped_lock lock(s_LoggingLock);
    m_LogHandlers.push_back(std::move(handler));
}

void LogContext::RemoveHandler(const Ptr<ILogHandler>& handler) {
    const std::scoped_lock lock(s_LoggingLock);
    if (const auto found = std::find(m_LogHandlers.begin(), m_LogHandlers.end(), handler); found != m_LogHandlers.end())
        m_LogHandlers.erase(found);
}

void LogContext::ClearHandlers() {
    const std::scoped_lock lock(s_LoggingLock);
    m_LogHandlers.clear();
}

void LogContext::AddParam(const std::string& key, const Value& value) {
    SetParam(m_Params, key, value);
}

void LogContext::AddParamOnce(const std::string& key, const Value& value) {
    SetParam(m_TempParams, key, value);
}

void LogContext::RemoveParam(const std::string& key) {
    const std::scoped_lock lock(s_LoggingLock);
    RemoveKey(m_Params, key);
    RemoveKey(m_TempParams, key);
}

void LogContext::Reset() {
    const std::scoped_lock lock(s_LoggingLock);
    m_LogHandlers.clear();
    m_Params.clear();
    m_TempParams.clear();
    m_Level = m_InitialLevel;
    m_ForwardMode = m_InitialForwardMode;
    for (LogContext& child : m_Children)
        child.Reset();
}

const std::string& LogContext::LogArgs::Text() {
    if (!text)
        text = Log::FormatLog(format, arguments);
    return *text;
}

// The arguments refer to temporaries of the caller, so nothing may keep them beyond this call.
void LogContext::ProcessLog(LogLevel level, LogArgs args) {
    const std::scoped_lock lock(s_LoggingLock);
    for (LogContext* context = this; context; context = context->m_Parent) {
        // A smaller level is more severe: a context at Warning accepts Error and refuses Info.
        const bool accepts = context->Level() >= level;
        if (accepts) {
            // The tag is that of the context logged on, even when an ancestor's handlers run.
            context->RunHandlers(m_Tag, level, args);
            // Used up once the context accepts a message, whether or not a handler took it. A
            // refused message leaves them for the next.
            context->m_TempParams.clear();
        }
        const LogForwardMode mode = context->ForwardMode();
        // For an Info message at a context set to Warning, Mixed stops here and All goes on to the
        // parent. Single stops even after accepting.
        if (mode == LogForwardMode::Single || (mode == LogForwardMode::Mixed && !accepts))
            return;
    }
}

void LogContext::RunHandlers(const std::string& tag, LogLevel level, LogArgs& args) {
    std::optional<Params> params;
    // The lock is recursive, so a handler may add or remove handlers while it runs. An index
    // survives the vector's reallocation, where an iterator would not, and the Ptr keeps the
    // running handler alive.
    for (std::size_t index = 0; index < m_LogHandlers.size(); ++index) {
        const Ptr<ILogHandler> handler = m_LogHandlers[index];
        if (handler->Level() < level)
            continue;
        if (!params)
            params = CaptureParams();
        const LogMessage message{*this, tag, level, args.Text(), *params};
        if (const auto contextual = handler.As<IContextualLogHandler>())
            contextual->HandleLog(message, args.target);
        else
            handler->HandleLog(message);
    }
}

Params LogContext::CaptureParams() const {
    Params params;
    // Goes from the nearest context outwards, and a key already present is not replaced. With `id`
    // = 1 here and `id` = 2 on the parent, handlers see 1.
    for (const LogContext* context = this; context; context = context->m_Parent) {
        AddMissing(params, context->m_Params);
        AddMissing(params, context->m_TempParams);
    }
    return params;
}

} // namespace Nivora::Logging
