#include "ingame/flow/InGameManager.h"

#include "engine/physics/Physics.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/LayerDefine.h"
#include "ingame/popups/UICutInMessage.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A slab of ground one unit thick whose top is at `height`, on the given layer.
void Ground(float height, int layer) {
    const auto object = SceneObject::Create("Ground");
    object->SetLayer(layer);
    object->GetTransform()->SetPosition({0, height - 0.5f, 0});
    object->GetTransform()->SetLocalScale({40, 1, 40});
    object->AddComponent<BoxCollider>();
}

TEST(InGameGround, FindsTheGroundBelowOrFromHighAboveAndOnlyOnItsLayer) {
    Ground(2, LayerDefine::Ground);
    Ground(8, LayerDefine::Default);
    RunFrames(1);
    EXPECT_FLOAT_EQ(InGameManager::GetGroundHeight({3, 10, 3}), 2);
    // A point sunk under the ground is found from high above.
    EXPECT_FLOAT_EQ(InGameManager::GetGroundHeight({3, -3, 3}), 2);
    EXPECT_FLOAT_EQ(InGameManager::GetGroundHeight({3, 10, 3}, 0.5f), 2);
    EXPECT_NEAR(InGameManager::GetGroundNormal({3, 10, 3}).y, 1, 1e-5f);
    // Outside the slab there is nothing: 0, the zero vector, and no hit.
    EXPECT_FLOAT_EQ(InGameManager::GetGroundHeight({300, 10, 3}), 0);
    EXPECT_EQ(InGameManager::GetGroundNormal({300, 10, 3}), Vector3());
    Engine::RaycastHit hit;
    EXPECT_FALSE(InGameManager::GroundCheck({300, 10, 3}, hit));
    EXPECT_TRUE(InGameManager::GroundCheck({3, 10, 3}, hit));
}

TEST(CutInTimeLimit, ShowsMinutesWithinTheHourAndTwoDigitSeconds) {
    const std::pair<int, std::pair<std::string, std::string>> cases[] = {
        {90, {"1", "30"}}, {65, {"1", "05"}}, {0, {"0", "00"}}, {3725, {"2", "05"}}};
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(UICutInMessage::TimeLimitTexts(seconds), expected) << seconds;
}

} // namespace
} // namespace Velk
