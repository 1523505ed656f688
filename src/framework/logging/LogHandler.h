#pragma once

#include "framework/logging/LogContext.h"

namespace Nivora::Logging {

/// What a handler is given, valid for the length of the call.
struct LogMessage {
    /// The context whose handler runs.
    const LogContext& context;
    /// Of the context that the call was made on.
    const std::string& tag;
    LogLevel level;
    const std::string& text;
    const Params& params;
};

/// Handlers run one at a time, on the thread that logs.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    virtual LogLevel Level() const = 0;
    virtual void HandleLog(const LogMessage& message) = 0;
};

/// Also hears which object a message is about.
class IContextualLogHandler : public ILogHandler {
public:
    using ILogHandler::HandleLog;
    virtual void HandleLog(const LogMessage& message, const Value& target) = 0;
};

class ILogFormatter {
public:
    virtual ~ILogFormatter() = default;
    virtual std::string Format(const LogMessage& message) = 0;
};

class ILogWriter {
public:
    virtual ~ILogWriter() = default;
    virtual void Write(LogLevel level, const std::string& text) = 0;
};

class IContextualLogWriter : public ILogWriter {
public:
    using ILogWriter::Write;
    virtual void Write(LogLevel level, const Value& target, const std::string& text) = 0;
};

/// Passes what a formatter makes to a writer.
class LogHandler : public Object, public IContextualLogHandler {
public:
    LogHandler(Ptr<ILogFormatter> formatter, Ptr<ILogWriter> writer);

    LogLevel Level() const override { return m_Level; }
    void SetLevel(LogLevel level) { m_Level = level; }
    void HandleLog(const LogMessage& message) override;
    void HandleLog(const LogMessage& message, const Value& target) override;

private:
    Ptr<ILogFormatter> m_Formatter;
    Ptr<ILogWriter> m_Writer;
    Ptr<IContextualLogWriter> m_ContextualWriter;
    std::atomic<LogLevel> m_Level = LogLevel::All;
};

/// "[Warning:tag] text", then a line for each parameter.
class PlainTextLogFormatter final : public Object, public ILogFormatter {
public:
    explicit PlainTextLogFormatter(bool includeCallStack) : m_IncludeCallStack(includeCallStack) {}
    std::string Format(const LogMessage& message) override;

private:
    const bool m_IncludeCallStack;
};

/// To the engine's error, warning or info log. A target is passed on only if it is an asset or part of the world.
class EngineDebugLogWriter final : public Object, public IContextualLogWriter {
public:
    void Write(LogLevel level, const std::string& text) override { Write(level, {}, text); }
    void Write(LogLevel level, const Value& target, const std::string& text) override;
};

/// To standard output.
class SystemConsoleLogWriter final : public Object, public ILogWriter {
public:
    void Write(LogLevel level, const std::string& text) override;
};

} // namespace Nivora::Logging
