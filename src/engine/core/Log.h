#pragma once

#include "engine/core/Action.h"

#include <filesystem>
#include <string_view>

namespace Engine {

/// The engine's own log: to standard error, and to listeners. Callable from any thread.
namespace EngineLog {

enum class Level {
    Info = 0,
    Warning = 1,
    Error = 2
};

struct Entry {
    EngineLog::Level Level = EngineLog::Level::Info;
    std::string Text;
    /// Set when the entry reports a caught exception.
    Engine::Error Cause;
};

/// `context` is what the message is about; its text form is appended.
void Write(Level level, std::string_view text, const Object* context = nullptr);
void Info(std::string_view text, const Object* context = nullptr);
void Warning(std::string_view text, const Object* context = nullptr);
void Error(std::string_view text, const Object* context = nullptr);
void Exception(const Engine::Error& error, const Object* context = nullptr);

/// Listeners run on the main thread, and still hear everything while the output is off.
Action<Entry>& OnEntry();
/// The output to standard error.
void SetOutputEnabled(bool enabled);
bool IsOutputEnabled();

/// From now on warnings and errors also go to this file, each line with its UTC time, whether the output is on or
/// not, from any thread, and flushed at once so that a crash keeps them. The file is made at the run's first warning
/// or error, and what an earlier run wrote there moves aside to "NAME.previous"; a run writes at most
/// `LOG_FILE_LIMIT` bytes, then says that it stops. A file that cannot be made is given up for the run. Ends at the
/// process's reset.
void WriteToFile(const std::filesystem::path& file);
inline constexpr std::size_t LOG_FILE_LIMIT = 4 << 20;

} // namespace EngineLog

/// Runs `body`, logging an exception in place of letting it through. False if there was one.
template <class F>
bool RunLogged(const Object* context, F&& body) {
    try {
        body();
        return true;
    } catch (...) {
        EngineLog::Exception(Error::Current(), context);
        return false;
    }
}

} // namespace Engine
