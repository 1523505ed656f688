/*
 * Builds the documents that new accounts begin with, and refuses faulty ones while loading. The
 * constructor reads each file into a Written, Resolve lays its patch over the state it comes from,
 * and Check compares the names in the result with what the server knows. The stored documents keep
 * their placeholders; Registered fills them in on a copy, so one state serves any number of
 * accounts.
 */
#include "devserver/StartStates.h"

#include "devserver/ServerClock.h"

#include "engine/core/strings/Strings.h"

#include <fmt/format.h>

namespace DevServer {
namespace {

constexpr std::string_view REGISTERED = "{registered";

// One file as read, before its ancestors are applied; an empty "from" means that it patches the
// sample account.
struct Written {
    std::string from;
    Json patch;
};

/// The document that a state without "from" patches.
Json SampleAccount(const Json& account) {
    return {{"data", account},
            {"quests", {{"cleared", Json::array()}, {"accepted", Json::array()}, {"session", nullptr}}},
            {"tutorials", Json::array()}};
}

// Goes down the "from" chain to the sample account and applies the patches on the way back. If c
// comes from b and b from a, the order is a, b, c, so the state asked for has the last word. As in
// any JSON merge patch, null removes a member and an array replaces the whole earlier one. `path`
// holds the names still being resolved.
Json Resolve(const std::string& name, const std::map<std::string, Written, std::less<>>& written, const Json& account,
             std::vector<std::string>& path) {
    const auto found = written.find(name);
    if (found == written.end()) {
        throw std::runtime_error(
            path.empty() ? fmt::format("There is no start state {}", name)
                         : fmt::format("Start state {} comes from {}, which does not exist", path.back(), name));
    }
    // Without this check a circle would recurse without end: a from b and b from a reaches a again
    // while the path is a, b.
    if (std::ranges::find(path, name) != path.end())
        throw std::runtime_error(
            fmt::format("Start state {} comes from itself, by way of {}", name, Engine::Strings::Join(path, ", ")));
    path.push_back(name);
    Json document =
        found->second.from.empty() ? SampleAccount(account) : Resolve(found->second.from, written, account, path);
    path.pop_back();
    document.merge_patch(found->second.patch);
    return document;
}

/// The time that a "{registered...}" text stands for.
std::int64_t TimeOf(std::string_view text, std::int64_t registeredAt) {
    // Cuts off the prefix and the closing brace: "{registered+7d}" has 15 characters and the
    // prefix 11, which leaves the 3 of "+7d". With registration at 1000 the result is 605800.
    const std::string_view offset = text.substr(REGISTERED.size(), text.size() - REGISTERED.size() - 1);
    if (offset.empty())
        return registeredAt;
    // The -1 marks a missing plus sign, so that it fails together with a negative duration such as
    // "+-5s".
    const std::int64_t after = offset.front() == '+' ? SecondsOf(offset.substr(1)) : -1;
    if (after < 0)
        throw std::runtime_error(fmt::format("{} is not a time after registration", text));
    return registeredAt + after;
}

void FillTimes(Json& value, std::int64_t registeredAt) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // Only a text that is a placeholder as a whole is turned into a number. The closing brace
        // must be checked here, because TimeOf subtracts it from the length unchecked.
        if (text.starts_with(REGISTERED) && text.ends_with('}'))
            value = TimeOf(text, registeredAt);
    } else if (value.is_structured()) {
        for (Json& member : value)
            FillTimes(member, registeredAt);
    }
}

void RequireQuest(const std::set<int>& quests, const Json& id, const std::string& state) {
    if (!quests.contains(id.get<int>()))
        throw std::runtime_error(
            fmt::format("Start state {} names quest {}, which is not in quests/", state, id.dump()));
}

void Check(const Json& document, const std::string& state, const ReleaseRules& rules, const std::set<int>& quests,
           const std::set<int>& rankGroups) {
    const std::string where = "Start state " + state;
    try {
        // A trial run on a copy, with registration at 0, finds a badly written time at load
        // instead of at some later registration. The document itself keeps its placeholders.
        Json times = document;
        FillTimes(times, 0);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", where, error.what()));
    }
    const Json& userData = document.at("data").at("userDataSet");
    for (const Json& flag : userData.value("userFlags", Json::array()))
        rules.RequireFlag(flag.at("type"), where);
    for (const Json& tutorial : document.value("tutorials", Json::array())) {
        rules.RequireTutorial(tutorial, where);
        if (!rules.IsEntered(tutorial))
            throw std::runtime_error(fmt::format(
                "{} makes tutorial {} pending, which release-rules.json has not entered", where, tutorial.dump()));
    }
    const Json& record = document.value("quests", Json::object());
    for (const char* list : {"cleared", "accepted"}) {
        for (const Json& id : record.value(list, Json::array()))
            RequireQuest(quests, id, state);
    }
    const Json& current = userData.value("userCurrentQuest", Json::object());
    // A quest id of 0, or none, means that no quest is current, so there is nothing to look up.
    if (current.value("questId", 0) != 0)
        RequireQuest(quests, current.at("questId"), state);
    for (const Json& rank : current.value("ranks", Json::array())) {
        if (!rankGroups.contains(rank.at("currentRankQuestGroupId").get<int>()))
            throw std::runtime_error(fmt::format("{} names rank group {}, which rank-groups.json does not hold", where,
                                                 rank.at("currentRankQuestGroupId").dump()));
    }
}

} // namespace

StartStates::StartStates(const std::filesystem::path& directory, const std::string& language, const Json& account,
                         const ReleaseRules& rules, const std::set<int>& quests, const std::set<int>& rankGroups) {
    // All files are read before any is resolved, since the directory's order is unspecified and a
    // state may come from one read after it.
    std::map<std::string, Written, std::less<>> written;
    for (const auto& file : std::filesystem::directory_iterator(directory)) {
        if (file.path().extension() != ".json")
            continue;
        Json document = ReadLocalizedJson(file.path(), language);
        written[file.path().stem().string()] = {document.value("from", ""), document.value("patch", Json::object())};
    }
    for (const auto& [name, state] : written) {
        std::vector<std::string> path;
        Json document = Resolve(name, written, account, path);
        Check(document, name, rules, quests, rankGroups);
        m_States[name] = std::move(document);
    }
}

const Json& StartStates::Of(std::string_view name) const {
    const auto found = m_States.find(name);
    if (found == m_States.end())
        throw std::runtime_error(fmt::format("There is no start state {}", name));
    return found->second;
}

Json Registered(const Json& state, const std::string& userId, std::int64_t registeredAt) {
    // Works on the dumped text, so "{userId}" may also stand inside a longer text or a member
    // name. The id goes in unescaped and must therefore hold nothing that JSON would escape, such
    // as a quote.
    Json document = Json::parse(Engine::Strings::Replace(state.dump(), "{userId}", userId));
    FillTimes(document, registeredAt);
    return document;
}

} // namespace DevServer
