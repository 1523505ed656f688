/*
 * Drives a UITutorial runner over screens built from JSON and checks what a step applies, when it
 * finishes and what is put back afterwards. A test registers its steps under a set name, makes a
 * runner with Run, and moves it on with StartCurrentStep, FinishCurrentStep, ForwardStep or
 * ForceFinish. The listeners that Run adds write into the fixture's counters, which the tests
 * compare with the expected course. Steps also react to screen transitions, elapsed time and
 * network requests, so several tests push a sample screen, run frames or start a test server
 * between two checks. The later tests end a tutorial in the middle of a step and look for anything
 * left behind.
 */
#include "outgame/tutorial/UITutorial.h"
#include "TutorialFixture.h"
#include "app/input/InputManager.h"
#include "app/scenes/AppGameSceneManager.h"
#include "engine/core/format/Format.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Selectable.h"
#include "net/endpoints/UserApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/tutorial/TutorialAutoProceedController.h"
#include "outgame/tutorial/UITutorialHighlight.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/game/SampleScreens.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

// Three elements share the step DepartureQuest, one for each effect that a highlight step has on a
// screen: lifting, disabling a button and stopping a scroll. Other belongs to OpenMenuOpen, so it
// shows whether a step touches elements that are not its own.
constexpr std::string_view HOME = R"({
    "RectTransform": {"anchor": "Fill"},
    "/Quest": {"template": "UI/Kit/Button", "RectTransform": {"at": [100, 50]},
               "UITutorialElement": {"step": "DepartureQuest", "type": "Highlight", "priority": 3}},
    "/Farm": {"template": "UI/Kit/Button", "RectTransform": {"at": [-100, 50]},
              "UITutorialElement": {"step": "DepartureQuest", "type": "DisableInteract", "priority": 1}},
    "/List": {"RectTransform": {"size": [100, 100]}, "ScrollRect": {},
              "UITutorialElement": {"step": "DepartureQuest", "type": "DisableScroll", "priority": 1}},
    "/Other": {"template": "UI/Kit/Button",
               "UITutorialElement": {"step": "OpenMenuOpen", "type": "Highlight"}}
})";

/// A highlight of the home's quest button, with the input locked; then a wait step.
constexpr std::string_view QUEST_STEPS = R"([
    {"HighlightType": "Highlight", "Step": "DepartureQuest", "IsInputLock": true, "NaviArrowEnabled": false},
    {"HighlightType": "Wait", "Step": "TapHeaderHome"}
])";

// The counters belong to the test and not to a runner: a test that makes several runners adds them
// all up unless it resets the counter before each case, as the loops below do with ends or
// finished.
struct UITutorialTest : TutorialTest {
    // The set has to be registered with AddSet under this name beforehand. Initialize shows no
    // step; the caller starts the first one with StartCurrentStep, by which time the three
    // listeners are in place.
    Ptr<UITutorial> Run(const std::string& set) {
        auto runner = Make<UITutorial>(TutorialType::QuestAcceptance);
        runner->Initialize(set);
        runner->onEndTutorial.Add(runner, [this] { ++ends; });
        runner->onEndTutorialStep.Add(runner, [this](int index) { finished.push_back(index); });
        runner->onStartHighlightStep.Add(runner, [this](UITutorialStep step) { highlights.push_back(step); });
        return runner;
    }

    // The kit button brings no canvas of its own, so for a node built from it an empty handle
    // means that it is not lifted. The path must exist, because the result of Find is used
    // unchecked.
    static Handle<Canvas> LiftedCanvas(const Handle<SceneObject>& screen, std::string_view path) {
        return screen->Find(path)->GetComponent<Canvas>();
    }

    int ends = 0;
    // Zero-based step indexes in the order in which the steps finished; a forced end adds none.
    std::vector<int> finished;
    // One entry for each start of a highlight, so restarting a shown step adds a second one, while
    // wait steps add nothing.
    std::vector<UITutorialStep> highlights;
};

