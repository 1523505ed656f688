/*
 * Drives the bubble that stands over the quest counter on the home screen and checks when it
 * shows, fades, takes input and wears a badge. The fixture opens the home with the counter at
 * SPOT, ends the arrival and registers a character, whose distance from the spot then decides
 * whether the bubble is up. Tests move that character, run frames while the clips play, and read
 * the alphas and the click counter. The body's alpha follows the show and hide clips, while the
 * bubble's own alpha follows its place on the screen and keeps a hide clip out of sight after
 * switching on.
 */
#include "outgame/farm/UIFarmGimmickMenu.h"
#include "actors/character/Character.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/input/InputManager.h"
#include "data/boot/CommonResourceModel.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "ingame/map/TownPerformances.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/notifications/UINotificationBadgeViewModel.h"
#include "presentation/camera/CameraManager.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Pad.h"
#include "support/engine/Player.h"
#include "support/game/MainCamera.h"
#include "support/game/SampleScreens.h"
#include "support/game/ScreenTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

/// The quest counter's bubble as the home opens it, over a spot straight ahead of the main camera, with a player's
/// character that the test walks about.
struct UIFarmGimmickMenuTest : testing::Test {
    static constexpr Vector3 SPOT{0, 0, 10};

    // The home is pushed only once the screens, the player, the input and the camera are in place,
    // and its bubble is fetched only after the arrival has ended and the screens have settled.
    UIFarmGimmickMenuTest() {
        StartScreens();
        SignInNewPlayer();
        SceneObject::Create("Input")->AddComponent<InputManager>();
        StartMainCamera();
        RunFrames();
        const auto param = Make<HomeTopSceneParam>();
        param->questNpcPos = SPOT;
        home = PushScreen<HomeTopScene>(Value(param));
        SettleScreens();
        AppGameSceneManager::I()->Dispatch(TownArrivalPerformance::Event::OnFinish);
        SettleScreens();
        bubble = home->QuestMenu();
        player = SceneObject::Create("Player")->AddComponent<Character>();
        // The character is put far away before it is registered, so the bubble begins down in
        // every test.
        StandAt(1000);
        bubble->RegisterPlayerUnit(player);
        bubble->OnClickButton = [this] { ++clicks; };
        RunSeconds(1);
    }

    /// Puts the character so far from the spot, to its side.
    void StandAt(float distance, Vector3 spot = SPOT) const {
        // The offset runs along x alone, so the distance from the spot is exactly the given
        // number.
        player->GetTransform()->SetPosition(spot + Vector3{distance, 0, 0});
    }

    Handle<SceneObject> Body() const { return bubble->ButtonParent()->GetSceneObject()->Find("Body"); }
    float BodyAlpha() const { return Body()->GetComponent<CanvasGroup>()->Alpha(); }
    float BubbleAlpha() const { return bubble->ButtonCanvasGroup()->Alpha(); }
    Handle<SimpleAnimationController> Clips() const { return bubble->GetComponent<SimpleAnimationController>(); }
    Handle<Image> ButtonImage() const { return Body()->Find("Button")->GetComponent<Image>(); }

    TestServer server;
    OffScreen screen;
    Handle<HomeTopScene> home;
    Handle<UIFarmGimmickMenuPopupButton> bubble;
    Handle<Character> player;
    int clicks = 0;
};

