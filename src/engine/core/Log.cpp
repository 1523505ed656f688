#include "engine/core/Log.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/WorkerPool.h"

#include <cstdio>

namespace Engine::EngineLog {
namespace {

std::atomic<bool> isOutputEnabled = true;

const ProcessReset reset(
    [] {
        OnEntry().Clear();
        isOutputEnabled = true;
    },
    ResetPhase::Services);

void Deliver(const Entry& entry) {
    // A listener that logs is not told of its own message.
    static bool isDelivering = false;
    if (std::exchange(isDelivering, true)) {
        return;
    }
    RunLogged(nullptr, [&] { OnEntry()(entry); });
    isDelivering = false;
}

void Publish(Entry entry, const Object* context) {
    if (context) {
        entry.Text += " (" + context->ToString() + ")";
    }
    if (isOutputEnabled) {
        constexpr const char* prefixes[] = {"", "warning: ", "error: "};
        std::fprintf(stderr, "%s%s\n", prefixes[static_cast<int>(entry.Level)], entry.Text.c_str());
    }
    if (IsMainThread()) {
        Deliver(entry);
    } else {
        PostToMainThread([entry] { Deliver(entry); });
    }
}

} // namespace

void Write(Level level, std::string_view text, const Object* context) {
    Publish({level, std::string(text)}, context);
}

void Info(std::string_view text, const Object* context) {
    Write(Level::Info, text, context);
}

void Warning(std::string_view text, const Object* context) {
    Write(Level::Warning, text, context);
}

void Error(std::string_view text, const Object* context) {
    Write(Level::Error, text, context);
}

void Exception(const Engine::Error& error, const Object* context) {
    Publish({Level::Error, error.ToString(), error}, context);
}

Action<Entry>& OnEntry() {
    static Action<Entry> listeners;
    return listeners;
}

void SetOutputEnabled(bool enabled) {
    isOutputEnabled = enabled;
}

bool IsOutputEnabled() {
    return isOutputEnabled;
}

} // namespace Engine::EngineLog
