#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

/// A journey is what a player does, written as a text file of steps, one to a line. docs/testing.md describes them.
namespace Journeys {

struct Step {
    /// From 1.
    int line = 0;
    /// The line as written, without its comment.
    std::string text;
    /// The verb first; a quoted argument loses its quotes.
    std::vector<std::string> words;
    /// Where each word begins in the text.
    std::vector<std::size_t> starts;

    const std::string& Verb() const { return words.front(); }
    /// Throws a JourneyError that names the missing argument.
    const std::string& Word(std::size_t index, std::string_view what) const;
    /// The text as written from that word to the end of the line, such as a JSON document; throws as Word does.
    std::string Rest(std::size_t index, std::string_view what) const;
    std::size_t Count() const { return words.size(); }
};

/// A journey that cannot be read or a step that failed, with what the player could see.
class JourneyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Journey {
    std::string name;
    std::vector<Step> steps;
};

/// Throws a JourneyError naming the line on an unknown verb, an unclosed quote or a wrong count of arguments.
Journey ParseJourney(std::string_view text, std::string name = {});
Journey ReadJourney(const std::filesystem::path& file);

/// The verbs and what each takes, for the check and the help.
struct Verb {
    std::string_view name;
    std::size_t fewestWords;
    std::size_t mostWords;
    std::string_view usage;
};
const std::vector<Verb>& Verbs();

} // namespace Journeys
