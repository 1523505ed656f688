/*
 * Loads the release rules from JSON into lookup tables and answers which releases belong to an
 * event or to the end of a tutorial. The constructor turns flag and tutorial names into their
 * numbers and throws on a name it does not know, so such a mistake stops the load and not a later
 * event. After that the rules are only read: the queries hand out pointers into the object's own
 * vectors, valid while it lives and is not assigned to.
 */
#include "devserver/ReleaseRules.h"

#include <algorithm>
#include <fmt/format.h>

namespace DevServer {
namespace {

constexpr std::string_view FILE_NAME = "release-rules.json";

// The tables are keyed by name, so a type is found by scanning their values.
bool HasValue(const std::map<std::string, int, std::less<>>& types, int type) {
    return std::ranges::any_of(types, [&](const auto& entry) { return entry.second == type; });
}

} // namespace

// The two type tables are filled first because TutorialNamed and ReadRelease look names up in
// them; a rule read earlier would throw on the first name it holds.
ReleaseRules::ReleaseRules(const Json& file, const std::set<int>& quests, const std::set<int>& rankGroups) {
    for (const auto& [name, type] : file.at("userFlagTypes").items())
        m_FlagTypes[name] = type.get<int>();
    for (const auto& [name, type] : file.at("tutorialTypes").items())
        m_TutorialTypes[name] = type.get<int>();
    // items() only refers to its object, so the result of value() needs a name to live through the
    // loop. Without "tutorials" in the file, no tutorial counts as entered.
    const Json entered = file.value("tutorials", Json::object());
    for (const auto& [name, data] : entered.items())
        m_Entered.insert(TutorialNamed(name));
    for (const Json& rule : file.value("events", Json::array())) {
        RequireEvent(rule.at("on"), quests, rankGroups);
        m_Events.emplace_back(rule.at("on"), ReadRelease(rule));
        // ReadRelease has resolved the names, but rank groups and quests are still plain numbers
        // from the file, so they are compared with the given sets here.
        for (const Json& rank : m_Events.back().second.ranks) {
            if (!rankGroups.contains(rank.at("currentRankQuestGroupId").get<int>()))
                throw std::runtime_error(fmt::format("{} opens an unknown rank group, {}", FILE_NAME,
                                                     rank.at("currentRankQuestGroupId").dump()));
        }
        for (const int quest : m_Events.back().second.freeWalkQuests) {
            if (!quests.contains(quest))
                throw std::runtime_error(fmt::format("{} opens an unknown free-walk quest, {}", FILE_NAME, quest));
        }
    }
    for (const Json& rule : file.value("completions", Json::array())) {
        RequireEvent(rule.at("elseOn"), quests, rankGroups);
        m_Completions.push_back({TutorialNamed(rule.at("tutorial")), ReadRelease(rule), rule.at("elseOn")});
    }
}

void ReleaseRules::RequireFlag(int type, std::string_view where) const {
    if (!HasValue(m_FlagTypes, type))
        throw std::runtime_error(fmt::format("{} names user flag {}, which {} does not know", where, type, FILE_NAME));
}

void ReleaseRules::RequireTutorial(int type, std::string_view where) const {
    if (!HasValue(m_TutorialTypes, type))
        throw std::runtime_error(fmt::format("{} names tutorial {}, which {} does not know", where, type, FILE_NAME));
}

std::vector<const ReleaseRules::Release*> ReleaseRules::ReleasesOf(const Json& event) const {
    std::vector<const Release*> releases;
    // An event matches by equality of the whole JSON value: a rule on {"questCleared": 12} answers
    // that event, but not one with another number or an extra key. Rules that share an event come
    // in file order.
    for (const auto& [on, release] : m_Events) {
        if (on == event)
            releases.push_back(&release);
    }
    return releases;
}

std::vector<const ReleaseRules::Completion*> ReleaseRules::FallbacksTo(const Json& event) const {
    std::vector<const Completion*> completions;
    for (const Completion& completion : m_Completions) {
        if (completion.elseOn == event)
            completions.push_back(&completion);
    }
    return completions;
}

const ReleaseRules::Completion* ReleaseRules::CompletionOf(int tutorial) const {
    const auto found = std::ranges::find(m_Completions, tutorial, &Completion::tutorial);
    return found == m_Completions.end() ? nullptr : &*found;
}

int ReleaseRules::FlagNamed(const Json& name) const {
    const auto found = m_FlagTypes.find(name.get<std::string>());
    if (found == m_FlagTypes.end())
        throw std::runtime_error(fmt::format("{} names an unknown user flag, {}", FILE_NAME, name.dump()));
    return found->second;
}

int ReleaseRules::TutorialNamed(const Json& name) const {
    const auto found = m_TutorialTypes.find(name.get<std::string>());
    if (found == m_TutorialTypes.end())
        throw std::runtime_error(fmt::format("{} names an unknown tutorial, {}", FILE_NAME, name.dump()));
    return found->second;
}

// A key that the rule leaves out gives an empty list, so a rule names only the kinds of release it
// needs.
ReleaseRules::Release ReleaseRules::ReadRelease(const Json& rule) const {
    Release release;
    for (const Json& name : rule.value("sets", Json::array()))
        release.flags.push_back(FlagNamed(name));
    for (const Json& name : rule.value("makesPending", Json::array()))
        release.tutorials.push_back(TutorialNamed(name));
    release.ranks = rule.value("opensRanks", Json::array());
    for (const Json& quest : rule.value("opensFreeWalkQuests", Json::array()))
        release.freeWalkQuests.push_back(quest.get<int>());
    return release;
}

// Each contains test must come before its lookup, since [] on a const Json needs the key to exist.
// An event that is not an object contains no key, so it reaches the last check and throws there.
void ReleaseRules::RequireEvent(const Json& event, const std::set<int>& quests, const std::set<int>& rankGroups) const {
    if (event.contains("questCleared") && !quests.contains(event["questCleared"].get<int>()))
        throw std::runtime_error(fmt::format("{} names an unknown quest, {}", FILE_NAME, event["questCleared"].dump()));
    if (event.contains("rankGroupCleared") && !rankGroups.contains(event["rankGroupCleared"].get<int>()))
        throw std::runtime_error(
            fmt::format("{} names an unknown rank group, {}", FILE_NAME, event["rankGroupCleared"].dump()));
    if (!event.contains("questCleared") && !event.contains("rankGroupCleared") && !event.contains("freeWalkCleared"))
        throw std::runtime_error(fmt::format("{} names an unknown event, {}", FILE_NAME, event.dump()));
}

} // namespace DevServer
