#include "data/account/AccountEnums.h"
#include "devserver/Server.h"
#include "devserver/StartStates.h"
#include "devserver/Store.h"
#include "engine/core/strings/Strings.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Encoding.h"
#include "support/game/ServiceTest.h"
#include "support/services/NetworkTest.h"

using namespace DevServer;
using testing::HasSubstr;

namespace {

/// The types of the account's flags, in order.
std::vector<int> FlagsOf(const Json& account) {
    std::vector<int> types;
    for (const Json& flag : account.at("data").at("userDataSet").at("userFlags"))
        types.push_back(flag.at("type"));
    std::ranges::sort(types);
    return types;
}

/// Each difficulty's rank and current group, as "difficulty:rank:group".
std::vector<std::string> RanksOf(const Json& account) {
    std::vector<std::string> ranks;
    for (const Json& rank : account.at("data").at("userDataSet").at("userCurrentQuest").at("ranks"))
        ranks.push_back(rank.at("difficulty").dump() + ":" + rank.at("rank").dump() + ":" +
                        rank.at("currentRankQuestGroupId").dump());
    return ranks;
}

std::vector<int> ClearedOf(const Json& account) {
    std::vector<int> cleared = account.at("quests").at("cleared").get<std::vector<int>>();
    std::ranges::sort(cleared);
    return cleared;
}

/// How many records of each kind the account holds, its money, and its free and paid orbs, by name.
std::map<std::string, std::int64_t> CountsOf(const Json& account) {
    const Json& userData = account.at("data").at("userDataSet");
    const Json& items = userData.at("userGeneralItemDataSet");
    std::map<std::string, std::int64_t> counts;
    for (const char* kind :
         {"userCharacters", "userWeapons", "userAccessories", "userOptionMonsters", "userMountMonsters"})
        counts[kind] = static_cast<std::int64_t>(items.value(kind, Json::array()).size());
    counts["parties"] = static_cast<std::int64_t>(userData.at("userPartyDataSet").at("userParties").size());
    counts["money"] = userData.at("userAttribute").at("money");
    const Json gold = items.value("currentGold", Json::object());
    counts["freeOrbs"] = gold.value("freeGold", 0);
    counts["paidOrbs"] = gold.value("paidGold", 0);
    counts["farms"] = static_cast<std::int64_t>(userData.value("userFarms", Json::array()).size());
    counts["farmAssignments"] = static_cast<std::int64_t>(
        userData.value("userFarmAssignDataSet", Json::object()).value("userMountMonsters", Json::array()).size());
    counts["eggs"] = static_cast<std::int64_t>(account.value("eggs", Json::array()).size());
    return counts;
}

/// Each count at least as its row asks: other cases add to the stock.
void ExpectAtLeast(const std::map<std::string, std::int64_t>& counts, const std::map<std::string, std::int64_t>& least,
                   const std::string& state) {
    for (const auto& [name, fewest] : least)
        EXPECT_GE(counts.at(name), fewest) << state << ", " << name;
}

struct StartStateServerTest : Testing::NetworkTest {
    /// The stored document of the account that registers in that state.
    Json RegisterIn(const std::string& state) {
        server.SetStartState(state);
        const std::string userId = Register();
        return Store(server.Directory() / "server" / "server.sqlite").ReadAccounts().at(userId);
    }
};

// Each state as its row says: the flags, the ranks and their groups, the quests cleared, the current quest and the
// tutorials pending; and at least the stock that it names, to which other cases add.
TEST_F(StartStateServerTest, AnAccountInEachStateMatchesItsRow) {
    const std::vector<int> group1001ButD = {100200001, 100200002, 100200003, 100200005, 100400001};
    const std::vector<int> throughGroup1002 = {100200001, 100200002, 100200003, 100200004,
                                               100200005, 100400001, 100500001, 100500002};
    std::vector<int> throughGroup1003 = throughGroup1002;
    throughGroup1003.insert(throughGroup1003.end(), {100500011, 100500012});
    // The veteran has also cleared the opening of a pack of character quests, whose story may then be read again.
    std::vector<int> veteranCleared = throughGroup1003;
    veteranCleared.push_back(100600001);
    std::vector<int> allButDlc = {7, 8, 10, 21, 28, 40, 41, 43, 44, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 58};
    struct Row {
        std::string state;
        std::vector<int> flags;
        std::vector<std::string> ranks;
        std::vector<int> cleared;
        int currentQuest;
        std::vector<int> pending;
        std::map<std::string, std::int64_t> counts;
    };
    const std::map<std::string, std::int64_t> roads = {
        {"userCharacters", 3},    {"userWeapons", 3}, {"userOptionMonsters", 2},
        {"userMountMonsters", 3}, {"parties", 1},     {"money", 1000}};
    const std::map<std::string, std::int64_t> full = {
        {"userCharacters", 8},     {"userWeapons", 30},       {"userAccessories", 5},
        {"userOptionMonsters", 6}, {"userMountMonsters", 18}, {"parties", 3},
        {"money", 100'000},        {"freeOrbs", 300},         {"paidOrbs", 100}};
    // The farm comes with group 1002's clear: the full stock holds none of it, and from mid-game on there are farms,
    // their slots and two eggs.
    std::map<std::string, std::int64_t> farmed = full;
    farmed.insert({{"farms", 1}, {"farmAssignments", 1}, {"eggs", 2}});
    const std::vector<int> midGameFlags = {7, 8, 10, 21, 28, 40, 41, 43, 44, 46, 48, 51, 52, 53, 54, 56};
    const Row rows[] = {
        {"road", {7, 46}, {"1:1:1001"}, {}, 0, {}, roads},
        {"prologue", {46}, {"1:1:1001"}, {}, 100590001, {}, roads},
        {"new-player", {7, 46}, {"1:1:1001"}, {}, 0, {14}, roads},
        {"rank-up", {7, 46}, {"1:1:1001"}, group1001ButD, 0, {}, full},
        {"mid-game", midGameFlags, {"1:3:1003"}, throughGroup1002, 0, {62}, farmed},
        {"veteran", allButDlc, {"1:4:1004", "2:1:2001"}, veteranCleared, 0, {}, farmed},
    };
    for (const Row& row : rows) {
        const Json account = RegisterIn(row.state);
        EXPECT_EQ(FlagsOf(account), row.flags) << row.state;
        EXPECT_EQ(RanksOf(account), row.ranks) << row.state;
        EXPECT_EQ(ClearedOf(account), row.cleared) << row.state;
        EXPECT_EQ(account.at("data").at("userDataSet").at("userCurrentQuest").at("questId"), row.currentQuest)
            << row.state;
        EXPECT_EQ(account.at("tutorials").get<std::vector<int>>(), row.pending) << row.state;
        ExpectAtLeast(CountsOf(account), row.counts, row.state);
        if (row.counts.contains("farms"))
            continue;
        for (const char* farmRecords : {"farms", "farmAssignments", "eggs"})
            EXPECT_EQ(CountsOf(account).at(farmRecords), 0) << row.state << " has no " << farmRecords;
    }
}

/// The game service alone, for the first home of an account in each state.
struct FirstHomeTest : Testing::ServiceTest {
    FirstHomeTest() { Start(); }
};

// No state's first home waits for a tap: no login bonus on the registration's day, no egg hatched, no dialog or
// opened group to announce, and no tutorial but the new player's; mid-game's ranking tutorial waits for the ranking
// top alone. The veteran's monsters and characters live out a home motion of each kind, which asks for no tap.
TEST_F(FirstHomeTest, NoStatesFirstHomeWaitsForATap) {
    const struct {
        const char* state;
        std::vector<int> pending;
        std::size_t motions;
    } rows[] = {
        {"road", {}, 0},    {"prologue", {}, 0},   {"new-player", {14}, 0},
        {"rank-up", {}, 0}, {"mid-game", {62}, 0}, {"veteran", {}, 8},
    };
    for (const auto& [state, pending, motions] : rows) {
        service->SetStartState(state);
        Register();
        const Json home = Call("POST", "/api/farm/top");
        EXPECT_EQ(home.at("hasLoginBonus"), false) << state;
        EXPECT_EQ(home.at("tutorialTypes").get<std::vector<int>>(), pending) << state;
        EXPECT_EQ(home.at("dialogs"), Json::array()) << state;
        EXPECT_EQ(home.at("homeDataSet").at("homeMotions").size(), motions) << state;
        EXPECT_EQ(home.at("userGameContentFlags"), Json::array()) << state;
        EXPECT_EQ(home.at("incrementalRankQuestPoint"), 0) << state;
        const Json eggs = home.at("userGeneralItemDataSet").value("userMountMonsterEggStatus", Json::object());
        EXPECT_EQ(eggs.value("eggCount", 0), 0) << state << " has an egg hatched";
        EXPECT_EQ(Call("POST", "/api/farm/top").at("hasLoginBonus"), false) << state << ", the second home";
    }
}

// The road is today's sample account as it stands, with the new account's id, in the language that the client of
// these tests speaks.
TEST_F(StartStateServerTest, TheRoadsBootDataIsTheSampleAccount) {
    const Json account = RegisterIn("road");
    const std::string userId = account.at("userId");
    Json sample = Json::parse(Engine::Strings::Replace(
        ReadLocalizedJson(Options::DefaultContentDirectory() / "account.json", "ja").dump(), "{userId}", userId));
    sample["userDataSet"]["isJp"] = false;
    sample["userDataSet"]["userAttribute"]["canTrackAd"] = false;
    // The player id is the registration's own, by its number.
    sample["userDataSet"]["userAttribute"]["personalCode"] =
        account.at("data").at("userDataSet").at("userAttribute").at("personalCode");
    EXPECT_EQ(account.at("data"), sample);
}

/// A master record of the kind by its id, from content/server/master; null when there is none.
Json MasterRecord(const std::string& file, const char* list, const char* idName, const Json& id) {
    const Json master = ReadJson(Options::DefaultContentDirectory() / "master" / file);
    for (const Json& record : master.at("dataSet").at(list)) {
        if (record.at(idName) == id)
            return record;
    }
    return nullptr;
}

/// The values of a member of the master records that the stock's records of a kind name, each once.
std::set<int> Across(const Json& stock, const char* kind, const char* idName, const std::string& file, const char* list,
                     const char* member) {
    std::set<int> values;
    for (const Json& owned : stock.at(kind)) {
        const Json record = MasterRecord(file, list, idName, owned.at(idName));
        EXPECT_FALSE(record.is_null()) << kind << " names " << idName << " " << owned.at(idName) << ", not in " << file;
        if (!record.is_null())
            values.insert(record.value(member, 0));
    }
    return values;
}

// The full stock names only what the master data holds, and covers its list: characters of three rarities and more
// than one mount type, one in no party; weapons of rarities 1-4 in every element; mount monsters of every mount
// type in both sexes and grades 1-3; accessories and option monsters with duplicates; three parties, the first as
// the road's; the roster's first player a friend.
TEST_F(StartStateServerTest, TheFullStockCoversItsList) {
    const Json account = RegisterIn("rank-up");
    const Json& stock = account.at("data").at("userDataSet").at("userGeneralItemDataSet");
    EXPECT_EQ(Across(stock, "userCharacters", "playableCharacterId", "playable-characters.json", "playableCharacters",
                     "rarity"),
              (std::set<int>{2, 3, 4}));
    EXPECT_GE(Across(stock, "userCharacters", "playableCharacterId", "playable-characters.json", "playableCharacters",
                     "mountType")
                  .size(),
              2u);
    EXPECT_EQ(Across(stock, "userWeapons", "weaponId", "weapons.json", "weapons", "rarity"),
              (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(Across(stock, "userWeapons", "weaponId", "weapons.json", "weapons", "elementalType"),
              (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Across(stock, "userMountMonsters", "mountMonsterId", "mount-monsters.json", "mountMonsters", "mountType"),
              (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Across(stock, "userMountMonsters", "mountMonsterId", "mount-monsters.json", "mountMonsters", "grade"),
              (std::set<int>{1, 2, 3}));
    Across(stock, "userAccessories", "accessoryId", "accessories.json", "accessories", "rarity");
    Across(stock, "userOptionMonsters", "optionMonsterId", "option-monsters.json", "optionMonsters", "rarity");

    std::map<int, std::set<int>> sexesByType;
    for (const Json& owned : stock.at("userMountMonsters")) {
        const Json record =
            MasterRecord("mount-monsters.json", "mountMonsters", "mountMonsterId", owned.at("mountMonsterId"));
        sexesByType[record.value("mountType", 0)].insert(owned.value("gender", 0));
    }
    for (const auto& [type, sexes] : sexesByType)
        EXPECT_EQ(sexes, (std::set<int>{1, 2})) << "mount type " << type;
    for (const char* kind : {"userAccessories", "userOptionMonsters"}) {
        std::set<int> ids;
        for (const Json& owned : stock.at(kind))
            ids.insert(owned.at(kind == std::string("userAccessories") ? "accessoryId" : "optionMonsterId").get<int>());
        EXPECT_LT(ids.size(), stock.at(kind).size()) << kind << " has no duplicates";
    }

    const Json& parties = account.at("data").at("userDataSet").at("userPartyDataSet");
    std::set<std::string> inParties;
    for (const Json& unit : parties.at("userPartyUnits")) {
        inParties.insert(unit.at("userCharacterId"));
        for (const char* owned : {"userWeaponId", "userMountMonsterId"}) {
            const char* kind = owned == std::string("userWeaponId") ? "userWeapons" : "userMountMonsters";
            EXPECT_TRUE(
                std::ranges::any_of(stock.at(kind), [&](const Json& each) { return each.at(owned) == unit.at(owned); }))
                << unit.at("userPartyUnitId") << " names " << unit.at(owned);
        }
    }
    EXPECT_EQ(inParties.size() + 1, stock.at("userCharacters").size()) << "one character in no party";
    const Json road = RegisterIn("road").at("data").at("userDataSet").at("userPartyDataSet");
    std::size_t roadsUnits = 0;
    for (const Json& unit : parties.at("userPartyUnits"))
        roadsUnits += unit.at("userPartyId").get<std::string>().ends_with("-party1");
    EXPECT_EQ(roadsUnits, road.at("userPartyUnits").size());

    // The roster's first player is a friend from the start, and the road knows nobody.
    constexpr int FRIEND = 4;
    const Json roster = ReadJson(Options::DefaultContentDirectory() / "friends.json").at("players");
    const std::string first = roster.at(0).at("userId");
    EXPECT_EQ(account.value("friends", Json::object()).value(first, Json::object()).value("status", 0), FRIEND)
        << first;
    EXPECT_TRUE(RegisterIn("road").value("friends", Json::object()).empty());
}

// A registration fills in the account's id and the times after it, in Unix seconds.
// A mount monster or weapon at zero counts for nothing in a unit's power, so the recommendation passed over them:
// every mount monster of the full stock carries its values, and every weapon its master's attack and element points.
TEST_F(StartStateServerTest, EveryMountMonsterAndWeaponOfTheFullStockCarriesItsValues) {
    const Json account = RegisterIn("rank-up");
    const Json& stock = account.at("data").at("userDataSet").at("userGeneralItemDataSet");
    for (const Json& owned : stock.at("userMountMonsters"))
        for (const char* value : {"hp", "sp", "attack", "physicalDefense", "magicalDefense"})
            EXPECT_GT(owned.value(value, 0), 0) << owned.at("userMountMonsterId") << " " << value;
    for (const Json& owned : stock.at("userWeapons")) {
        const Json master = MasterRecord("weapons.json", "weapons", "weaponId", owned.at("weaponId"));
        EXPECT_GT(owned.value("attack", 0), 0) << owned.at("userWeaponId");
        EXPECT_EQ(owned.value("attack", 0), master.value("attack", 0)) << owned.at("userWeaponId");
        EXPECT_EQ(owned.value("elementalPoint", 0), master.value("elementalPoint", 0)) << owned.at("userWeaponId");
    }
}

TEST(StartStates, ARegistrationFillsInTheIdAndTheTimes) {
    const Json state = {{"eggs", {{{"hatchAt", "{registered+7d}"}, {"owner", "{userId}"}}}},
                        {"stampedAt", "{registered}"},
                        {"soon", "{registered+10min}"},
                        {"note", "registered"}};
    const Json expected = {{"eggs", {{{"hatchAt", 1000 + 7 * 24 * 60 * 60}, {"owner", "u1"}}}},
                           {"stampedAt", 1000},
                           {"soon", 1600},
                           {"note", "registered"}};
    EXPECT_EQ(Registered(state, "u1", 1000), expected);
}

// The accounts count from 1 in the order they register, and each notes when it did.
TEST_F(StartStateServerTest, AccountsAreNumberedInTheOrderTheyRegister) {
    EXPECT_EQ(RegisterIn("road").at("number"), 1);
    const Json second = RegisterIn("veteran");
    EXPECT_EQ(second.at("number"), 2);
    EXPECT_GT(second.at("registeredAt").get<std::int64_t>(), 0);
}

/// A copy of content/server that a test may break.
struct BrokenContent : testing::Test {
    BrokenContent() { Mend(); }
    ~BrokenContent() override { std::filesystem::remove_all(root); }

    /// The content as it stands in the repository again.
    void Mend() const {
        std::filesystem::remove_all(content);
        std::filesystem::create_directories(root);
        std::filesystem::copy(Options::DefaultContentDirectory(), content, std::filesystem::copy_options::recursive);
    }

    void Write(const std::string& file, const Json& document) const { WriteJson(content / file, document); }

    /// The error that stops a server on this content from starting, or the empty text when it starts.
    std::string ErrorOfStarting(std::string startState = {}) const {
        try {
            Server server(
                {.stateDirectory = root / "state", .contentDirectory = content, .startState = std::move(startState)});
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }

    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("velk-content-" + Engine::ToHex(Engine::SecureRandomBytes(8)));
    const std::filesystem::path content = root / "server";
};

Json State(const std::string& from, Json patch) {
    return {{"from", from}, {"patch", std::move(patch)}};
}

// Bad content stops the server from starting, naming what is wrong; a good copy starts.
TEST_F(BrokenContent, AServerOnABadStateDoesNotStartAndNamesIt) {
    EXPECT_EQ(ErrorOfStarting(), "");
    EXPECT_EQ(ErrorOfStarting("nowhere"), "There is no start state nowhere");

    const Json flag = {{"data", {{"userDataSet", {{"userFlags", {{{"type", 99}, {"value", true}}}}}}}}};
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { Write("start-states/lost.json", State("nowhere", Json::object())); },
         "Start state lost comes from nowhere, which does not exist"},
        {[&] {
             Write("start-states/one.json", State("two", Json::object()));
             Write("start-states/two.json", State("one", Json::object()));
         },
         "comes from itself, by way of"},
        {[&] { Write("start-states/flagged.json", State("road", flag)); },
         "Start state flagged names user flag 99, which release-rules.json does not know"},
        {[&] { Write("start-states/taught.json", State("road", {{"tutorials", {999}}})); },
         "Start state taught names tutorial 999, which release-rules.json does not know"},
        {[&] { Write("start-states/early.json", State("road", {{"tutorials", {25}}})); },
         "Start state early makes tutorial 25 pending, which release-rules.json has not entered"},
        {[&] { Write("start-states/late.json", State("road", {{"hatchAt", "{registered+1week}"}})); },
         "Start state late: \"1week\" is not a time such as 30s, 10min, 2h or 1d"},
        {[&] { Write("start-states/before.json", State("road", {{"hatchAt", "{registered-1d}"}})); },
         "Start state before: {registered-1d} is not a time after registration"},
        {[&] { Write("start-states/backwards.json", State("road", {{"hatchAt", "{registered+-1d}"}})); },
         "Start state backwards: {registered+-1d} is not a time after registration"},
        {[&] { Write("start-states/cleared.json", State("road", {{"quests", {{"cleared", {42}}}}})); },
         "Start state cleared names quest 42, which is not in quests/"},
        {[&] {
             Json rules = ReadJson(content / "release-rules.json");
             rules["events"][0]["sets"].push_back("Flying");
             Write("release-rules.json", rules);
         },
         "release-rules.json names an unknown user flag, \"Flying\""},
        {[&] {
             Json rules = ReadJson(content / "release-rules.json");
             rules["events"][0]["makesPending"].push_back("Juggling");
             Write("release-rules.json", rules);
         },
         "release-rules.json names an unknown tutorial, \"Juggling\""},
        {[&] {
             Json rules = ReadJson(content / "release-rules.json");
             rules["events"][0]["on"] = {{"questCleared", 42}};
             Write("release-rules.json", rules);
         },
         "release-rules.json names an unknown quest, 42"},
        {[&] {
             const Json current = {{"userCurrentQuest", {{"questId", 42}}}};
             Write("start-states/astray.json", State("road", {{"data", {{"userDataSet", current}}}}));
         },
         "Start state astray names quest 42, which is not in quests/"},
        {[&] {
             Json rules = ReadJson(content / "release-rules.json");
             rules["completions"][0]["tutorial"] = "Juggling";
             Write("release-rules.json", rules);
         },
         "release-rules.json names an unknown tutorial, \"Juggling\""},
        {[&] {
             Json rules = ReadJson(content / "release-rules.json");
             rules["completions"][0]["sets"].push_back("Flying");
             Write("release-rules.json", rules);
         },
         "release-rules.json names an unknown user flag, \"Flying\""},
        {[&] {
             Json rules = ReadJson(content / "release-rules.json");
             rules["completions"][0]["elseOn"] = {{"rankGroupCleared", 9999}};
             Write("release-rules.json", rules);
         },
         "release-rules.json names an unknown rank group, 9999"},
    };
    for (const auto& [breakIt, message] : cases) {
        Mend();
        breakIt();
        EXPECT_THAT(ErrorOfStarting(), HasSubstr(message));
    }
}

} // namespace

namespace {

template <class E>
void ExpectTheClientsNames(const Json& table, const char* what) {
    Json expected = Json::object();
    for (const E value : Engine::EnumValues<E>())
        expected[Engine::EnumName(value)] = Engine::ToNumber(value);
    EXPECT_EQ(table, expected) << what;
}

// The rules name flags and tutorials as the client does, so that a rule means what the client reads.
TEST(ReleaseRulesFile, NamesTheFlagsAndTutorialsAsTheClientDoes) {
    const Json rules = ReadJson(Options::DefaultContentDirectory() / "release-rules.json");
    ExpectTheClientsNames<Velk::UserFlagType>(rules.at("userFlagTypes"), "userFlagTypes");
    ExpectTheClientsNames<Velk::TutorialType>(rules.at("tutorialTypes"), "tutorialTypes");
}

} // namespace
