/*
 * Feeds button infos to a controller and checks the buttons its container shows for them. Adding,
 * touching, removing and hiding go through the controller, while clicks go to the button itself,
 * which passes them to its info. Hiding plays out over time, so those checks run some time first.
 */
#include "ingame/gimmicks/hud/GimmickButtons.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

struct GimmickButtons : testing::Test {
    GimmickButtons() {
        StartScreens();
        const Handle<SceneObject> page = ShowPage(R"("/Buttons": {"RectTransform": {"anchor": "Fill"},
                                    "UIGimmickButtonContainer": {"m_PopPrefab": "UI/InGameMain/PickupButtonPop"}})");
        container = page->GetComponentInChildren<UIGimmickButtonContainer>();
        controller = Make<GimmickButtonController>(container);
        target = SceneObject::Create("Pickup")->GetTransform();
    }

    // Each call makes a new info, so two calls with one id give distinct objects that only the id
    // links.
    Ptr<GimmickButtonPopInfo> Info(uint64_t id) { return Make<GimmickButtonPopInfo>(id, target); }

    Handle<UIGimmickButtonContainer> container;
    Ptr<GimmickButtonController> controller;
    Handle<Transform> target;
};

TEST_F(GimmickButtons, ShowOneButtonPerIdAndGiveItBackWhenHiddenOrTouched) {
    EXPECT_EQ(controller->PopType(), GimmickPopType::Collect);
    controller->AddPop(Info(1));
    controller->AddPop(Info(1));
    EXPECT_EQ(container->ShownCount(), 1u) << "the same id replaces its button";

    const Ptr<GimmickButtonPopInfo> egg = Info(2);
    egg->touchType = GimmickPopTouchType::Egg;
    int touched = 0;
    // The callback holds a reference to the local counter, so the counter has to outlive the
    // frames in which the touch animation ends.
    egg->OnTouchAnimationEnd.Add([&touched] { ++touched; });
    controller->AddPop(egg);
    EXPECT_EQ(container->ShownCount(), 2u);
    // The count drops from 2 to 1 at once, while the callback is checked after a second. The
    // removal of the same id in between must neither swallow the callback nor raise it twice.
    controller->DoTouchPop(2);
    EXPECT_EQ(container->ShownCount(), 1u);
    controller->RemovePop(2);
    RunSeconds(1);
    EXPECT_EQ(touched, 1);

    controller->SetButtonPopVisible(false);
    RunSeconds(0.5);
    EXPECT_EQ(container->ShownCount(), 0u);
    controller->SetButtonPopVisible(true);
    EXPECT_EQ(container->ShownCount(), 1u) << "the infos stay while hidden";
    controller->Reset();
    RunSeconds(0.5);
    EXPECT_EQ(container->ShownCount(), 0u);
}

TEST_F(GimmickButtons, PressedOnlyWhileInteractable) {
    const Ptr<GimmickButtonPopInfo> info = Info(3);
    int clicks = 0;
    info->OnClick.Add([&clicks] { ++clicks; });
    controller->AddPop(info);
    const Handle<UIGimmickButtonPop> pop = container->GetComponentInChildren<UIGimmickButtonPop>();
    // An assertion that stops the test, because the button is dereferenced below.
    ASSERT_TRUE(pop && pop->TargetInfo() == info);
    // The flag is set on the info after the button was made, so the button must look at it when
    // clicked and not when added.
    info->SetInteractable(false);
    pop->OnClick();
    EXPECT_EQ(clicks, 0);
    info->SetInteractable(true);
    pop->OnClick();
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Velk
