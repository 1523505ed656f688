/*
 * Tests several small HUD pieces on one page described in JSON: a frame that animates to another
 * element's width, a menu button with two variants, a labelled node and a drop target. The widgets
 * refer to each other by "#" paths in that text, and the tests fetch them by type or by path. The
 * animation is sampled by letting time run, and the drop is driven by pointer input at screen
 * positions. Those positions and the expected numbers derive from the layout, so a change to the
 * JSON means changing them too.
 */
#include "ingame/hud/SmallHudWidgets.h"
#include "ingame/hud/UIPreferredSizeExpansionAnimationController.h"

#include "app/animation/SimpleAnimationController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

/// The small widgets on a 1280 by 720 page: a 300 by 40 target with a frame that grows to it in 0.5 s and closes in
/// 0.5 s, the menu button with both variants, a labelled node, and a drag source left of a drop target.
struct SmallWidgets : testing::Test {
    SmallWidgets() {
        StartScreens();
        page = ShowPage(R"(
            "/Target": {"RectTransform": {"anchor": "Center", "at": [200, 100], "size": [300, 40]}},
            "/Frame": {
                "RectTransform": {"anchor": "Center", "size": [0, 10], "pivot": [0, 0.5]},
                "UIPreferredSizeExpansionAnimationController": {
                    "targetPreferredSizeUI": "#Target", "expansionUI": "#Frame", "openDuration": 0.5, "closeDuration": 0.5
                }
            },
            "/Menu": {
                "RectTransform": {},
                "UIInGameMenuButton": {
                    "fieldMenuButtonObj": "#Menu/Field", "dungeonMenuButtonObj": "#Menu/Dungeon",
                    "isBattleRoot": "#Menu/Battle", "fieldMenuButton": "#Menu/Field", "dungeonMenuButton": "#Menu/Dungeon"
                },
                "/Field": {"RectTransform": {}, "Image": {}, "Button": {}},
                "/Dungeon": {"RectTransform": {}, "Image": {}, "Button": {}},
                "/Battle": {"RectTransform": {}}
            },
            "/Node": {"RectTransform": {}, "UINode": {"labelName": "Goal"}},
            "/Source": {
                "RectTransform": {"anchor": "Center", "at": [-300, -200], "size": [200, 200]},
                "Image": {},
                "ScrollRect": {"content": "#Source/Content"},
                "/Content": {"RectTransform": {"size": [400, 400]}}
            },
            "/Drop": {
                "RectTransform": {"anchor": "Center", "at": [300, -200], "size": [200, 200]},
                "Image": {},
                "UIDropHandler": {}
            })");
    }
    template <class T>
    Handle<T> Part() const {
        // Includes inactive objects, so a hidden widget is still found. The page has one of each
        // type asked for, so the match is unambiguous.
        return page->GetComponentInChildren<T>(Inactive::Include);
    }
    // The frame's anchors meet in one point, the centre, so its size delta is its actual width.
    // With stretched anchors it would be a difference from the parent's size.
    float FrameWidth() const {
        return page->GetTransform()->Find("Frame")->GetSceneObject()->GetComponent<RectTransform>()->SizeDelta().x;
    }
    // The path must exist on the page: the result of Find is used without a check.
    Handle<SceneObject> Child(const std::string& path) const {
        return page->GetTransform()->Find(path)->GetSceneObject();
    }

    Handle<SceneObject> page;
};

TEST_F(SmallWidgets, TheFrameGrowsToTheTargetsWidthAndAShowDuringAHideStartsAgainFromNothing) {
    const Handle<UIPreferredSizeExpansionAnimationController> frame =
        Part<UIPreferredSizeExpansionAnimationController>();
    ASSERT_TRUE(frame);
    frame->Show();
    RunSeconds(0.25);
    // After 0.25 s of 0.5 s the width is half of 300. The tolerance of 12 equals 0.02 s of growth,
    // a little more than one frame at 60 per second.
    EXPECT_NEAR(FrameWidth(), 150, 12) << "half way along the linear curve";
    RunSeconds(0.35);
    EXPECT_FLOAT_EQ(FrameWidth(), 300);
    frame->Hide();
    RunSeconds(0.25);
    EXPECT_NEAR(FrameWidth(), 150, 12);
    // Called in the middle of the hide, at a width near 150. One frame at 60 per second adds 10,
    // so a width under 20 shows a fresh start, whereas going on from the current width would stay
    // far above it.
    frame->Show();
    RunFrames(1);
    EXPECT_LT(FrameWidth(), 20) << "the hide stopped; the show begins at the curve's start";
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(FrameWidth(), 300);
    frame->HideImmediately();
    EXPECT_FLOAT_EQ(FrameWidth(), 0);

    Child("Frame")->GetComponent<RectTransform>()->SetPivot({0, 0.5f});
    // The target is centred at 200 and 300 wide, so its left edge is at 200 - 150 = 50. The
    // frame's width is 0 at this point, so the position must come from the target's size, not from
    // its own.
    frame->AdjustFramePosition();
    const Vector3 placed = Child("Frame")->GetTransform()->LocalPosition();
    EXPECT_NEAR(placed.x, 200 - 150, 0.5f) << "the frame's left pivot stands at the target's left edge";
    EXPECT_NEAR(placed.y, 100, 0.5f);
}

TEST_F(SmallWidgets, TheMenuButtonSwitchesBothVariantsAndChangeImageHidesEverything) {
    const Handle<UIInGameMenuButton> menu = Part<UIInGameMenuButton>();
    int clicks = 0;
    menu->onClick.Add(menu, [&clicks] { ++clicks; });
    menu->OnClick();
    EXPECT_EQ(clicks, 1);
    // One call has to reach the buttons of both variants.
    menu->SetEnable(false);
    for (const char* path : {"Menu/Field", "Menu/Dungeon"})
        EXPECT_FALSE(Child(path)->GetComponent<Button>()->IsInteractable()) << path;
    menu->SetEnable(true);
    EXPECT_TRUE(Child("Menu/Field")->GetComponent<Button>()->IsInteractable());
    // Both map types are tried because the outcome must not depend on the type: all three objects
    // end up inactive.
    for (const MapType type : {MapType::Field, MapType::Dungeon}) {
        menu->ChangeImage(type);
        for (const char* path : {"Menu/Field", "Menu/Dungeon", "Menu/Battle"})
            EXPECT_FALSE(Child(path)->IsActiveSelf()) << path;
    }

    const Handle<UINode> node = Part<UINode>();
    EXPECT_TRUE(node->IsActiveLabel());
    EXPECT_TRUE(node->IsMatch("Goal"));
    // The match is case sensitive.
    EXPECT_FALSE(node->IsMatch("goal"));
}

TEST_F(SmallWidgets, ADragReleasedOverTheDropTargetHandsItWhatWasDragged) {
    Handle<SceneObject> dropped;
    Part<UIDropHandler>()->onDrop.Add(page, [&dropped](const Handle<SceneObject>& object) { dropped = object; });
    // The page centre is (640, 360). Source lies at (-300, -200) from it, which is (340, 160), and
    // Drop at (300, -200), which is (940, 160). The drag thus runs from centre to centre.
    Drag({340, 160}, {940, 160}, 20);
    RunFrames(2);
    // What arrives is the object that holds the ScrollRect, not its Content child.
    EXPECT_EQ(dropped, Child("Source"));
    // Cleared so that the object from the drag cannot be mistaken for a drop caused by the tap.
    dropped = nullptr;
    TapAt({940, 160});
    RunFrames(2);
    EXPECT_FALSE(dropped) << "a tap drops nothing";
}

} // namespace
} // namespace Velk
