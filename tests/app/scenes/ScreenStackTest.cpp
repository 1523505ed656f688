/*
 * Runs sample screens and popups through the scene manager's stack and checks what is in view,
 * what can be tapped and what is released at each stage. A push, change or completion starts a
 * transition that takes frames, so most tests let the screens settle before they look; those about
 * order stop part way on purpose. The locks, the fade and the shared layout belong to no single
 * screen, so the tests also check that they come back to their former state.
 */
#include "app/systemui/ConnectionIndicator.h"
#include "app/systemui/UIFade.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/content/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/Player.h"
#include "support/game/SampleScreens.h"

namespace Velk {
namespace {

using namespace Testing;
using ScreenStack = ScreenTest;

// A tap here has to miss the frame of the sample screens.
constexpr Vector2 BESIDE_THE_FRAME{20, 20};

// Holds a count and not a flag, so that a second disposal would show as 2.
struct CountedDisposable : Object, IDisposable {
    void Dispose() override { ++count; }
    int count = 0;
};

/// A screen that is not written yet, as a plain screen and as a menu popup.
class UnwrittenScreen : public AppGameScene {
    // Asks to go from within its own start, so it never reaches the opened state.
    void StartImpl() override {
        VELK_PENDING("UnwrittenScreen");
        CloseAtOnce();
    }
};

class UnwrittenPopup : public UIScene<> {
    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    void StartImpl() override {
        VELK_PENDING("UnwrittenPopup");
        CloseAtOnce();
    }
};

/// A screen with the base's fades, which cover the screen as it goes.
class FadingScreen : public AppGameScene {};

VELK_REGISTER(UnwrittenScreen) {}
VELK_REGISTER(UnwrittenPopup) {}
VELK_REGISTER(FadingScreen) {}

bool IsConnecting() {
    return ConnectionIndicator::I()->GetComponent<Canvas>()->IsEnabled();
}

TEST_F(ScreenStack, HidesTheScreenBelowBeforeOpeningAndShowsItAgainAfterwards) {
    const auto below = PushSample({.name = "A"});
    AddSampleLayout("B");
    const auto above = AppGameSceneManager::I()->Push<SampleScreen>(SampleScreenParam{.name = "B"});
    EXPECT_TRUE(UIManager::I()->IsLocked());
    // Stops in the middle of the transition: as soon as the upper screen starts to open, the lower
    // one must already have finished hiding.
    ASSERT_TRUE(RunUntil([&] { return above->layout->State() == UIState::StartOpen; }));
    EXPECT_EQ(below->layout->State(), UIState::FinishHide);
    SettleScreens();
    EXPECT_FALSE(FindUI("A/Close"));
    EXPECT_FALSE(EventSystem::Current()->IsMultiTouchEnabled());

    Tap(FindUI("B/Close"));
    SettleScreens();
    // A handle turns false once its object is gone, while the lower screen is still there to be
    // shown again.
    EXPECT_FALSE(above);
    EXPECT_TRUE(below->UI()->IsShowFinishUI());
    EXPECT_TRUE(IsReachable(FindUI("A/Close")));
    EXPECT_FALSE(UIManager::I()->IsLocked());
}

TEST_F(ScreenStack, APopupLeavesAScreenInViewButHidesAnotherPopup) {
    PushSample({.name = "Screen"});
    EXPECT_FALSE(FindUI("TilingPanel"));
    PushSample({.name = "Lower", .isPopup = true});
    ASSERT_TRUE(FindUI("Screen/Close"));
    EXPECT_FALSE(IsReachable(FindUI("Screen/Close")));

    const auto upper = PushSample({.name = "Upper", .isPopup = true});
    EXPECT_FALSE(FindUI("Lower/Close"));
    const int place = upper->layout->GetCanvasGroup()->GetTransform()->SiblingIndex();
    // The panel must lie behind the popup but close to it: for a popup at place 5, only 3 and 4
    // pass.
    EXPECT_GE(FindUI("TilingPanel")->SiblingIndex(), place - 2);
    EXPECT_LT(FindUI("TilingPanel")->SiblingIndex(), place);

    // The order matters, since the lower popup's button is back in view only after the upper popup
    // has closed.
    for (const char* button : {"Upper/Close", "Lower/Close"}) {
        Tap(FindUI(button));
        SettleScreens();
    }
    EXPECT_FALSE(FindUI("TilingPanel"));
    EXPECT_TRUE(IsReachable(FindUI("Screen/Close")));
}

TEST_F(ScreenStack, APopupThatReplacesAScreenGivesBackTheScreenThatWasHidden) {
    PushSample({.name = "A"});
    const auto middle = PushSample({.name = "B"});
    AddSampleLayout("C");
    // A was hidden by B, a full screen, and the popup that takes B's place would not have hidden
    // it. Closing the popup must still bring A back.
    middle->Change<SampleScreen>(SampleScreenParam{.name = "C", .isPopup = true});
    SettleScreens();
    Tap(FindUI("C/Close"));
    SettleScreens();
    EXPECT_TRUE(FindUI("A/Close"));
}

TEST_F(ScreenStack, ATapBesideClosesOnlyAPopupThatHasSettled) {
    const auto screen = PushSample({.name = "Screen"});
    TapAt(BESIDE_THE_FRAME);
    EXPECT_TRUE(screen->IsActive());

    AddSampleLayout("Popup");
    screen->Push<SampleScreen>(SampleScreenParam{.name = "Popup", .isPopup = true});
    // Waits only until the manager is free, which comes before the popup has settled, so the next
    // tap must be ignored.
    ASSERT_TRUE(RunUntil([] { return !AppGameSceneManager::I()->IsBusy(); }));
    TapAt(BESIDE_THE_FRAME);
    EXPECT_FALSE(screen->IsActive());
    SettleScreens();
    TapAt(BESIDE_THE_FRAME);
    // The same tap now closes the popup, and the screen below counts as active at once.
    EXPECT_TRUE(screen->IsActive());
}

// As the player's attacks in a fight land beside the HUD, on the panel under it, which offers each tap to the screens.
TEST_F(ScreenStack, ATapBesideAScreenAllocatesNothingOnceOneHasBeenSeen) {
    if (!CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    const auto screen = PushSample({.name = "Screen"});
    SettleScreens();
    // The first two clicks may allocate what is kept for later ones; only the third lies between
    // the two counts.
    ClickAt(BESIDE_THE_FRAME);
    ClickAt(BESIDE_THE_FRAME);
    const std::size_t before = AllocationCount();
    ClickAt(BESIDE_THE_FRAME);
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_TRUE(screen->IsActive());
}

TEST_F(ScreenStack, EscapeCompletesTheTopScreenUnlessTheUIIsLockedOrBusy) {
    const auto below = PushSample({.name = "A"});
    const auto above = PushSample({.name = "B"});
    // With the lock held, the key must not reach the screen. It is released again before the
    // presses that count.
    UIManager::I()->Lock();
    PressKey(Key::Escape);
    EXPECT_TRUE(above->IsActive());
    UIManager::I()->Unlock();
    PressKey(Key::Escape);
    // Comes while B is still closing. If it were obeyed, A would be closed as well.
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_TRUE(below->IsActive());
}

TEST_F(ScreenStack, AScreenNotWrittenYetSaysSoAndHandsBackToTheScreenBelow) {
    const auto below = PushSample({.name = "A"});
    // Both kinds run over the same lower screen, so anything the first leaves behind, such as a
    // lock, would show in the second.
    for (const auto& [type, name] : {std::pair{&TypeOf<UnwrittenScreen>(), "UnwrittenScreen"},
                                     std::pair{&TypeOf<UnwrittenPopup>(), "UnwrittenPopup"}}) {
        ExpectWarning(std::string(name) + " is not written yet");
        const Handle<SceneManagement::GameScene> unwritten = AppGameSceneManager::I()->Push(*type);
        SettleScreens();
        EXPECT_FALSE(unwritten) << name;
        EXPECT_TRUE(below->IsActive()) << name;
        EXPECT_TRUE(below->UI()->IsShowFinishUI()) << name;
        EXPECT_FALSE(UIManager::I()->IsLocked()) << name;
        EXPECT_TRUE(IsReachable(FindUI("A/Close"))) << name;
    }
    Tap(FindUI("A/Close"));
    SettleScreens();
    EXPECT_FALSE(below);
}

TEST_F(ScreenStack, AScreenNotWrittenYetLeavesTheFadeAsItFoundIt) {
    struct Case {
        const char* opening;
        std::function<void()> open;
        bool isCovered;
    };
    const Case cases[] = {
        {"over a menu", [] { AppGameSceneManager::I()->Push<UnwrittenScreen>(); }, false},
        {"in place of a screen that fades out as it goes",
         [] { PushScreen<FadingScreen>()->Change<UnwrittenScreen>(); }, false},
        {"while whoever opens it keeps the screen covered",
         [] {
             // A duration of 0 covers the screen at once, before the push, and this cover has to
             // outlast the visit.
             UIManager::I()->Fade()->Out(UIFade::FadeOutColor, {}, 0);
             AppGameSceneManager::I()->Push<UnwrittenScreen>();
         },
         true},
    };
    ExpectWarning("UnwrittenScreen is not written yet");
    const auto below = PushSample({.name = "A"});
    const Handle<UIFade> fade = UIManager::I()->Fade();
    for (const Case& test : cases) {
        test.open();
        SettleScreens();
        EXPECT_TRUE(below->IsActive()) << test.opening;
        EXPECT_EQ(fade->IsFadeOut(), test.isCovered) << test.opening;
        EXPECT_EQ(fade->FadeAlpha(), test.isCovered ? 1 : 0) << test.opening;
        // Clears the cover so that each case starts from an open view.
        fade->Immediate(UIFade::FadeInColor);
    }
}

TEST_F(ScreenStack, ASkippedOpenLeavesTheScreenBelowInViewUntilTheNextPush) {
    PushSample({.name = "A"});
    // B is on top but never opened, so A stays in view. The push of C then hides A, and closing C
    // leads back to B, which is shown for the first time.
    PushSample({.name = "B", .skipOpen = true});
    EXPECT_TRUE(FindUI("A/Close"));
    EXPECT_FALSE(FindUI("B/Close"));
    PushSample({.name = "C"});
    EXPECT_FALSE(FindUI("A/Close"));
    Tap(FindUI("C/Close"));
    SettleScreens();
    EXPECT_TRUE(IsReachable(FindUI("B/Close")));
}

TEST_F(ScreenStack, ASharedLayoutPassesToTheNextScreenAndBackAndGoesWithTheLast) {
    Resources::Add("UI/New/CommonBlurBg.json", R"({"RectTransform": {"anchor": "Fill"}})");
    const auto first = PushSample({.name = "A", .sharedPriority = 10});
    // Held by a pointer of the test's own, so that its state can still be read after both screens
    // are gone.
    const Ptr<UIInstance> shared = first->shared;
    const auto second = PushSample({.name = "B", .sharedPriority = 60});
    EXPECT_EQ(second->shared, shared);
    EXPECT_EQ(shared->Priority(), 60);

    second->Complete();
    ASSERT_TRUE(RunUntil([&] {
        // Checked on each pass of the wait, not just at the end, so a layout that fades out and in
        // again during the handover is caught.
        EXPECT_EQ(shared->GetCanvasGroup()->Alpha(), 1);
        return !AppGameSceneManager::I()->IsBusy();
    }));
    EXPECT_EQ(shared->Priority(), 10);
    // Besides its priority, the layout must get back its place behind the first screen's own
    // layout.
    EXPECT_LT(shared->GetCanvasGroup()->GetTransform()->SiblingIndex(),
              first->layout->GetCanvasGroup()->GetTransform()->SiblingIndex());

    first->Complete();
    SettleScreens();
    EXPECT_EQ(shared->State(), UIState::FinishClose);
}

TEST_F(ScreenStack, AMissingLayoutAlertsAndLetsTheTransitionEnd) {
    ExpectError("[UIWindow] Open Error.");
    // No layout of this name has been added, so opening fails. The screen is still on the stack
    // and must be able to complete without one.
    const auto screen = PushScreen<SampleScreen>(SampleScreenParam{.name = "Nowhere"});
    EXPECT_EQ(TextOfUI("Body/Message"), TextHolder::ErrorTxt(TextIdError::LoadErrorGoToTitle));
    screen->Complete();
    SettleScreens();
    EXPECT_FALSE(screen);
}

TEST_F(ScreenStack, ARequestHoldsBothLocksUntilItsAnswerOrTheEndOfItsScreen) {
    const auto screen = PushSample({.name = "A"});
    const auto answered = screen->Request(Make<Future<int>>());
    const auto failed = screen->Request(Make<Future<int>>());
    answered->Success(7);
    EXPECT_EQ(answered->GetValue(), 7);
    // One of two requests is answered, so the indicator has to stay for the other.
    EXPECT_TRUE(IsConnecting());
    failed->Fail(InvalidOperationException("refused"));
    EXPECT_EQ(screen->networkErrors, 1);
    // The error is handled while the lock is still held; only afterwards are both locks free.
    EXPECT_TRUE(screen->wasLockedAtError);
    EXPECT_FALSE(IsConnecting() || UIManager::I()->IsLocked());

    // Never answered: the end of its screen has to dispose it and give back the locks.
    const auto abandoned = screen->Request(Make<Future<int>>());
    screen->Complete();
    SettleScreens();
    EXPECT_TRUE(abandoned->Disposed());
    EXPECT_FALSE(IsConnecting() || UIManager::I()->IsLocked());
}

TEST_F(ScreenStack, DisposesWhatItManagesOnceAndLateComersAtOnce) {
    // Pinned so that the object outlives its place on the stack and can still be asked to manage
    // something below.
    const Ptr<SampleScreen> screen = PushSample({.name = "A"}).Pin();
    const auto kept = screen->Manage(Make<CountedDisposable>());
    // Taken back before the screen ends, so its count must stay at 0.
    const auto released = screen->Unmanage(screen->Manage(Make<CountedDisposable>()));
    screen->Complete();
    SettleScreens();
    EXPECT_EQ(kept->count, 1);
    EXPECT_EQ(released->count, 0);
    // The screen has already ended and no later clean-up will come, so the object is disposed
    // within the call.
    EXPECT_EQ(screen->Manage(Make<CountedDisposable>())->count, 1);
}

TEST_F(ScreenStack, TheSkillDetailOfAMonsterLeavesOutItsEmptySlots) {
    const auto monster = Make<UserMountMonsterModel>();
    // An id of 0 marks an empty slot. Leaving it out of 1, 0, 2 gives two entries, and the chosen
    // index 2 moves down to 1, still on skill 2.
    for (const int skillId : {1, 0, 2})
        monster->PassiveSkills.emplace_back(Make<PassiveSkillStatusModel>())->PassiveSkillId = skillId;
    PushSample({.name = "A"})->ShowPassiveSkillDetail(monster, 2, false);
    const auto shown = TopScreen().Cast<PassiveSkillDetailPopScene>()->Param();
    EXPECT_EQ(shown->Infos.size(), 2u);
    EXPECT_EQ(shown->Index, 1);
}

TEST_F(ScreenStack, ScreensLeaveNoObjectsBehind) {
    AddSampleLayout("A");
    const auto visit = [] {
        PushScreen<SampleScreen>(SampleScreenParam{.name = "A", .isPopup = true});
        Tap(FindUI("A/Close"));
        SettleScreens();
    };
    // The first visit is left out of the comparison, since it may create objects that stay for
    // good. Five more must then add none.
    visit();
    const std::size_t before = LiveObjectCount();
    for (int i = 0; i < 5; ++i)
        visit();
    EXPECT_EQ(LiveObjectCount(), before);
}

} // namespace
} // namespace Velk
