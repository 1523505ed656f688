/*
 * Turns the text of a journey into a flat list of steps that can be run from first to last. Each
 * line loses its comment, is split into words and is checked against the table of verbs for its
 * name and its count of words. Apart from loops, what the arguments mean is checked only when the
 * step runs. Loops leave no trace in the result, because their steps are copied out as soon as the
 * loop ends. A fault in the text stops the reading with a JourneyError that names the line.
 */
#include "journeys/runner/Journey.h"

#include "engine/core/strings/Strings.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace Journeys {
namespace {

// Also reached while a journey runs, since Step::Word ends here when a step's code asks for a word
// that is not there.
[[noreturn]] void Fail(int line, const std::string& message) {
    throw JourneyError("line " + std::to_string(line) + ": " + message);
}

/// Splits at white space; a double-quoted word may hold spaces, \" and \\. A # outside quotes begins a comment.
/// Notes in `starts` where each word begins.
std::vector<std::string> Words(std::string_view text, int line, std::vector<std::size_t>& starts) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == ' ' || c == '\t') {
            ++at;
            continue;
        }
        if (c == '#')
            break;
        // For a quoted word this is the place of its opening quote, so that Step::Rest gives the
        // quotes back.
        starts.push_back(at);
        if (c == '"') {
            std::string word;
            for (++at;; ++at) {
                if (at >= text.size())
                    Fail(line, "the quote is never closed");
                if (text[at] == '"')
                    break;
                // The character after a backslash is taken as it is, so \" does not close the
                // word. A backslash at the very end of the text is kept, and the next round then
                // finds the quote unclosed.
                if (text[at] == '\\' && at + 1 < text.size())
                    ++at;
                word += text[at];
            }
            ++at;
            words.push_back(std::move(word));
        } else {
            // A quote ends a bare word too, with no space between: ab"c d" gives the two words ab
            // and c d. With no stop ahead, end is npos and substr takes all that is left.
            const std::size_t end = text.find_first_of(" \t#\"", at);
            words.emplace_back(text.substr(at, end - at));
            at = end == std::string_view::npos ? text.size() : end;
        }
    }
    return words;
}

// Follows quotes by the same rules as Words, so a # inside a quoted text stays: tap text "No #1" #
// first becomes tap text "No #1". ParseJourney splits this trimmed text, so the offsets in starts
// count from its first character, not from that of the written line.
std::string WithoutComment(std::string_view text) {
    bool isQuoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Steps over the escaped character; otherwise \" would seem to close the quote, and a
        // later # inside it would cut the text short.
        if (text[at] == '\\' && isQuoted)
            ++at;
        else if (text[at] == '"')
            isQuoted = !isQuoted;
        else if (text[at] == '#' && !isQuoted)
            return Engine::Strings::Trim(text.substr(0, at));
    }
    return Engine::Strings::Trim(text);
}

} // namespace

// The message begins with the verb, so the step must have at least one word, as each parsed step
// has.
const std::string& Step::Word(std::size_t index, std::string_view what) const {
    if (index >= words.size())
        Fail(line, Verb() + " needs " + std::string(what));
    return words[index];
}

// In open Foo {"Id": 3} the JSON falls apart into the words {, Id, : and 3}, without its quotes.
// Rest(2) cuts the text from starts[2], which is 9, and so gives {"Id": 3} whole.
std::string Step::Rest(std::size_t index, std::string_view what) const {
    Word(index, what);
    return index < starts.size() ? text.substr(starts[index]) : words[index];
}

