/*
 * Drives the development server's monster dictionary, family tree and locked-quest routes over its
 * HTTP API and checks the JSON that comes back. The fixture registers a veteran in its
 * constructor, so each test begins with the same news waiting; two helpers then boil an answer
 * down to a map of states by id or to one badge as a lit-and-count pair. Listing a kind of monster
 * changes the account, so the order of calls within a test matters: badges and states are read
 * before a listing and again after it. The later tests follow parent links between tree nodes and
 * the conditions attached to a quest.
 */
#include "support/game/ServiceTest.h"

using namespace DevServer;

namespace {

// The veteran owns every mount monster up to 153 and both option monsters; it has met 161, 162, 164 and 168, and last
// listed 161 as met and most of what it owns as owned.
struct MonsterIndexServerTest : Testing::ServiceTest {
    // The start state is set before Register, so that the account registered here begins as a
    // veteran.
    MonsterIndexServerTest() {
        Start();
        service->SetStartState("veteran");
        Register();
    }

    /// Each entry's state by its id.
    std::map<int, int> States(const char* path, const char* idKey) {
        // Asking for a list is itself a listing: the answer shows the states as they stood, and
        // the next call shows them as seen. Call it once for each look that a test wants, and keep
        // the result.
        std::map<int, int> states;
        // Kept in a named value because at() returns a reference into it. A range-for written
        // directly over Call(...).at(...) would, before C++23, go through a temporary already
        // destroyed.
        const Json list = Call("POST", path);
        for (const Json& entry : list.at("thumbnails"))
            states[entry.at(idKey)] = entry.at("monsterThumbnail").at("monsterIndexStatus");
        return states;
    }
    std::map<int, int> MountStates() { return States("/api/monster-index/mount-monster", "mountMonsterId"); }
};

/// The one badge of that type in an answer's common part, as (lit, count); (false, -1) if there is none or several.
std::pair<bool, int> BadgeIn(const Json& answer, int type) {
    // Collects every match instead of stopping at the first, so that a badge sent twice gives
    // (false, -1) and fails a comparison with (true, 6) as well as one with (false, 0).
    std::vector<Json> found;
    for (const Json& badge : answer.at("commonResource").at("badges"))
        if (badge.at("type") == type)
            found.push_back(badge);
    if (found.size() != 1)
        return {false, -1};
    return {found.front().at("enable").get<bool>(), found.front().at("count").get<int>()};
}

// Badge types as the answers number them. The menu's count is the sum of the other two: 6 new
// mount monsters and 1 new option monster make 7.
constexpr int MENU = 17, MOUNT = 18, OPTION = 19;
/// The farm's breeding tutorial, which shows the tree of the child it bred.
constexpr int FARM_BREED_TUTORIAL = 10;

// Three listings in a row: the first shows what was new, the second shows that the first has
// settled it, and the third is searched for the entry of an unmet monster.
TEST_F(MonsterIndexServerTest, EntriesAreUnmetMetOrOwnedAndNewUntilListed) {
    // Read before the first listing, which puts the mount badge out.
    const Json top = Call("GET", "/api/monster-index/top");
    EXPECT_EQ(BadgeIn(top, MOUNT), std::pair(true, 6)) << "new mount monsters wait";
    EXPECT_EQ(BadgeIn(top, OPTION), std::pair(true, 1)) << "the second option monster has not been listed as owned";

    // States by id: 0 is unmet, 1 met and new, 2 met and listed before, 3 owned and new, 4 owned
    // and listed before. A monster listed as met becomes new again once it is owned, so met and
    // owned each have their own pair.
    const std::pair<int, int> expected[] = {{1, 4}, {112, 3}, {153, 3}, {161, 2}, {162, 1}, {163, 0}, {170, 0}};
    std::map<int, int> states = MountStates();
    // The 28 entries include kinds that the veteran has not met, such as 163 and 170.
    EXPECT_EQ(states.size(), 28u);
    for (const auto& [id, state] : expected) {
        SCOPED_TRACE(id);
        EXPECT_EQ(states.at(id), state);
    }
    // The listing above moved 112 from 3 to 4 and 162 from 1 to 2; 163 stays at 0, since listing
    // an unmet monster does not count as meeting it.
    states = MountStates();
    EXPECT_EQ(states.at(112), 4) << "listed once, it is new no more";
    EXPECT_EQ(states.at(162), 2);
    EXPECT_EQ(states.at(163), 0);
    EXPECT_FALSE(BadgeIn(Call("GET", "/api/monster-index/top"), MOUNT).first);

    const Json first = Call("POST", "/api/monster-index/mount-monster").at("thumbnails");
    const auto unmet = std::ranges::find_if(first, [](const Json& entry) { return entry.at("mountMonsterId") == 163; });
    // Stops the test before the iterator is dereferenced, should the entry be missing.
    ASSERT_NE(unmet, first.end());
    EXPECT_EQ(unmet->at("monsterThumbnail").at("name"), "") << "an unmet monster is listed without its name";
}

// The dictionary's badges ride every answer to the player, as the home's menu and the dictionary's top read them from
// the registry: the menu's is lit while either list has something new; listing a kind darkens its own badge in that
// very answer, and the menu's once both are seen.
TEST_F(MonsterIndexServerTest, EveryAnswerTellsTheDictionarysBadgesAndAListingDarkensItsOwn) {
    // Two routes outside the dictionary. Neither lists anything, so the second answer must show
    // the same counts as the first.
    for (const char* path : {"/api/farm/top", "/api/quest/top"}) {
        SCOPED_TRACE(path);
        const Json answer = Call("POST", path);
        EXPECT_EQ(BadgeIn(answer, MENU), std::pair(true, 7));
        EXPECT_EQ(BadgeIn(answer, MOUNT), std::pair(true, 6));
        EXPECT_EQ(BadgeIn(answer, OPTION), std::pair(true, 1));
    }

    // The answer to a listing already carries the badges as they stand after it: of the menu's 7,
    // the 6 mount monsters are gone and 1 is left.
    const Json mounts = Call("POST", "/api/monster-index/mount-monster");
    EXPECT_EQ(BadgeIn(mounts, MOUNT), std::pair(false, 0));
    EXPECT_EQ(BadgeIn(mounts, MENU), std::pair(true, 1)) << "an option monster is still new";

    // The last new monster is seen here, so the menu's count goes from 1 to 0 in this same answer.
    const Json options = Call("POST", "/api/monster-index/option-monster");
    EXPECT_EQ(BadgeIn(options, OPTION), std::pair(false, 0));
    EXPECT_EQ(BadgeIn(options, MENU), std::pair(false, 0));
    EXPECT_EQ(BadgeIn(Call("POST", "/api/farm/top"), MENU), std::pair(false, 0)) << "and it stays dark";
}

// Uses one monster of each standing: 112 is owned, 161 is met only, and 163 is unmet.
TEST_F(MonsterIndexServerTest, ADetailTellsOfAMetMonsterAndIsRefusedForOneNotMet) {
    const Json owned = Call("POST", "/api/monster-index/mount-monster-detail", {{"mountMonsterId", 112}});
    EXPECT_EQ(owned.at("mountMonster").at("mountMonsterId"), 112);
    EXPECT_EQ(owned.at("parentMountMonsterThumbnails1").size(), 2u) << "bred from 1 and 111";
    EXPECT_EQ(owned.at("dropQuests").at(0).at("quest").at("questId"), 100500024);
    EXPECT_FALSE(owned.at("descriptions").at(1).at("isLocked"));

    const Json seen = Call("POST", "/api/monster-index/mount-monster-detail", {{"mountMonsterId", 161}});
    EXPECT_TRUE(seen.at("descriptions").at(1).at("isLocked")) << "the second comment waits for ownership";
    EXPECT_TRUE(seen.at("parentMountMonsterThumbnails1").empty());

    // 163 appears in the list with state 0, so being listed is not enough to have a detail.
    for (const int id : {163, 999}) {
        SCOPED_TRACE(id);
        // Send keeps the status, which is what counts here; the test accepts any refusal and does
        // not fix its code.
        EXPECT_NE(Send("POST", "/api/monster-index/mount-monster-detail", {{"mountMonsterId", id}}).status, 200);
    }
    const Json option = Call("POST", "/api/monster-index/option-monster-detail", {{"optionMonsterId", 1}});
    EXPECT_EQ(option.at("optionMonster").at("optionMonsterId"), 1);
    EXPECT_EQ(option.at("optionMonsterSkill").at("optionMonsterSkillId"), 61000001);
}

} // namespace

