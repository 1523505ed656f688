/*
 * Runs motion areas through real frames and reads where their members end up. An area is built
 * from the user's monsters and a shared spot, its set-up runs as a routine of the map manager
 * until a future completes, and only then does its own routine start and place the members on the
 * spot. The tests move the spot, stop and resume the placement, or let a member fail to load, and
 * compare transforms afterwards. Each test releases the areas it made before it ends.
 */
#include "outgame/farm/FarmMotionArea.h"

#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "ingame/map/MapManager.h"
#include "outgame/farm/FarmCharacterController.h"
#include "outgame/farm/FarmMountMonsterParam.h"
#include "outgame/farm/field/areas/FarmMotionAreas.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// The player's Strike monster "s", Power monster "p" and Wide monster "w" of the sample models, on a map whose manager
/// hosts the areas' routines, and the spot of an area, turned a quarter about the up axis.
struct FarmMotionAreaStage : testing::Test {
    FarmMotionAreaStage() {
        SignIn("me");
        // The manager has to exist before any area is set up, because the set-up routine is
        // started on MapManager::I().
        SceneObject::Create("Map")->AddComponent<MapManager>();
        // One number serves as monster, model and mount type alike, so the type of each monster
        // also tells its model. Doubled braces are literal ones in the format: with id 2 the first
        // text becomes {"MonsterId": 2, "ModelId": 2}.
        for (const int id : {1, 2, 3}) {
            Store<MonsterModel>(Format(R"({{"MonsterId": {0}, "ModelId": {0}}})", id));
            Store<MountMonsterModel>(Format(R"({{"MountMonsterId": {0}, "MonsterId": {0}, "MountType": {0}}})", id));
        }
        Store<UserMountMonsterModel>(R"({"UserId": "me", "UserMountMonsterId": "s", "MountMonsterId": 1})");
        Store<UserMountMonsterModel>(R"({"UserId": "me", "UserMountMonsterId": "w", "MountMonsterId": 3})");
        Store<UserMountMonsterModel>(R"({"UserId": "me", "UserMountMonsterId": "p", "MountMonsterId": 2})");
        // Position and heading both differ from the defaults, so a member that was never placed
        // would fail the checks: an unturned forward gives a dot product of 0 with this one, not 1
        // or -1.
        node->SetPositionAndRotation({2, 0, 3}, Quaternion::Euler(0, 90, 0));
    }

    static Ptr<FarmUserMountMonsterParam> Monster(const char* id) {
        return Make<FarmUserMountMonsterParam>(FarmMotionArea::FindUserMountMonster(id));
    }

    /// Sets the area up as the home does and starts it.
    void SetUp(const Ptr<FarmMotionArea>& area) {
        // The future is the only sign that the set-up is over, so frames run until it completes.
        // The area's routine starts after that, and one more frame lets it place the members once.
        const auto built = Make<Future<>>();
        MapManager::I()->StartRoutine(area->SetupFuture(built));
        // A fatal assertion leaves only this helper, not the test that called it. A caller that
        // must stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(RunUntil([&] { return built->Completed(); }));
        area->StartRoutine();
        RunFrames(1);
    }

    // Members are initialised in this order before the constructor body runs, so the assets are
    // started and the spot exists by the time the body turns it.
    Handle<ResourceManager> assets = StartAssets();
    Handle<Transform> node = SceneObject::Create("Spot")->GetTransform();
};

