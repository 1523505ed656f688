/*
 * Switches a home between its everyday, arrival and departure scenes and checks which mount
 * monsters exist, where they stand and whether they are shown. Field must run before a scene
 * change, since it gives the home the spots that the scenes use. The build function logs ids and
 * completes at once, so a scene change can be checked right after the call, while destroyed
 * monsters are checked after a frame.
 */
#include "outgame/home/field/HomeController.h"

#include "actors/character/Character.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "engine/scene/SceneObject.h"
#include "outgame/home/field/HomeFreeMountMonsterController.h"
#include "support/engine/Frames.h"
#include "support/game/PositionNodes.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using Group = PositionNodeGroup;
using SceneType = HomeController::SceneType;

/// A home field whose party of three rides m1 and m3 (unit 2 has no mount monster), with the three party unit spots,
/// the roaming group A with its normal and arrival spots, and monsters built as plain characters.
struct HomeSceneTypesTest : testing::Test {
    HomeSceneTypesTest() {
        SignIn("u1");
        Store<UserPartyModel>(R"({"UserId": "u1", "UserPartyId": "p1", "No": 0})");
        // Gives the units the numbers 1 to 3, with the gap in the middle, so a unit's number and
        // its place among the buddies differ: unit 3 has the second buddy.
        for (const auto& [no, monster] : {std::pair{1, "m1"}, {2, ""}, {3, "m3"}})
            Store<UserPartyUnitModel>("{\"UserPartyUnitId\": \"pu" + std::to_string(no) +
                                      "\", \"UserPartyId\": \"p1\", \"No\": " + std::to_string(no) +
                                      ", \"UserMountMonsterId\": \"" + monster + "\"}");
        for (const char* id : {"m1", "m3", "f1"})
            Store<UserMountMonsterModel>(std::string(R"({"UserMountMonsterId": ")") + id +
                                         R"(", "MountMonsterId": 7})");
        home->SetCreateMountMonster([this](const Ptr<UserMountMonsterModel>& owned) {
            built.push_back(std::string(owned->UserMountMonsterId));
            const Handle<Character> character = SceneObject::Create("Moumon")->AddComponent<Character>();
            character->GetSceneObject()->AddComponent<FarmCharacterController>()->SetCharacter(character);
            // Monsters leave the build hidden, so one that is found active later was shown by the
            // home.
            character->GetSceneObject()->SetActive(false);
            return Future<Handle<Character>>::FromValue(character);
        });
    }

    // Lays out the everyday spot at index 0, the arrival spot numbered 101 at index 1, and up to
    // three party spots from index 2 on.
    void Field(int partySpots) {
        std::vector<Node> nodes{{Group::HomeFreeBuddyPointA, 1}, {Group::HomeFreeBuddyPointA, 101}};
        const Group spots[] = {Group::HomePartyUnit1, Group::HomePartyUnit2, Group::HomePartyUnit3};
        for (int i = 0; i < partySpots; ++i)
            nodes.push_back({spots[i], 0});
        settings = Place(nodes);
        // Every spot gets a position of its own, so a position tells which spot was used: index 2
        // stands at x 20 and index 4 at x 40.
        for (size_t i = 0; i < settings.size(); ++i)
            settings[i]->GetTransform()->SetPosition({static_cast<float>(i) * 10, 0, 5});
        home->SetupField(settings);
    }

    // Created by its initialiser, so it is there when the constructor's body sets the build
    // function.
    Handle<HomeController> home = SceneObject::Create("Home")->AddComponent<HomeController>();
    std::vector<Handle<GimmickSetting>> settings;
    std::vector<std::string> built;
};

