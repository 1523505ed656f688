/*
 * Starts the item recipe animation on an instance of its layout and samples it at three moments:
 * right after the start, during the glow's fade-in and after the fade-out. In between, the item is
 * expected to hang under another parent, and the completion callback to run once. Each check
 * depends on the time run before it, so their order matters.
 */
#include "outgame/crafting/UIItemRecipeCreateDirection.h"

#include "app/systemui/UIManager.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

using UIItemRecipeCreateDirectionTest = ScreenTest;

TEST_F(UIItemRecipeCreateDirectionTest, TheItemIsLiftedUnmovedAndPutBackWhereItWasOnceTheGlowHasFaded) {
    const Handle<SceneObject> layout =
        Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/ItemRecipe/UIItemRecipeCreateDirection")),
                    UIManager::I()->SceneUIRoot());
    RunFrames(1);
    const auto direction = layout->GetComponent<UIItemRecipeCreateDirection>();
    const auto item = layout->Find("Slot/Item")->GetComponent<RectTransform>();
    const Handle<Transform> slot = item->Parent();
    // Parent and offset are read before Play, which changes both; the final checks compare against
    // them.
    const Vector2 anchored = item->AnchoredPosition();
    // A counter instead of a flag, so a callback that ran twice would fail the check for 1.
    int completed = 0;
    direction->Play(item, {layout, [&completed] { ++completed; }});
    EXPECT_EQ(item->Parent(), layout->Find("Lift")->GetTransform()) << "under the animation's own parent";
    EXPECT_EQ(item->AnchoredPosition(), Vector2::Zero());
    EXPECT_LT((item->Position() - slot->Position()).Magnitude(), 0.01f) << "at the place of its parent";
    RunSeconds(0.2);
    EXPECT_EQ(completed, 0) << "the glow is still fading in";
    EXPECT_GT(layout->Find("Glow")->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    // Brings the total to 1.7 s, by which the glow must have faded out again; a longer animation
    // needs a longer run here.
    RunSeconds(1.5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(item->Parent(), slot);
    EXPECT_EQ(item->AnchoredPosition(), anchored);
    EXPECT_LT(layout->Find("Glow")->GetComponent<CanvasGroup>()->Alpha(), 0.01f);
}

} // namespace
} // namespace Velk
