/*
 * Carries each message as an Entry through Publish, which appends the context, prints to standard
 * error while the output is on, writes warnings and errors to the log file, and hands the entry to
 * the listeners. All but the last step happen on the calling thread; listeners hear an entry from
 * another thread later, through a post to the main thread. The file's state has its own lock, and
 * the output switch is atomic.
 */
#include "engine/core/Log.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/WorkerPool.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace Engine::EngineLog {
namespace {

std::atomic<bool> isOutputEnabled = true;

/// The file that warnings and errors go to, with what this run has written into it.
struct LogFile {
    std::mutex lock;
    std::filesystem::path path;
    std::FILE* file = nullptr;
    /// Opened, or given up, for this run.
    bool isDecided = false;
    std::size_t written = 0;

    void Close() {
        const std::scoped_lock guard(lock);
        if (file)
            std::fclose(std::exchange(file, nullptr));
        path.clear();
        isDecided = false;
        written = 0;
    }

    /// Under the lock.
    void OpenOnce() {
        // Decided even when the path is empty or the open fails, so the file is tried once; only
        // Close makes it undecided again.
        if (std::exchange(isDecided, true) || path.empty())
            return;
        std::error_code error;
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path(), error);
        if (std::filesystem::exists(path, error)) {
            std::filesystem::path previous = path;
            previous += ".previous";
            // A failed rename is ignored, and the "w" below then empties the old file.
            std::filesystem::rename(path, previous, error);
        }
        file = std::fopen(path.c_str(), "w");
        if (!file && isOutputEnabled)
            std::fprintf(stderr, "warning: the log file %s cannot be written\n", path.c_str());
    }
};

LogFile& TheLogFile() {
    static LogFile logFile;
    return logFile;
}

const ProcessReset reset(
    [] {
        OnEntry().Clear();
        isOutputEnabled = true;
        TheLogFile().Close();
    },
    ResetPhase::Services);

std::string UtcTimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

void AppendToFile(const Entry& entry) {
    if (entry.Level == Level::Info)
        return;
    LogFile& logFile = TheLogFile();
    const std::scoped_lock guard(logFile.lock);
    logFile.OpenOnce();
    if (!logFile.file)
        return;
    constexpr const char* levels[] = {"info", "warning", "error"};
    std::string line = UtcTimeStamp() + " " + levels[static_cast<int>(entry.Level)] + ": " + entry.Text + "\n";
    // With 4194304 bytes allowed and 4194250 written, an 80-byte line does not fit: it is dropped,
    // and the closing notice goes out in its place.
    if (logFile.written + line.size() > LOG_FILE_LIMIT) {
        line = UtcTimeStamp() + " The log is full: nothing more of this run is written.\n";
        std::fputs(line.c_str(), logFile.file);
        // isDecided stays true, so later entries find no file and return instead of opening a new
        // one.
        std::fclose(std::exchange(logFile.file, nullptr));
        return;
    }
    std::fputs(line.c_str(), logFile.file);
    std::fflush(logFile.file);
    logFile.written += line.size();
}

// Runs on the main thread only, which is why a plain bool is enough for the flag.
void Deliver(const Entry& entry) {
    // A listener that logs is not told of its own message.
    static bool isDelivering = false;
    if (std::exchange(isDelivering, true)) {
        return;
    }
    // A listener's exception is logged through Publish while the flag is still set, so it reaches
    // the output and the file but not the listeners, and cannot recurse.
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
    AppendToFile(entry);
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

void WriteToFile(const std::filesystem::path& file) {
    LogFile& logFile = TheLogFile();
    // Close takes the same non-recursive lock, so it must return before the guard below is taken.
    logFile.Close();
    const std::scoped_lock guard(logFile.lock);
    logFile.path = file;
}

} // namespace Engine::EngineLog