TEST_F(UITutorialTest, AHighlightLiftsItsElementsLocksInputAndFinishingPutsAllBack) {
    const auto home = AddScreen("Home", HOME);
    AddSet("Quest", QUEST_STEPS);
    const auto runner = Run("Quest");
    ASSERT_TRUE(UIManager::I()->TutorialHighlight) << "the overlay comes with the data set";
    // CurrentWaitStep names a highlight that is ready but not started, whereas CurrentStep names
    // the step being shown. Before the start the first is set and the second is None.
    EXPECT_EQ(runner->CurrentWaitStep(), UITutorialStep::DepartureQuest);
    EXPECT_EQ(runner->CurrentStep(), UITutorialStep::None) << "nothing is shown yet";

    runner->StartCurrentStep();
    EXPECT_EQ(runner->CurrentStep(), UITutorialStep::DepartureQuest);
    EXPECT_EQ(highlights, std::vector{UITutorialStep::DepartureQuest});
    const Handle<Canvas> lifted = LiftedCanvas(home, "Quest");
    ASSERT_TRUE(lifted);
    EXPECT_TRUE(lifted->OverridesSorting());
    EXPECT_EQ(lifted->SortingOrder(), UITutorial::SORTINGORDER_HIGHLIGHT);
    EXPECT_TRUE(home->Find("Quest")->GetComponent<GraphicRaycaster>());
    EXPECT_FALSE(home->Find("Farm")->GetComponent<Selectable>()->Interactable());
    EXPECT_FALSE(home->Find("List")->GetComponent<ScrollRect>()->IsEnabled());
    EXPECT_FALSE(LiftedCanvas(home, "Other")) << "another step's element stays as it is";
    EXPECT_TRUE(InputManager::I()->IsInputLocked());
    EXPECT_TRUE(UIManager::I()->TutorialHighlight->IsShowingBackground());

    // Starting the shown step again must announce it again without adding another canvas to the
    // quest button; a second canvas would make the count below 2.
    runner->StartCurrentStep();
    EXPECT_EQ(highlights.size(), 2u) << "a restart of the shown step tells again";
    RunFrames(1);
    EXPECT_EQ(home->Find("Quest")->GetComponents<Canvas>().size(), 1u) << "but lifts nothing twice";

    runner->FinishCurrentStep();
    // The canvas and the raycaster are looked for after a frame has passed, not directly after the
    // finish.
    RunFrames(1);
    EXPECT_FALSE(LiftedCanvas(home, "Quest"));
    EXPECT_FALSE(home->Find("Quest")->GetComponent<GraphicRaycaster>());
    EXPECT_TRUE(home->Find("Farm")->GetComponent<Selectable>()->Interactable());
    EXPECT_TRUE(home->Find("List")->GetComponent<ScrollRect>()->IsEnabled());
    EXPECT_FALSE(InputManager::I()->IsInputLocked());
    EXPECT_FALSE(UIManager::I()->TutorialHighlight->IsShowingBackground());
    EXPECT_EQ(finished, std::vector{0});
    EXPECT_EQ(runner->CurrentWaitStep(), UITutorialStep::None) << "a wait step is no highlight to wait for";

    // Index 1 is the wait step and the last of the set: starting it leaves the highlight count at
    // 2, and finishing it raises the end event.
    runner->StartCurrentStep();
    EXPECT_EQ(runner->CurrentStep(), UITutorialStep::TapHeaderHome);
    EXPECT_EQ(highlights.size(), 2u) << "a wait step is no highlight";
    runner->FinishCurrentStep();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(runner->IsRunning());
}

