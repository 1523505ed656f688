/*
 * Creates the root of the logging tree on first use and gives it a plain text handler, which a
 * process reset removes and installs anew.
 */
#include "framework/logging/Log.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/format/Format.h"
#include "framework/logging/LogHandler.h"

namespace Nivora::Logging {

namespace {

void InstallDefaultHandler(LogContext& root) {
    root.AddHandler(Make<LogHandler>(Make<PlainTextLogFormatter>(false), Make<EngineDebugLogWriter>()));
}

void ResetTree() {
    // The reset comes first because it takes off all handlers: in the other order the root would
    // be left with none, and without it each reset would add one more.
    RootContext().Reset();
    InstallDefaultHandler(RootContext());
}

const ProcessReset reset(&ResetTree, ResetPhase::Services);

} // namespace

LogContext& RootContext() {
    // Never freed: destructors may log while the process ends.
    static LogContext* const root = [] {
        auto* context = new LogContext(nullptr, "", LogLevel::Debug, LogForwardMode::Mixed);
        InstallDefaultHandler(*context);
        return context;
    }();
    return *root;
}

void Log::PutLog(std::string_view tag, LogLevel level, std::string_view text) {
    EngineLog::Info(Format("[{0}:{1}] {2}", tag, level, text));
}

std::string Log::FormatLog(std::string_view format, std::span<const Value> arguments) {
    return arguments.empty() ? std::string(format) : FormatValues(format, arguments);
}

} // namespace Nivora::Logging

namespace Nivora {

Logging::LogContext& LibraryLogs::Context() {
    // Looked up once. The reference stays good through a reset, which clears the contexts but
    // keeps them in the tree.
    static Logging::LogContext& context = Logging::Log::CreateContext("libs");
    return context;
}

} // namespace Nivora