namespace {

/// A tree's nodes by their ids.
std::map<std::string, Json> NodesOf(const Json& tree) {
    // Keyed by id, so the size of the result counts distinct monsters, and a node sent twice would
    // not show in it.
    std::map<std::string, Json> nodes;
    for (const Json& node : tree.at("nodes"))
        nodes[node.at("userMountMonsterId")] = node;
    return nodes;
}

// The veteran's mount6 is a grade-3 Elder Runner bred from its mount5 and a friend's monster, which was bred from a
// monster of a friend's friend and one of the friend's own; mount5 was bred from two grade-1 monsters.
TEST_F(MonsterIndexServerTest, ATreeGoesBackTwoGenerationsWithEachOwnerAndTheOthersRecords) {
    // The fixture's constructor drops the answer to its own Register, so the test registers again
    // to learn the user id. The monster ids below are built from this one.
    const Json registered = Register();
    const std::string me = registered.at("data").at("userDataSet").at("userAttribute").at("userId");
    const Json tree =
        Call("GET", "/api/mount-monster/family-tree?userId=" + me + "&userMountMonsterId=" + me + "-mount6");
    const std::map<std::string, Json> nodes = NodesOf(tree);
    // Three generations: mount6 itself, its 2 parents and their 4 parents, 1 + 2 + 4 = 7.
    ASSERT_EQ(nodes.size(), 7u);
    const Json& self = nodes.at(me + "-mount6");
    // Arrays compare in order, so this also fixes which parent comes first.
    EXPECT_EQ(self.at("parentUserMountMonsterIds"), Json({me + "-mount5", "sample-mira-mount1"}));
    EXPECT_EQ(self.at("userName"), "") << "the player's own";
    EXPECT_EQ(self.at("thumbnail").at("mountMonsterId"), 113);
    EXPECT_EQ(nodes.at("sample-mira-mount1").at("isFriend"), true);
    EXPECT_FALSE(nodes.at("sample-ren-mount1").at("isFriend").get<bool>()) << "a friend's friend";
    EXPECT_FALSE(nodes.at("sample-ren-mount1").at("userName").get<std::string>().empty());
    // Compared with an empty array, so the key must be there and hold a list; a null would fail.
    EXPECT_EQ(nodes.at(me + "-mount4").at("parentUserMountMonsterIds"), Json::array()) << "a first generation";
    EXPECT_EQ(nodes.at("sample-mira-mount2").at("parentUserMountMonsterIds"), Json::array())
        << "a friend's first generation too";
    // A set, because the order of the records is of no concern. Of the 7 nodes, 3 belong to other
    // players.
    std::set<std::string> others;
    for (const Json& record : tree.at("userGeneralItemDataSet").at("userMountMonsters"))
        others.insert(record.at("userMountMonsterId"));
    EXPECT_EQ(others, (std::set<std::string>{"sample-mira-mount1", "sample-mira-mount2", "sample-ren-mount1"}))
        << "the records of other players' monsters come along, the player's own not";

    // The first id is a node of the tree above but belongs to another player, the second belongs
    // to nobody. Both are answered with an empty list of nodes.
    for (const std::string& id : {std::string("sample-mira-mount1"), std::string("nobody")}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Call("GET", "/api/mount-monster/family-tree?userId=" + me + "&userMountMonsterId=" + id)
                        .at("nodes")
                        .empty())
            << "only the player's own monsters have their tree asked for";
    }
}

