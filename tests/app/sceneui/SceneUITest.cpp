/*
 * Drives the UI layers frame by frame and checks their order, visibility and state. The scene
 * tests load layouts into a container, where they stay invisible until it opens, and then show,
 * hide, move or close them through routines that are run to their end. The fixture supplies a
 * fresh container and one sample layout for this. Other tests cover the system layer, a notifier
 * that slides in and out, and a set of prioritised handlers that needs no screen. Requests take
 * effect over frames, so several checks stand on purpose before the next frame runs.
 */
#include "app/binding/VelkViewModel.h"
#include "app/sceneui/UIDisplayStateSnapShot.h"
#include "app/sceneui/UIVirtualHierarchy.h"
#include "app/sceneui/windows/LayeredUIController.h"
#include "app/sceneui/windows/UIScreenOutNotifier.h"
#include "app/systemui/SystemUI.h"
#include "app/systemui/UIAlert.h"
#include "engine/content/Resources.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/SampleScreens.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using namespace Testing;

// Reads the place among the siblings from the canvas group's transform; the tests take a higher
// index as nearer the front.
int PlaceOf(const Ptr<UIInstance>& instance) {
    return instance->GetCanvasGroup()->GetTransform()->SiblingIndex();
}

// False means that the routine was still running when the limit of 2 was reached, so callers can
// assert on it instead of hanging.
bool Finish(const RoutineHandle& routine) {
    return RunUntil([&] { return !routine.IsRunning(); }, 2);
}

class SceneUITest : public ScreenTest {
protected:
    // The base must be set up first, and the layout has to be known by name before a test can load
    // it.
    void SetUp() override {
        ScreenTest::SetUp();
        AddSampleLayout("Frame");
        ui = UIManager::I()->CreateSceneUI();
    }

    // Waits for the whole container to be ready, not just for this layout, and leaves it unopened.
    // A timeout is a non-fatal failure, so the instance is returned even then.
    Ptr<UIInstance> Load(int priority = 0, const std::string& name = "Frame") {
        const Ptr<UIInstance> instance = ui->Load(name, priority);
        EXPECT_TRUE(RunUntil([&] { return ui->ReadyToOpen(); }));
        return instance;
    }

    Ptr<SceneUI> ui;
};

TEST_F(SceneUITest, OpensItsLayoutsTogetherInTheOrderOfTheirPriorities) {
    const auto front = Load(60);
    const auto back = Load(10);
    // Loaded is not yet visible: the layout stays at alpha 0 until the container opens.
    EXPECT_EQ(front->GetCanvasGroup()->Alpha(), 0);
    ASSERT_TRUE(Finish(ui->Open()));
    EXPECT_TRUE(ui->OpenCompleted() && ui->IsInteractable());
    // The layout with priority 60 was loaded first and still ends directly after the one with 10,
    // so the load order does not decide.
    EXPECT_EQ(PlaceOf(front), PlaceOf(back) + 1);
}

TEST_F(SceneUITest, WaitsForTheOpenEndEvenWhenAHideOrShowComesBetween) {
    const auto instance = Load();
    // No frame runs between these four requests, so the show and the hide arrive while the opening
    // is still under way.
    const RoutineHandle open = ui->Open();
    const RoutineHandle waiting = UIManager::I()->StartRoutine(instance->WaitForEndOfOpen());
    const RoutineHandle show = ui->Show(instance, false);
    const RoutineHandle hide = ui->Hide(instance, true);
    EXPECT_TRUE(waiting.IsRunning() && show.IsRunning());
    EXPECT_TRUE(Finish(open) && Finish(waiting) && Finish(show) && Finish(hide));
    // The hide was asked for last, so its state is the one that remains once all four routines
    // have ended.
    EXPECT_EQ(instance->State(), UIState::FinishHide);
    EXPECT_FALSE(instance->Instance()->IsActiveSelf());
}

TEST_F(SceneUITest, SetUpCallbacksRunInOrderBeforeItCountsAsLoadedAndAtOnceAfterwards) {
    // Collects one character per callback in the order they run; an exclamation mark stands for a
    // callback that found the wrong state.
    std::string calls;
    // Bypasses the fixture's Load, which would wait until the layout is ready and leave no time to
    // register callbacks beforehand.
    const Ptr<UIInstance> instance = ui->Load("Frame", 0);
    instance->onLoaded.Add([&] { calls += instance->IsLoaded() ? "!" : "L"; });
    instance->Setup<UIWindowBase>([&](Handle<UIWindowBase> window) { calls += window ? "1" : "!"; })
        ->Setup<SystemUI>([&](Handle<SystemUI> absent) { calls += absent ? "!" : "2"; });
    ASSERT_TRUE(RunUntil([&] { return instance->IsLoaded(); }));
    // No frame runs before the comparison, so the 3 can only be there if a late callback is called
    // inside Setup itself. The set-up callbacks give 1 and 2, onLoaded then gives L, and this one
    // ends the string.
    instance->Setup<UIWindowBase>([&](Handle<UIWindowBase>) { calls += "3"; });
    EXPECT_EQ(calls, "12L3");
}