// Both counts include the verb: wait no text "Quest" within 5 has six words, the most that wait
// takes. The usage is also the message for a wrong count. A verb added here needs an entry in
// Actions too, where RunStep looks it up; loop and end need none, as ParseJourney uses them up.
const std::vector<Verb>& Verbs() {
    // ParseJourney compares iterators from separate calls, which works only because each call
    // returns this same vector.
    static const std::vector<Verb> verbs = {
        {"wait", 2, 6,
         "wait scene NAME | text \"TEXT\" | object PATH | no text \"TEXT\" | no object PATH | enemies N | companions N "
         "| player grounded | player airborne | player sliding | player falling | quit | "
         "seconds S, each but the last then optionally: within S"},
        {"tap", 2, 4,
         "tap text \"TEXT\" | tap object PATH | tap screen (the middle of the view), then optionally: quick (press and "
         "release in one frame, as soon as the target shows)"},
        {"drag", 5, 5, "drag text \"TEXT\" DX DY | drag object PATH DX DY (pixels, y up)"},
        {"pointer", 2, 2, "pointer touch | pointer mouse | pointer keyboard-mouse (for later taps and drags)"},
        {"mouse", 4, 4, "mouse move DX DY (pixels, y up; in captured play a look about)"},
        {"click", 2, 3,
         "click left | click middle | click right (where the mouse's pointer is), then optionally: quick (press and "
         "release in one frame)"},
        {"window", 3, 3, "window W H (pixels)"},
        {"type", 2, 2, "type \"TEXT\""},
        {"press", 2, 3, "press KEY, or KEY+KEY such as Ctrl+A; press KEY quick (press and release in one frame)"},
        {"pad", 2, 4,
         "pad BUTTON (South, East, West, North, Start, Select, DpadUp, ...) | pad to text \"TEXT\" | pad to object "
         "PATH (the left stick steers the menus' cursor there)"},
        {"open", 2, 40, "open SCENE (a screen's class), then optionally: {JSON} (its parameter's fields by name)"},
        {"dispatch", 2, 2,
         "dispatch EVENT (a scene event down the stack; PLAY_GACHA and EMISSION_GACHA with the last draw)"},
        {"language", 2, 2, "language CODE (ja, en), for the next start"},
        {"fail", 3, 7,
         "fail MATCH status CODE | drop | truncate | delay MS | mutate SEED | random SEED | error TYPE \"MESSAGE\", "
         "then optionally: times N; or fail bundle NAME FAULT... for the asset host's file of that bundle"},
        {"server", 2, 4,
         "server stop | server start | server state NAME (later registrations start in that file of "
         "content/server/start-states) | server clock +N (30s, 10min, 2h, 1d: the server's clock and the client's move "
         "on) | server set KEY VALUE (seed N: the draws of later registrations) | server money N (every player holds N "
         "coins) | server exp N (every player holds N character experience) | server friend invite | server friend "
         "leave (the room friend opens its room and invites the player, "
         "or leaves it)"},
        {"restart", 1, 2, "restart | restart fresh (on an empty data directory)"},
        {"client", 2, 4,
         "client stop (it starts again at the next step that needs it) | client setting SECTION.KEY VALUE (in the "
         "client's settings from its next start, such as store.development Succeed; a VALUE that is not JSON is a "
         "text)"},
        {"damage", 3, 4,
         "damage PATH truncate | flip | zero | remove | unreadable | folder | file | values cut | values flip (PATH in "
         "the data directory; values: each stored text of a JSON file's members, which stays valid JSON)"},
        {"repair", 2, 2, "repair PATH (puts back what \"damage PATH file\" set aside, or the rights it took)"},
        {"disk", 2, 5, "disk full from write N | disk free"},
        {"remember", 5, 7, "remember NAME from text \"TEXT\" | object PATH, then optionally: matching \"PATTERN\""},
        {"shot", 2, 3, "shot NAME, then optionally: now (without letting half a second pass)"},
        {"expect", 3, 40,
         "expect error \"TEXT\" | warning \"TEXT\" | request MATCH, then optionally: times N | with PATH VALUE (a "
         "member of the body, dotted, and its JSON) | no request MATCH | order MATCH MATCH... | "
         "accounts N | holdings as served | nothing pending | flat since NAME | same hash NAME | cursor captured | "
         "cursor free | enemy seen (the nearest live enemy drawn in view, not wholly behind the player's side) | "
         "monsters apart D (the farm monsters' bodies at least D units from one another)"},
        {"hold", 3, 3,
         "hold KEY S, or KEY+KEY S such as W+D 2 (seconds), or hold screen S (a long press where tap screen lands)"},
        {"tilt", 5, 5, "tilt left|right X Y S (a pad stick, each from -1 to 1, for seconds)"},
        {"stick", 3, 3, "stick ANGLE S (the virtual stick, degrees clockwise from up, for seconds)"},
        {"finger", 2, 4,
         "finger down, or finger down text \"TEXT\" | object PATH (a finger pressed where tap screen lands, or on the "
         "target once it can be reached, and kept down until lifted) | finger up (lifted where it was pressed)"},
        {"flick", 4, 4, "flick left|right DX DY (a quick swipe on that half of the view, pixels, y up)"},
        {"steer", 5, 11,
         "steer to object PATH | enemy, then within DISTANCE, then optionally: in S, then optionally: until player "
         "grounded | airborne | sliding | falling (it stops there, arrived or not)"},
        {"hash", 2, 2,
         "hash NAME (prints the hash of every actor's state, the quest's drops and the server's credits, kept as "
         "$NAME)"},
        {"repeat", 4, 40,
         "repeat STEP [then STEP]... until no text \"TEXT\" | no object PATH | enemies N | scene NAME, then "
         "optionally: within S"},
        {"loop", 2, 2, "loop N (the steps up to its \"end loop\" run N times)"},
        {"end", 2, 2, "end loop"},
        {"measure", 2, 2, "measure NAME (keeps how many objects live and how much memory is held)"},
        {"camera", 2, 3,
         "camera face DISTANCE | camera front DISTANCE (the camera stands so far before the player's face, or the "
         "middle of the whole character, looking at it) | camera follow"},
        {"play", 3, 4,
         "play episode NAME [tips] (a story episode, as a quest event plays it; tips: between loading displays)"},
    };
    return verbs;
}

