#pragma once

#include "devserver/StartStates.h"

#include <map>

namespace DevServer {

/// What the server hands out, read from content/server in one language: wherever a file has
/// {"en": ..., "ja": ...}, the member of that language stands in its place. The floors of the sample dungeons take
/// the shape of their parts from what the content builder wrote beside the asset host's files.
struct SampleData {
    SampleData(const std::filesystem::path& directory, const std::filesystem::path& assetRoot,
               const std::string& language);

    struct MasterKind {
        std::string payload;
        std::string hash;
    };

    std::map<int, MasterKind> masterKinds;
    Json account;
    Json boot;
    Json tips;
    /// The character shop's shelves and its free shelf; its offers paid for in the store are the store's products.
    Json characterShop;
    /// The world map's places, their free-walk quests with their prices, and the boosts' durations.
    Json freeWalk;
    /// The ranking quests' schedules and their notices.
    Json rankingQuests;
    /// The daily, weekly, normal and event missions, with what each counts and its reward.
    Json missions;
    /// The character quests' groups, their tabs, quests and what opens them.
    Json characterQuests;
    Json messages;
    /// Every master kind's lists by their names, such as "materials" or "weapons".
    Json masterLists = Json::object();
    /// The row of that list whose key has the id; none when the list or the row is missing.
    const Json* FindMasterRow(const char* list, const char* key, long long id) const;
    /// The first of the rows whose key has the id; none when there is none, or `rows` is no array.
    static const Json* FindRow(const Json& rows, const char* key, long long id);
    /// The playable characters' master rows, by their id.
    std::map<int, Json> playableCharacters;
    /// The titles' master rows, each with the `category` that emblem/list filters by.
    Json emblems = Json::array();
    /// The groups of the profile's play records: each record names the count that its text shows.
    Json playRecords;
    /// The breeder rank and the missions of every account.
    Json breederMissions;
    /// The five days of the login bonus's card and their rewards.
    Json loginBonus;
    /// The sample players whom friend requests reach, and the limits of the friend lists.
    Json friends;
    /// The mount monsters' master rows, which breeding reads.
    Json mountMonsters = Json::array();
    /// What the monster dictionary tells beyond the master rows: comments, tendencies, skills and quests.
    Json monsterIndex;
    /// What breeding makes: the recipes that name a pair's child, the eggs by rarity, and what is told of a kind the
    /// player meets for the first time.
    Json breeding;
    /// The ability draw's handles, and the skills that it draws by mount type.
    Json passiveSkillGacha;
    /// Where crafting's materials are found: by recipe, each source entry's quests.
    Json itemRecipeQuests;
    /// The upgrade menus' answer: what each limit-break step of a companion's skill changes.
    Json upgradeInfo;
    /// The trade shop's lineups of each trade ticket and how often they are reloaded.
    Json tradeShop;
    /// The gachas on offer, each with its handles and the weights of what it gives.
    Json gacha;
    /// content/server/quests: each quest by its id, and the rank groups with the retire tips.
    std::map<int, Json> quests;
    Json rankQuests;
    /// By map id: what content/server/maps says of that map (generation data, or a quest floor's records).
    std::map<std::uint64_t, Json> maps;
    ReleaseRules rules;
    StartStates startStates;
};

} // namespace DevServer
