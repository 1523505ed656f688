#include "outgame/home/field/HomeController.h"
#include "data/characters/UserCharacterModel.h"
#include "data/farm/UserFarmRecords.h"
#include "data/gimmicks/GimmickParams.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/core/format/Format.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "ingame/map/MapManager.h"
#include "outgame/farm/FarmCharacterController.h"
#include "outgame/farm/FarmMotionArea.h"
#include "outgame/farm/FarmMountMonsterParam.h"
#include "outgame/farm/field/areas/FarmMotionAreas.h"
#include "outgame/home/field/HomeIdleCharacterAreaController.h"
#include "presentation/camera/CameraManager.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/game/HomeField.h"
#include "support/game/MainCamera.h"
#include "support/game/PositionNodes.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using CameraType = HomeController::FarmCameraType;

TEST(HomeCameras, AFixedCameraChangeRunsItsCallbacksOnlyWhenItMoves) {
    const Handle<HomeController> home = SceneObject::Create("Home")->AddComponent<HomeController>();
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    struct Case {
        CameraType type;
        bool immediate;
        CameraType current;
    };
    // The map has no camera nodes: a counter type becomes current, but nothing moves and nothing is called.
    const Case cases[] = {{CameraType::Default, false, CameraType::Default},
                          {CameraType::QuestCounter, false, CameraType::QuestCounter},
                          {CameraType::QuestCounter, false, CameraType::QuestCounter},
                          {CameraType::FarmCounter, true, CameraType::FarmCounter}};
    for (const Case& test : cases) {
        home->ChangeFixedCamera(test.type, count, count, false, test.immediate);
        EXPECT_EQ(home->CurrentCameraType(), test.current);
    }
    EXPECT_EQ(calls, 0);
    home->ChangeDefaultCameraImmediately();
    EXPECT_EQ(home->CurrentCameraType(), CameraType::Default);
    home->ChangeDefaultCamera(1, count, count, false);
    EXPECT_EQ(calls, 0) << "already behind the player";
}

// A camera move steps only in the field's after-frame tick, which comes before the camera manager's: the camera stands
// at the counter in the frame in which the move starts, and the move's callbacks run there, not inside the call.
TEST(HomeCameras, ACameraMoveStepsAfterTheFrameAndTheCameraFollowsInThatFrame) {
    const Handle<CameraManager> camera = Testing::StartMainCamera();
    const Handle<HomeController> home = Testing::StartHomeField();
    const auto nodes = Testing::Place({{PositionNodeGroup::HomeApproachCameraQuest, 0, R"({\"fov\": 40})"}});
    nodes[0]->GetTransform()->SetPosition({5, 1, 7});
    home->SetupField(nodes);
    int fadedOut = 0;
    int completed = 0;
    home->ChangeFixedCamera(
        CameraType::QuestCounter, [&completed] { ++completed; }, [&fadedOut] { ++fadedOut; }, false, false);
    EXPECT_EQ(fadedOut, 0) << "the move waits for the frame's end";
    Testing::RunFrames(1);
    EXPECT_EQ(fadedOut, 1);
    EXPECT_EQ(completed, 1);
    const Handle<Camera> main = camera->MainCamera();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->GetTransform()->Position(), (Vector3{5, 1, 7})) << "in the same frame";
    EXPECT_EQ(main->fieldOfView, 40);

    // Back behind the player: the fade-out callback runs at once, the routine from the next frame's end.
    home->ChangeDefaultCamera(0, [&completed] { ++completed; }, [&fadedOut] { ++fadedOut; }, false);
    EXPECT_EQ(fadedOut, 2);
    EXPECT_EQ(completed, 1);
    Testing::RunFrames(3);
    EXPECT_EQ(completed, 2) << "no blend runs, so the return ends on its first step";
}

TEST(HomeCameras, ACameraNodeAsksForItsFieldOfViewAsAnIntegerInAJsonObject) {
    const Handle<HomeController> home = SceneObject::Create("Home")->AddComponent<HomeController>();
    const float mainCamera = 60;
    struct Case {
        const char* value;
        float fov;
    };
    const Case cases[] = {{"", mainCamera},        {R"({"fov": 40})", 40}, {R"({"fov": 40.5})", mainCamera},
                          {R"([40])", mainCamera}, {"fov=40", mainCamera}, {R"({"angle": 40})", mainCamera}};
    Testing::ExpectWarning("no object with an integer fov");
    for (const Case& test : cases) {
        const auto param = Make<PositionNodeGimmickParamModel>();
        param->StringValue = test.value;
        const HomeNodeContainer::PositionNode node(param, nullptr);
        EXPECT_EQ(home->FieldOfViewOf(node), test.fov) << test.value;
    }
}

TEST(HomeCameras, ThePlayerStaysOpaqueUntilTheCameraHasPassedItAndThenFadesInToTheBlendsEnd) {
    struct Case {
        float rate;
        float start;
        float alpha;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 0}, {0.75f, 0.5f, 0.5f}, {1, 0.5f, 1}, {0.25f, 0.5f, 0}, {0.99f, 1, 1}, {0.5f, 0, 0.5f},
    };
    for (const Case& test : cases) {
        const float alpha = HomeController::ReturnTransparency(test.rate, test.start);
        EXPECT_FALSE(std::isnan(alpha));
        EXPECT_FLOAT_EQ(alpha, test.alpha) << test.rate << " from " << test.start;
    }
}

