#include "engine/core/Log.h"
#include "engine/core/storage/Directories.h"
#include "support/engine/ExpectedErrors.h"

#include <fstream>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct LogFileTest : testing::Test {
    void TearDown() override { EngineLog::WriteToFile({}); }

    const std::filesystem::path file = Directories::Data() / "logs/velk.log";
};

// Warnings and errors reach the file with their time, with the output to the console off too; information does not,
// and a run that says nothing worse makes no file.
TEST_F(LogFileTest, KeepsWarningsAndErrorsWithTheirTime) {
    EngineLog::SetOutputEnabled(false);
    EngineLog::WriteToFile(file);
    EngineLog::Info("The title is up");
    EXPECT_FALSE(std::filesystem::exists(file));

    Testing::ExpectWarning("bundle map/field/1 could not be loaded");
    Testing::ExpectError("Returning to the title");
    EngineLog::Warning("The bundle map/field/1 could not be loaded");
    EngineLog::Error("Returning to the title");
    EngineLog::Info("The title is up again");
    EXPECT_THAT(LinesOf(file),
                ElementsAre(MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}Z warning: The bundle map/field/1 "
                                         "could not be loaded"),
                            MatchesRegex(".*Z error: Returning to the title")));
}

// The next run that writes moves the last one's file aside, so that a report made after a restart still has it; a
// run with nothing to say leaves both as they were.
TEST_F(LogFileTest, TheLastRunThatWroteIsKeptBesideIt) {
    Testing::ExpectWarning("first run");
    Testing::ExpectWarning("third run");
    EngineLog::SetOutputEnabled(false);
    EngineLog::WriteToFile(file);
    EngineLog::Warning("first run");
    EngineLog::WriteToFile(file);
    EngineLog::Info("second run, quiet");
    EngineLog::WriteToFile(file);
    EngineLog::Warning("third run");

    std::filesystem::path previous = file;
    previous += ".previous";
    EXPECT_THAT(LinesOf(previous), ElementsAre(testing::EndsWith("warning: first run")));
    EXPECT_THAT(LinesOf(file), ElementsAre(testing::EndsWith("warning: third run")));
}

// A run that goes on failing stops at the limit and says so, rather than filling the disk.
TEST_F(LogFileTest, ARunWritesNoMoreThanTheLimit) {
    Testing::ExpectWarning("again and again");
    EngineLog::SetOutputEnabled(false);
    EngineLog::WriteToFile(file);
    const std::string text = "again and again " + std::string(1000, '.');
    for (std::size_t written = 0; written < 2 * EngineLog::LOG_FILE_LIMIT; written += text.size())
        EngineLog::Warning(text);

    EXPECT_LE(std::filesystem::file_size(file), EngineLog::LOG_FILE_LIMIT + 100);
    EXPECT_THAT(LinesOf(file).back(), testing::EndsWith("The log is full: nothing more of this run is written."));
}

// A file where the log's folder would go loses the log, not the run: the entries still reach the listeners.
TEST_F(LogFileTest, AFileThatCannotBeMadeIsGivenUp) {
    Testing::ExpectWarning("nowhere to go");
    std::ofstream(file.parent_path()) << "not a folder";
    EngineLog::SetOutputEnabled(false);
    EngineLog::WriteToFile(file);
    int heard = 0;
    const auto listening = EngineLog::OnEntry().Subscribe([&](const EngineLog::Entry&) { ++heard; });
    EngineLog::Warning("nowhere to go");
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(file.parent_path()));
}

} // namespace
} // namespace Engine
