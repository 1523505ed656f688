/*
 * Feeds one mixed list of gimmick settings to the node container and checks which slot or list
 * each node lands in. The objects are named by their index in that list, so the expected strings
 * are indices into the table. Duplicates, numbers outside the accepted ranges and unused groups
 * are mixed in with the valid nodes.
 */
#include "outgame/home/field/HomeNodeContainer.h"
#include "data/gimmicks/GimmickModel.h"
#include "engine/scene/SceneObject.h"
#include "ingame/gimmicks/GimmickSetting.h"
#include "support/game/PositionNodes.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using Group = PositionNodeGroup;

// An empty slot reads as "-", so missing nodes can be compared as text.
std::string NameOf(const Handle<Transform>& node) {
    return node ? node->GetSceneObject()->Name() : "-";
}

std::string NameOf(const Ptr<HomeNodeContainer::PositionNode>& node) {
    return node ? NameOf(node->Node) : "-";
}

// Each name is followed by a space, the last one too, so the expected strings end in a blank.
template <class T>
std::string NamesOf(const std::vector<T>& nodes) {
    std::string names;
    for (const T& node : nodes)
        names += NameOf(node) + " ";
    return names;
}

TEST(HomeNodeContainer, SortsEachNodeIntoItsSlotAndIgnoresTheRest) {
    const auto settings = Place({
        {Group::HomePartyUnit2, 1},            // 0
        {Group::HomeFreeBuddyPointA, 1},       // 1
        {Group::HomeFreeBuddyPointB, 99},      // 2
        {Group::HomeFreeBuddyPointA, 100},     // 3: in neither free list
        {Group::HomeFreeBuddyPointC, 101},     // 4
        {Group::HomeFreeBuddyPointE, 200},     // 5: in neither free list
        {Group::HomeNpc, 2},                   // 6
        {Group::HomeNpc, 2},                   // 7: the later one is the farm node
        {Group::HomeNpc, 1},                   // 8
        {Group::HomeNpc, 5},                   // 9: ignored
        {Group::HomeApproachCameraQuest, 3},   // 10
        {Group::HomeApproachCameraQuest, 3},   // 11
        {Group::HomeFreeWalkStart, 0},         // 12
        {Group::PartyTopCharacter, 2},         // 13
        {Group::PartyTopCharacter, 4},         // 14: no such unit
        {Group::PartyTopMountMonster, 1, "3"}, // 15
        {Group::PartyTopMountMonster, 1, "6"}, // 16: no such mount type
        {Group::PartyTopMountMonster, 1, "x"}, // 17
        {Group::HomeQuestTopCharacter, 0},     // 18
        {Group::LifeMotionRide, 0},            // 19
        {Group::LifeMotionRide, 0},            // 20
        {Group::LifeMotionGrooming, 4},        // 21
        {Group::LifeMotionIdleMonster, 5},     // 22: no such set
        {Group::LifeMotionChasing, 0},         // 23: ignored
        {Group::HomePartyUnit1, 1},            // 24
    });
    HomeNodeContainer nodes;
    nodes.Initialize(settings);

    EXPECT_EQ(NamesOf(nodes.PartyMonsterNodeList()), "0 24 ") << "in map order, whatever the group";
    // The spot number decides the list, not the group's letter: 1 and 99 are everyday spots, 101
    // is an arrival spot, and 100 and 200 belong to neither.
    EXPECT_EQ(NamesOf(nodes.FreeMonsterNodeList()), "1 2 ");
    EXPECT_EQ(NamesOf(nodes.FreeMonsterNodeListArrival()), "4 ");
    // Duplicates are settled differently by slot: for the farm node the later entry wins, 7 over
    // 6, while the quest camera lookup below returns the earlier one, 10 over 11.
    EXPECT_EQ(NameOf(nodes.NpcFarm()), "7");
    EXPECT_EQ(NameOf(nodes.NpcQuest()), "8");
    EXPECT_EQ(NameOf(nodes.NpcScout()), "-");
    EXPECT_EQ(NameOf(nodes.GetApproachCameraQuest(3)), "10") << "the first of that number";
    EXPECT_EQ(NameOf(nodes.GetApproachCameraQuest(1)), "-");
    EXPECT_EQ(NameOf(nodes.FreeWalkStartNode()), "12");
    // Unit numbers start at 1 and the array at 0, so number 2 is found at index 1.
    EXPECT_EQ(NameOf(nodes.PartyTopUnitNodes()[1].Character), "13");
    EXPECT_EQ(NameOf(nodes.PartyTopUnitNodes()[0].MountTypes[3]), "15");
    // The text "3" is used directly as the index of the mount type. "6" is past the last of the
    // six slots and "x" is no number, so both leave the array untouched.
    EXPECT_EQ(NamesOf(std::vector(nodes.PartyTopUnitNodes()[0].MountTypes.begin(),
                                  nodes.PartyTopUnitNodes()[0].MountTypes.end())),
              "- - - 15 - - ");
    EXPECT_EQ(NameOf(nodes.QuestTopCharacterNode()), "18");
    EXPECT_EQ(NamesOf(nodes.RideNodeList()), "19 20 ");
    // Here number 4 is the index itself, without the shift by one that the party top units have.
    EXPECT_EQ(NameOf(nodes.UnitPositionGroupSets()[4].GroomingPos), "21");
    ASSERT_TRUE(nodes.GetPositionGroupSet(HomeMotionPosition::FreeWalkMountMonster2));
    // The lookup by motion position reaches the same set as index 4. A position that has no set
    // gives null.
    EXPECT_EQ(NameOf(nodes.GetPositionGroupSet(HomeMotionPosition::FreeWalkMountMonster2)->GroomingPos), "21");
    EXPECT_FALSE(nodes.GetPositionGroupSet(HomeMotionPosition::UnitCharacter2));

    nodes.Initialize({});
    EXPECT_TRUE(nodes.PartyMonsterNodeList().empty()) << "a second initialisation starts the lists again";
}

} // namespace
} // namespace Velk