TEST(HomeMotions, AHomeAnswerWithoutThemSetsUpNoArea) {
    const Handle<ResourceManager> assets = Testing::StartAssets();
    const Handle<HomeController> home = SceneObject::Create("Home")->AddComponent<HomeController>();
    home->Initialize(Make<MapGenerateInfoModel>());
    ASSERT_TRUE(home->HomeDataSet()) << "an absent data set reads as an empty one";
    EXPECT_TRUE(home->HomeDataSet()->HomeMotions.empty());
    // The set-up builds the field and its areas, then waits for the home screen, which this test has none of.
    home->StartRoutine(home->Setup());
    // The field's assets load on the worker pool, which may lag on a busy machine.
    ASSERT_TRUE(Testing::RunUntil([&] { return static_cast<bool>(home->NodeContainer()); }));
    EXPECT_TRUE(home->HomeMotionAreas().empty());
    home->UpdateHomeMotions({});
    EXPECT_TRUE(home->HomeDataSet()->HomeMotions.empty());
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

class CountingIdleArea final : public FarmIdleArea {
public:
    using FarmIdleArea::FarmIdleArea;
    void PlayLevelUpMotion() override { ++greetings; }
    int greetings = 0;
};

TEST(HomeIdleCharacters, GreetThePlayerWhoWalksUpAtMostEveryThirdOfASecond) {
    const Handle<Transform> spotA = SceneObject::Create("A")->GetTransform();
    const Handle<Transform> spotB = SceneObject::Create("B")->GetTransform();
    spotB->SetPosition({4, 0, 0});
    const auto a = Make<CountingIdleArea>(Make<UserCharacterModel>(), spotA);
    const auto b = Make<CountingIdleArea>(Ptr<FarmUserMountMonsterParam>(), spotB);
    HomeIdleCharacterAreaController areas({a, b});
    struct Step {
        float deltaTime;
        std::optional<Vector3> player;
        int greetingsA;
        int greetingsB;
    };
    const Step steps[] = {
        {0.2f, Vector3{1, 0, 0}, 0, 0},  // not yet a check
        {0.1f, Vector3{1, 0, 0}, 1, 0},  // 0.3 s: inside A
        {0.5f, Vector3{1, 0, 1}, 1, 0},  // still inside: no second greeting; the timer drops the excess
        {0.2f, Vector3{2, 0, 0}, 1, 0},  // only 0.2 s since
        {0.1f, Vector3{2, 0, 0}, 1, 0},  // inside both: the flag is shared, so B does not greet
        {0.3f, Vector3{10, 0, 0}, 1, 0}, // left them
        {0.3f, Vector3{10, 0, 0}, 1, 0}, // standing still: no check
        {0.3f, Vector3{5, 0, 0}, 1, 1},  // B
        {0.3f, std::nullopt, 1, 1},      // no player
        {0.3f, Vector3{0, 2, 0}, 1, 1},  // A is 2 units above, within range, but the flag is still set
    };
    int index = 0;
    for (const Step& step : steps) {
        areas.Tick(step.deltaTime, step.player);
        EXPECT_EQ(a->greetings, step.greetingsA) << "step " << index;
        EXPECT_EQ(b->greetings, step.greetingsB) << "step " << index;
        ++index;
    }
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

using namespace Testing;

/// A home whose one home motion has the player's Strike monster "s" and Wide monster "w" play on the playing spot of
/// the first unit, on a map whose manager hosts the areas' routines.
struct HomeMotionMonstersTest : testing::Test {
    HomeMotionMonstersTest() {
        SignIn("me");
        SceneObject::Create("Map")->AddComponent<MapManager>();
        for (const int id : {1, 3}) {
            Store<MonsterModel>(Format(R"({{"MonsterId": {0}, "ModelId": {0}}})", id));
            Store<MountMonsterModel>(Format(R"({{"MountMonsterId": {0}, "MonsterId": {0}, "MountType": {0}}})", id));
        }
        Store<UserMountMonsterModel>(R"({"UserId": "me", "UserMountMonsterId": "s", "MountMonsterId": 1})");
        Store<UserMountMonsterModel>(R"({"UserId": "me", "UserMountMonsterId": "w", "MountMonsterId": 3})");
        const auto motion = Make<FarmMotionModel>();
        motion->Type = FarmMotionType::Playing;
        motion->Position = HomeMotionPosition::UnitMountMonster1;
        motion->UserMountMonsterIds = {"s", "w"};
        const auto info = Make<MapGenerateInfoModel>();
        info->HomeDataSet = Make<HomeDataSetModel>();
        info->HomeDataSet->HomeMotions = {motion};
        home->Initialize(info);
        home->SetupField(Place({{PositionNodeGroup::LifeMotionPlaying, 0}}));
    }

    Handle<ResourceManager> assets = StartAssets();
    Handle<HomeController> home = SceneObject::Create("Home")->AddComponent<HomeController>();
};

TEST_F(HomeMotionMonstersTest, TheirVoicesAreMutedAndAllowedTogether) {
    home->StartRoutine(home->ResetNpcs({}));
    ASSERT_TRUE(RunUntil([&] { return home->CreateMonsterMap().size() == 2; }));
    // On screen, so that only the home mutes them.
    for (const auto& [id, monster] : home->CreateMonsterMap())
        monster->OnVisible();
    for (const bool playable : {false, true, false}) {
        home->SetEnableFarmMonsterVoice(playable);
        for (const auto& [id, monster] : home->CreateMonsterMap()) {
            ASSERT_TRUE(monster) << id;
            EXPECT_EQ(monster->IsVoicePlayable(), playable) << id;
        }
    }
    home->Release();
}

} // namespace
} // namespace Velk
