#include "ingame/popups/UICutInMessage.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

struct Owner final : Object {};

/// The HUD's cut-in display from its own layout, active as the popup controller makes it for its turn. A talk line
/// takes 0.5 s to slide in, stays 1.8 s and takes 0.5 s to slide out.
struct UICutInMessageTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        const Handle<SceneObject> page = ShowPage(R"("/Slot": {"RectTransform": {"anchor": "Fill"}})");
        const Handle<SceneObject> display =
            Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/InGameMain/UICutInMessage")),
                        page->GetTransform());
        RunFrames(1);
        cutIn = display->GetComponent<UICutInMessage>();
        ASSERT_TRUE(cutIn);
        talk = RectTransform::Of(*display->GetTransform()->Find("Talk")->GetSceneObject());
        root = display->GetComponent<CanvasGroup>();
        ASSERT_TRUE(talk && root);
        display->SetActive(true);
    }

    void Talk() {
        cutIn->PlayTalkMessage(1, CutInFaceIconType::Normal, "Ada", "The gate is open.",
                               {owner, [this] { ++completed; }});
    }

    float TalkX() const { return talk->AnchoredPosition().x; }

    const Ptr<Owner> owner = Make<Owner>();
    Handle<UICutInMessage> cutIn;
    Handle<RectTransform> talk;
    Handle<CanvasGroup> root;
    int completed = 0;
};

// Behind a higher layer a line turns invisible and freezes mid-slide, and a pause then takes no second hold; in front
// again it goes on from where it stopped and ends after the rest of its time.
TEST_F(UICutInMessageTest, ALineBehindAnotherLayerFreezesAndGoesOnInFront) {
    Talk();
    RunSeconds(0.25);
    cutIn->OnBehind();
    const float frozenAt = TalkX();
    EXPECT_EQ(root->Alpha(), 0);
    RunSeconds(4);
    EXPECT_EQ(completed, 0) << "frozen behind";
    EXPECT_FLOAT_EQ(TalkX(), frozenAt);
    EXPECT_FALSE(cutIn->TryLock()) << "the layer's hold already pauses it";

    cutIn->OnFront();
    EXPECT_EQ(root->Alpha(), 1);
    RunSeconds(0.1);
    EXPECT_NE(TalkX(), frozenAt) << "slides on";
    RunSeconds(2.2);
    EXPECT_EQ(completed, 0) << "2.55 s of the line were left";
    RunSeconds(0.5);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(talk->GetSceneObject()->IsActiveSelf()) << "the frame goes with the line";
}

// A pause from the popup controller holds the line until its hold is given back; stopping the message then still
// runs the line's completion, once.
TEST_F(UICutInMessageTest, APausedLineWaitsForItsHoldAndAStopStillCompletesIt) {
    Talk();
    RunSeconds(1);
    const Ptr<LockHandle> hold = cutIn->TryLock();
    ASSERT_TRUE(hold);
    RunSeconds(4);
    EXPECT_EQ(completed, 0);
    hold->Dispose();
    RunSeconds(0.5);
    EXPECT_EQ(completed, 0) << "1.8 s of the line were left";
    cutIn->StopMessage();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(talk->GetSceneObject()->IsActiveSelf());
    RunSeconds(3);
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace Velk
