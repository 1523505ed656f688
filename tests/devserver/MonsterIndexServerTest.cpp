#include "support/game/ServiceTest.h"

using namespace DevServer;

namespace {

// The veteran owns every mount monster up to 153 and both option monsters; it has met 161, 162, 164 and 168, and last
// listed 161 as met and most of what it owns as owned.
struct MonsterIndexServerTest : Testing::ServiceTest {
    MonsterIndexServerTest() {
        Start();
        service->SetStartState("veteran");
        Register();
    }

    /// Each entry's state by its id.
    std::map<int, int> States(const char* path, const char* idKey) {
        std::map<int, int> states;
        const Json list = Call("POST", path);
        for (const Json& entry : list.at("thumbnails"))
            states[entry.at(idKey)] = entry.at("monsterThumbnail").at("monsterIndexStatus");
        return states;
    }
    std::map<int, int> MountStates() { return States("/api/monster-index/mount-monster", "mountMonsterId"); }
};

TEST_F(MonsterIndexServerTest, EntriesAreUnmetMetOrOwnedAndNewUntilListed) {
    const Json badges = Call("GET", "/api/monster-index/top").at("commonResource").at("badges");
    ASSERT_EQ(badges.size(), 2u);
    EXPECT_EQ(badges[0].at("type"), 18);
    EXPECT_TRUE(badges[0].at("enable")) << "new mount monsters wait";
    EXPECT_EQ(badges[1].at("type"), 19);
    EXPECT_TRUE(badges[1].at("enable")) << "the second option monster has not been listed as owned";

    const std::pair<int, int> expected[] = {{1, 4}, {112, 3}, {153, 3}, {161, 2}, {162, 1}, {163, 0}, {170, 0}};
    std::map<int, int> states = MountStates();
    EXPECT_EQ(states.size(), 28u);
    for (const auto& [id, state] : expected) {
        SCOPED_TRACE(id);
        EXPECT_EQ(states.at(id), state);
    }
    states = MountStates();
    EXPECT_EQ(states.at(112), 4) << "listed once, it is new no more";
    EXPECT_EQ(states.at(162), 2);
    EXPECT_EQ(states.at(163), 0);
    EXPECT_FALSE(Call("GET", "/api/monster-index/top").at("commonResource").at("badges")[0].at("enable"));

    const Json first = Call("POST", "/api/monster-index/mount-monster").at("thumbnails");
    const auto unmet = std::ranges::find_if(first, [](const Json& entry) { return entry.at("mountMonsterId") == 163; });
    ASSERT_NE(unmet, first.end());
    EXPECT_EQ(unmet->at("monsterThumbnail").at("name"), "") << "an unmet monster is listed without its name";
}

TEST_F(MonsterIndexServerTest, ADetailTellsOfAMetMonsterAndIsRefusedForOneNotMet) {
    const Json owned = Call("POST", "/api/monster-index/mount-monster-detail", {{"mountMonsterId", 112}});
    EXPECT_EQ(owned.at("mountMonster").at("mountMonsterId"), 112);
    EXPECT_EQ(owned.at("parentMountMonsterThumbnails1").size(), 2u) << "bred from 1 and 111";
    EXPECT_EQ(owned.at("dropQuests").at(0).at("quest").at("questId"), 100500024);
    EXPECT_FALSE(owned.at("descriptions").at(1).at("isLocked"));

    const Json seen = Call("POST", "/api/monster-index/mount-monster-detail", {{"mountMonsterId", 161}});
    EXPECT_TRUE(seen.at("descriptions").at(1).at("isLocked")) << "the second comment waits for ownership";
    EXPECT_TRUE(seen.at("parentMountMonsterThumbnails1").empty());

    for (const int id : {163, 999}) {
        SCOPED_TRACE(id);
        EXPECT_NE(Send("POST", "/api/monster-index/mount-monster-detail", {{"mountMonsterId", id}}).status, 200);
    }
    const Json option = Call("POST", "/api/monster-index/option-monster-detail", {{"optionMonsterId", 1}});
    EXPECT_EQ(option.at("optionMonster").at("optionMonsterId"), 1);
    EXPECT_EQ(option.at("optionMonsterSkill").at("optionMonsterSkillId"), 61000001);
}

} // namespace
