#include "support/game/ServiceTest.h"

#include <map>
#include <set>

using namespace DevServer;

namespace {

/// The dictionary's quest, the one sample quest that trains the party's mount monsters.
constexpr int TRAINING_QUEST = 100500024;
constexpr int QUEST_A = 100200001;
/// What it trains each parameter by, and what a level of a parameter takes on this server.
constexpr int TRAINED_EXP = 150;
constexpr int EXP_PER_LEVEL = 100;

/// A veteran's account on the game service.
struct QuestTrainingServerTest : Testing::ServiceTest {
    QuestTrainingServerTest() {
        Start();
        service->SetStartState("veteran");
        Register();
    }

    Json Post(const std::string& path, const Json& body = Json::object()) { return Call("POST", path, body); }

    Json Clear(int questId) {
        Post("/api/quest/enter", {{"questId", questId}});
        return Post("/api/quest/clear", {{"interactions", Json::array()}, {"questClearOption", Json::object()}});
    }

    /// The player's mount monsters by id, as the farm top answers them.
    std::map<std::string, Json> Monsters() {
        std::map<std::string, Json> monsters;
        const Json top = Post("/api/farm/top");
        for (const Json& monster : top.at("userGeneralItemDataSet").at("userMountMonsters"))
            monsters[monster.value("userMountMonsterId", "")] = monster;
        return monsters;
    }
};

// A clear of the quest trains the current party's mount monsters: each parameter gains the quest's experience, a
// level for every hundred, held to the monster's maximum; the result names each monster with the parameters whose
// level rose, and the clear's changes carry their records.
TEST_F(QuestTrainingServerTest, TheTrainingQuestsClearTrainsThePartysMountMonstersAndSaysWhichLevelsRose) {
    const std::map<std::string, Json> before = Monsters();
    const Json cleared = Clear(TRAINING_QUEST);
    const std::map<std::string, Json> after = Monsters();
    const Json& training = cleared.at("questResult").at("mountMonsterQuestResultDataSet");
    EXPECT_EQ(training.at("trainedExp"), TRAINED_EXP);
    std::set<std::string> riding;
    for (const Json& unit : cleared.at("questResult").at("userPartyUnits"))
        if (const std::string id = unit.value("userMountMonsterId", ""); !id.empty())
            riding.insert(id);
    const Json& results = training.at("userMountMonsterQuestResults");
    ASSERT_FALSE(results.empty());
    const Json& changed = cleared.at("questReward").at("userGeneralItemDataSet").at("userMountMonsters");
    bool anyRaised = false;
    for (const Json& result : results) {
        const std::string id = result.at("userMountMonsterId");
        SCOPED_TRACE(id);
        EXPECT_TRUE(riding.contains(id)) << "a monster of the party";
        ASSERT_TRUE(before.contains(id) && after.contains(id));
        const Json& was = before.at(id);
        const Json& now = after.at(id);
        EXPECT_TRUE(std::ranges::count(changed, now)) << "the clear's changes hold the monster as it is now";
        const int maxLevel = now.at("parameterMaxLevel");
        std::vector<int> raised;
        bool allAtMaximum = true;
        const std::pair<const char*, int> parameters[] = {
            {"hp", 2}, {"attack", 3}, {"physicalDefense", 4}, {"magicalDefense", 6}, {"sp", 8}};
        for (const auto& [name, type] : parameters) {
            const std::string level = std::string(name) + "Level";
            const std::string exp = std::string(name) + "Exp";
            EXPECT_EQ(now.value(exp, 0), std::min((maxLevel - 1) * EXP_PER_LEVEL, was.value(exp, 0) + TRAINED_EXP))
                << name;
            EXPECT_EQ(now.value(level, 0), std::max(was.value(level, 1), 1 + now.value(exp, 0) / EXP_PER_LEVEL))
                << name;
            if (now.value(level, 0) != was.value(level, 0))
                raised.push_back(type);
            allAtMaximum = allAtMaximum && now.value(level, 0) >= maxLevel;
        }
        std::vector<int> told = result.at("levelUpTrainedStatusTypes").get<std::vector<int>>();
        std::erase(told, 7);
        EXPECT_EQ(told, raised) << "the parameters whose level rose, in their order";
        EXPECT_EQ(result.at("isAllLevelMax"), allAtMaximum);
        anyRaised = anyRaised || !raised.empty();
    }
    EXPECT_TRUE(anyRaised) << "the veteran's party has room to grow";
    for (const auto& [id, monster] : after)
        if (!riding.contains(id))
            EXPECT_EQ(monster, before.at(id)) << id << " is not in the party";
}

// Another quest trains nothing: its clear carries no account of training and changes no mount monster.
TEST_F(QuestTrainingServerTest, AnyOtherQuestsClearTrainsNoMountMonster) {
    const Json cleared = Clear(QUEST_A);
    EXPECT_FALSE(cleared.at("questResult").contains("mountMonsterQuestResultDataSet"));
    EXPECT_FALSE(cleared.at("questReward").at("userGeneralItemDataSet").contains("userMountMonsters"));
}

} // namespace
