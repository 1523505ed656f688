/*
 * Runs a shaker on a bare object frame by frame and checks that its offset stays bounded and
 * vanishes at the end, then checks how a frame switch takes turns with its cameras.
 */
#include "presentation/camera/CameraShaker.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(CameraShakerTest, ShakesWithinTheLimitAndEndsWhereItBegan) {
    const auto shaker = SceneObject::Create()->AddComponent<CameraShaker>();
    const Vector3 home{1, 2, 3};
    shaker->GetTransform()->SetPosition(home);
    shaker->ShakeCamera(true, 0.5f, Vector3(40, 0, 0), 40, 90, false);
    // The last argument decides whether a running shake is replaced; with false, this nine-second
    // one must not prolong the first.
    shaker->ShakeCamera(true, 9, {}, 40, 90, false); // dropped
    float farthest = 0;
    for (int frame = 0; frame < 35; ++frame) {
        RunFrames();
        farthest = std::max(farthest, Vector3::Distance(shaker->GetTransform()->Position(), home));
    }
    EXPECT_GT(farthest, 1);
    EXPECT_LE(farthest, CameraShaker::MAX_STRENGTH + 1e-4);
    EXPECT_FALSE(shaker->IsShaking());
    EXPECT_EQ(shaker->GetTransform()->Position(), home);

    shaker->ShakeCamera(true, 9, {}, 40, 90, false);
    // With true the running shake is replaced, and the forced stop must still return to the
    // original position.
    shaker->ShakeCamera(true, 9, {}, 40, 90, true);
    RunFrames(3);
    shaker->ForceStop();
    RunFrames();
    EXPECT_EQ(shaker->GetTransform()->Position(), home);
}

TEST(CameraFrameSwitchTest, EnablesOneGroupAFrame) {
    Resources::Add("Rig.json", R"({"CameraFrameSwitch": {"cameras": ["#A", "#B", "#C"], "updateCamerasPerFrame": 2},
        "/A": {"Camera": {}}, "/B": {"Camera": {}}, "/C": {"Camera": {}}})");
    Instantiate(Resources::Load<SceneObject>("Rig"));
    // Three cameras in groups of two: A and B, then C alone, then the first group again.
    for (const std::size_t enabled : {2, 1, 2}) {
        RunFrames();
        EXPECT_EQ(Camera::All().size(), enabled);
    }
}

} // namespace
} // namespace Velk
