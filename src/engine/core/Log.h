#pragma once

#include "engine/core/Action.h"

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
void SetOutputEnabled(bool enabled);
bool IsOutputEnabled();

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