// Both screens hold the same two rows, so the name alone matches four nodes. The screen added last
// is the topmost, and the lower one must stay untouched in every case.
TEST_F(UITutorialTest, NamedObjectsAreFoundOnTheTopMostScreenAndPickedAmongSiblingsByIndex) {
    constexpr std::string_view rows = R"({
        "RectTransform": {"anchor": "Fill"},
        "/Rows": {"RectTransform": {},
                  "/Row": {"template": "UI/Kit/Button"}, "/Row#2": {"template": "UI/Kit/Button"}}
    })";
    const auto below = AddScreen("Below", rows);
    const auto top = AddScreen("Top", rows);
    struct Case {
        int index;
        int lifted;
    };
    // With two rows, the indexes 0 and 1 pick the row of that position. Index 5 is past the end
    // and falls back to row 0.
    for (const Case& test : {Case{0, 0}, Case{1, 1}, Case{5, 0}}) {
        // Format reads doubled braces as literal ones, so {0} is the one place filled in, here
        // with the index.
        AddSet("Rows", Format(R"([{{"Step": "OpenMenuOpen", "NaviArrowEnabled": false,
                                    "HighlightDynamicObjects": [{{"SceneObjectName": "Row", "Index": {0}}}]}}])",
                              test.index));
        const auto runner = Run("Rows");
        runner->StartCurrentStep();
        for (int row = 0; row < 2; ++row) {
            EXPECT_EQ(static_cast<bool>(top->Find("Rows")->GetTransform()->GetChild(row)->GetComponent<Canvas>()),
                      row == test.lifted)
                << "index " << test.index << ", row " << row;
            EXPECT_FALSE(below->Find("Rows")->GetTransform()->GetChild(row)->GetComponent<Canvas>());
        }
        // The rows are reused by the next case, so this lift has to be undone first. Otherwise row
        // 0 would still carry its canvas when index 1 expects it on row 1 alone.
        runner->Dispose();
        RunFrames(1);
    }
}

TEST_F(UITutorialTest, ElementsAreAppliedByPriorityAndEqualOnesInTheOrderFound) {
    // A lifted panel raises the lifted canvases already under it once more, so the inner button's order tells which
    // of the two was lifted first.
    struct Case {
        // The first two fields are the priorities of the outer and the inner element; the third is
        // the sorting order expected on the inner one.
        int panel;
        int button;
        int buttonOrder;
    };
    int screens = 0;
    // Lower priorities are applied first. With 3 and 1 the button is lifted first and then raised
    // again with its panel, which gives twice the highlight order. With 1 and 3 the panel goes
    // first, finds no lifted canvas under it, and the button gets the order once. With 1 and 1 the
    // panel is found before its child, so the result is the same.
    for (const Case& test :
         {Case{3, 1, 2 * UITutorial::SORTINGORDER_HIGHLIGHT}, Case{1, 1, UITutorial::SORTINGORDER_HIGHLIGHT},
          Case{1, 3, UITutorial::SORTINGORDER_HIGHLIGHT}}) {
        const auto screen = AddScreen(Format("Nested{0}", ++screens), Format(R"({{
            "RectTransform": {{"anchor": "Fill"}},
            "/Panel": {{"RectTransform": {{"size": [400, 300]}},
                       "UITutorialElement": {{"step": "DepartureQuest", "type": "Highlight", "priority": {0}}},
                       "/Quest": {{"template": "UI/Kit/Button",
                                  "UITutorialElement": {{"step": "DepartureQuest", "type": "Highlight",
                                                        "priority": {1}}}}}}}
        }})",
                                                                             test.panel, test.button));
        AddSet("Quest", QUEST_STEPS);
        const auto runner = Run("Quest");
        runner->StartCurrentStep();
        const Handle<Canvas> button = LiftedCanvas(screen, "Panel/Quest");
        ASSERT_TRUE(button);
        EXPECT_EQ(button->SortingOrder(), test.buttonOrder) << "panel " << test.panel << ", button " << test.button;
        EXPECT_EQ(LiftedCanvas(screen, "Panel")->SortingOrder(), UITutorial::SORTINGORDER_HIGHLIGHT);
        runner->Dispose();
        // The next case builds its own Panel and Quest for the same step, so this screen is taken
        // away before that.
        DestroyImmediately(screen);
        RunFrames(1);
    }
}

// Finishing index 0 also starts index 1, because that step is marked StartImmediately. ForwardStep
// then finishes index 1 and starts the scene event, which proceeds without a further call, so one
// call adds both 1 and 2 to the finished list and ends the tutorial.
TEST_F(UITutorialTest, AnImmediateStepStartsAsTheOneBeforeFinishesAndAnAutoProceedingEventEndsTheSequence) {
    AddSet("Chain", R"([
        {"HighlightType": "Wait", "Step": "OpenMenuOpen"},
        {"HighlightType": "Wait", "Step": "CloseMenuClose", "StartImmediately": true},
        {"HighlightType": "SceneEvent", "EventName": "TUTORIAL_TEST_EVENT"}
    ])");
    const auto runner = Run("Chain");
    runner->StartCurrentStep();
    runner->FinishCurrentStep();
    EXPECT_EQ(runner->CurrentStep(), UITutorialStep::CloseMenuClose);
    runner->ForwardStep();
    EXPECT_EQ(finished, (std::vector{0, 1, 2}));
    EXPECT_EQ(ends, 1) << "the last step proceeds by itself and ends it in the same call";
    EXPECT_FALSE(runner->IsShowTutorialStep());
}

