#include "outgame/home/field/HomeController.h"
#include "data/gimmicks/GimmickParams.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/ExpectedErrors.h"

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

} // namespace
} // namespace Velk
