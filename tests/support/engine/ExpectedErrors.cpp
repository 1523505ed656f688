#include "support/engine/ExpectedErrors.h"

#include "engine/core/Log.h"

#include <iostream>

using namespace Engine;

namespace Testing {
namespace {

struct Expectation {
    EngineLog::Level Level;
    std::string Text;
    bool IsMet = false;
    bool IsRequired = true;
};

std::vector<Expectation> expectations;

/// Data binding only warns of a path that leads nowhere, which would let a typo in a layout pass.
bool IsBindingFailure(const EngineLog::Entry& entry) {
    return entry.Level == EngineLog::Level::Warning &&
           (entry.Text.starts_with("[Warning:binding]") || entry.Text.starts_with("[Warning:binder]") ||
            entry.Text.starts_with("Type does not match for this property"));
}

void Judge(const EngineLog::Entry& entry) {
    bool isExpected = false;
    for (Expectation& expectation : expectations) {
        if (expectation.Level == entry.Level && entry.Text.find(expectation.Text) != std::string::npos) {
            expectation.IsMet = isExpected = true;
        }
    }
    if (isExpected || (entry.Level != EngineLog::Level::Error && !IsBindingFailure(entry))) {
        return;
    }
    // To see what follows an error, such as what the player is then shown, rather than stop at it.
    if (std::getenv("VELK_TOLERATE_ERRORS") != nullptr) {
        std::cout << "TOLERATED ERROR: " << entry.Text << std::endl;
        return;
    }
    ADD_FAILURE() << "Unexpected error in the log: " << entry.Text;
}

} // namespace

void ExpectError(std::string text) {
    expectations.push_back({EngineLog::Level::Error, std::move(text)});
}

void ExpectWarning(std::string text) {
    expectations.push_back({EngineLog::Level::Warning, std::move(text)});
}

void AllowErrors() {
    expectations.push_back({.Level = EngineLog::Level::Error, .Text = {}, .IsRequired = false});
}

void BeginWatchingLog() {
    EngineLog::SetOutputEnabled(std::getenv("VELK_TEST_LOG") != nullptr);
    EngineLog::OnEntry().Add(&Judge);
}

void EndWatchingLog() {
    for (const Expectation& expectation : std::exchange(expectations, {})) {
        EXPECT_TRUE(expectation.IsMet || !expectation.IsRequired) << "The log never said: " << expectation.Text;
    }
}

} // namespace Testing
