#include "support/engine/ExpectedErrors.h"

#include "engine/core/Log.h"

using namespace Engine;

namespace Testing {
namespace {

struct Expectation {
    EngineLog::Level Level;
    std::string Text;
    bool IsMet = false;
};

std::vector<Expectation> expectations;

void Judge(const EngineLog::Entry& entry) {
    bool isExpected = false;
    for (Expectation& expectation : expectations) {
        if (expectation.Level == entry.Level && entry.Text.find(expectation.Text) != std::string::npos) {
            expectation.IsMet = isExpected = true;
        }
    }
    if (entry.Level == EngineLog::Level::Error && !isExpected) {
        ADD_FAILURE() << "Unexpected error in the log: " << entry.Text;
    }
}

} // namespace

void ExpectError(std::string text) {
    expectations.push_back({EngineLog::Level::Error, std::move(text)});
}

void ExpectWarning(std::string text) {
    expectations.push_back({EngineLog::Level::Warning, std::move(text)});
}

void BeginWatchingLog() {
    EngineLog::SetOutputEnabled(std::getenv("VELK_TEST_LOG") != nullptr);
    EngineLog::OnEntry().Add(&Judge);
}

void EndWatchingLog() {
    for (const Expectation& expectation : std::exchange(expectations, {})) {
        EXPECT_TRUE(expectation.IsMet) << "The log never said: " << expectation.Text;
    }
}

} // namespace Testing
