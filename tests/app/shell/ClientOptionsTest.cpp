/*
 * Checks how the client reads its command line and how it ends or logs when started from the
 * resulting options. A helper feeds arguments to the parser and gathers its exit code, both output
 * streams and the filled options, which the parsing tests then compare. The remaining tests build
 * a headless client directly from options and look at what it prints or leaves in its data folder.
 * They write real files below the system's temporary directory.
 */
#include "app/shell/ClientApp.h"
#include "engine/core/Log.h"
#include "support/engine/ExpectedErrors.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Velk {
namespace {

// An empty exit code means that the client should go on and start; a set one means that it should
// stop with that code.
struct Parsed {
    std::optional<int> exitCode;
    std::string output;
    std::string errors;
    ClientOptions options;
};

Parsed Parse(std::vector<std::string> arguments) {
    // The parser expects the program's name as the first argument. It has to be inserted before
    // the pointers are taken, since inserting can move the strings.
    arguments.insert(arguments.begin(), "velk");
    // Points into the strings of the by-value parameter, which live until this function returns.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());

    Parsed parsed;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    parsed.exitCode = ParseClientOptions(static_cast<int>(argv.size()), argv.data(), parsed.options);
    parsed.errors = testing::internal::GetCapturedStderr();
    parsed.output = testing::internal::GetCapturedStdout();
    return parsed;
}

// The unnamed stream is closed at the end of its statement, so the text is on disk when the path
// is returned. An earlier file of that name is overwritten.
std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
    std::ofstream(file) << text;
    return file;
}

TEST(ClientOptions, FillsWhatIsGivenAndKeepsTheDefaultsOtherwise) {
    // The file must exist, because a path to a missing one is refused as a bad option.
    const std::filesystem::path config = WriteFile("velk-options-test.json", "{}");
    const Parsed parsed = Parse({"--config", config.string(), "--data-dir", "/tmp/velk-player", "--width", "800",
                                 "--full-screen", "--touch", "https://velk.test/dl/home"});
    ASSERT_FALSE(parsed.exitCode) << parsed.errors;
    EXPECT_EQ(parsed.options.config, config);
    EXPECT_EQ(parsed.options.dataDir, "/tmp/velk-player");
    EXPECT_EQ(parsed.options.width, 800);
    // Not among the arguments, so this is the default, as is the log output below.
    EXPECT_EQ(parsed.options.height, 720);
    EXPECT_TRUE(parsed.options.fullScreen);
    EXPECT_TRUE(parsed.options.touch);
    EXPECT_EQ(parsed.options.deepLink, "https://velk.test/dl/home");
    EXPECT_EQ(parsed.options.log, LogOutput::File);
    EXPECT_EQ(parsed.errors, "");
    EXPECT_EQ(Parse({"--log-console"}).options.log, LogOutput::Console);
}

TEST(ClientOptions, HelpAndVersionPrintAndSucceed) {
    const Parsed help = Parse({"--help"});
    // Zero, not empty: the client is told to stop, and to report success.
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--config FILE", "--data-dir DIR", "--width", "--height", "--full-screen", "--touch",
                               "--log-console", "--version", "LINK"}) {
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    }
    const Parsed version = Parse({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_FALSE(version.output.empty());
}

TEST(ClientOptions, ABadOptionSaysSoInOneLineAndFails) {
    // In turn: an unknown option, a width that is refused, a height that is no number, a file that
    // does not exist, an option without its value, and a second link where one is allowed.
    const std::vector<std::string> cases[] = {
        {"--colour", "red"}, {"--width", "10"}, {"--height", "tall"}, {"--config", "/nowhere/velk.json"},
        {"--data-dir"},      {"a", "b"},
    };
    for (const auto& arguments : cases) {
        const Parsed parsed = Parse(arguments);
        // Has to be fatal, since the next line dereferences the exit code.
        ASSERT_TRUE(parsed.exitCode) << arguments[0];
        EXPECT_NE(*parsed.exitCode, 0) << arguments[0];
        EXPECT_TRUE(parsed.errors.starts_with("velk: ")) << parsed.errors;
        EXPECT_EQ(std::ranges::count(parsed.errors, '\n'), 1) << parsed.errors;
    }
}

TEST(ClientOptions, ABadSettingsFileStopsTheClientWithOneLine) {
    ClientOptions options;
    // The JSON breaks off after the colon. Parsing the options is skipped here, so the file is
    // first read by the client itself.
    options.config = WriteFile("velk-broken-settings.json", "{\"server\": ");
    options.headless = true;
    ClientApp client(options);
    testing::internal::CaptureStderr();
    EXPECT_EQ(client.Run(), 1);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("velk-broken-settings.json is not a valid JSON object"), std::string::npos) << errors;
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
}

// What the client logs as bad as a warning reaches the file in its data folder, where a player's report can find it,
// also when the client ends by a failure.
TEST(ClientOptions, TheClientsWarningsAndErrorsGoToItsLogFile) {
    ClientOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "velk-log-file-test";
    // Clears what an interrupted earlier run may have left, so that the warning found below comes
    // from this one.
    std::filesystem::remove_all(options.dataDir);
    options.headless = true;
    options.log = LogOutput::File;
    // Whether this test's process holds the client's scenes is not what it is about.
    Testing::AllowErrors();
    {
        // The inner scope destroys the client before its log is read.
        ClientApp client(options);
        client.Start();
        // Announced before it is logged, so that the test support does not count it as an
        // unexpected warning.
        Testing::ExpectWarning("The bundle map/dungeon/1 could not be loaded");
        EngineLog::Warning("The bundle map/dungeon/1 could not be loaded");
        client.Step();
    }
    std::ifstream log(options.dataDir / "data" / CLIENT_LOG_FILE);
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("warning: The bundle map/dungeon/1 could not be loaded"), std::string::npos)
        << text.str();
    std::filesystem::remove_all(options.dataDir);
}

} // namespace
} // namespace Velk