namespace {

/// A "loop N" that is not yet ended: where its steps begin, and how often they run.
struct OpenLoop {
    int line = 0;
    // An index and not an iterator, as the list may move in memory while the loop's own steps are
    // added.
    std::size_t firstStep = 0;
    int times = 0;
};

// The whole word must be the number: 3x is refused because reading stops at the x, 0 and -1
// because they are below one, and a number too large for an int because from_chars reports an
// error. The count of words must have been checked before, so that words[1] exists.
int TimesOf(const Step& step) {
    int times = 0;
    const std::string& word = step.words[1];
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), times);
    if (error != std::errc() || end != word.data() + word.size() || times < 1)
        Fail(step.line, "a loop runs a whole number of times, at least once");
    return times;
}

/// "end loop": the loop's steps follow, as often again as it runs.
void EndLoop(std::vector<Step>& steps, std::vector<OpenLoop>& loops, const Step& step) {
    // The table of verbs asks only for some second word, so which word it is gets checked here.
    if (step.words[1] != "loop")
        Fail(step.line, "write it as: end loop");
    if (loops.empty())
        Fail(step.line, "there is no loop to end");
    // The loop opened last is the innermost one, so loops may stand inside one another.
    const OpenLoop loop = loops.back();
    loops.pop_back();
    // Copied first, since a vector must not be given a range of itself to insert: growing would
    // invalidate it.
    const std::vector<Step> once(steps.begin() + static_cast<std::ptrdiff_t>(loop.firstStep), steps.end());
    // Counts from 1 because the steps already stand in the list once: loop 3 around A and B adds
    // two copies. An inner loop is written out before its outer one ends, so loop 2 around A and a
    // loop 3 of B gives A B B B A B B B.
    for (int time = 1; time < loop.times; ++time)
        steps.insert(steps.end(), once.begin(), once.end());
}

} // namespace

Journey ParseJourney(std::string_view text, std::string name) {
    Journey journey{.name = std::move(name)};
    std::vector<OpenLoop> loops;
    int line = 0;
    for (const std::string& written : Engine::Strings::SplitLines(text)) {
        // Counted before blank lines are skipped, so that the numbers in messages match the
        // written text.
        ++line;
        Step step{.line = line, .text = WithoutComment(written)};
        step.words = Words(step.text, line, step.starts);
        if (step.words.empty())
            continue;
        const auto verb = std::ranges::find(Verbs(), step.Verb(), &Verb::name);
        if (verb == Verbs().end())
            Fail(line, "there is no step \"" + step.Verb() + "\"");
        if (step.Count() < verb->fewestWords || step.Count() > verb->mostWords)
            Fail(line, "write it as: " + std::string(verb->usage));
        // No step is stored for the loop itself; the next step to be added will stand at
        // firstStep.
        if (step.Verb() == "loop")
            loops.push_back({.line = line, .firstStep = journey.steps.size(), .times = TimesOf(step)});
        else if (step.Verb() == "end")
            EndLoop(journey.steps, loops, step);
        else
            journey.steps.push_back(std::move(step));
    }
    if (!loops.empty())
        Fail(loops.back().line, "the loop is never ended");
    return journey;
}

Journey ReadJourney(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw JourneyError("cannot read " + file.string());
    // An empty file is no error here: it gives a journey without steps.
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        return ParseJourney(text.str(), file.stem().string());
    } catch (const JourneyError& error) {
        throw JourneyError(file.string() + ", " + error.what());
    }
}

} // namespace Journeys