TEST_F(FarmMotionAreaStage, APlayingPairStandsOnItsSpotFacingEachOtherTheSmallerTypeFirst) {
    // Wide, type 3, is passed before Strike, type 1, so finding "s" at the front proves that the
    // area sorts its pair and does not keep the order of the arguments.
    const auto area = Make<FarmPlayingArea>(Monster("w"), Monster("s"), node);
    SetUp(area);
    const auto monsters = area->GetMonsterCharacter();
    ASSERT_EQ(monsters.size(), 2u);
    EXPECT_EQ(monsters[0].first, "s") << "the Strike monster plays first";
    EXPECT_EQ(monsters[1].first, "w");
    // The qualified call takes the transform that Component provides, whatever the controller
    // itself may declare under the same name.
    const Handle<Transform> first = monsters[0].second->Component::GetTransform();
    const Handle<Transform> second = monsters[1].second->Component::GetTransform();
    EXPECT_NEAR(first->Position().x, 2, 1e-4f);
    EXPECT_NEAR(first->Position().z, 3, 1e-4f);
    EXPECT_NEAR(second->Position().x, 2, 1e-4f);
    // The dot product of two unit vectors is 1 when they point the same way and -1 when they are
    // opposed. Both members share the spot's position, so at this level only their heading tells
    // them apart.
    EXPECT_NEAR(Vector3::Dot(first->Forward(), node->Forward()), 1, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(second->Forward(), node->Forward()), -1, 1e-4f) << "the second faces the first";
    EXPECT_TRUE(monsters[0].second->GetSceneObject()->IsActiveSelf());
    area->Release();
}

/// Where a member's body stands: its skeleton's root, which its clip moves off the area's spot.
Vector3 BodyOf(const Handle<FarmCharacterController>& member) {
    for (const Handle<Transform>& bone : member->GetSceneObject()->GetComponentsInChildren<Transform>()) {
        if (bone->GetSceneObject()->Name() == "Root")
            return bone->Position();
    }
    // Fatal assertions work only in functions that return void, so this records a failure and
    // returns a default vector, and the caller's checks still run.
    ADD_FAILURE() << "no skeleton";
    return {};
}

// The pairs of the sample's home share a spot, and each member's clip stands it off that spot so that the two face
// each other with room between them: two bodies never stand in one place.
TEST_F(FarmMotionAreaStage, APairsMembersStandApartFacingEachOther) {
    struct Case {
        const char* name;
        Ptr<FarmMotionArea> area;
    };
    for (const Case& each : {Case{"playing", Make<FarmPlayingArea>(Monster("s"), Monster("w"), node)},
                             Case{"talking", Make<FarmTalkingArea>(std::vector{Monster("p"), Monster("w")},
                                                                   std::vector<Ptr<UserCharacterModel>>{}, node)}}) {
        SCOPED_TRACE(each.name);
        ASSERT_NO_FATAL_FAILURE(SetUp(each.area));
        // The skeleton roots are moved by the clips, so time has to pass before the bodies are
        // measured.
        RunSeconds(1);
        const auto monsters = each.area->GetMonsterCharacter();
        ASSERT_EQ(monsters.size(), 2u);
        const Vector3 first = BodyOf(monsters[0].second);
        const Vector3 second = BodyOf(monsters[1].second);
        EXPECT_GT(Vector3::Distance(first, second), 3) << "the bodies stand apart";
        // The halfway point must fall on the spot. Bodies at x 0 and x 4, for example, are 4 apart
        // and have their middle at 2, the spot's x.
        const Vector3 middle = (first + second) * 0.5f;
        EXPECT_NEAR(middle.x, node->Position().x, 0.2f) << "about the spot";
        EXPECT_NEAR(middle.z, node->Position().z, 0.2f);
        // Only the sign matters here: a positive value means the first member's forward is less
        // than 90 degrees off the direction to the second.
        EXPECT_GT(Vector3::Dot(monsters[0].second->Component::GetTransform()->Forward(), second - first), 0)
            << "the first faces the second";
        // Both cases use the same spot, so this pair is released before the next one is set up
        // there.
        each.area->Release();
    }
}