TEST_F(MonsterIndexServerTest, ABredChildsTreeNamesItsParentsAndTheTutorialsTreeIsTheLastBred) {
    const Json registered = Register();
    const std::string me = registered.at("data").at("userDataSet").at("userAttribute").at("userId");
    // Makes pending the tutorial that the two queries of this test name as tutorialType=10.
    MakeTutorialPending(me, FARM_BREED_TUTORIAL);
    EXPECT_TRUE(Call("GET", "/api/tutorial/family-tree?tutorialType=10&tutorialStep=0").at("nodes").empty())
        << "nothing bred yet";
    const Json bred =
        Call("POST", "/api/breeding/complete", {{"userMountMonsterIds", {me + "-mount1", me + "-mount4"}}});
    // The child's id is made by the server, so it can be learnt only from this answer.
    const std::string child = bred.at("result").at("userMountMonsterId");
    EXPECT_EQ(bred.at("userGeneralItemDataSet").at("userMountMonsters").at(0).at("receiveType"), 1) << "by breeding";
    const std::map<std::string, Json> nodes =
        NodesOf(Call("GET", "/api/mount-monster/family-tree?userId=" + me + "&userMountMonsterId=" + child));
    // The child and its two parents: neither mount1 nor mount4 brings parents of its own, so there
    // is no third generation.
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes.at(child).at("parentUserMountMonsterIds"), Json({me + "-mount1", me + "-mount4"}));
    // The query names no monster, so finding the child among the nodes shows that the server chose
    // it by itself.
    EXPECT_EQ(NodesOf(Call("GET", "/api/tutorial/family-tree?tutorialType=10&tutorialStep=0")).count(child), 1u);
}

} // namespace

