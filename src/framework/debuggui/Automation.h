/*
 * Plain data types for tests, log entries and responses, along with a few small interfaces. A
 * fetched test list holds classes, which in turn hold their methods in separate groups. Log
 * entries reach a listener one at a time through a context's OnLog, or in batches inside a log
 * response.
 */
#pragma once

#include "engine/core/Action.h"
#include "engine/core/Enum.h"

/// What a test-automation agent exchanges with its tool. The game itself launches no agent.

namespace Nivora::Automation {

struct DefaultPort {
    static constexpr int Value = 34851;
    static constexpr int Forwarded = 34852;
};

struct TestMethod {
    std::string TypeIdentifier;
    std::string Identifier;
    std::string DisplayName;
};

// Setups, tests and teardowns share one method type, so only the list a method sits in tells its
// role.
struct TestClass {
    std::string Identifier;
    std::string DisplayName;
    std::vector<TestMethod> SharedSetups;
    std::vector<TestMethod> Setups;
    std::vector<TestMethod> Tests;
    std::vector<TestMethod> Teardowns;
    std::vector<TestMethod> SharedTeardowns;
};

// The numbers are written out, so reordering the names does not change their values.
VELK_ENUM(LogType, Log = 0, ContextBegin = 1, ContextEnd = 2, Success = 3, Failure = 4, Screenshot = 5, Value = 6);

struct LogEntry {
    LogType Type = LogType::Log;
    int Parent = 0;
    int Context = 0;
    std::string Text;
    std::string Additional;

    std::string ToString() const;
};

// Has no fields, so its arrival is all it can tell.
struct ProbeResponse {};

struct FetchTestsResponse {
    std::vector<TestClass> TestClasses;
};

struct RunResponse {
    std::string Identifier;
};

// Finished is separate from Logs: an empty list alone does not mean the end.
struct FetchLogResponse {
    bool Finished = false;
    std::vector<LogEntry> Logs;
};

struct FetchBlobResponse {
    std::vector<std::uint8_t> Data;
};

class IAutomationContext : public IDisposable {
public:
    // Listeners get the entry by reference and should copy what they keep after the call.
    Action<const LogEntry&> OnLog;
};

// Stop returns nothing, so whether the run has ended is read from IsFinished.
class ITestRunner {
public:
    virtual ~ITestRunner() = default;
    virtual bool IsFinished() const = 0;
    virtual void Stop() = 0;
};

class IEditorServiceImpl {
public:
    virtual ~IEditorServiceImpl() = default;
    virtual void OpenScene(const std::string& path) = 0;
    virtual bool IsPlaying() const = 0;
    virtual void SetPlaying(bool isPlaying) = 0;
};

// Declares no operations; the virtual destructor lets a test object be deleted through this base.
class ITestClass {
public:
    virtual ~ITestClass() = default;
};

namespace AgentLauncher {
inline void Launch() {}
} // namespace AgentLauncher

namespace AutomationDebug {
void Log(std::string_view message);
}

namespace MethodSignature {
/// The two names with nothing between them.
std::string GetSignature(std::string_view typeFullName, std::string_view methodName);
} // namespace MethodSignature

} // namespace Nivora::Automation
