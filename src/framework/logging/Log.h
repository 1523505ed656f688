#pragma once

#include "framework/logging/LogContext.h"

namespace Nivora {

namespace Logging {

/// Static shorthands for one context. Unlike the VELK_LOG macros, they always evaluate their arguments.
template <LogContext& (*Context)(), bool (*IsEnabled)(LogLevel)>
class LogFacade {
public:
    static void Fatal(std::string_view format, const auto&... args) { Write<LogLevel::Fatal>(format, args...); }
    static void Error(std::string_view format, const auto&... args) { Write<LogLevel::Error>(format, args...); }
    static void Warning(std::string_view format, const auto&... args) { Write<LogLevel::Warning>(format, args...); }
    static void Info(std::string_view format, const auto&... args) { Write<LogLevel::Info>(format, args...); }
    static void Debug(std::string_view format, const auto&... args) { Write<LogLevel::Debug>(format, args...); }
    static void Trace(std::string_view format, const auto&... args) { Write<LogLevel::Trace>(format, args...); }

    static void AddParam(const std::string& key, const Value& value) { Context().AddParam(key, value); }
    static void AddParamOnce(const std::string& key, const Value& value) { Context().AddParamOnce(key, value); }
    static void RemoveParam(const std::string& key) { Context().RemoveParam(key); }

private:
    template <LogLevel MessageLevel>
    static void Write(std::string_view format, const auto&... args) {
        if constexpr (IsEnabled(MessageLevel))
            Context().template Write<MessageLevel>(nullptr, format, args...);
    }
};

/// The root of the tree. It accepts Debug and above, and its one handler writes plain text to the engine's log.
LogContext& RootContext();

class Log : public LogFacade<&RootContext, &IsCompiledIn> {
public:
    static LogContext& Root() { return RootContext(); }
    static LogLevel Level() { return Root().Level(); }
    static void SetLevel(LogLevel level) { Root().SetLevel(level); }

    static void AddHandler(Ptr<ILogHandler> handler) { Root().AddHandler(std::move(handler)); }
    static void RemoveHandler(const Ptr<ILogHandler>& handler) { Root().RemoveHandler(handler); }
    static void ClearHandlers() { Root().ClearHandlers(); }

    static LogContext& CreateContext(std::string tag, LogForwardMode forwardMode = LogForwardMode::Mixed) {
        return Root().CreateContext(std::move(tag), forwardMode);
    }

    /// Straight to the engine's log, past all contexts and handlers.
    static void PutLog(std::string_view tag, LogLevel level, std::string_view text);
    /// Without arguments, the format as it is.
    static std::string FormatLog(std::string_view format, std::span<const Value> arguments);
};

} // namespace Logging

namespace LibraryLogs {

/// The parent of the framework's contexts.
Logging::LogContext& Context();

} // namespace LibraryLogs

} // namespace Nivora
