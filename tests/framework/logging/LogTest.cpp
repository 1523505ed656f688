/*
 * Sends messages through a small tree of log contexts and compares the formatted lines. The
 * fixture's parent context does not forward to the root, so its messages stay out of the engine's
 * log, and its child passes messages up to it. A writer that stores lines in a vector stands at
 * the end of the handlers.
 */
#include "framework/logging/Log.h"
#include "framework/logging/MainThreadLogHandler.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"

#include <thread>

namespace Nivora::Logging {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Lines : Object, ILogWriter {
    void Write(LogLevel, const std::string& text) override { all.push_back(text); }
    Ptr<LogHandler> Handler() { return Make<LogHandler>(Make<PlainTextLogFormatter>(false), this); }
    std::vector<std::string> all;
};

struct LogTest : testing::Test {
    void SetUp() override {
        // Skipping here also skips the test body, which would wait for lines that such a build
        // never writes.
        if (!EVERYTHING_COMPILED_IN)
            GTEST_SKIP() << "Logging is compiled out";
        parent.AddHandler(lines->Handler());
    }

    Ptr<Lines> lines = Make<Lines>();
    // The empty name leaves just the level in the prefix, [Info], where the child's lines start
    // with [Info:child].
    LogContext& parent = Log::CreateContext("", LogForwardMode::Single);
    LogContext& child = parent.CreateContext("child");
};

TEST(LogMacros, EvaluateTheirArgumentsOnlyWhenCompiledIn) {
    int evaluations = 0;
    VELK_LOG_TRACE(Log::Root(), "{0}", ++evaluations);
    // This test does not use the fixture and so runs in any build; the increment shows whether the
    // macro's arguments were evaluated.
    EXPECT_EQ(evaluations, IsCompiledIn(LogLevel::Trace) ? 1 : 0);
}

TEST_F(LogTest, FormatsOnlyTextsThatHaveArgumentsAndAHandler) {
    VELK_LOG_WARNING(child, "{0} of {1}", 1, "two");
    // Without arguments the text is passed on as it stands, braces included.
    VELK_LOG_INFO(parent, "{0}");
    EXPECT_NO_THROW(VELK_LOG_TRACE(LibraryLogs::Context(), "{broken", 1));
    EXPECT_THAT(lines->all, ElementsAre("[Warning:child] 1 of two", "[Info] {0}"));
}

TEST_F(LogTest, TheRootWritesToTheEnginesLog) {
    // Expectations are set before the messages that meet them.
    Testing::ExpectError("[Fatal:libs] x");
    Testing::ExpectWarning("[Warning] y");
    VELK_LOG_WITH(Fatal, LibraryLogs::Context(), lines, "x");
    Log::Warning("y");
}

TEST_F(LogTest, ForwardsByMode) {
    child.SetLevel(LogLevel::Warning);
    // The writer hangs on the parent, so its size counts what the child forwards: nothing, then
    // the accepted warning, then also the message the child's own level refuses.
    for (const auto& [mode, forwarded] :
         {std::pair{LogForwardMode::Single, 0u}, {LogForwardMode::Mixed, 1u}, {LogForwardMode::All, 2u}}) {
        lines->all.clear();
        child.SetForwardMode(mode);
        child.Warning("accepted");
        child.Info("refused");
        EXPECT_EQ(lines->all.size(), forwarded);
    }
}

TEST_F(LogTest, NearerAndLastingParametersWin) {
    child.AddHandler(lines->Handler());
    parent.AddParam("key", "parent");
    child.AddParam("key", "lasting");
    child.AddParamOnce("key", "once");
    child.AddParamOnce("extra", {});
    child.Info("a");
    child.RemoveParam("key");
    parent.RemoveParam("key");
    child.Info("b");
    // Both handlers write to the same list, so a message gives two entries, the child's first. The
    // lasting value hides the one-time value of the same key, the parent's entry shows the
    // parent's parameter, and extra is used up by the first message.
    EXPECT_THAT(lines->all, ElementsAre("[Info:child] a\nkey = lasting\nextra = \n", "[Info:child] a\nkey = parent\n",
                                        "[Info:child] b", "[Info:child] b"));
}

TEST_F(LogTest, AMainThreadHandlerReplaysInTheNextFrame) {
    parent.ClearHandlers();
    parent.AddHandler(ILogHandlerExtensions::MainThread(lines->Handler()));
    std::thread([&] {
        child.Info("1");
        // Joining first makes sure that both messages were sent before the list is found empty;
        // they are written when the next frame runs.
        child.Info("2");
    }).join();
    EXPECT_THAT(lines->all, IsEmpty());
    Testing::RunFrames();
    EXPECT_THAT(lines->all, ElementsAre("[Info:child] 1", "[Info:child] 2"));
    parent.ClearHandlers();
    Testing::RunFrames();
}

} // namespace

} // namespace Nivora::Logging
