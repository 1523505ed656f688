/*
 * Wraps CLI11 so that a program sees only names, values and a result. An Add call creates a value
 * holding its default and binds CLI11 to it by reference; Parse has CLI11 write through those
 * references, and Text, Number and Flag look the values up by name. Misuse by the program throws,
 * while a command line that cannot be read comes back as a CommandLineResult.
 */
#include "engine/core/CommandLine.h"

#include "engine/core/Error.h"

#include <CLI/CLI.hpp>
#include <map>
#include <sstream>
#include <variant>

namespace Engine {

struct CommandLine::State {
    explicit State(const std::string& description) : app(description) {}

    CLI::App app;
    // CLI11 writes through references, so each value keeps its place for as long as the app lives.
    std::map<std::string, std::unique_ptr<std::variant<std::string, int, bool>>, std::less<>> values;

    // `T` settles which kind the variant holds. CLI11 assigns through the returned reference, so
    // the kind stays the same and Get can check against it later.
    template <class T>
    T& Add(const std::string& name, T defaultValue) {
        if (values.contains(name))
            throw ArgumentException("The command line has " + name + " twice");
        auto& value = values[name];
        value = std::make_unique<std::variant<std::string, int, bool>>(std::move(defaultValue));
        return std::get<T>(*value);
    }

    template <class T>
    const T& Get(std::string_view name) const {
        // The map's transparent comparison finds a string_view without building a string.
        const auto found = values.find(name);
        if (found == values.end())
            throw KeyNotFoundException("The command line has no " + std::string(name));
        if (!std::holds_alternative<T>(*found->second))
            throw InvalidCastException("The command line's " + std::string(name) + " holds another kind of value");
        return std::get<T>(*found->second);
    }
};

namespace {

// CLI11 takes a name without dashes for a positional.
void RequireOptionName(const std::string& name) {
    if (!name.starts_with('-'))
        throw ArgumentException("An option's name starts with a dash: " + name);
}

// Runs after the option is bound but before parsing: the default shown in the help is read from
// the bound value, which parsing may overwrite.
void Apply(CLI::Option& option, const CommandLineRules& rules) {
    if (rules.showDefault)
        option.capture_default_str();
    // Without descriptions, the checks add nothing to the type's name in the help.
    if (rules.existingFile)
        option.check(CLI::Validator(CLI::ExistingFile).description(""));
    if (rules.range)
        option.check(CLI::Validator(CLI::Range(rules.range->smallest, rules.range->largest)).description(""));
    if (!rules.typeName.empty())
        option.type_name(rules.typeName);
}

} // namespace

CommandLine::CommandLine(const std::string& description) : m_State(std::make_unique<State>(description)) {}

// Defined here, where State is complete, because unique_ptr needs the whole type to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddText(const std::string& name, std::string defaultValue, const std::string& description,
                          const CommandLineRules& rules) {
    RequireOptionName(name);
    // Add runs first, as an argument of add_option, so a repeated name throws before CLI11 hears
    // of the option.
    Apply(*m_State->app.add_option(name, m_State->Add(name, std::move(defaultValue)), description), rules);
}

void CommandLine::AddNumber(const std::string& name, int defaultValue, const std::string& description,
                            const CommandLineRules& rules) {
    RequireOptionName(name);
    Apply(*m_State->app.add_option(name, m_State->Add(name, defaultValue), description), rules);
}

void CommandLine::AddFlag(const std::string& name, const std::string& description) {
    RequireOptionName(name);
    m_State->app.add_flag(name, m_State->Add(name, false), description);
}

void CommandLine::AddPositional(const std::string& name, std::string defaultValue, const std::string& description,
                                const CommandLineRules& rules) {
    // A dash would make CLI11 take the name for an option instead.
    if (name.empty() || name.starts_with('-'))
        throw ArgumentException("A positional's name starts with no dash: " + name);
    Apply(*m_State->app.add_option(name, m_State->Add(name, std::move(defaultValue)), description), rules);
}

void CommandLine::SetVersion(const std::string& version) {
    m_State->app.set_version_flag("--version", version);
}

// CLI11 ends parsing by an exception for --help and --version as well as for mistakes; the exit
// code tells them apart. With a range of 1 to 4096, "--size 5000" gives a nonzero exitCode and a
// line in error.
CommandLineResult CommandLine::Parse(int argc, const char* const* argv) {
    try {
        m_State->app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        CommandLineResult result;
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            std::ostringstream output;
            std::ostringstream errors;
            // Given streams of its own, exit writes the help or version there and not to the
            // console.
            result.exitCode = m_State->app.exit(error, output, errors);
            result.output = output.str();
        } else {
            result.exitCode = error.get_exit_code();
            result.error = error.what();
        }
        return result;
    }
    // No exitCode means that the program should go on.
    return {};
}

const std::string& CommandLine::Text(std::string_view name) const {
    return m_State->Get<std::string>(name);
}

int CommandLine::Number(std::string_view name) const {
    return m_State->Get<int>(name);
}

bool CommandLine::Flag(std::string_view name) const {
    return m_State->Get<bool>(name);
}

} // namespace Engine