// The two flags act at opposite ends of one transition: index 0 finishes inside the call to Push,
// and index 1 waits until the screens have settled. No step is shown in between.
TEST_F(UITutorialTest, StepsFinishAsATransitionBeginsAndStartOnceItHasEnded) {
    AddScreen("Home", HOME);
    AddSet("Auto", R"([
        {"Step": "DepartureQuest", "NaviArrowEnabled": false, "IsAutoFinishOnSceneChange": true},
        {"Step": "OpenMenuOpen", "NaviArrowEnabled": false, "IsAutoStartOnSceneChange": true}
    ])");
    const auto runner = Run("Auto");
    runner->StartCurrentStep();
    AddSampleLayout("Menu");
    AppGameSceneManager::I()->Push<SampleScreen>(Value(SampleScreenParam{.name = "Menu"}));
    EXPECT_EQ(finished, std::vector{0}) << "as the push begins";
    EXPECT_FALSE(runner->IsShowTutorialStep());
    SettleScreens();
    EXPECT_EQ(runner->CurrentStep(), UITutorialStep::OpenMenuOpen) << "once it has ended";
    // The controller that follows transitions sits on the scene manager, which outlives the
    // runner, so Dispose has to remove it. This is checked at once, without running a frame.
    runner->Dispose();
    EXPECT_FALSE(AppGameSceneManager::I()->GetComponent<TutorialAutoProceedController>());
}

// All three steps carry the same auto-finish flag, so the kind of step alone decides the outcome:
// the highlight and the scene event finish, and the wait step stays.
TEST_F(UITutorialTest, OnlyHighlightsAndSceneEventsFinishAsATransitionBegins) {
    AddScreen("Home", HOME);
    struct Case {
        std::string_view step;
        bool finishes;
    };
    // The scene event switches off isAutoProceedNextStep. Left on, it would finish during
    // StartCurrentStep, and the transition would have nothing left to finish.
    for (const Case& test :
         {Case{R"("HighlightType": "Highlight", "Step": "DepartureQuest", "NaviArrowEnabled": false)", true},
          Case{R"("HighlightType": "SceneEvent", "EventName": "TUTORIAL_TEST_EVENT", "isAutoProceedNextStep": false)",
               true},
          Case{R"("HighlightType": "Wait", "Step": "OpenMenuOpen")", false}}) {
        finished.clear();
        // A second step follows in each set, so finishing the first one does not end the tutorial.
        // In the format string the first two of the three opening braces give a literal one, and
        // the third opens the placeholder.
        AddSet("Auto",
               Format(R"([{{{0}, "IsAutoFinishOnSceneChange": true}}, {{"HighlightType": "Wait"}}])", test.step));
        const auto runner = Run("Auto");
        runner->StartCurrentStep();
        ASSERT_TRUE(runner->IsShowTutorialStep()) << test.step;
        PushSample({.name = "Menu"});
        SettleScreens();
        // For the wait step the list stays empty, so the comparison gives false, which is the
        // expected value there.
        EXPECT_EQ(finished == std::vector{0}, test.finishes) << test.step;
        runner->Dispose();
        RunFrames(1);
    }
}

