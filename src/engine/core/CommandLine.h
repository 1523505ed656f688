#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// What reading a command line came to.
struct CommandLineResult {
    /// Set when the program should stop: 0 after --help or --version, the failure's code otherwise.
    std::optional<int> exitCode;
    /// The help or the version, for standard output.
    std::string output;
    /// What was wrong, in one line, when the command line could not be read.
    std::string error;
};

/// How the help shows the value of an option or a positional, and what the value must be.
struct CommandLineRules {
    struct Range {
        int smallest;
        int largest;
    };

    /// Stands for the value in the help: "FILE".
    std::string typeName;
    /// The value names a file that exists.
    bool existingFile = false;
    /// The value is a number in [smallest, largest].
    std::optional<Range> range;
    /// The help shows the default after the type's name: "PIXELS=1280".
    bool showDefault = false;
};

/// A program's command line: options that take a value, flags, positionals, -h/--help and, once set, --version.
/// It keeps the values, which are read back by name after Parse.
///
///     CommandLine commandLine("Draws a picture.");
///     commandLine.AddNumber("--size", 64, "The side in pixels", {.typeName = "PIXELS", .range = {{1, 4096}}});
///     commandLine.AddFlag("--quiet", "Prints nothing");
///     commandLine.AddPositional("picture", "out.png", "Where to write it", {.typeName = "FILE"});
///     const CommandLineResult result = commandLine.Parse(argc, argv);
///     if (result.exitCode)
///         ...
///     const int side = commandLine.Number("--size");
class CommandLine {
public:
    explicit CommandLine(const std::string& description);
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;
    ~CommandLine();

    /// An option such as "--data-dir" that takes one text.
    void AddText(const std::string& name, std::string defaultValue, const std::string& description,
                 const CommandLineRules& rules = {});
    /// An option such as "--width" that takes one whole number.
    void AddNumber(const std::string& name, int defaultValue, const std::string& description,
                   const CommandLineRules& rules = {});
    /// An option such as "--full-screen" that takes no value; it is false unless given.
    void AddFlag(const std::string& name, const std::string& description);
    /// A text given without a name, such as "link", in the order of the calls.
    void AddPositional(const std::string& name, std::string defaultValue, const std::string& description,
                       const CommandLineRules& rules = {});
    /// Adds --version, which prints `version`.
    void SetVersion(const std::string& version);

    /// Reads the arguments into the values; `argv[0]` is the program as the help names it. Prints nothing.
    CommandLineResult Parse(int argc, const char* const* argv);

    /// The value of a text option or a positional. They throw KeyNotFoundException for a name that was not added, and
    /// InvalidCastException for one of another kind.
    const std::string& Text(std::string_view name) const;
    int Number(std::string_view name) const;
    bool Flag(std::string_view name) const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace Engine