TEST_F(UIFarmGimmickMenuTest, ThePlayerComingNearBringsItUpWithTheShowClipAndLeavingTakesItDownWithTheHideClip) {
    ASSERT_TRUE(bubble && Clips());
    EXPECT_FALSE(bubble->IsShow());
    EXPECT_EQ(BodyAlpha(), 0) << "a bubble starts down";
    EXPECT_FALSE(bubble->ButtonCanvasGroup()->BlocksRaycasts());

    // 4.6 and 4.4 lie close on either side of the distance at which the bubble comes up. The same
    // pair is used for leaving, so no wider margin applies on the way out.
    StandAt(4.6f);
    RunFrames(2);
    EXPECT_FALSE(bubble->IsShow()) << "just beyond its distance";
    StandAt(4.4f);
    RunFrames(2);
    EXPECT_TRUE(bubble->IsShow());
    EXPECT_TRUE(Clips()->IsPlaying("show"));
    EXPECT_FALSE(Clips()->Player()->IsFading()) << "from rest the show clip starts at once";
    EXPECT_TRUE(bubble->ButtonCanvasGroup()->BlocksRaycasts());
    EXPECT_TRUE(bubble->IsInputRegistered());
    RunFrames(4);
    screen.Screenshot("bubble-showing");
    // Half a second outlasts the show clip, so the body has reached its full alpha and the next
    // hide clip starts from rest.
    RunSeconds(0.5);
    EXPECT_EQ(BodyAlpha(), 1);
    screen.Screenshot("bubble-up");
    EXPECT_EQ(BubbleAlpha(), 1) << "in the middle of the screen it fits";

    StandAt(4.6f);
    RunFrames(2);
    EXPECT_FALSE(bubble->IsShow());
    EXPECT_TRUE(Clips()->IsPlaying("hide"));
    EXPECT_FALSE(Clips()->Player()->IsFading()) << "after the show clip has ended, the hide clip starts at once";
    RunFrames(3);
    screen.Screenshot("bubble-hiding");
    EXPECT_FALSE(bubble->ButtonCanvasGroup()->BlocksRaycasts());
    EXPECT_FALSE(bubble->IsInputRegistered());
    // Back before the hide clip is over: the show clip takes over by a cross-fade, and the other way.
    StandAt(4.4f);
    RunFrames(1);
    EXPECT_TRUE(Clips()->IsPlaying("show"));
    EXPECT_TRUE(Clips()->Player()->IsFading());
    // After 0.12 s the cross-fade is done but the show clip is still running. Leaving now
    // interrupts a running clip again, so the hide clip has to cross-fade as well.
    RunSeconds(0.12);
    ASSERT_TRUE(Clips()->IsPlaying("show")) << "the show clip runs on after the cross-fade";
    StandAt(4.6f);
    RunFrames(1);
    EXPECT_TRUE(Clips()->IsPlaying("hide"));
    EXPECT_TRUE(Clips()->Player()->IsFading());
    RunSeconds(0.5);
    EXPECT_EQ(BodyAlpha(), 0);
}

TEST_F(UIFarmGimmickMenuTest, ItFadesToHalfWhereItReachesOutOfTheScreenAndHidesBehindTheCamera) {
    const Handle<Camera> camera = FindMainCamera();
    ASSERT_TRUE(camera);
    // The spot's height is added as the bubble is placed; the camera stands level with it, looking along +z.
    camera->GetTransform()->SetPosition({0, 2.2f, 0});
    const struct {
        const char* where;
        Vector3 spot;
        float alpha;
    } places[] = {
        {"in the middle", {0, 0, 10}, 1},
        {"across the right edge", {10.2f, 0, 10}, UIFarmGimmickMenu::OUTSIDE_ALPHA},
        {"across the top edge", {0, 5.5f, 10}, UIFarmGimmickMenu::OUTSIDE_ALPHA},
        {"across the left edge", {-10.2f, 0, 10}, UIFarmGimmickMenu::OUTSIDE_ALPHA},
        {"behind the camera", {0, 0, -10}, 0},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        // Setup moves the bubble to the new spot and the character follows to 1 beside it. The
        // bubble is therefore near enough to be up in each place, and only its position on the
        // screen can change the alpha.
        bubble->Setup(place.spot);
        StandAt(1, place.spot);
        RunSeconds(0.5);
        // The alpha is compared exactly, so the half second before has to be enough for the fade
        // to reach its end value.
        EXPECT_EQ(BubbleAlpha(), place.alpha);
        screen.Screenshot(std::string("bubble-") + place.where);
        if (place.alpha == UIFarmGimmickMenu::OUTSIDE_ALPHA) {
            // The counter keeps rising through the loop, so each tap is measured against the count
            // just before it.
            const int before = clicks;
            Tap(Body()->Find("Button"));
            EXPECT_EQ(clicks, before + 1) << "half out of sight, it still works";
        }
    }
}

