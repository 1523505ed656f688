/*
 * Checks when the in-game popup controller starts a quest-start or talk message, in which order,
 * and what holds it back. A test queues messages through the fixture, often with the Play state
 * switched off so that they pile up, then lifts the block, runs frames and compares the journal
 * with the expected letters. The displays end their messages at once, so a single frame can play a
 * whole queue. The same controller also shares a queue with other popups, drives the header layers
 * and switches the mini-map's menu button, and each of these is observed from outside.
 */
#include "ingame/popups/InGamePopupUIController.h"

#include "app/sceneui/windows/LayeredUIController.h"
#include "app/systemui/UIFade.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/SceneObject.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/popups/UICutInMessage.h"
#include "ingame/popups/UIDungeonFloorStart.h"
#include "ingame/popups/UIEpisodeFieldTitle.h"
#include "ingame/questevents/QuestEventManager.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

struct Journal final : Object {};

/// Another in-game popup of the shared queue, which only writes when it gets its turn and when asked to stop.
class OtherPopup final : public Object, public IQueueingPopup, public ICanStopPopup {
public:
    explicit OtherPopup(std::string& journal) : m_Journal(journal) {}
    void Show() override { m_Journal += "[other]"; }
    void Register(Weak<IPopupControllerHandler> handler) override { m_Handler = std::move(handler); }
    // Agrees to stop but does not leave its turn: that happens only in Complete(), so the test
    // decides when the queue moves on.
    bool RequestStop(bool clear) override {
        m_Journal += clear ? "[stop!]" : "[stop]";
        return true;
    }
    // Usable only after Register() has supplied the handler.
    void Complete() { m_Handler->NotifyComplete(*this); }

private:
    // Held by reference, so the test's string must outlive every call into the popup.
    std::string& m_Journal;
    Weak<IPopupControllerHandler> m_Handler;
};

/// Play in its Play state with the three bare displays, whose messages end as soon as they start, and the HUD's
/// mini-map with its menu button. The journal reads "Q" and "T" when a quest-start or talk message starts, and a
/// talk's own name when its completion runs.
struct InGamePopupUIControllerTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        manager = SceneObject::Create("InGame")->AddComponent<InGameManager>();
        events = SceneObject::Create("QuestEvents")->AddComponent<QuestEventManager>();
        const Handle<SceneObject> page = ShowPage(R"("/Slot": {"RectTransform": {"anchor": "Fill"}})");
        Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/Map/MiniMap")), page->GetTransform());
        RunFrames(1);
        // MenuButtonEnabled() dereferences the mini-map without a check, so the set-up ends here
        // if the UI has none.
        ASSERT_TRUE(manager->UI()->MiniMap());
        manager->SetIsPlayState(true);
        popups = manager->UI()->PopupUIController();
        popups->onStartMessage.Add(owner, [this](InGamePopupUIController::MessageType type) {
            journal += type == InGamePopupUIController::MessageType::Quest ? "Q" : "T";
        });
        const Handle<SceneObject> displays = SceneObject::Create("Displays");
        cutIn = displays->AddComponent<UICutInMessage>();
        fieldTitle = displays->AddComponent<UIEpisodeFieldTitle>();
        dungeonTitle = displays->AddComponent<UIDungeonFloorStart>();
    }

    // Kept out of SetUp() so that a test can send a message while the controller has no displays
    // yet.
    void SetUpDisplays() {
        popups->SetupCutInMessage(cutIn);
        popups->SetupFieldTitle(fieldTitle);
        popups->SetupDungeonTitle(dungeonTitle);
    }

    // The name doubles as the completion's journal entry: Talk("a") played to its end reads "Ta",
    // and a "T" without its "a" would mean the talk started but never completed.
    void Talk(const std::string& name, bool isEmptyCheck = false) {
        popups->AddTalkMessage(1, CutInFaceIconType::Normal, name, "line", {owner, [this, name] { journal += name; }},
                               isEmptyCheck);
    }

    void Quest() { popups->AddQuestStartMessage(Record<QuestStageModel>(R"({"QuestId": 100200001})")); }

    bool MenuButtonEnabled() const { return manager->UI()->MiniMap()->IsButtonEnabled(); }

    // Empties the journal as it reads it, so each check sees only what happened since the one
    // before.
    std::string Take() { return std::exchange(journal, {}); }

    /// Names the fixture's callbacks.
    const Ptr<Journal> owner = Make<Journal>();
    Handle<InGameManager> manager;
    Handle<QuestEventManager> events;
    Ptr<InGamePopupUIController> popups;
    Handle<UICutInMessage> cutIn;
    Handle<UIEpisodeFieldTitle> fieldTitle;
    Handle<UIDungeonFloorStart> dungeonTitle;
    std::string journal;
};