TEST_F(HomeSceneTypesTest, TheArrivalBuildsAndPlacesTheMissingBuddiesOnTheirUnitsSpotsAndTheEverydayHomeLetsThemGo) {
    Field(3);
    home->FreeMountMonsterController()->Setup({"f1"});
    // Forgets what the roaming set-up built, so the list holds only the arrival's builds.
    built.clear();
    const auto ready = home->ChangeScene(SceneType::Arrival);
    ASSERT_TRUE(ready->Succeeded());
    EXPECT_TRUE(ready->GetValue());
    EXPECT_EQ(built, (std::vector<std::string>{"m1", "m3"})) << "temporary buddies, none for the unit without one";
    ASSERT_EQ(home->PerformanceMountMonsters().size(), 2u);
    const auto first = home->GetPartyBuddyCharacter(1);
    const auto third = home->GetPartyBuddyCharacter(3);
    ASSERT_TRUE(first && third);
    EXPECT_FALSE(home->GetPartyBuddyCharacter(2));
    EXPECT_TRUE(first->isTemp);
    EXPECT_EQ(first->controller->GetTransform()->Position(), settings[2]->GetTransform()->Position())
        << "unit 1 on the first party spot";
    // Unit 3 takes index 4, the third party spot. The spot follows the unit's number, so unit 2's
    // spot at index 3 stays free.
    EXPECT_EQ(third->controller->GetTransform()->Position(), settings[4]->GetTransform()->Position());
    EXPECT_TRUE(first->controller->GetSceneObject()->IsActiveSelf()) << "shown for the performance";

    // Copied out now, because the home's list of buddies is emptied by the next scene change.
    const Handle<FarmCharacterController> temporary = first->controller;
    EXPECT_TRUE(home->ChangeScene(SceneType::Normal)->Succeeded());
    RunFrames();
    EXPECT_TRUE(home->PerformanceMountMonsters().empty());
    EXPECT_FALSE(temporary) << "a temporary buddy goes with the performance";
    EXPECT_EQ(home->CurrentSceneType(), SceneType::Normal);
}

TEST_F(HomeSceneTypesTest, WithoutThreePartySpotsTheArrivalHasNoBuddiesAndTheDepartureBuildsNone) {
    // With one party spot short, the arrival still succeeds and simply goes without buddies.
    Field(2);
    const auto ready = home->ChangeScene(SceneType::Arrival);
    EXPECT_TRUE(ready->Succeeded());
    EXPECT_TRUE(home->PerformanceMountMonsters().empty());
    EXPECT_TRUE(built.empty());

    // The same home is given a full field, so the lack of builds below cannot be blamed on missing
    // spots.
    Field(3);
    EXPECT_TRUE(home->ChangeScene(SceneType::Departure)->Succeeded());
    EXPECT_TRUE(built.empty()) << "the departure only moves buddies that a home motion holds";
    EXPECT_TRUE(home->PerformanceMountMonsters().empty());
}

TEST_F(HomeSceneTypesTest, TheArrivalStandsTheRoamingMonstersAtTheirArrivalSpotsAndTheEverydayHomeGivesTheNormalOnes) {
    Field(3);
    home->FreeMountMonsterController()->Setup({"f1"});
    // The set is fetched once and kept, as a scene change swaps the nodes inside it and does not
    // replace the set.
    const Ptr<HomeFreeMountMonsterSet> set =
        home->FreeMountMonsterController()->GetFreeMountMonsterSet(Group::HomeFreeBuddyPointA);
    ASSERT_TRUE(set && set->Moumon());
    home->ChangeScene(SceneType::Arrival);
    // The arrival list takes the place of the everyday one and is not added to it, so one node is
    // left and not two.
    ASSERT_EQ(set->Nodes().size(), 1u);
    EXPECT_EQ(set->Nodes()[0], settings[1]->GetTransform()) << "the arrival spot, numbered 101";
    EXPECT_TRUE(set->Moumon()->GetSceneObject()->IsActiveSelf());
    home->ChangeScene(SceneType::Normal);
    // The swap works in both directions, without another call to Setup or SetupField.
    ASSERT_EQ(set->Nodes().size(), 1u);
    EXPECT_EQ(set->Nodes()[0], settings[0]->GetTransform()) << "back to its everyday spot";
}

} // namespace
} // namespace Velk