TEST_F(UIFarmGimmickMenuTest, WhileUpATapAnywhereOnTheFieldOrThePadsSouthButtonWorksIt) {
    const Pad pad;
    const Vector2 field{300, 420};
    TapAt(field);
    pad.Press(GamepadButton::South);
    // Checked after both the tap and the pad press, so neither may get through while the bubble is
    // down.
    EXPECT_EQ(clicks, 0) << "a bubble that is down takes nothing";

    StandAt(1);
    RunSeconds(0.5);
    TapAt(field);
    EXPECT_EQ(clicks, 1);
    pad.Press(GamepadButton::South);
    EXPECT_EQ(clicks, 2);
    Tap(Body()->Find("Button"));
    EXPECT_EQ(clicks, 3) << "and a tap on the bubble itself";

    const Handle<SampleScreen> over = PushSample({.name = "Over"});
    SettleScreens();
    // OnClick is called directly because a tap would be stopped by the screen on top. The bubble
    // itself has to refuse the call while the home is covered.
    bubble->OnClick();
    pad.Press(GamepadButton::South);
    EXPECT_EQ(clicks, 3) << "a screen over the home takes its taps";
    over->Complete();
    SettleScreens();

    bubble->SetActive(false);
    pad.Press(GamepadButton::South);
    EXPECT_EQ(clicks, 3) << "a bubble switched off no longer listens";
    // The player still stands 1 away, and the two frames let the bubble notice that and register
    // its input again before the button is pressed.
    bubble->SetActive(true);
    RunFrames(2);
    pad.Press(GamepadButton::South);
    EXPECT_EQ(clicks, 4) << "and listens again when it comes back on near the player";
}

TEST_F(UIFarmGimmickMenuTest, SwitchedOnFarFromThePlayerItStaysUnseenUntilItsHideClipHasEnded) {
    StandAt(1);
    RunSeconds(0.5);
    ASSERT_EQ(BodyAlpha(), 1);
    // It is switched off while fully up and the player leaves in the meantime, so it comes back
    // with a hide clip to play that would show a bubble nobody is near.
    bubble->SetActive(false);
    StandAt(20);
    bubble->SetActive(true);
    EXPECT_FALSE(bubble->IsShow());
    EXPECT_TRUE(Clips()->IsPlaying("hide"));
    int seen = 0;
    // Each frame is looked at by itself, because a flash of a single frame would be gone by the
    // end. Frames after the hide clip has ended are not counted, as the bubble may have its alpha
    // back by then.
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames(1);
        if (Clips()->IsPlaying("hide") && BubbleAlpha() != 0)
            ++seen;
    }
    EXPECT_EQ(seen, 0) << "the hide clip plays out of sight";
    RunSeconds(0.5);
    EXPECT_EQ(BubbleAlpha(), 1) << "and the bubble can be seen again once it has ended";
    EXPECT_EQ(BodyAlpha(), 0);

    StandAt(1);
    RunSeconds(0.5);
    EXPECT_EQ(BodyAlpha(), 1) << "so that it shows when the player comes near";
}

TEST_F(UIFarmGimmickMenuTest, ALockedBubbleWearsTheLockedTintAndStillTakesTaps) {
    StandAt(1);
    RunSeconds(0.5);
    // The colours are read before locking, so the checks compare with the bubble's own look and
    // not with fixed numbers.
    const Color own = ButtonImage()->GetColor();
    const Handle<Image> icon = Body()->Find("Button/Icon")->GetComponent<Image>();
    const Color iconOwn = icon->GetColor();
    bubble->SetButtonInteractable(false);
    const Color locked = ButtonImage()->GetColor();
    EXPECT_LT(icon->GetColor().g, iconOwn.g) << "its icon darkens too";
    EXPECT_LT(locked.r, own.r);
    EXPECT_LT(locked.g, own.g);
    EXPECT_EQ(locked.a, own.a);
    screen.Screenshot("bubble-locked");
    Tap(Body()->Find("Button"));
    EXPECT_EQ(clicks, 1) << "a locked menu's tap says how to unlock it";
    // Locking twice must tint the bubble's own colour and not the one already darkened. Otherwise
    // it would grow darker with each call, and unlocking could not bring the first colour back.
    bubble->SetButtonInteractable(false);
    EXPECT_EQ(ButtonImage()->GetColor(), locked) << "the tint does not deepen";
    bubble->SetButtonInteractable(true);
    EXPECT_EQ(ButtonImage()->GetColor(), own);
}

