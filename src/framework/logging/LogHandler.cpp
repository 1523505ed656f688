/*
 * Formats a message and hands the text to a writer for the engine's log or standard output.
 * Whether the writer can take a target is found out once, at construction; if it can't, the target
 * is dropped and the message is written without it.
 */
#include "framework/logging/LogHandler.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

#include <cstdio>
#include <execinfo.h>

namespace Nivora::Logging {

namespace {

std::string CallStack() {
    constexpr int MAX_FRAMES = 64;
    void* frames[MAX_FRAMES];
    const int count = backtrace(frames, MAX_FRAMES);
    // The names come in a single allocation, so freeing the array frees them too. On failure it is
    // null and the text stays empty.
    const std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), &std::free);
    std::string text;
    for (int frame = 0; symbols && frame < count; ++frame)
        text.append(symbols.get()[frame]).append("\n");
    return text;
}

EngineLog::Level ToEngineLevel(LogLevel level) {
    // The tests run from most to least severe, so Debug passes both and ends up as Info.
    if (level <= LogLevel::Error)
        return EngineLog::Level::Error;
    return level <= LogLevel::Warning ? EngineLog::Level::Warning : EngineLog::Level::Info;
}

} // namespace

// The contextual writer is taken from m_Writer, since `writer` has been moved from by then. This
// relies on m_Writer being declared before it.
LogHandler::LogHandler(Ptr<ILogFormatter> formatter, Ptr<ILogWriter> writer)
    : m_Formatter(std::move(formatter)), m_Writer(std::move(writer)),
      m_ContextualWriter(m_Writer.As<IContextualLogWriter>()) {}

void LogHandler::HandleLog(const LogMessage& message) {
    m_Writer->Write(message.level, m_Formatter->Format(message));
}

void LogHandler::HandleLog(const LogMessage& message, const Value& target) {
    if (m_ContextualWriter)
        m_ContextualWriter->Write(message.level, target, m_Formatter->Format(message));
    else
        HandleLog(message);
}

std::string PlainTextLogFormatter::Format(const LogMessage& message) {
    std::string text = "[" + EnumName(message.level);
    if (!message.tag.empty())
        text += ":" + message.tag;
    text += "] " + message.text;
    // Parameters start on a line of their own and each ends with a line break. Without them the
    // text gets no final break.
    if (!message.params.empty())
        text += "\n";
    for (const auto& [key, value] : message.params)
        text += key + " = " + value.ToString() + "\n";
    if (m_IncludeCallStack)
        text += "\n----\n" + CallStack();
    return text;
}

void EngineDebugLogWriter::Write(LogLevel level, const Value& target, const std::string& text) {
    const bool isEngineObject = target.Is<Ptr<Asset>>() || target.Is<Ptr<Component>>();
    EngineLog::Write(ToEngineLevel(level), text, isEngineObject ? target.GetObject() : nullptr);
}

void SystemConsoleLogWriter::Write(LogLevel, const std::string& text) {
    // puts adds the line break itself, and stops at the first null character in the text.
    std::puts(text.c_str());
}

} // namespace Nivora::Logging
