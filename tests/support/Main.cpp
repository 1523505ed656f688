/*
 * Starts the test program with the engine on scratch roots, then has a listener wrap each test:
 * virtual time and log watching begin before it, and the process is reset before the expected log
 * entries are checked.
 */
#include "engine/core/Clock.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/storage/Directories.h"
#include "support/engine/ExpectedErrors.h"

namespace {

/// Gives every test a reset process, virtual time and a watched log.
class Isolation final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Engine::Clock::UseVirtualTime();
        Testing::BeginWatchingLog();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        Engine::ResetProcess();
        Testing::EndWatchingLog();
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Engine::Directories::UseScratchRoots();
    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    return RUN_ALL_TESTS();
}