TEST_F(UITutorialTest, AWaitSceneStepHoldsUntilThatScreenIsUpAndAnUntouchableStepBlocksForItsSeconds) {
    AddSet("Wait", R"([
        {"HighlightType": "WaitScene", "SceneName": "Testing.SampleScreen"},
        {"HighlightType": "UninteractableForSecond", "uninteractableTime": 1}
    ])");
    const auto runner = Run("Wait");
    std::vector<bool> busyAtFinish;
    // This listener comes on top of the one from Run and notes, at the moment a step finishes,
    // whether a transition is still going on. Checking after the wait could not tell this.
    runner->onEndTutorialStep.Add(runner,
                                  [&busyAtFinish](int) { busyAtFinish.push_back(AppGameSceneManager::I()->IsBusy()); });
    runner->StartCurrentStep();
    RunFrames(5);
    // While the step waits for its screen, FinishCurrentStep has no effect: the finished list
    // stays empty although the call was made.
    runner->FinishCurrentStep();
    EXPECT_TRUE(finished.empty()) << "a step routine holds its step";
    PushSample({.name = "Menu"});
    EXPECT_TRUE(RunUntil([&] { return !finished.empty(); }));
    EXPECT_EQ(finished, std::vector{0});
    EXPECT_EQ(busyAtFinish, std::vector{false}) << "the screen is up and its transition over";
    // Nobody called StartCurrentStep again: the untouchable step began by itself after the wait
    // step and shows the background that blocks touches.
    EXPECT_TRUE(UIManager::I()->TutorialHighlight->IsShowingBackground());
    // The step lasts 1 second, so 1.1 seconds takes it just past its end. As the last step of the
    // set, it also ends the tutorial.
    RunSeconds(1.1);
    EXPECT_EQ(finished, (std::vector{0, 1}));
    EXPECT_FALSE(UIManager::I()->TutorialHighlight->IsShowingBackground());
    EXPECT_EQ(ends, 1);
}

// Ending during a step

TEST_F(UITutorialTest, EndingDuringAHighlightUndoesItWithoutFinishingTheStep) {
    // A forced end takes back the lift, the disabled button, the stopped scroll, the input lock
    // and the background just as a finish does, but reports no finished step and leaves the index
    // at 0.
    const auto home = AddScreen("Home", HOME);
    AddSet("Quest", QUEST_STEPS);
    const auto runner = Run("Quest");
    runner->StartCurrentStep();
    ASSERT_TRUE(InputManager::I()->IsInputLocked());
    runner->ForceFinish();
    RunFrames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(finished.empty()) << "no step finished";
    EXPECT_EQ(runner->CurrentStepIndex(), 0) << "nor did the index move";
    EXPECT_FALSE(InputManager::I()->IsInputLocked());
    EXPECT_FALSE(LiftedCanvas(home, "Quest"));
    EXPECT_TRUE(home->Find("Farm")->GetComponent<Selectable>()->Interactable());
    EXPECT_TRUE(home->Find("List")->GetComponent<ScrollRect>()->IsEnabled());
    EXPECT_FALSE(UIManager::I()->TutorialHighlight->IsShowingBackground());

    // Each of these three calls would do something on a running tutorial. After the end they must
    // neither raise the end event a second time nor lift the quest button again.
    runner->ForceFinish();
    runner->StartCurrentStep();
    runner->FinishCurrentStep();
    EXPECT_EQ(ends, 1) << "an ended runner ignores what comes later";
    EXPECT_FALSE(LiftedCanvas(home, "Quest"));
}

// A step that waits over several frames must stop when its tutorial is forced to end. The first
// half checks this for the wait for a screen, the second for the timed block.
TEST_F(UITutorialTest, AStepRoutineStopsWithTheTutorial) {
    AddSet("Wait", R"([
        {"HighlightType": "WaitScene", "SceneName": "Testing.SampleScreen"},
        {"HighlightType": "Wait", "Step": "OpenMenuOpen"}
    ])");
    const auto runner = Run("Wait");
    runner->StartCurrentStep();
    runner->ForceFinish();
    // This is the screen that the step was waiting for. Had the wait survived the forced end, it
    // would now finish index 0 and the list would no longer be empty.
    PushSample({.name = "Menu"});
    RunFrames(3);
    EXPECT_TRUE(finished.empty()) << "the wait runs no step on the ended runner";
    EXPECT_EQ(runner->CurrentStep(), UITutorialStep::None);
    EXPECT_EQ(ends, 1);
    runner->Dispose();

    // An untouchable step's seconds end with the tutorial too, before it is disposed: they do not run out over the
    // overlay that the next tutorial shows.
    AddSet("Untouchable", R"([{"HighlightType": "UninteractableForSecond", "uninteractableTime": 1}])");
    const auto untouchable = Run("Untouchable");
    untouchable->StartCurrentStep();
    ASSERT_TRUE(UIManager::I()->TutorialHighlight->IsShowingBackground());
    // The runner is deliberately not disposed yet, so the forced end alone has to stop the timer.
    untouchable->ForceFinish();
    AddScreen("Home", HOME);
    AddSet("Quest", QUEST_STEPS);
    const auto next = Run("Quest");
    next->StartCurrentStep();
    // One and a half seconds goes past the 1 second of the ended step. A timer still running would
    // hide the background that now belongs to the next tutorial, or add an index to the finished
    // list.
    RunSeconds(1.5);
    ASSERT_TRUE(UIManager::I()->TutorialHighlight);
    EXPECT_TRUE(UIManager::I()->TutorialHighlight->IsShowingBackground());
    EXPECT_TRUE(finished.empty());
    untouchable->Dispose();
    next->Dispose();
}

