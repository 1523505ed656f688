/*
 * Checks how the roaming monster controller groups position nodes into sets, fills those sets with
 * owned monsters from a list of ids, and empties them again. The rig stores the owned records and
 * hands the controller a build function that logs each id, so a test can tell a monster that was
 * built from one that was reused. A test calls Setup with ids, then reads the sets back through
 * Shown or the handles. Where destruction is expected, frames are run before the handle is
 * checked.
 */
#include "outgame/home/field/HomeFreeMountMonsterController.h"

#include "actors/character/Character.h"
#include "data/gimmicks/GimmickParams.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/scene/SceneObject.h"
#include "outgame/farm/FarmCharacterController.h"
#include "outgame/home/field/HomeGeneralSettingData.h"
#include "presentation/curves/BezierPath.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using Group = PositionNodeGroup;
using Node = Ptr<HomeNodeContainer::PositionNode>;

// The object's name carries the group's numeric value and the spot number, so a name alone tells
// where a spot was sorted: group A is 81 here, and its spot 3 becomes "81-3".
Node Spot(Group group, int32_t no) {
    const auto param = Make<PositionNodeGimmickParamModel>();
    param->GroupType = group;
    param->No = no;
    const std::string name = std::to_string(static_cast<int>(group)) + "-" + std::to_string(no);
    return Make<HomeNodeContainer::PositionNode>(param, SceneObject::Create(name)->GetTransform());
}

// Joins the names with single spaces and none at the end, in list order, so a comparison checks
// order as well as content. The handles must be live, as each is dereferenced.
std::string NamesOf(const std::vector<Handle<Transform>>& nodes) {
    std::string names;
    for (const Handle<Transform>& node : nodes)
        names += (names.empty() ? "" : " ") + node->GetSceneObject()->Name();
    return names;
}

/// Two roaming groups, A and C, and three owned monsters; the builds make plain characters with a farm controller,
/// and can be told to fail.
struct FreeMonsterRig {
    FreeMonsterRig() {
        // All three share mount monster 7, so only the owned id tells them apart.
        for (const char* id : {"m1", "m2", "m3"})
            Store<UserMountMonsterModel>(std::string(R"({"UserMountMonsterId": ")") + id +
                                         R"(", "MountMonsterId": 7})");
        // The function captures the rig itself, so it reads the current value of failing at each
        // build, and the rig has to stay where it is while the controller can still build.
        controller->SetCreateMountMonster([this](const Ptr<UserMountMonsterModel>& owned) {
            // Logged before the failure check, so a build that fails still counts as attempted.
            built.push_back(std::string(owned->UserMountMonsterId));
            if (failing == std::string(owned->UserMountMonsterId))
                return Future<Handle<Character>>::FromError(InvalidOperationException("no model"));
            // The build yields a Character, but a set hands out its FarmCharacterController, so
            // the object needs both components, tied together.
            const Handle<Character> character = SceneObject::Create("Moumon")->AddComponent<Character>();
            character->GetSceneObject()->AddComponent<FarmCharacterController>()->SetCharacter(character);
            // The future is already complete, so a set-up made of such builds can be checked right
            // after the call, without running frames.
            return Future<Handle<Character>>::FromValue(character);
        });
    }

    /// The id each set shows, "-" for none.
    std::string Shown() const {
        std::string shown;
        // The id and the monster are read separately, because a set can keep its id after its
        // monster has gone: "m1(empty)" differs from "-(empty)", which has neither.
        for (const Ptr<HomeFreeMountMonsterSet>& set : controller->Sets())
            shown +=
                (shown.empty() ? "" : " ") + set->UserMountMonsterId().value_or("-") + (set->Moumon() ? "" : "(empty)");
        return shown;
    }

    // The setting and the path stand before the controller because members are initialised in
    // declaration order and its initialiser uses both.
    Ptr<HomeGeneralSettingData> setting = Make<HomeGeneralSettingData>();
    Ptr<BezierPath> path = Make<BezierPath>();
    // The spots are passed as C2, A3, A1, C1, so the order that the sets show has to come from the
    // controller and not from the input.
    Ptr<HomeFreeMountMonsterController> controller = Make<HomeFreeMountMonsterController>(
        setting,
        std::vector<Node>{Spot(Group::HomeFreeBuddyPointC, 2), Spot(Group::HomeFreeBuddyPointA, 3),
                          Spot(Group::HomeFreeBuddyPointA, 1), Spot(Group::HomeFreeBuddyPointC, 1)},
        path);
    std::vector<std::string> built;
    std::string failing;
};

TEST(HomeFreeMountMonsters, EachGroupIsASetInGroupOrderWithItsSpotsByNumber) {
    FreeMonsterRig rig;
    ASSERT_EQ(rig.controller->Sets().size(), 2u);
    EXPECT_EQ(rig.controller->Sets()[0]->NodeGroup(), Group::HomeFreeBuddyPointA);
    EXPECT_EQ(NamesOf(rig.controller->Sets()[0]->Nodes()), "81-1 81-3");
    EXPECT_EQ(NamesOf(rig.controller->Sets()[1]->Nodes()), "83-1 83-2");
    EXPECT_EQ(rig.controller->GetFreeMountMonsterSet(Group::HomeFreeBuddyPointC), rig.controller->Sets()[1]);
    EXPECT_FALSE(rig.controller->GetFreeMountMonsterSet(Group::HomeFreeBuddyPointB));
    EXPECT_FALSE(rig.controller->Sets()[0]->Param().BezierPath) << "no walk before the first set-up";
}