TEST_F(FarmMotionAreaStage, DeactivatingStopsThePlacementAndHidesTheMembersUntilTheyAreActivatedAgain) {
    const auto area = Make<FarmPlayingArea>(Monster("s"), Monster("w"), node);
    SetUp(area);
    area->StartRoutine(); // a second start still leaves one placement running
    const Handle<FarmCharacterController> monster = area->GetMonsterCharacter().at(0).second;
    area->Deactivate();
    RunFrames(1);
    EXPECT_FALSE(monster->GetSceneObject()->IsActiveSelf());
    // The spot moves while the area is inactive. If either of the two starts had left a placement
    // running, the member would follow to -5; it has to stay at 2.
    node->SetPosition({-5, 0, 1});
    RunFrames(2);
    EXPECT_NEAR(monster->Component::GetTransform()->Position().x, 2, 1e-4f) << "no placement runs while inactive";
    area->Activate();
    RunFrames(1);
    EXPECT_TRUE(monster->GetSceneObject()->IsActiveSelf());
    EXPECT_NEAR(monster->Component::GetTransform()->Position().x, -5, 1e-4f);
    // Arriving at -5 could come from a single placement on activation. A second move, to 7, shows
    // that the routine keeps running.
    node->SetPosition({7, 0, 1});
    RunFrames(2);
    EXPECT_NEAR(monster->Component::GetTransform()->Position().x, 7, 1e-4f) << "and it follows its spot again";
    area->Release();
}

TEST_F(FarmMotionAreaStage, APropWaitsAsideUntilItsAreaPlacesIt) {
    const auto ball = Make<FarmMotionObject>();
    const auto loaded = ball->LoadObject("ball");
    ASSERT_TRUE(RunUntil([&] { return loaded->Completed(); }));
    ASSERT_TRUE(loaded->Succeeded()) << loaded->GetError().Message();
    // A loaded prop that no area holds is parked at x 1000 and z 1000, far from the spot.
    EXPECT_NEAR(ball->GetTransform()->Position().x, 1000, 1e-3f);
    EXPECT_NEAR(ball->GetTransform()->Position().z, 1000, 1e-3f);

    // Wide, type 3, is the first thrower and Power, type 2, the second, which is the order that
    // turns the ball against the spot's forward.
    const auto area = Make<FarmBallTossArea>(Monster("w"), Monster("p"), node);
    SetUp(area);
    const Handle<Transform> placed = area->Ball()->GetTransform();
    ASSERT_TRUE(placed);
    EXPECT_NEAR(placed->Position().x, 2, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(placed->Forward(), node->Forward()), -1, 1e-4f)
        << "the greater type throws first, so the ball's clip is turned";
    // The area's ball is not the one loaded by hand above, so each is released on its own.
    area->Release();
    ball->Release();
}

// A member whose model is missing is left out: the area's set-up still completes, so that the home goes on, and the
// member that loaded stands on the spot alone.
TEST_F(FarmMotionAreaStage, AMemberThatCannotLoadIsLeftOutAndTheSetUpStillCompletes) {
    LoadTexts();
    // The records are complete and only the model cannot be found, so the param is built normally
    // and the failure comes during the set-up.
    Store<MonsterModel>(R"({"MonsterId": 9, "ModelId": 999})");
    Store<MountMonsterModel>(R"({"MountMonsterId": 9, "MonsterId": 9, "MountType": 2})");
    Store<UserMountMonsterModel>(R"({"UserId": "me", "UserMountMonsterId": "lost", "MountMonsterId": 9})");
    ExpectError("is not in the manifest");
    const auto area = Make<FarmPlayingArea>(Monster("s"), Monster("lost"), node);
    // The steps of SetUp are repeated here because the future itself is examined: it must succeed
    // although one member failed.
    const auto built = Make<Future<>>();
    MapManager::I()->StartRoutine(area->SetupFuture(built));
    ASSERT_TRUE(RunUntil([&] { return built->Completed(); }));
    EXPECT_TRUE(built->Succeeded());
    area->StartRoutine();
    RunFrames(2);
    std::vector<std::string> standing;
    for (const auto& [id, monster] : area->GetMonsterCharacter()) {
        // A member that is left out may show as an empty handle or as a controller without a
        // character. Both are skipped before any position is read.
        if (!monster || !monster->GetCharacter())
            continue;
        standing.push_back(id);
        EXPECT_NEAR(monster->Component::GetTransform()->Position().x, 2, 1e-4f);
        EXPECT_NEAR(monster->Component::GetTransform()->Position().z, 3, 1e-4f);
    }
    EXPECT_EQ(standing, std::vector<std::string>{"s"});
    area->Release();
}

} // namespace
} // namespace Velk