// The step takes the input lock as it starts, and its dialog cannot be loaded. Whatever the dialog
// reports after the forced end must finish no step, yet the lock has to be gone once the screens
// have settled.
TEST_F(UITutorialTest, AnEndedRunnerIgnoresItsDialogsFinishButReleasesItsLock) {
    AddSet("Dialog", R"([{"HighlightType": "Dialog", "DialogName": "no_such_dialog", "IsInputLock": true}])");
    const auto runner = Run("Dialog");
    PushSample({.name = "Menu"});
    // An English player is shown the dialog's English asset.
    ExpectError("no_such_dialog_en could not be loaded");
    runner->StartCurrentStep();
    EXPECT_TRUE(runner->IsCurrentDialogStep());
    EXPECT_TRUE(InputManager::I()->IsInputLocked());
    runner->ForceFinish();
    SettleScreens();
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(InputManager::I()->IsInputLocked());
}

// The farm button has priority 0 and is disabled before the quest button, with priority 1, is
// reached. The quest node already has a canvas, which ends the tutorial halfway through applying
// the step, so the farm button must be made interactable again.
TEST_F(UITutorialTest, AHighlightOfANodeWithItsOwnCanvasEndsTheTutorialOnceAndLeavesNothingApplied) {
    const auto home = AddScreen("Home", R"({
        "RectTransform": {"anchor": "Fill"},
        "/Farm": {"template": "UI/Kit/Button",
                  "UITutorialElement": {"step": "DepartureQuest", "type": "DisableInteract", "priority": 0}},
        "/Quest": {"template": "UI/Kit/Button", "Canvas": {},
                   "UITutorialElement": {"step": "DepartureQuest", "type": "Highlight", "priority": 1}}
    })");
    AddSet("Quest", QUEST_STEPS);
    const auto runner = Run("Quest");
    // The runner is disposed from inside its own end event, while StartCurrentStep is still on the
    // stack. The rest of that call must then do no further work: no highlight event, no input lock
    // and no new overlay.
    runner->onEndTutorial.Add(runner, [&runner] { runner->Dispose(); });
    runner->StartCurrentStep();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(highlights.empty()) << "the step stops where the tutorial ended";
    EXPECT_FALSE(InputManager::I()->IsInputLocked());
    EXPECT_TRUE(home->Find("Farm")->GetComponent<Selectable>()->Interactable());
    EXPECT_FALSE(UIManager::I()->TutorialHighlight) << "the overlay went with the runner, and nothing made it again";
    // The one canvas left is the node's own: the failed highlight neither added a second one nor
    // removed it.
    EXPECT_EQ(home->Find("Quest")->GetComponents<Canvas>().size(), 1u);
}