TEST_F(SceneUITest, ClosingDisposesTheViewModelAndALayoutStillLoadingNeverAppears) {
    bool isBound = false;
    const auto viewModel = Make<VelkViewModel>();
    // The first callback runs for a value and the second undoes it, so the flag falls back to
    // false when the binding is disposed.
    viewModel->ModelBind(0, [&](int) { isBound = true; }, [&](int) { isBound = false; });
    Load()->SetViewModel(viewModel);
    // Counted with one layout present and before the second is requested. One less after closing
    // therefore means that the first is gone and the second was not added late.
    const int children = ui->RootTransform()->ChildCount();
    ui->LoadAndOpen("Frame", 0);
    ASSERT_TRUE(Finish(ui->Close()));
    // Gives the load that was cut off by the closing time to show up, if it still could.
    RunFrames(5);
    EXPECT_TRUE(ui->CloseCompleted());
    EXPECT_FALSE(isBound);
    EXPECT_EQ(ui->RootTransform()->ChildCount(), children - 1);
    EXPECT_TRUE(ui->VirtualNode()->Children.empty());
}

TEST_F(SceneUITest, DisposingAnOpenInstanceClosesItUnderTheUILock) {
    const auto instance = Load();
    ASSERT_TRUE(Finish(ui->Open()));
    instance->Dispose();
    // The lock has to be in place as soon as Dispose returns, before a frame runs; it is lifted
    // when the closing is over.
    EXPECT_TRUE(UIManager::I()->IsLocked());
    ASSERT_TRUE(RunUntil([] { return !UIManager::I()->IsLocked(); }));
    EXPECT_EQ(instance->State(), UIState::FinishClose);
    // The container must still finish its routines after its one layout has closed on its own.
    EXPECT_TRUE(Finish(ui->Hide()) && Finish(ui->Show(true)) && Finish(ui->Close()));
}

TEST_F(SceneUITest, ALayoutWhoseBundleFailsIsReportedAndHoldsNothingUp) {
    StartAssets();
    const auto instance = ui->Load("Nowhere", true, 0);
    // Without an instance there is nothing to hand to the callback, so it must stay uncalled.
    instance->Setup<UIWindowBase>([](Handle<UIWindowBase>) { ADD_FAILURE() << "There is no layout to set up"; });
    // A failed layout counts as settled here; otherwise the container would wait for it without
    // end.
    ASSERT_TRUE(RunUntil([&] { return ui->ReadyToOpen(); }));
    EXPECT_FALSE(instance->HasInstance());
    EXPECT_TRUE(Finish(ui->Open()) && Finish(ui->Close()));
    EXPECT_TRUE(UIManager::I()->GetComponentInChildren<UIAlert>());
}

TEST_F(SceneUITest, HidingAfterASkippedOpenTakesNoFrame) {
    const auto instance = Load();
    ui->SkipOpen();
    // The handle has already stopped when it is returned, so the hidden state can be checked
    // without running a frame.
    EXPECT_FALSE(ui->Hide().IsRunning());
    EXPECT_EQ(instance->State(), UIState::FinishHide);
    ui->ShowImmediately(true);
    EXPECT_TRUE(ui->IsShowFinishUI());
    EXPECT_TRUE(FindUI("Frame/Close"));
}

TEST_F(SceneUITest, MovedLayoutsFollowTheirNewContainer) {
    const auto instance = Load();
    const Ptr<SceneUI> other = UIManager::I()->CreateSceneUI();
    other->Open();
    ui->MoveTo(other);
    // Acts on the old container after the move. The layout keeps alpha 1 because it now answers to
    // the other one.
    ui->SetVisibility(false);
    EXPECT_EQ(instance->GetCanvasGroup()->Alpha(), 1);
    EXPECT_EQ(other->FindUIInstance<UIWindowBase>(), instance);
    EXPECT_FALSE(ui->Find<UIWindowBase>());
}

TEST_F(SceneUITest, ContainersAndBackgroundsCloseUpWhenOneGoes) {
    const Handle<UIManager> manager = UIManager::I();
    const Ptr<SceneUI> second = manager->CreateSceneUI();
    const auto background = manager->AddPanel(RectTransform::Of(*SceneObject::Create("Panel", manager->SceneUIRoot())));
    manager->SetBG(background, nullptr);
    // Two containers exist, and the background lies at 5. When the first goes, the second is found
    // at 0 and the background moves down by 10 to -5, so it stays behind the remaining container.
    // The next container then gets 10 again.
    EXPECT_EQ(background->Priority(), 5);
    manager->UnmanageSceneUI(ui);
    EXPECT_EQ(background->Priority(), -5);
    EXPECT_EQ(second->VirtualNode()->Priority(), 0);
    EXPECT_EQ(manager->CreateSceneUI()->VirtualNode()->Priority(), 10);
}