// The header layer: the quest goal and the timers stand at 0, a mission or challenge HUD at 1, and a quest-start
// message, while it plays, above them all.
TEST_F(InGamePopupUIControllerTest, OnTheHeaderLayerAQuestMessageSendsEveryHeaderHudBehindForItsTime) {
    SetUpDisplays();
    const auto hud = [this](int priority, const char* name) {
        return popups->HeaderLayered->CreateHandler(priority,
                                                    {owner, [this, name] { journal += std::string(name) + "+ "; }},
                                                    {owner, [this, name] { journal += std::string(name) + "- "; }});
    };
    // Handlers are called in the order they are created here, which fixes the order of the names
    // in the expected strings.
    const Ptr<LayeredUIHandler> goal = hud(0, "goal");
    const Ptr<LayeredUIHandler> timer = hud(0, "timer");
    const Ptr<LayeredUIHandler> challenge = hud(1, "challenge");
    const struct {
        std::function<void()> change;
        const char* heard;
    } steps[] = {
        {[&] { goal->Activate(); }, "goal+ timer+ challenge- "},
        {[&] { timer->Activate(); }, "goal+ timer+ challenge- "},
        {[&] { challenge->Activate(); }, "goal- timer- challenge+ "},
        {[&] { challenge->Deactivate(); }, "goal+ timer+ challenge- "},
        {[&] { Quest(); }, "Qgoal- timer- challenge- goal+ timer+ challenge- "},
    };
    // The steps build on one another and cannot be reordered. Each change is reported to all three
    // handlers: activating the goal alone gives "goal+ timer+ challenge- ", since the timer shares
    // layer 0. In the last step the quest message starts and ends within one frame, so all three
    // go behind and layer 0 comes straight back.
    for (const auto& step : steps) {
        step.change();
        RunFrames(1);
        EXPECT_EQ(Take(), step.heard);
    }
}

TEST_F(InGamePopupUIControllerTest, QuestStartMessagesGoBeforeTalksAndAQuestMessageBeforeTheDisplaysIsIgnored) {
    // Sent before the displays are set up, this message must leave no trace: the journal below has
    // one "Q", not two.
    Quest();
    EXPECT_FALSE(popups->IsSetupUI());
    SetUpDisplays();
    EXPECT_TRUE(popups->IsSetupUI());
    // Outside the Play state the three messages gather in the queue, so their order of play can
    // differ from the order they were added in: the quest message comes last and plays first.
    manager->SetIsPlayState(false);
    Talk("a");
    Talk("b");
    Quest();
    RunFrames(2);
    EXPECT_EQ(Take(), "") << "nothing plays outside the Play state";
    manager->SetIsPlayState(true);
    RunFrames(1);
    EXPECT_EQ(Take(), "QTaTb") << "the one quest message added after the set-up, then the talks in order";
    EXPECT_FALSE(popups->IsShowCutInMessage());
    EXPECT_FALSE(popups->QueueingPopupController->IsBusy()) << "the queue is free for the next popup";
}

TEST_F(InGamePopupUIControllerTest, AnEmptyCheckedTalkIsDroppedOnlyWhileAnotherTalkWaits) {
    SetUpDisplays();
    manager->SetIsPlayState(false);
    Talk("a");
    // "a" has been added but cannot start yet, so it counts as waiting and the checked "b" is
    // dropped for good; its name never appears, even after play resumes.
    Talk("b", true);
    RunFrames(1);
    manager->SetIsPlayState(true);
    RunFrames(1);
    EXPECT_EQ(Take(), "Ta");
    Talk("c", true);
    RunFrames(1);
    EXPECT_EQ(Take(), "Tc") << "with nothing waiting it is taken";
}

// Each condition alone keeps a waiting message back; lifted, the message starts on the very next frame.
TEST_F(InGamePopupUIControllerTest, AMessageWaitsUntilPlayIsReallyRunning) {
    SetUpDisplays();
    struct Case {
        const char* name;
        std::function<void(bool)> block;
    };
    const Case cases[] = {
        {"a fade even slightly under way",
         [](bool on) { UIManager::I()->Fade()->Immediate(Color{0, 0, 0, on ? 0.01f : 0.0f}); }},
        {"quest events paused", [this](bool on) { on ? events->PauseStartEvent() : events->ResumeStartEvent(); }},
        {"outside the Play state", [this](bool on) { manager->SetIsPlayState(!on); }},
        {"the controller paused", [this](bool on) { on ? popups->Pause() : popups->Resume(); }},
    };
    // All cases run on one fixture, so each must lift its own block and have its message played
    // before the next begins. A block left on would make the following case fail under the wrong
    // name.
    for (const Case& each : cases) {
        each.block(true);
        Talk("a");
        RunFrames(3);
        EXPECT_EQ(Take(), "") << each.name;
        EXPECT_TRUE(popups->IsShowCutInMessage()) << each.name << ": the display is taken while it waits";
        each.block(false);
        RunFrames(1);
        EXPECT_EQ(Take(), "Ta") << each.name;
    }
}

