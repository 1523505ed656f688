/*
 * Tests how the pick-up prompts of the HUD are sorted: each pop goes to the container that handles
 * its type, and is later removed by its id alone. The fixture loads the real layout and counts the
 * shown prompts per type across its containers. Removal and reset are checked after a short wait,
 * while an added pop is expected to count at once.
 */
#include "ingame/hud/UIGeneralButtonPop.h"

#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "ingame/gimmicks/hud/GimmickButtons.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

/// The HUD's own pick-up layout, on a page.
struct GeneralButtonPop : testing::Test {
    GeneralButtonPop() {
        StartScreens();
        const Handle<SceneObject> page = ShowPage(R"("/Slot": {"RectTransform": {"anchor": "Fill"}})");
        const Handle<SceneObject> layout = Instantiate(
            Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/InGameMain/UIPickUp")), page->GetTransform());
        pops = layout->GetComponent<UIGeneralButtonPop>();
        target = SceneObject::Create("Pickup")->GetTransform();
    }

    // The type picks the container, so it must be set before AddPop. All pops share one target,
    // which leaves the id to tell them apart.
    Ptr<GimmickButtonPopInfo> Info(uint64_t id, GimmickPopType type) {
        const auto info = Make<GimmickButtonPopInfo>(id, target);
        info->type = type;
        return info;
    }
    // Sums over all containers of the type that are found below the layout, so the result does not
    // depend on how many the layout has.
    std::size_t Shown(GimmickPopType type) const {
        std::size_t shown = 0;
        for (const Handle<UIGimmickButtonContainer>& container :
             pops->GetSceneObject()->GetComponentsInChildren<UIGimmickButtonContainer>())
            if (container->PopType() == type)
                shown += container->ShownCount();
        return shown;
    }

    Handle<UIGeneralButtonPop> pops;
    Handle<Transform> target;
};

TEST_F(GeneralButtonPop, RoutesEachPopToTheContainerOfItsTypeAndForgetsAllOnReset) {
    ASSERT_TRUE(pops);
    ASSERT_TRUE(pops->GetController(GimmickPopType::Collect));
    ASSERT_TRUE(pops->GetController(GimmickPopType::CollectQuest));
    EXPECT_FALSE(pops->GetController(GimmickPopType::Shrine));

    pops->AddPop(Info(1, GimmickPopType::Collect));
    pops->AddPop(Info(2, GimmickPopType::CollectQuest));
    // The layout has no container for a shrine, so this pop goes nowhere and must not disturb the
    // counts of the other two.
    pops->AddPop(Info(3, GimmickPopType::Shrine));
    EXPECT_EQ(Shown(GimmickPopType::Collect), 1u);
    EXPECT_EQ(Shown(GimmickPopType::CollectQuest), 1u);

    pops->RemovePop(2);
    // Gives the prompt time to close before it is counted again.
    RunSeconds(0.5);
    EXPECT_EQ(Shown(GimmickPopType::CollectQuest), 0u);
    EXPECT_EQ(Shown(GimmickPopType::Collect), 1u) << "only the id given goes";

    pops->Reset();
    RunSeconds(0.5);
    EXPECT_EQ(Shown(GimmickPopType::Collect), 0u);
    pops->AddPop(Info(4, GimmickPopType::Collect));
    EXPECT_EQ(Shown(GimmickPopType::Collect), 1u) << "pops show again after a reset";
}

} // namespace
} // namespace Velk