TEST_F(UIFarmGimmickMenuTest, ItsBadgeShowsTheRecordsCountOrAnExclamation) {
    StandAt(1);
    RunSeconds(0.5);
    // An enabled record shows its count, so 5 gives "5", 120 is cut to "99+" and 0 gives "!". A
    // disabled record shows nothing even with a count of 5, and neither does a missing one.
    const struct {
        const char* record;
        const char* shows;
    } badges[] = {
        {R"({"Type": 1, "Enable": true, "Count": 5})", "5"},
        {R"({"Type": 1, "Enable": true, "Count": 120})", "99+"},
        {R"({"Type": 1, "Enable": true, "Count": 0})", "!"},
        {R"({"Type": 1, "Enable": false, "Count": 5})", ""},
        {nullptr, ""},
    };
    for (const auto& badge : badges) {
        SCOPED_TRACE(badge.record ? badge.record : "no record");
        bubble->SetBadge(badge.record ? Record<BadgeModel>(badge.record) : nullptr);
        RunFrames(1);
        const Handle<SceneObject> mark = FindUI("Badge/Mark");
        EXPECT_EQ(bool(mark), *badge.shows != 0);
        const char* labels[] = {"Mark/Exclamation", "Mark/Count/Number", "Mark/Count/Overflow"};
        std::string shown;
        // The texts of all labels found are joined, so two labels showing at once would give a
        // longer string and fail the comparison.
        for (const char* label : labels)
            if (FindUI(label))
                shown += TextOfUI(label);
        EXPECT_EQ(shown, badge.shows);
        screen.Screenshot(std::string("bubble-badge-") + (*badge.shows ? badge.shows : "none"));
    }
    // The loop ended with no record, so this switches the badge on without a count and the
    // exclamation has to appear.
    bubble->SetActiveBadge(true);
    RunFrames(1);
    EXPECT_EQ(TextOfUI("Mark/Exclamation"), "!");
    bubble->SetActiveBadge(false);
    RunFrames(1);
    EXPECT_FALSE(FindUI("Badge/Mark"));
}

// The tutorial's pointer at the quest counter stands right under the counter's bubble on the screen, pointing up at
// it, as near to the camera as the player may walk the counter, so that the one who is shown the counter sees the
// pointer too.
TEST_F(UIFarmGimmickMenuTest, TheTutorialsPointerStandsRightUnderTheCountersBubbleAtAnyDistance) {
    AppGameSceneManager::I()->Dispatch(HomeTopScene::Event::TutorialHighlightQuestCounter);
    // The pointer's layout is looked for only after the event has been handled and the screens
    // have settled.
    SettleScreens();
    RunSeconds(0.5);
    const Handle<SceneObject> layout = FindUI("UITutorialGimmickNavi(Clone)");
    ASSERT_TRUE(layout);
    const Handle<UIFarmGimmickMenuPopupButton> pointer = layout->GetComponent<UIFarmGimmickMenuPopupButton>();
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->TargetPosition(), SPOT);
    // The pointer is of the same type as the bubble but watches for itself, so it needs the
    // character registered too before it can come up.
    pointer->RegisterPlayerUnit(player);
    StandAt(1);
    const Handle<Transform> camera = CameraManager::I()->MainCamera()->GetTransform();
    for (const float distance : {4.f, 10.f}) {
        SCOPED_TRACE(distance);
        // The camera backs away from the spot along z alone, so the counter stays in line with it
        // while its distance changes from 4 to 10.
        camera->SetPosition(SPOT - Vector3{0, 0, distance});
        RunSeconds(1);
        ASSERT_TRUE(pointer->IsShow() && bubble->IsShow());
        const Vector2 bubbleAt = bubble->ButtonParent()->AnchoredPosition();
        const Vector2 pointerAt = pointer->ButtonParent()->AnchoredPosition();
        EXPECT_NEAR(pointerAt.x, bubbleAt.x, 0.5f);
        // Two boxes one above the other just touch when their centres are half the sum of their
        // heights apart. With heights of 100 and 60 that is 80, so the centres could lie from 80
        // to 96 apart.
        const float clear = (bubble->ButtonParent()->Size().y + pointer->ButtonParent()->Size().y) / 2;
        EXPECT_GE(bubbleAt.y - pointerAt.y, clear) << "the pointer clears the bubble";
        EXPECT_LE(bubbleAt.y - pointerAt.y, clear + 16) << "and stands right under it";
    }
    screen.Screenshot("bubble-tutorial-pointer");
}

TEST_F(UIFarmGimmickMenuTest, SteadyFramesOfABubbleUpOrDownAllocateNothing) {
    if (!CountsAllocations())
        GTEST_SKIP() << "allocations are counted only under the address sanitizer";
    // At 1 the bubble is up and at 20 it is down, so both resting states are measured.
    for (const float distance : {1.f, 20.f}) {
        SCOPED_TRACE(distance);
        StandAt(distance);
        // The second lets the show or hide clip end first, so that only frames in which nothing
        // changes are counted. A single allocation in the 60 frames fails the test.
        RunSeconds(1);
        const std::size_t before = AllocationCount();
        RunFrames(60);
        EXPECT_EQ(AllocationCount(), before);
    }
}

} // namespace
} // namespace Velk
