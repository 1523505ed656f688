#pragma once

namespace Testing {

/// Any logged error fails the test, unless it was announced here first. The test also fails if none comes that
/// contains `text`.
void ExpectError(std::string text);

/// ExpectError for a warning. Of the unannounced warnings, only those of data binding fail a test.
void ExpectWarning(std::string text);

// Around each test.
void BeginWatchingLog();
void EndWatchingLog();

} // namespace Testing