// An arrow needs exactly one target. Without an object name it is looked up among the elements of
// the step; with a name, the object of that name is taken.
TEST_F(UITutorialTest, AnArrowTargetThatIsNotFoundOrNotAloneEndsTheTutorial) {
    constexpr std::string_view targets = R"({
        "RectTransform": {"anchor": "Fill"},
        "/Quest": {"template": "UI/Kit/Button",
                   "UITutorialElement": {"step": "DepartureQuest", "type": "NaviArrowTarget"}},
        "/Farm": {"template": "UI/Kit/Button",
                  "UITutorialElement": {"step": "OpenMenuOpen", "type": "NaviArrowTarget"}},
        "/Party": {"template": "UI/Kit/Button",
                   "UITutorialElement": {"step": "OpenMenuOpen", "type": "NaviArrowTarget"}}
    })";
    const auto screen = AddScreen("Targets", targets);
    struct Case {
        std::string_view step;
        std::string_view targetName;
        int ends;
    };
    // DepartureQuest has one target element and goes on. OpenMenuOpen has two and CloseMenuClose
    // has none, so both end the tutorial. CloseMenuClose goes on when it names Party, which is
    // found by name although its element belongs to another step, and ends when it names a node
    // that does not exist.
    for (const Case& test : {Case{"DepartureQuest", "", 0}, Case{"OpenMenuOpen", "", 1}, Case{"CloseMenuClose", "", 1},
                             Case{"CloseMenuClose", "Party", 0}, Case{"CloseMenuClose", "NoSuchNode", 1}}) {
        // The counter is shared by the runners of all cases, so it starts again from 0 to match
        // the number expected for this one.
        ends = 0;
        AddSet("Arrow", Format(R"([{{"Step": "{0}", "NaviArrowPosData": {{"Type": "Relative",
                                     "Target": {{"SceneObjectName": "{1}"}}}}}}])",
                               test.step, test.targetName));
        const auto runner = Run("Arrow");
        runner->StartCurrentStep();
        EXPECT_EQ(ends, test.ends) << test.step << " " << test.targetName;
        EXPECT_EQ(runner->IsShowTutorialStep(), test.ends == 0) << test.step << " " << test.targetName;
        runner->Dispose();
        RunFrames(1);
    }
}

TEST_F(UITutorialTest, AScreenOrParameterClassThatIsNoneEndsTheTutorialWithOneError) {
    for (const std::string_view step :
         {R"({"HighlightType": "PushScene", "PushSceneName": "NoSuchScene"})",
          R"({"HighlightType": "SceneEvent", "EventName": "X", "ParamJsonClassName": "NoSuchParam"})"}) {
        ends = 0;
        AddSet("Broken", "[" + std::string(step) + "]");
        const auto runner = Run("Broken");
        // The expected error is announced before the step starts, since the start itself reports
        // it. The text is a fragment that fits the messages of both cases.
        ExpectError("cannot");
        runner->StartCurrentStep();
        EXPECT_EQ(ends, 1) << step;
        runner->Dispose();
    }
}

// The highlight has to give way while a request locks the UI, or the lifted element would stay
// above whatever the request shows. Its order drops within the call to Request and comes back once
// the answer has arrived.
TEST_F(UITutorialTest, ALockedRequestDropsTheLiftedElementUntilASuccessfulAnswer) {
    TestServer server;
    SceneObject::Create("Network")->AddComponent<NetworkManager>();
    const auto home = AddScreen("Home", HOME);
    AddSet("Quest", QUEST_STEPS);
    const auto runner = Run("Quest");
    runner->StartCurrentStep();
    const Handle<Canvas> lifted = LiftedCanvas(home, "Quest");
    ASSERT_TRUE(lifted);
    const auto answer = NetworkManager::I()->Request(Make<UserRegisterApi>(), true);
    EXPECT_EQ(lifted->SortingOrder(), UITutorial::SORTINGORDER_NORMAL) << "while the request holds the UI";
    // The answer comes from the test server, so the wait goes by real time and not by a number of
    // simulated frames.
    ASSERT_TRUE(RunUntilInRealTime([&] { return answer->Completed(); }));
    EXPECT_EQ(lifted->SortingOrder(), UITutorial::SORTINGORDER_HIGHLIGHT);

    runner->FinishCurrentStep();
    RunFrames(1);
    // The same kind of request is made again after the step has finished. If the step still
    // reacted to requests, the answer would bring its background back.
    const auto later = NetworkManager::I()->Request(Make<UserRegisterApi>(), true);
    ASSERT_TRUE(RunUntilInRealTime([&] { return later->Completed(); }));
    EXPECT_FALSE(UIManager::I()->TutorialHighlight->IsShowingBackground()) << "the step no longer listens";
}

} // namespace
} // namespace Velk
