#pragma once

namespace Testing {

/// Any logged error fails the test, unless it was announced here first (or VELK_TOLERATE_ERRORS is set, when it is
/// printed after "TOLERATED ERROR:" and the test goes on). The test also fails if none comes that
/// contains `text`.
void ExpectError(std::string text);

/// ExpectError for a warning. Of the unannounced warnings, only those of data binding fail a test.
void ExpectWarning(std::string text);

/// Logged errors no longer fail the test, whether or not any come: for a client fed garbled data, whose errors are
/// expected but cannot be known in advance. Until the log is watched again.
void AllowErrors();

// Around each test.
void BeginWatchingLog();
void EndWatchingLog();

} // namespace Testing
