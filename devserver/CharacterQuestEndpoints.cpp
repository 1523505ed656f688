#include "devserver/CharacterQuestEndpoints.h"

#include "devserver/Characters.h"
#include "devserver/QuestEndpoints.h"
#include "devserver/Releases.h"

#include <algorithm>

namespace DevServer {
namespace {

// content/server/character-quests.json: {"groups": [a group: "questGroupId", "label" (the tab: 1 packages, 2 to 4
// the rarities), "name", "imageId", "requiredPlayableCharacterIds", "completeReward", "newPopEnemyAfterClear" (the
// monster that roams once the group is cleared), "quests" and "triggerGroups", whose triggers say what opens the group:
// a playable character owned, or a quest cleared]}.

/// `TriggerType`s that the sample's groups are opened by.
constexpr int QUEST_CLEAR = 3;
constexpr int PLAYABLE_CHARACTER_OBTAIN = 9;
/// `CharacterQuestGroupLabel`s, which are the tabs.
constexpr int FIRST_LABEL = 1;
constexpr int LAST_LABEL = 4;
/// `TutorialType` of the character quests' first visit.
constexpr int CHARACTER_QUEST_TOP = 68;

/// `CharacterQuestGroupBadge`.
enum class GroupBadge {
    None = 0,
    Playable = 2,
    Completed = 3
};

bool OwnsCharacter(Call& call, int playableCharacterId) {
    const Json& owned = HeldCharacters(call);
    return owned.is_array() && std::ranges::any_of(owned, [&](const Json& each) {
               return each.value("playableCharacterId", 0) == playableCharacterId;
           });
}

bool IsFired(Call& call, const Json& trigger) {
    switch (trigger.value("triggerType", 0)) {
    case QUEST_CLEAR:
        return IsQuestCleared(call, trigger.value("questId", 0));
    case PLAYABLE_CHARACTER_OBTAIN:
        return OwnsCharacter(call, trigger.at("playableCharacterObtain").value("playableCharacterId", 0));
    default:
        return false;
    }
}

/// The group's trigger groups with each trigger's state, or none once every trigger has fired.
Json TriggerGroupsOf(Call& call, const Json& group) {
    Json groups = group.value("triggerGroups", Json::array());
    bool isLocked = false;
    for (Json& each : groups) {
        for (Json& trigger : each["triggers"]) {
            trigger["isFired"] = IsFired(call, trigger);
            isLocked = isLocked || !trigger["isFired"].get<bool>();
            trigger.erase("questId");
        }
    }
    return isLocked ? groups : Json::array();
}

GroupBadge BadgeOf(Call& call, const Json& group, bool isLocked) {
    if (isLocked)
        return GroupBadge::None;
    const Json& quests = group.value("quests", Json::array());
    const bool isCompleted = !quests.empty() && std::ranges::all_of(quests, [&](const Json& questId) {
        return IsQuestCleared(call, questId.get<int>());
    });
    return isCompleted ? GroupBadge::Completed : GroupBadge::Playable;
}

Json GroupFor(Call& call, const Json& group) {
    Json triggers = TriggerGroupsOf(call, group);
    const GroupBadge badge = BadgeOf(call, group, !triggers.empty());
    Json answer = {{"questGroupId", group.at("questGroupId")},
                   {"name", group.value("name", "")},
                   {"imageId", group.value("imageId", 0)},
                   {"requiredPlayableCharacterIds", group.value("requiredPlayableCharacterIds", Json::array())},
                   {"badge", badge},
                   {"triggerGroups", std::move(triggers)}};
    if (group.contains("completeReward"))
        answer["completeReward"] = group["completeReward"];
    if (group.contains("newPopEnemyAfterClear"))
        answer["newPopEnemyAfterClear"] = group["newPopEnemyAfterClear"];
    return answer;
}

/// Every tab's container, the empty ones too, in the order of the tabs.
Json Top(Call& call) {
    Json containers = Json::array();
    for (int label = FIRST_LABEL; label <= LAST_LABEL; ++label) {
        Json groups = Json::array();
        for (const Json& group : call.samples.characterQuests.value("groups", Json::array())) {
            if (group.value("label", 0) == label)
                groups.push_back(GroupFor(call, group));
        }
        containers.push_back({{"characterQuestGroupLabel", label}, {"characterQuestGroups", std::move(groups)}});
    }
    // The first visit's dialog shows while its tutorial is pending; the client completes it.
    Json tutorials = Json::array();
    const Json pending = PendingTutorials(*call.account);
    if (std::ranges::find(pending, Json(CHARACTER_QUEST_TOP)) != pending.end())
        tutorials.push_back(CHARACTER_QUEST_TOP);
    return {{"characterQuestGroupContainers", std::move(containers)}, {"tutorialTypes", std::move(tutorials)}};
}

/// The quests of a group that is open.
Json List(Call& call) {
    const int groupId = call.Int("questGroupId", 0);
    const Json groups = call.samples.characterQuests.value("groups", Json::array());
    const auto group =
        std::ranges::find_if(groups, [&](const Json& each) { return each.value("questGroupId", 0) == groupId; });
    call.Require(group != groups.end(), "unknownQuestGroup");
    call.Require(TriggerGroupsOf(call, *group).empty(), "questLocked");
    Json quests = Json::array();
    for (const Json& questId : group->value("quests", Json::array()))
        quests.push_back(QuestWithState(call, questId.get<int>()));
    Json answer = {{"title", group->value("name", "")},
                   {"quests", std::move(quests)},
                   {"characterQuestGroupBadge", BadgeOf(call, *group, false)},
                   {"tutorialTypes", Json::array()}};
    if (group->contains("completeReward"))
        answer["completeReward"] = group->at("completeReward");
    return answer;
}

using enum Access;

constexpr Endpoint CHARACTER_QUEST_ENDPOINTS[] = {
    {"GET", "/api/character-quest/top", Bearer, Top},
    {"POST", "/api/character-quest/list", Bearer, List},
};

} // namespace

std::span<const Endpoint> CharacterQuestEndpoints() {
    return CHARACTER_QUEST_ENDPOINTS;
}

bool IsInLockedCharacterQuestGroup(Call& call, int questId) {
    const Json groups = call.samples.characterQuests.value("groups", Json::array());
    return std::ranges::any_of(groups, [&](const Json& group) {
        const Json& quests = group.value("quests", Json::array());
        return std::ranges::find(quests, Json(questId)) != quests.end() && !TriggerGroupsOf(call, group).empty();
    });
}

} // namespace DevServer
