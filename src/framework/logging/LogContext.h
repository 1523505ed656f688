#pragma once

#include "engine/core/Value.h"
#include "framework/logging/LogLevel.h"

#include <list>

/// How to log. A level that is compiled out evaluates none of the arguments.
///
///     VELK_LOG_WARNING(VelkLog::UI(), "No layout {0} in {1}", name, bundle);
///
/// A text without arguments is written as it is, braces included.
#define VELK_LOG_FATAL(context, ...) VELK_DETAIL_LOG(Fatal, (context).Fatal(__VA_ARGS__))
#define VELK_LOG_ERROR(context, ...) VELK_DETAIL_LOG(Error, (context).Error(__VA_ARGS__))
#define VELK_LOG_WARNING(context, ...) VELK_DETAIL_LOG(Warning, (context).Warning(__VA_ARGS__))
#define VELK_LOG_INFO(context, ...) VELK_DETAIL_LOG(Info, (context).Info(__VA_ARGS__))
#define VELK_LOG_DEBUG(context, ...) VELK_DETAIL_LOG(Debug, (context).Debug(__VA_ARGS__))
#define VELK_LOG_TRACE(context, ...) VELK_DETAIL_LOG(Trace, (context).Trace(__VA_ARGS__))
/// The same about an object: VELK_LOG_WITH(Error, context, this, "...").
#define VELK_LOG_WITH(level, context, ...) VELK_DETAIL_LOG(level, (context).level##With(__VA_ARGS__))

#define VELK_DETAIL_LOG(level, ...)                                                                                    \
    do {                                                                                                               \
        if constexpr (::Nivora::Logging::IsCompiledIn(::Nivora::Logging::LogLevel::level))                             \
            __VA_ARGS__;                                                                                               \
    } while (false)

namespace Nivora::Logging {

class ILogHandler;

/// When a context passes a message on to its parent.
enum class LogForwardMode {
    /// Never.
    Single = 0,
    /// If its own level accepts the message.
    Mixed = 1,
    /// Always.
    All = 2,
};

class IHasTag {
public:
    virtual ~IHasTag() = default;
    virtual const std::string& Tag() const = 0;
};

/// Values that accompany a message, each key once.
using Params = std::vector<std::pair<std::string, Value>>;

/// A node of the logging tree. A message is offered to its handlers, and then to those of its ancestors. Contexts
/// last as long as the process, so references to them can be kept. Any thread may log; levels and modes are set on
/// the main thread.
class LogContext final : public IHasTag {
public:
    LogContext(LogContext* parent, std::string tag, LogLevel level, LogForwardMode forwardMode);
    LogContext(const LogContext&) = delete;

    /// A new child that accepts every level.
    LogContext& CreateContext(std::string tag, LogForwardMode forwardMode = LogForwardMode::Mixed);

    LogContext* Parent() const { return m_Parent; }
    const std::string& Tag() const override { return m_Tag; }
    LogLevel Level() const { return m_Level; }
    void SetLevel(LogLevel level) { m_Level = level; }
    LogForwardMode ForwardMode() const { return m_ForwardMode; }
    void SetForwardMode(LogForwardMode mode) { m_ForwardMode = mode; }

    void AddHandler(Ptr<ILogHandler> handler);
    void RemoveHandler(const Ptr<ILogHandler>& handler);
    void ClearHandlers();

    /// The handlers of this context and of those below it show a parameter with every message.
    void AddParam(const std::string& key, const Value& value);
    /// Only with the next message that comes through this context.
    void AddParamOnce(const std::string& key, const Value& value);
    void RemoveParam(const std::string& key);
    const Params& GetParams() const { return m_Params; }
    const Params& TempParams() const { return m_TempParams; }

    /// Takes all handlers and parameters off this context and those below it, and restores their levels and modes.
    void Reset();

    void Fatal(std::string_view format, const auto&... args) { Write<LogLevel::Fatal>(nullptr, format, args...); }
    void Error(std::string_view format, const auto&... args) { Write<LogLevel::Error>(nullptr, format, args...); }
    void Warning(std::string_view format, const auto&... args) { Write<LogLevel::Warning>(nullptr, format, args...); }
    void Info(std::string_view format, const auto&... args) { Write<LogLevel::Info>(nullptr, format, args...); }
    void Debug(std::string_view format, const auto&... args) { Write<LogLevel::Debug>(nullptr, format, args...); }
    void Trace(std::string_view format, const auto&... args) { Write<LogLevel::Trace>(nullptr, format, args...); }

    void FatalWith(const Value& target, std::string_view format, const auto&... args) {
        Write<LogLevel::Fatal>(target, format, args...);
    }
    void ErrorWith(const Value& target, std::string_view format, const auto&... args) {
        Write<LogLevel::Error>(target, format, args...);
    }
    void WarningWith(const Value& target, std::string_view format, const auto&... args) {
        Write<LogLevel::Warning>(target, format, args...);
    }
    void InfoWith(const Value& target, std::string_view format, const auto&... args) {
        Write<LogLevel::Info>(target, format, args...);
    }
    void DebugWith(const Value& target, std::string_view format, const auto&... args) {
        Write<LogLevel::Debug>(target, format, args...);
    }
    void TraceWith(const Value& target, std::string_view format, const auto&... args) {
        Write<LogLevel::Trace>(target, format, args...);
    }

    template <LogLevel MessageLevel, class... Args>
    void Write(const Value& target, std::string_view format, const Args&... args) {
        if constexpr (IsCompiledIn(MessageLevel))
            ProcessLog(MessageLevel, {target, format, std::array<Value, sizeof...(Args)>{Value(args)...}});
    }

private:
    /// One call. Its text is made when the first handler accepts it.
    struct LogArgs {
        const std::string& Text();

        const Value& target;
        std::string_view format;
        std::span<const Value> arguments;
        std::optional<std::string> text = std::nullopt;
    };

    void ProcessLog(LogLevel level, LogArgs args);
    void RunHandlers(const std::string& tag, LogLevel level, LogArgs& args);
    Params CaptureParams() const;

    LogContext* const m_Parent;
    const std::string m_Tag;
    const LogLevel m_InitialLevel;
    const LogForwardMode m_InitialForwardMode;
    std::atomic<LogLevel> m_Level;
    std::atomic<LogForwardMode> m_ForwardMode;
    std::vector<Ptr<ILogHandler>> m_LogHandlers;
    Params m_Params;
    Params m_TempParams;
    std::list<LogContext> m_Children;
};

} // namespace Nivora::Logging