TEST_F(InGamePopupUIControllerTest, NoMessageWhileAMapTitleShowsAndTheMenuButtonWaitsForTheTitle) {
    SetUpDisplays();
    popups->SetDungeonPopup("Floor 1");
    int shown = 0;
    popups->ShowMapNamePopup({}, {owner, [&shown] { ++shown; }});
    // Adds 10 where the first call adds 1, so a wrong total would tell which of the two callbacks
    // ran.
    popups->ShowMapNamePopup({}, {owner, [&shown] { shown += 10; }});
    EXPECT_TRUE(popups->IsShowMapName());
    EXPECT_FALSE(MenuButtonEnabled()) << "the title disables the menu button";
    Talk("a");
    RunFrames(3);
    EXPECT_EQ(Take(), "") << "the bare title never reports its end, so the talk keeps waiting";
    EXPECT_EQ(shown, 0) << "neither call's callback ran: the second was ignored";
}

TEST_F(InGamePopupUIControllerTest, AQuestMessageDisablesTheMenuButtonUntilATalkFollowsIt) {
    SetUpDisplays();
    manager->SetIsPlayState(false);
    Quest();
    RunFrames(1);
    std::vector<bool> enabledAtStart;
    // A second listener beside the fixture's journal one. It reads the button at the moment each
    // message starts, which the checks after the frame could not see because both messages are
    // over by then.
    popups->onStartMessage.Add(owner, [this, &enabledAtStart](InGamePopupUIController::MessageType) {
        enabledAtStart.push_back(MenuButtonEnabled());
    });
    Talk("a");
    manager->SetIsPlayState(true);
    RunFrames(1);
    EXPECT_EQ(Take(), "QTa");
    EXPECT_EQ(enabledAtStart, (std::vector{false, true})) << "disabled for the quest message, enabled for the talk";
    EXPECT_TRUE(MenuButtonEnabled());
}

TEST_F(InGamePopupUIControllerTest, APausedControllerLeavesTheNextTalksQueuedButStillPlaysAQuestMessage) {
    SetUpDisplays();
    manager->SetIsPlayState(false);
    Talk("a");
    Talk("b");
    RunFrames(1);
    // Paused just as the first talk has started: its end does not start the next talk.
    popups->onStartMessage.Add(owner, [this](InGamePopupUIController::MessageType) { popups->Pause(); });
    manager->SetIsPlayState(true);
    // One frame starts "a", and the second would be enough for "b" to follow if the pause did not
    // hold it.
    RunFrames(2);
    EXPECT_EQ(Take(), "Ta");
    EXPECT_FALSE(popups->IsShowCutInMessage()) << "the display is released";
    // Removes every listener registered under this owner, the fixture's journal one as well as the
    // pausing one. The journal listener is therefore added again, or the "T" marks expected below
    // would be missing.
    popups->onStartMessage.RemoveAll(owner);
    popups->onStartMessage.Add(owner, [this](InGamePopupUIController::MessageType type) {
        journal += type == InGamePopupUIController::MessageType::Quest ? "Q" : "T";
    });
    popups->Resume();
    RunFrames(2);
    EXPECT_EQ(Take(), "") << "the waiting talk stays queued until the next message comes";
    // A new message sets the queue going again, and the older "b" still plays before "c".
    Talk("c");
    RunFrames(1);
    EXPECT_EQ(Take(), "TbTc");
}

TEST_F(InGamePopupUIControllerTest, StopDropsTheQueuedMessagesWithoutTheirCallbacksAndFreesTheQueue) {
    SetUpDisplays();
    std::string others;
    const auto other = Make<OtherPopup>(others);
    manager->SetIsPlayState(false);
    Talk("a");
    Quest();
    EXPECT_EQ(others, "");
    // The controller already holds the shared queue's turn for its own waiting messages, so this
    // popup is queued behind it and writes nothing until StopPopup() gives the turn up.
    popups->QueueingPopupController->TryShow(other);
    RunFrames(1);
    popups->StopPopup();
    // Checked before any frame runs: the turn passes on within StopPopup() itself.
    EXPECT_EQ(others, "[other]") << "the next popup of the queue gets its turn";
    manager->SetIsPlayState(true);
    RunFrames(2);
    EXPECT_EQ(Take(), "") << "nothing plays, and no dropped talk's completion ran";
    EXPECT_FALSE(popups->IsShowCutInMessage());
    EXPECT_TRUE(MenuButtonEnabled());
}

TEST_F(InGamePopupUIControllerTest, AQuestMessageAsksTheOtherPopupsToStopAndClearATalkOnlyToStop) {
    SetUpDisplays();
    std::string others;
    const auto other = Make<OtherPopup>(others);
    // The queue is free, so the popup is shown at once and holds the turn when the quest message
    // arrives.
    popups->QueueingPopupController->TryShow(other);
    Quest();
    EXPECT_EQ(others, "[other][stop!]");
    // Being asked to stop did not end the popup's turn; only this call lets the quest message
    // through.
    other->Complete();
    RunFrames(1);
    EXPECT_EQ(Take(), "Q") << "the controller's turn came once the other popup was done";
    // Cleared so that the talk's request is read alone: "[stop]" for a talk, where the quest
    // message gave "[stop!]".
    others.clear();
    popups->QueueingPopupController->TryShow(other);
    Talk("a");
    EXPECT_EQ(others, "[other][stop]");
}

} // namespace
} // namespace Velk
