#pragma once

#include "devserver/Json.h"

#include <map>
#include <set>

namespace DevServer {

/// content/server/release-rules.json: which events of play set which user flags, make which tutorials pending and open
/// which ranks and free-walk quests.
/// Flags and tutorials go by the client's names; a tutorial is made pending only once it is entered in the file's
/// "tutorials", and a flag that completing a tutorial sets comes at its fallback event while the tutorial is not
/// pending on the account.
class ReleaseRules {
public:
    /// What an event or a completion releases.
    struct Release {
        std::vector<int> flags;
        std::vector<int> tutorials;
        /// Whole rank records, by difficulty, that the account gains.
        Json ranks = Json::array();
        /// Free-walk quests that the offer keeps back until a rule opens them.
        std::vector<int> freeWalkQuests;
    };

    struct Completion {
        int tutorial = 0;
        Release release;
        /// The event at which the release comes when the tutorial is not pending.
        Json elseOn;
    };

    ReleaseRules() = default;
    /// Throws, naming it, on a flag or tutorial that the file does not know, and on an event that names, or a release
    /// that opens, a quest or a rank group that is not in `quests` or `rankGroups`.
    ReleaseRules(const Json& file, const std::set<int>& quests, const std::set<int>& rankGroups);

    /// Throws, naming it, when the client knows no flag or tutorial of that type.
    void RequireFlag(int type, std::string_view where) const;
    void RequireTutorial(int type, std::string_view where) const;
    /// The type of a flag or tutorial by its name; throws, naming it, on one that the file does not know.
    int FlagType(std::string_view name) const { return FlagNamed(Json(name)); }
    int TutorialType(std::string_view name) const { return TutorialNamed(Json(name)); }
    /// Whether the tutorial's data is in the file, so that an account can be asked to see it.
    bool IsEntered(int tutorial) const { return m_Entered.contains(tutorial); }

    /// What the event releases: its own rules, and the completions that fall back to it.
    std::vector<const Release*> ReleasesOf(const Json& event) const;
    /// The completions that fall back to the event.
    std::vector<const Completion*> FallbacksTo(const Json& event) const;
    /// None when completing the tutorial releases nothing.
    const Completion* CompletionOf(int tutorial) const;

private:
    int FlagNamed(const Json& name) const;
    int TutorialNamed(const Json& name) const;
    Release ReadRelease(const Json& rule) const;
    void RequireEvent(const Json& event, const std::set<int>& quests, const std::set<int>& rankGroups) const;

    std::map<std::string, int, std::less<>> m_FlagTypes;
    std::map<std::string, int, std::less<>> m_TutorialTypes;
    std::set<int> m_Entered;
    std::vector<std::pair<Json, Release>> m_Events;
    std::vector<Completion> m_Completions;
};

} // namespace DevServer
