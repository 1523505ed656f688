#pragma once

#include "devserver/ReleaseRules.h"

#include <functional>

namespace DevServer {

/// content/server/start-states: what a new account starts with, a file for each state. A state names the state it
/// patches in "from" (without one, it patches account.json) and holds in "patch" a JSON merge patch of the account's
/// document: "data", the boot data, and the server's own members ("quests", "tutorials"...). A time is written
/// "{registered}" or "{registered+7d}" and stands for the moment of registration, or so long after it.
class StartStates {
public:
    StartStates() = default;
    /// Throws, naming it, on a state that comes from an unknown one or from itself, and on a state that names a flag,
    /// tutorial, quest or rank group that the server does not know.
    StartStates(const std::filesystem::path& directory, const std::string& language, const Json& account,
                const ReleaseRules& rules, const std::set<int>& quests, const std::set<int>& rankGroups);

    bool Has(std::string_view name) const { return m_States.contains(name); }
    /// The account's document in that state, before registration fills in its ids and times. Throws on an unknown
    /// state, naming it.
    const Json& Of(std::string_view name) const;
    /// Completes every state's document in place, as the server knows more of its items than a state writes.
    void Complete(const std::function<void(Json&)>& complete) {
        for (auto& [name, document] : m_States)
            complete(document);
    }
    /// Every state's document, by name.
    const std::map<std::string, Json, std::less<>>& All() const { return m_States; }

private:
    std::map<std::string, Json, std::less<>> m_States;
};

/// The setting that names the state that later registrations start in, and the state while none is set.
inline constexpr const char* START_STATE_SETTING = "startState";
inline constexpr const char* DEFAULT_START_STATE = "road";

/// The state's document for a new account: "{userId}" stands for its id, and the registration's times for what they
/// name, in Unix seconds.
Json Registered(const Json& state, const std::string& userId, std::int64_t registeredAt);

} // namespace DevServer
