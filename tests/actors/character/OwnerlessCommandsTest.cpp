/*
 * Checks that the executor runs and disposes a command within Enqueue itself, even when a command
 * enqueues another or replaces the queue during its run. The commands write to a log shared by
 * reference, and the order of its lines shows the nesting.
 */
#include "actors/character/OwnerlessCommands.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

/// Writes its name when it runs and when it is disposed, and queues the next one from inside its run.
class Recording final : public NoHandlerOwnerlessCommand {
public:
    // Keeps a reference to the log, so the log has to outlive the command.
    Recording(std::string name, std::vector<std::string>& log, Ptr<OwnerlessCommand> next = nullptr)
        : m_Name(std::move(name)), m_Log(log), m_Next(std::move(next)) {}

    void Execute() override {
        m_Log.push_back(m_Name + " begins");
        // Enqueued between the two log lines, so the log tells whether the next command ran inside
        // this one or after it.
        if (m_Next)
            OwnerlessCommandExecutor::Enqueue(m_Next);
        m_Log.push_back(m_Name + " ends");
    }
    void Dispose() override { m_Log.push_back(m_Name + " disposed"); }

private:
    std::string m_Name;
    std::vector<std::string>& m_Log;
    Ptr<OwnerlessCommand> m_Next;
};

TEST(OwnerlessCommandsTest, ACommandRunsAndIsDisposedBeforeEnqueueReturns) {
    std::vector<std::string> log;
    OwnerlessCommandExecutor::Enqueue(Make<Recording>("heal", log));
    EXPECT_EQ(log, (std::vector<std::string>{"heal begins", "heal ends", "heal disposed"}));
    OwnerlessCommandExecutor::Enqueue(Make<Recording>("again", log));
    // Each command writes three lines, so two commands give six; running the first again would
    // give nine.
    EXPECT_EQ(log.size(), 6u) << "the first one is not run twice";
}

TEST(OwnerlessCommandsTest, OneQueuedFromInsideAnotherRunsInsideThatNestedCall) {
    std::vector<std::string> log;
    OwnerlessCommandExecutor::Enqueue(Make<Recording>("outer", log, Make<Recording>("inner", log)));
    EXPECT_EQ(log, (std::vector<std::string>{"outer begins", "inner begins", "inner ends", "inner disposed",
                                             "outer ends", "outer disposed"}));
}

/// Starts the executor again from an empty queue while it runs.
class Resetting final : public NoHandlerOwnerlessCommand {
public:
    explicit Resetting(bool& ran) : m_Ran(ran) {}
    void Execute() override {
        OwnerlessCommandExecutor::SetSingle();
        // Set after the queue was replaced, so it also proves that control came back from
        // SetSingle.
        m_Ran = true;
    }

private:
    bool& m_Ran;
};

TEST(OwnerlessCommandsTest, ANewQueueDuringARunLeavesTheRunningPassItsOwn) {
    bool ran = false;
    OwnerlessCommandExecutor::Enqueue(Make<Resetting>(ran));
    EXPECT_TRUE(ran);
    std::vector<std::string> log;
    OwnerlessCommandExecutor::Enqueue(Make<Recording>("after", log));
    // Three lines mean that the new queue accepts a command and runs it once.
    EXPECT_EQ(log.size(), 3u);
}

} // namespace
} // namespace Velk