TEST(HomeFreeMountMonsters, TheIthIdRoamsTheIthSetAndIdsBeyondTheSetsAreNeverBuilt) {
    FreeMonsterRig rig;
    // Three ids meet two sets: m1 goes to A, m2 to C, and m3 has no set. The surplus id is no
    // error, as the set-up still succeeds.
    const auto done = rig.controller->Setup({"m1", "m2", "m3"});
    ASSERT_TRUE(done->Succeeded());
    EXPECT_EQ(rig.built, (std::vector<std::string>{"m1", "m2"}));
    EXPECT_EQ(rig.Shown(), "m1 m2");
    for (const Ptr<HomeFreeMountMonsterSet>& set : rig.controller->Sets()) {
        EXPECT_EQ(set->Moumon()->GetTransform()->Position(), HomeFreeMountMonsterController::PARKING_POSITION)
            << "parked out of sight until a scene type places it";
        EXPECT_EQ(set->Param().BezierPath, rig.path);
        EXPECT_EQ(set->Param().MoveTimeMax, rig.setting->FreeBuddyMoveTimeMax());
        EXPECT_EQ(set->Param().WalkRate, rig.setting->FreeBuddyWalkRate());
    }
}

// A character's build goes on only while someone holds it: the set-up holds each of its builds until it ends, or the
// home would wait for them for ever.
TEST(HomeFreeMountMonsters, TheSetUpHoldsItsBuildsUntilTheyEnd) {
    FreeMonsterRig rig;
    // Weak references, so that this list does not itself keep a build alive and hide a set-up that
    // drops it.
    std::vector<Weak<Future<Handle<Character>>>> pending;
    // Takes the place of the rig's build function. The local pointer ends with the call, which
    // leaves the returned one as the build's only owner.
    rig.controller->SetCreateMountMonster([&pending](const Ptr<UserMountMonsterModel>&) {
        const auto build = Make<Future<Handle<Character>>>();
        pending.emplace_back(build);
        return Ptr<IFuture<Handle<Character>>>(build);
    });
    const auto done = rig.controller->Setup({"m1", "m2"});
    ASSERT_EQ(pending.size(), 2u);
    for (const Weak<Future<Handle<Character>>>& build : pending) {
        ASSERT_TRUE(build) << "dropped while it was running";
        const Handle<Character> character = SceneObject::Create("Moumon")->AddComponent<Character>();
        character->GetSceneObject()->AddComponent<FarmCharacterController>()->SetCharacter(character);
        build->Success(character);
    }
    EXPECT_TRUE(done->Succeeded());
    EXPECT_EQ(rig.Shown(), "m1 m2");
    EXPECT_EQ(rig.controller->Sets()[1]->Param().BezierPath, rig.path);
    EXPECT_FALSE(pending[0]) << "let go once they have ended";
}

TEST(HomeFreeMountMonsters, ARebuildReusesTheMonstersStillListedAndDestroysTheOthers) {
    FreeMonsterRig rig;
    rig.controller->Setup({"m1", "m2"});
    // These handles identify the monsters of the first set-up, so later comparisons can tell the
    // same object from a new one with the same id.
    const Handle<FarmCharacterController> first = rig.controller->Sets()[0]->Moumon();
    const Handle<FarmCharacterController> second = rig.controller->Sets()[1]->Moumon();
    rig.built.clear();

    rig.controller->Setup({"m1", "m2"});
    EXPECT_TRUE(rig.built.empty()) << "an unchanged list builds nothing";
    EXPECT_EQ(rig.controller->Sets()[0]->Moumon(), first);
    EXPECT_EQ(rig.controller->Sets()[1]->Moumon(), second);

    rig.controller->Setup({"m2"});
    // A frame passes before the handle is checked, so the destruction need not take effect inside
    // Setup.
    RunFrames();
    EXPECT_TRUE(rig.built.empty());
    EXPECT_EQ(rig.Shown(), "m2 -(empty)") << "the first id gone, the next moves up a set";
    EXPECT_EQ(rig.controller->Sets()[0]->Moumon(), second);
    EXPECT_FALSE(first) << "a monster no longer listed is destroyed";
}

TEST(HomeFreeMountMonsters, AnUnknownIdOrAFailedBuildLeavesOnlyItsOwnSetEmpty) {
    FreeMonsterRig rig;
    // No record is stored under the first id. It still uses up set 0, so m2 stays in set 1, unlike
    // an id that is left out of the list.
    rig.controller->Setup({"unknown", "m2"});
    EXPECT_EQ(rig.Shown(), "-(empty) m2") << "the ids after it keep their places";

    FreeMonsterRig failing;
    // Has to be set before Setup, since the builds run inside that call.
    failing.failing = "m1";
    const auto done = failing.controller->Setup({"m1", "m2"});
    // One failed build fails the whole result, although m2 is in place and has its walk.
    EXPECT_TRUE(done->Failed());
    EXPECT_EQ(failing.Shown(), "-(empty) m2");
    EXPECT_EQ(failing.controller->Sets()[1]->Param().BezierPath, failing.path)
        << "the walks follow the builds' end, not their success";
}

TEST(HomeFreeMountMonsters, HidingStopsAMonsterAndReleaseDestroysThemAll) {
    FreeMonsterRig rig;
    rig.controller->Setup({"m1", "m2"});
    const Handle<FarmCharacterController> first = rig.controller->Sets()[0]->Moumon();
    rig.controller->SetActiveMountMonster(false);
    EXPECT_FALSE(first->GetSceneObject()->IsActiveSelf());
    rig.controller->Release();
    RunFrames();
    EXPECT_FALSE(first);
    // Release takes the monsters but leaves the ids in the sets.
    EXPECT_EQ(rig.Shown(), "m1(empty) m2(empty)");
}

} // namespace
} // namespace Velk