TEST_F(SceneUITest, ASnapshotBringsBackWhatWasInView) {
    const auto shown = Load();
    const auto hidden = Load();
    ASSERT_TRUE(Finish(ui->Open()));
    hidden->SetVisible(false);
    const auto snapshot = Make<UIDisplayStateSnapShot>();
    snapshot->SnapShot({shown, hidden});
    // Nothing has changed since the snapshot, so there is no routine to wait for.
    EXPECT_FALSE(snapshot->Apply(UIManager::I()).IsRunning());

    // Taken anew, after which both layouts are switched to the opposite state so that Apply has to
    // show one and hide the other.
    snapshot->SnapShot({shown, hidden});
    ASSERT_TRUE(Finish(ui->Hide(shown, true)));
    hidden->SetVisible(true);
    ASSERT_TRUE(Finish(snapshot->Apply(UIManager::I())));
    EXPECT_TRUE(shown->Instance()->IsActiveSelf());
    EXPECT_EQ(shown->State(), UIState::FinishShow);
    EXPECT_EQ(hidden->State(), UIState::FinishHide);
    EXPECT_EQ(hidden->GetCanvasGroup()->Alpha(), 0);
}

TEST_F(SceneUITest, TheSystemLayerOrdersByPriorityAndForgetsWhatItCloses) {
    const Handle<SystemUI> system = UIManager::I()->GetSystemUI();
    const auto banner = system->LoadAndOpen("Frame", SystemUI::Priority::UINotification);
    const auto map = system->LoadAndHide("Frame", SystemUI::Priority::MapAnimationTransition, true);
    ASSERT_TRUE(RunUntil([&] { return map->State() == UIState::FinishHide; }));
    // The map was requested second but has the lower priority in the order, so it is placed behind
    // the banner.
    EXPECT_LT(PlaceOf(map), PlaceOf(banner));
    EXPECT_TRUE(IsReachable(FindUI("Frame/Close")));
    ASSERT_TRUE(Finish(system->Show(map, true)));
    EXPECT_TRUE(map->Instance()->IsActiveSelf());
    system->Close(map);
    // No frame has run since Close, so the layer must forget the map at once and not when its
    // closing ends.
    EXPECT_EQ(system->FindUIInstance<UIWindowBase>(), banner);
}

TEST_F(SceneUITest, TheNotifierStaysOutWhileMessagesKeepComing) {
    // The text rests at height 400 and slides to 300 within 0.2 seconds, then waits 1 second
    // before going back.
    Resources::Add("UI/Notifier.json", R"({
        "RectTransform": {"at": [0, 400]},
        "Text": {},
        "UIScreenOutNotifier":
            {"notifierText": "#", "destinationPos": [0, 300], "openingDuration": 0.2, "closeAnimStartWaitTime": 1}
    })");
    const auto notifier = Load(0, "Notifier")->GetComponent<UIScreenOutNotifier>();
    for (const char* message : {"first", "second"}) {
        notifier->Notify(message);
        // Long enough to finish sliding in and too short for the wait to end. After the second
        // round 1.8 seconds have passed since the first message, more than its 0.2 + 1, so the
        // second message must have restarted the wait.
        RunSeconds(0.9);
        EXPECT_EQ(notifier->GetComponent<Text>()->GetText(), message);
        EXPECT_EQ(notifier->GetRectTransform()->AnchoredPosition().y, 300);
    }
    // Now 1.4 seconds after the last message, which is past the 1.2 it can take until the way back
    // begins.
    RunSeconds(0.5);
    EXPECT_EQ(notifier->GetRectTransform()->AnchoredPosition().y, 400);
}

TEST(LayeredUI, TheHighestActiveHandlerIsInFrontOrElseTheLowest) {
    // Upper case records a handler's first callback, lower case its second.
    std::string heard;
    const auto controller = Make<LayeredUIController>();
    const auto low = controller->CreateHandler(1, [&] { heard += "L"; }, [&] { heard += "l"; });
    const auto high = controller->CreateHandler(2, [&] { heard += "H"; }, [&] { heard += "h"; });
    high->Activate();
    high->Activate();
    low->Activate();
    high->Deactivate();
    low->Deactivate();
    // The string falls into the pairs lH, lH, Lh and Lh, with the low handler called before the
    // high one. High holds its first callback while it is active; low gets it afterwards and keeps
    // it when neither is active. Five calls give four pairs, so one of them changes nothing and
    // stays silent. The exchange empties the string for the next part.
    EXPECT_EQ(std::exchange(heard, {}), "lHlHLhLh");

    high->Activate();
    high->Dispose();
    low->Activate();
    // After the pair lH there is one more call, and it is the low handler's: a disposed handler is
    // not called again.
    EXPECT_EQ(heard, "lHl");
}

} // namespace
} // namespace Velk