namespace {

// Rank 4's Rider's Trail waits for a Mist Back (162), which the veteran has met but does not own.
TEST_F(MonsterIndexServerTest, AQuestLockedBehindAMonsterNamesItWithTheKindsThatBreedItAndWhereItDrops) {
    // Both quests looked at below come from this one list: 100500023 is locked, and 100500024,
    // where the awaited monster drops, is open.
    const Json list = Call("POST", "/api/rank-quest/list", {{"questGroupId", 1004}});
    const auto locked =
        std::ranges::find_if(list.at("quests"), [](const Json& quest) { return quest.at("questId") == 100500023; });
    ASSERT_NE(locked, list.at("quests").end());
    EXPECT_EQ(locked->at("state"), 2) << "locked";
    ASSERT_EQ(locked->at("unlockTriggers").size(), 1u);
    const Json& trigger = locked->at("unlockTriggers").at(0);
    EXPECT_EQ(trigger.at("triggerType"), 7);
    // The trigger offers two ways to the monster: the quests that drop it, and the kinds to breed
    // it from, each kind in the same shape as the target.
    const Json& obtain = trigger.at("mountMonsterObtain");
    EXPECT_EQ(obtain.at("obtainTargetMountMonsterQuestDrop").at("mountMonster").at("mountMonsterId"), 162);
    const Json& drops = obtain.at("obtainTargetMountMonsterQuestDrop").at("dropQuests");
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops.at(0).at("quest").at("questId"), 100500024) << "a drop quest is a quest with its state";
    EXPECT_EQ(obtain.at("obtainTargetMountMonsterQuestDrop").at("probabilityTexts").size(), 1u);
    // The order of the parents is part of the check: 2 first, then 121.
    const Json& parents = obtain.at("breedTargetMountMonsterQuestDrops");
    ASSERT_EQ(parents.size(), 2u);
    EXPECT_EQ(parents.at(0).at("mountMonster").at("mountMonsterId"), 2);
    EXPECT_EQ(parents.at(1).at("mountMonster").at("mountMonsterId"), 121);

    const auto open =
        std::ranges::find_if(list.at("quests"), [](const Json& quest) { return quest.at("questId") == 100500024; });
    ASSERT_NE(open, list.at("quests").end());
    EXPECT_FALSE(open->contains("unlockTriggers")) << "an open quest carries no unlock conditions";
}

} // namespace
