/*
 * Declares a small program's options and runs argument lists through it, checking values, help
 * text and errors. Each Parse returns a result whose exit code is empty if the program should go
 * on, zero after help or version, and another number after a failure. Output and error come back
 * as strings, and the tests capture the standard streams to prove that nothing is printed. Values
 * are read afterwards from the command line by their declared name.
 */
#include "engine/core/CommandLine.h"

#include "engine/core/Error.h"

#include <fstream>

namespace Engine {
namespace {

// A command line with one of each kind, as a program would declare it.
struct Program {
    CommandLine commandLine{"Draws a picture."};

    Program() {
        // The existence check applies to a given value only: the default "grey" is no file, and
        // parsing without arguments still succeeds.
        commandLine.AddText("--palette", "grey", "The colours to use", {.typeName = "FILE", .existingFile = true});
        commandLine.AddText("--title", "", "Written under the picture");
        // 4096 is accepted and 8 is not; showDefault is what puts "=64" behind the type name in
        // the help.
        commandLine.AddNumber("--size", 64, "The picture's side in pixels",
                              {.typeName = "PIXELS", .range = {{16, 4096}}, .showDefault = true});
        commandLine.AddFlag("--quiet", "Prints nothing");
        commandLine.AddPositional("picture", "out.png", "Where to write it", {.typeName = "PICTURE"});
        commandLine.SetVersion("2.3.4");
    }

    CommandLineResult Parse(std::vector<std::string> arguments) {
        // argv starts with the program's name, which the usage line shows as "draw".
        arguments.insert(arguments.begin(), "draw");
        std::vector<const char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(argument.c_str());
        return commandLine.Parse(static_cast<int>(argv.size()), argv.data());
    }
};

TEST(CommandLine, ReadsBackWhatIsGivenAndTheDefaultsOtherwise) {
    const std::filesystem::path palette = std::filesystem::temp_directory_path() / "velk-command-line-palette";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is named as an option's value.
    std::ofstream(palette) << "red";

    Program untouched;
    const CommandLineResult none = untouched.Parse({});
    EXPECT_FALSE(none.exitCode);
    EXPECT_EQ(untouched.commandLine.Text("--palette"), "grey");
    EXPECT_EQ(untouched.commandLine.Text("--title"), "");
    EXPECT_EQ(untouched.commandLine.Number("--size"), 64);
    EXPECT_FALSE(untouched.commandLine.Flag("--quiet"));
    EXPECT_EQ(untouched.commandLine.Text("picture"), "out.png");

    Program given;
    const CommandLineResult all =
        given.Parse({"--palette", palette.string(), "--title=Dusk", "--size", "4096", "--quiet", "dusk.png"});
    EXPECT_FALSE(all.exitCode) << all.error;
    EXPECT_EQ(all.output, "");
    EXPECT_EQ(all.error, "");
    EXPECT_EQ(given.commandLine.Text("--palette"), palette.string());
    EXPECT_EQ(given.commandLine.Text("--title"), "Dusk");
    EXPECT_EQ(given.commandLine.Number("--size"), 4096);
    EXPECT_TRUE(given.commandLine.Flag("--quiet"));
    EXPECT_EQ(given.commandLine.Text("picture"), "dusk.png");
}

TEST(CommandLine, HelpAndVersionAreTextsThatSucceed) {
    Program program;
    testing::internal::CaptureStdout();
    // --colour is unknown, yet --help wins over it and the result is a success.
    const CommandLineResult help = program.Parse({"--title", "Dusk", "--help", "--colour"});
    const CommandLineResult version = program.Parse({"--version"});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // Compared with 0 and not merely tested, as an empty exit code would mean that the program
    // should run.
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.error, "");
    for (const char* part :
         {"Draws a picture.", "Usage: draw [OPTIONS] [picture]", "picture PICTURE", "Where to write it", "-h,--help",
          "--palette FILE ", "--title TEXT", "--size PIXELS=64 ", "--quiet", "--version"})
        EXPECT_NE(help.output.find(part), std::string::npos) << part << " in\n" << help.output;
    // The checks describe nothing of their own next to the type's name.
    EXPECT_EQ(help.output.find("4096"), std::string::npos) << help.output;

    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "2.3.4\n");
}

TEST(CommandLine, AFailureIsOneLineAndACode) {
    // In order: an unknown option, a number below the range, no number, a missing file, a folder
    // where a file is wanted, an option without its value, one positional too many, and an option
    // given twice.
    const std::vector<std::string> cases[] = {
        {"--colour", "red"}, {"--size", "8"}, {"--size", "big"}, {"--palette", "/nowhere/palette"},
        {"--palette", "/"},  {"--title"},     {"a", "b"},        {"--size", "64", "--size", "65"},
    };
    for (const auto& arguments : cases) {
        // Made anew for each case, so no case depends on what an earlier one parsed.
        Program program;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const CommandLineResult result = program.Parse(arguments);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        // An assertion, because the next line reads the optional.
        ASSERT_TRUE(result.exitCode) << arguments[0];
        EXPECT_NE(*result.exitCode, 0) << arguments[0];
        EXPECT_EQ(result.output, "") << arguments[0];
        EXPECT_FALSE(result.error.empty()) << arguments[0];
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    }
    // One program parses twice here, and the second error must say nothing of the first.
    Program program;
    EXPECT_EQ(program.Parse({"--size", "8"}).error, "--size: Value 8 not in range 16 to 4096");
    EXPECT_EQ(program.Parse({"--palette", "/nowhere/palette"}).error,
              "--palette: File does not exist: /nowhere/palette");
}

TEST(CommandLine, NamesMustBeDeclaredOnceAndReadAsTheirKind) {
    Program program;
    // Mistakes in declaring throw at once: a name used twice, an option or flag without dashes, a
    // positional with them.
    EXPECT_THROW(program.commandLine.AddFlag("--quiet", "Again"), ArgumentException);
    EXPECT_THROW(program.commandLine.AddFlag("loud", "No dash"), ArgumentException);
    EXPECT_THROW(program.commandLine.AddText("title", "", "No dash"), ArgumentException);
    EXPECT_THROW(program.commandLine.AddPositional("--picture", "", "A dash"), ArgumentException);
    EXPECT_THROW(program.commandLine.Text("--colour"), KeyNotFoundException);
    // A value is read only as the kind it was declared, so even a flag isn't given out as text. An
    // undeclared name has an exception of its own.
    EXPECT_THROW(program.commandLine.Number("--title"), InvalidCastException);
    EXPECT_THROW(program.commandLine.Flag("--size"), InvalidCastException);
    EXPECT_THROW(program.commandLine.Text("--quiet"), InvalidCastException);
}

} // namespace
} // namespace Engine
