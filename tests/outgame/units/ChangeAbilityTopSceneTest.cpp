/*
 * Plays the ability change screen against a test server, from the list of monsters through the
 * choice of abilities and the confirmation to the draw. The tests act through view models, key
 * presses and taps, and wait on the screen's progress state to learn where it stands. The usual
 * path is Open, EnterChoice, ClickConfirm, SettleScreens and then Submit on the confirmation,
 * after which either the performance starts or the screen closes. The server keeps the requests it
 * received and can be told to misbehave on a path, so a test can check both what was sent and how
 * the screen takes a refused or empty answer.
 */
#include "outgame/units/abilitychange/ChangeAbilityTopScene.h"

#include "app/input/InputManager.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "data/skills/PassiveSkillRecords.h"
#include "devserver/Fault.h"
#include "engine/content/Resources.h"
#include "engine/scene/SceneObject.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "outgame/units/abilitychange/ChangeAbilityConfirmScene.h"
#include "outgame/units/abilitychange/ChangeAbilityTopViewModels.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Pad.h"
#include "support/engine/Player.h"
#include "support/game/GamepadCursor.h"
#include "support/game/ScreenTest.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

#include <gmock/gmock.h>

namespace Velk {
namespace {

using namespace Testing;
using DevServer::Fault;
using State = ChangeAbilityProgress::State;

/// A veteran's monsters, some of them with inactive abilities, and the server's money handle.
struct ChangeAbilityTopSceneTest : testing::Test {
    // The start state is set before the sign-in, so that the new player is created with the
    // veteran's belongings. The master data comes last, before a test opens the screen.
    ChangeAbilityTopSceneTest() {
        server.SetStartState("veteran");
        StartScreens();
        userId = SignInNewPlayer();
        using enum FixedDataType;
        LoadMasterData({MountMonster, PlayableCharacter, Character, Monster, PassiveSkill});
    }

    // Takes the part of the monster's id that follows the user id, such as "-mount19". Without it
    // the parameter's id stays empty and the screen selects the first monster of its list.
    Handle<ChangeAbilityTopScene> Open(const std::string& monster = {}) {
        const auto param = Make<ChangeAbilityTopScene::Parameter>();
        param->InitialSelectUserMonsterId = monster.empty() ? std::string() : userId + monster;
        const auto scene = PushScreen<ChangeAbilityTopScene>(Value(param));
        SettleScreens();
        return scene;
    }

    /// From the list into the ability choice of the chosen monster.
    static bool EnterChoice(const Handle<ChangeAbilityTopScene>& scene) {
        // The click only starts the move into the choice. The wait ends when the progress reaches
        // the choice, and the result is false if it does not get there in time, so callers assert
        // it.
        scene->ViewModel()->ClickGacha();
        return RunUntil([&] { return scene->Progress()->Value() == State::ChoiceAbilitySelection; });
    }

    static int32_t MyMoney() { return UserManager::I()->My()->Attribute()->Money; }

    // An empty slot gives 0 instead of being left out, so that an index into the result is also
    // the slot's index on the monster.
    static std::vector<int32_t> SkillIds(const UserMountMonsterModel& monster) {
        std::vector<int32_t> ids;
        for (const auto& slot : monster.PassiveSkills)
            ids.push_back(slot ? slot->PassiveSkillId : 0);
        return ids;
    }

    // Members are destroyed in reverse order, so the server outlives the off-screen target
    // declared after it.
    TestServer server;
    OffScreen screen;
    std::string userId;
};

TEST_F(ChangeAbilityTopSceneTest, ListsOnlyMonstersWithInactiveAbilitiesAndSelectsTheFirstWithoutAnId) {
    const auto scene = Open();
    const auto model = scene->Model();
    ASSERT_GT(model->MountMonsters()->Count(), 0);
    for (const auto& item : *model->MountMonsters())
        EXPECT_FALSE(item->Model->InactivePassiveSkills.empty()) << item->Model->UserMountMonsterId;
    const auto list = scene->ViewModel()->MonsterSelector()->MonsterList();
    const auto& thumbnails = list->Thumbnails();
    // The thumbnails and the model's list must match in number before the first of each can be
    // compared.
    ASSERT_EQ(thumbnails.Count(), model->MountMonsters()->Count());
    // The thumbnail holds its model as a general object. The cast gives null for another type,
    // which the next assertion catches before the pointer is used.
    const auto first = thumbnails.GetAt(0)->Model.As<SelectableItem<UserMountMonsterModel>>();
    ASSERT_TRUE(first);
    EXPECT_EQ(model->TargetMountMonster(), first->Model) << "the first of the sorted list is chosen";
    for (int32_t i = 0; i < thumbnails.Count(); ++i)
        EXPECT_EQ(thumbnails.GetAt(i)->IsSelect(), i == 0) << "thumbnail " << i;
    EXPECT_TRUE(scene->ViewModel()->MonsterSelector()->CanPlayGacha());
    EXPECT_TRUE(scene->ViewModel()->IsMonsterDetail());
    ASSERT_TRUE(model->GachaHandle()) << "the information request gave the money handle";
    EXPECT_EQ(model->GachaHandle()->PassiveSkillGachaHandleId, 2);
    screen.Screenshot("ability-change-top");

    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_NE(TopScreen(), scene) << "back from the list closes the screen";
}

// The camera's moves into the choice and back hold taps off, and back leaves the screen all the same.
TEST_F(ChangeAbilityTopSceneTest, BackWhileTheCameraMovesBetweenTheListAndTheChoiceClosesTheScreen) {
    for (const State moving : {State::ToChoiceAbilitySelectionTransition, State::ToMountMonsterSelectionTransition}) {
        // Opened anew for both states, because the back key closes the screen at the end of each
        // pass.
        const auto scene = Open("-mount19");
        ASSERT_TRUE(EnterChoice(scene));
        // The state is written by hand instead of being caught during a real camera move, so the
        // test does not depend on timing.
        scene->Progress()->SetValue(moving);
        EXPECT_TRUE(scene->ViewModel()->IsTapGuard()) << ToNumber(moving);
        PressKey(Key::Escape);
        SettleScreens();
        // The closed screen may already be destroyed, so the handle is tested before it is
        // compared with the top screen.
        EXPECT_FALSE(scene && TopScreen() == scene) << ToNumber(moving);
    }
}

// The choice's switch puts the slots and the inactive abilities away, so that the monster shows, and brings them back;
// a choice at rest draws its icons without allocating.
TEST_F(ChangeAbilityTopSceneTest, TheChoicesSwitchPutsTheSlotsAwayAndBackAndAChoiceAtRestAllocatesNothing) {
    const auto scene = Open("-mount19");
    ASSERT_TRUE(EnterChoice(scene));
    // Lets the choice come to rest before its controls are looked up and tapped.
    RunSeconds(1);
    const auto choice = scene->ViewModel()->AbilityChoice();
    // Looked up while they are shown and kept, so that the same two objects can be asked again
    // once they are put away.
    const auto slots = FindUI("Choice/Slots");
    const auto inactive = FindUI("Choice/Inactive");
    ASSERT_TRUE(slots && inactive);
    EXPECT_TRUE(slots->IsActiveInHierarchy());
    Tap(FindUI("Choice/Switch"));
    // Gives the tap a moment to reach the switch and the switch to act on the nodes.
    RunFrames(2);
    EXPECT_FALSE(choice->IsShowChoiceAbilityList());
    EXPECT_FALSE(slots->IsActiveInHierarchy());
    EXPECT_FALSE(inactive->IsActiveInHierarchy());
    screen.Screenshot("ability-change-choice-put-away");
    Tap(FindUI("Choice/Switch"));
    RunFrames(2);
    EXPECT_TRUE(slots->IsActiveInHierarchy());
    EXPECT_TRUE(inactive->IsActiveInHierarchy());
    // The count means something only where the build counts allocations, so the check is skipped
    // elsewhere.
    if (CountsAllocations()) {
        // A second of rest first, so that work set off by the last tap does not count against the
        // 30 frames measured.
        RunSeconds(1);
        const std::size_t before = AllocationCount();
        RunFrames(30);
        EXPECT_EQ(AllocationCount(), before);
    }
}

TEST_F(ChangeAbilityTopSceneTest, ALockedSlotKeepsItsAbilityThroughTheDrawWhichTheServerChargesOnce) {
    const auto scene = Open("-mount19");
    const auto model = scene->Model();
    const auto monster = model->TargetMountMonster();
    ASSERT_TRUE(monster);
    // Makes sure that the id given to Open was found, since the request's monster id is compared
    // with it later.
    ASSERT_EQ(std::string(monster->UserMountMonsterId), userId + "-mount19");
    ASSERT_EQ(monster->PassiveSkills.size(), 3u);
    ASSERT_TRUE(EnterChoice(scene));
    const auto choice = scene->ViewModel()->AbilityChoice();
    ASSERT_EQ(choice->ChoiceAbilities().Count(), 3);
    EXPECT_EQ(choice->RequiredMoney(), 5000) << "no lock: the draw's cost alone";
    // Locks the middle of the three slots, index 1. The same index must come back in the request's
    // list, and the price rises from 5000 to 7000.
    choice->ChoiceAbilities()[1]->ClickLock();
    EXPECT_EQ(choice->RequiredMoney(), 5000 + 2000) << "cost and one lock";
    // Read before the confirmation, as the draw changes the balance.
    const int32_t moneyBefore = choice->CurrentMoney();
    ASSERT_TRUE(choice->CanSubmit());
    screen.Screenshot("ability-change-choice");

    // Copied now, because the same monster object is read again after the draw to compare the
    // locked slot.
    const auto before = SkillIds(*monster);
    scene->ViewModel()->ClickConfirm();
    SettleScreens();
    const auto confirm = TopScreen().As<ChangeAbilityConfirmScene>();
    ASSERT_TRUE(confirm) << "confirm opens the confirmation";
    EXPECT_EQ(confirm->ViewModel()->RequiredMoney(), 7000);
    // One slot is locked, so the sentence must contain the number 1.
    EXPECT_NE(confirm->ViewModel()->Sentence().find('1'), std::string::npos) << confirm->ViewModel()->Sentence();
    screen.Screenshot("ability-change-confirm");
    confirm->ViewModel()->Submit();
    // Waits with the network running, since the performance starts after the server's answer has
    // come in.
    ASSERT_TRUE(RunUntilWithNetwork([&] { return scene->Progress()->Value() == State::GachaPerformance; }))
        << "the draw stopped in state " << ToNumber(scene->Progress()->Value());
    EXPECT_EQ(model->Owner, Handle<Component>(scene)) << "the performance runs on the screen";

    // Asked once the performance has begun, so a second request sent by the same confirmation up
    // to then would show in the count.
    const auto lots = server.Requests("/api/passive-skill-gacha/lot");
    ASSERT_EQ(lots.size(), 1u) << "one draw, one charge";
    // The request's body is MessagePack, so it is decoded to JSON before its fields are read.
    const auto body = DevServer::Json::from_msgpack(lots[0].body);
    EXPECT_EQ(body.value("passiveSkillGachaHandleId", -1), 2);
    EXPECT_EQ(body.value("userMountMonsterId", ""), userId + "-mount19");
    EXPECT_EQ(body["lockPassiveSkillIndexList"], DevServer::Json::array({1}));
    EXPECT_EQ(SkillIds(*monster)[1], before[1]) << "the locked slot keeps its ability";
    // An exact difference: a second charge would take 14000 and fail here.
    EXPECT_EQ(MyMoney(), moneyBefore - 7000) << "the server charged the price once";
}

// With a gamepad the list offers a monster's detail and the choice does not; each camera move sets the cursor up
// for the controls that came, and the draw hides it until its direction has played.
TEST_F(ChangeAbilityTopSceneTest, TheGamepadCursorFollowsTheStepsAndHidesThroughTheDraw) {
    // The input manager is created first and given a frame to start, before the pad and the cursor
    // that work with it.
    SceneObject::Create("Input")->AddComponent<InputManager>();
    RunFrames();
    const Pad pad;
    const Handle<UIPadInput> cursor = ShowGamepadCursor();
    ASSERT_TRUE(cursor);
    const auto scene = Open("-mount19");
    const std::string detail = TextHolder::SystemTxt(TextIdSystem::GPDetail);
    RunFrames(2);
    EXPECT_THAT(GuideTexts(cursor), testing::Contains(detail)) << "the list's monsters open their detail";

    // Let go here on purpose: if the cursor is visible after the move, the move itself must have
    // set it up again.
    cursor->Release();
    ASSERT_TRUE(EnterChoice(scene));
    RunFrames(2);
    EXPECT_TRUE(cursor->IsVisible()) << "set up again once the camera has moved";
    // The detail's guide text, present at the list, must be gone at the choice.
    EXPECT_THAT(GuideTexts(cursor), testing::Not(testing::Contains(detail)));

    scene->ViewModel()->ClickConfirm();
    SettleScreens();
    const auto confirm = TopScreen().As<ChangeAbilityConfirmScene>();
    ASSERT_TRUE(confirm);
    confirm->ViewModel()->Submit();
    ASSERT_TRUE(RunUntilWithNetwork([&] { return scene->Progress()->Value() == State::GachaPerformance; }));
    EXPECT_FALSE(cursor->IsVisible()) << "the draw plays without the cursor";
    // The limit is raised to 60 because the whole performance has to play before the progress
    // returns to the choice.
    ASSERT_TRUE(RunUntil([&] { return scene->Progress()->Value() == State::ChoiceAbilitySelection; }, 60));
    EXPECT_TRUE(cursor->IsVisible()) << "and it comes back with the choice";
}

TEST_F(ChangeAbilityTopSceneTest, CancelInTheConfirmationSendsNothingAndARefusedDrawClosesTheScreen) {
    const auto scene = Open("-mount19");
    ASSERT_TRUE(EnterChoice(scene));
    scene->ViewModel()->ClickConfirm();
    SettleScreens();
    auto confirm = TopScreen().As<ChangeAbilityConfirmScene>();
    ASSERT_TRUE(confirm);
    // Cancelling leads back to the same screen with its state unchanged, and the server must have
    // seen no draw.
    confirm->ViewModel()->Cancel();
    SettleScreens();
    EXPECT_EQ(TopScreen(), scene);
    EXPECT_EQ(scene->Progress()->Value(), State::ChoiceAbilitySelection);
    EXPECT_TRUE(server.Requests("/api/passive-skill-gacha/lot").empty());

    // Set after the cancelled round, so that the first half runs against a server that answers as
    // usual.
    server->Misbehave("/api/passive-skill-gacha/lot", Fault::Error(DevServer::ErrorType::Notification, "No draw."));
    scene->ViewModel()->ClickConfirm();
    SettleScreens();
    // Fetched again, because the second click opens a new confirmation; the first one was closed
    // by Cancel.
    confirm = TopScreen().As<ChangeAbilityConfirmScene>();
    ASSERT_TRUE(confirm);
    confirm->ViewModel()->Submit();
    // The refusal has to travel back from the server before its dialog can show, so the wait runs
    // in real time.
    ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(FindUIText("No draw.")); }));
    Tap(FindUI("Dialog/Frame/Buttons/Submit"));
    // Either sign will do: the handle is empty because the screen was destroyed, or another screen
    // is on top.
    ASSERT_TRUE(RunUntilInRealTime([&] { return !scene || TopScreen() != scene; }));
    SettleScreens();
    EXPECT_NE(TopScreen(), scene) << "a refused draw closes the screen";
}

// The information answered with ticket handles only: the choice still opens, with its change button off, and a
// confirmation reached all the same asks for nothing.
TEST_F(ChangeAbilityTopSceneTest, WithoutAMoneyHandleTheChangeIsOffAndAConfirmationSendsNoDraw) {
    // Must be in place before Open, since the screen asks for the information as it opens. The one
    // handle in this answer costs type 3 for both the draw and the lock, and the model takes a
    // handle when both are money.
    server->Misbehave("/api/passive-skill-gacha/info",
                      Fault::Replace(DevServer::Answer::FromJson(
                          R"({"handles": [{"passiveSkillGachaHandleId": 1, "costType": 3, "lockCostType": 3,
                                           "cost": 1, "lockCost": 1}], "gachaTicketId": 0})")));
    const auto scene = Open("-mount19");
    ASSERT_EQ(server.Requests("/api/passive-skill-gacha/info").size(), 1u);
    EXPECT_FALSE(scene->Model()->GachaHandle());
    ASSERT_TRUE(EnterChoice(scene));
    EXPECT_FALSE(scene->ViewModel()->AbilityChoice()->CanSubmit()) << "no draw to pay for";
    const int32_t money = MyMoney();
    // Called on the view model directly, which opens the confirmation although the change button
    // is off.
    scene->ViewModel()->ClickConfirm();
    SettleScreens();
    const auto confirm = TopScreen().As<ChangeAbilityConfirmScene>();
    ASSERT_TRUE(confirm);
    confirm->ViewModel()->Submit();
    // Here the wait is expected to run out: false means that no draw was sent within the time
    // allowed.
    EXPECT_FALSE(RunUntilInRealTime([&] { return !server.Requests("/api/passive-skill-gacha/lot").empty(); }, 1))
        << "no draw without a money handle";
    SettleScreens();
    EXPECT_EQ(TopScreen(), scene);
    EXPECT_EQ(scene->Progress()->Value(), State::ChoiceAbilitySelection) << "no performance; the choice stays";
    EXPECT_EQ(MyMoney(), money);
}

// A draw answered without its monster has drawn nothing: the network's dialog offers to send it again over the
// screen, and the retry draws.
TEST_F(ChangeAbilityTopSceneTest, ADrawAnswerWithoutTheMonsterIsSentAgain) {
    const auto scene = Open("-mount19");
    ASSERT_TRUE(EnterChoice(scene));
    // The last argument limits the fault to one answer, so the second request is answered as usual
    // and can draw.
    server->Misbehave("/api/passive-skill-gacha/lot", Fault::Replace(DevServer::Answer::FromJson("{}")), 1);
    scene->ViewModel()->ClickConfirm();
    SettleScreens();
    const auto confirm = TopScreen().As<ChangeAbilityConfirmScene>();
    ASSERT_TRUE(confirm);
    // Announced before the submit, because the error is reported when the empty answer is read.
    Testing::ExpectError("could not be read");
    confirm->ViewModel()->Submit();
    // The dialog is the network's own and lies over the screen, so TopScreen still gives the
    // ability change.
    ASSERT_TRUE(RunUntilInRealTime([] { return bool(FindUI("Alert(Clone)/Dialog/Frame/Buttons/Submit")); }));
    EXPECT_EQ(TopScreen(), scene);
    Tap(FindUI("Alert(Clone)/Dialog/Frame/Buttons/Submit"));
    // The count of 2 includes the first request, the one answered without the monster.
    EXPECT_TRUE(RunUntilInRealTime([&] { return server.Requests("/api/passive-skill-gacha/lot").size() == 2; }))
        << "sent again";
    EXPECT_TRUE(RunUntilInRealTime([&] { return scene->Progress()->Value() == State::GachaPerformance; }))
        << "the retry draws";
}

// The tutorial's draw answered without its monster has drawn nothing: the tutorial ends, so that no highlight is left
// over the list, the server hears it completed, and the screen closes with no performance, as a refused draw does.
TEST_F(ChangeAbilityTopSceneTest, ATutorialDrawAnsweredWithoutTheMonsterEndsTheTutorialAndClosesTheScreen) {
    // The confirmation is opened before the tutorial is set up, so that the tutorial starts with
    // the submit button as its current step.
    const auto scene = Open("-mount19");
    ASSERT_TRUE(EnterChoice(scene));
    scene->ViewModel()->ClickConfirm();
    SettleScreens();
    const auto confirm = TopScreen().As<ChangeAbilityConfirmScene>();
    ASSERT_TRUE(confirm);
    // Added before StartTutorial, which needs the steps. The first highlights the submit button
    // and finishes when the scene changes; the second waits, so the tutorial still has a step left
    // after the submit.
    Resources::Add("UITutorialData/TutorialHighlightSet_ChangeAbility.json",
                   R"({"type": "TutorialHighlightDataSet", "m_DataSet": [{"dataList": ["#steps"]}],
                       "#steps": {"type": "TutorialHighlightData", "m_HighlightData": [
                           {"HighlightType": "Highlight", "Step": "TapSubmitChangeAbilityExecute",
                            "IsAutoFinishOnSceneChange": true},
                           {"HighlightType": "Wait"}]}})");
    SceneObject::Create("Input")->AddComponent<InputManager>();
    const Ptr<TutorialController> tutorial = SceneObject::Create("Game")->AddComponent<GameManager>()->TutorialCtrl();
    tutorial->SetTutorialTypes({TutorialType::PassiveSkillGacha});
    // Both callbacks are empty, as the test follows the tutorial through its controller and the
    // server's requests.
    tutorial->StartTutorial({tutorial, [](bool) {}}, false, {tutorial, [] {}});
    RunFrames(2);
    // Without this step as the starting point the rest would prove nothing about a tutorial that
    // ends early.
    ASSERT_TRUE(tutorial->CurrentStepIs(UITutorialStep::TapSubmitChangeAbilityExecute));

    server->Misbehave("/api/tutorial/passive-skill-gacha-lot", Fault::Replace(DevServer::Answer::FromJson("{}")));
    bool performed = false;
    confirm->ViewModel()->Submit();
    ASSERT_TRUE(RunUntilInRealTime([&] {
        // Remembered on each poll, because the performance state could come and go before the loop
        // ends. The handle is tested first, as the screen may be gone by then.
        performed = performed || (scene && scene->Progress()->Value() == State::GachaPerformance);
        return !scene || TopScreen() != scene;
    }));
    SettleScreens();
    // The report that the tutorial is complete may still be under way when the screen closes, so
    // the network settles before the requests are counted.
    SettleNetwork();
    EXPECT_NE(TopScreen(), scene) << "the screen closes";
    EXPECT_FALSE(performed) << "with no performance";
    // The tutorial's draw has a path of its own. It must be asked once, with no retry, and the
    // ordinary draw's path not at all.
    EXPECT_EQ(server.Requests("/api/tutorial/passive-skill-gacha-lot").size(), 1u);
    EXPECT_TRUE(server.Requests("/api/passive-skill-gacha/lot").empty());
    EXPECT_FALSE(tutorial->IsUITutorialRunning()) << "no highlight is left behind";
    EXPECT_FALSE(UIManager::I()->TutorialHighlight);
    const auto completions = server.Requests("/api/tutorial/complete");
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(DevServer::Json::from_msgpack(completions[0].body).value("tutorialTypes", DevServer::Json()),
              DevServer::Json::array({46}));
}

TEST_F(ChangeAbilityTopSceneTest, ATapOnAnAbilityOfTheChoiceOpensItsDetailActiveOrInactive) {
    const auto scene = Open("-mount19");
    ASSERT_TRUE(EnterChoice(scene));
    const auto monster = scene->Model()->TargetMountMonster();
    const auto choice = scene->ViewModel()->AbilityChoice();
    struct Case {
        const char* what;
        Ptr<AbilityChangeIconViewModel> icon;
        Ptr<PassiveSkillStatusModel> slot;
    };
    // One ability comes from the active slots and one from the inactive list, and the same tap
    // handler must find the right detail for both.
    for (const Case& test :
         {Case{"the second slot", choice->ChoiceAbilities()[1], monster->PassiveSkills[1]},
          Case{"the inactive ability", choice->InactiveAbilities()[0], monster->InactivePassiveSkills[0]}}) {
        choice->ClickAbility(test.icon);
        SettleScreens();
        const auto detail = TopScreen().As<PassiveSkillDetailPopScene>();
        ASSERT_TRUE(detail) << test.what;
        // The detail receives a list of abilities and an index into it, so the tapped ability is
        // checked through that index.
        const auto& infos = detail->Param()->Infos;
        // Guards the access below. The cast turns a negative index into a very large number, so
        // that fails here as well.
        ASSERT_LT(static_cast<std::size_t>(detail->Param()->Index), infos.size()) << test.what;
        EXPECT_EQ(infos[static_cast<std::size_t>(detail->Param()->Index)]->Skill, test.slot->PassiveSkill())
            << test.what;
        // Closes the detail before the next case, which has to start from the choice.
        PressKey(Key::Escape);
        SettleScreens();
        EXPECT_EQ(TopScreen(), scene) << test.what;
    }
}

TEST_F(ChangeAbilityTopSceneTest, BackFromTheChoiceSortsTheListAgainOnlyAfterADrawAndKeepsTheMonster) {
    const auto scene = Open("-mount19");
    const auto model = scene->Model();
    int sorts = 0;
    // Registered after the screen has settled, so the sorting done while it opened is not counted.
    model->OnChangeList.Add(model, [&](Ptr<ChangeAbility>, Ptr<SortFilterDirector>) { ++sorts; });
    // Presses back in the choice and waits for the list's state; the result is false if the screen
    // does not get there.
    const auto backToList = [&] {
        PressKey(Key::Escape);
        return RunUntil([&] { return scene->Progress()->Value() == State::MountMonsterSelection; });
    };

    ASSERT_TRUE(EnterChoice(scene));
    ASSERT_TRUE(backToList());
    EXPECT_EQ(sorts, 0) << "back without a draw keeps the order";
    EXPECT_EQ(TopScreen(), scene) << "back from the choice stays on the screen";

    ASSERT_TRUE(EnterChoice(scene));
    scene->ViewModel()->ClickConfirm();
    SettleScreens();
    const auto confirm = TopScreen().As<ChangeAbilityConfirmScene>();
    ASSERT_TRUE(confirm);
    confirm->ViewModel()->Submit();
    const auto choice = scene->ViewModel()->AbilityChoice();
    // The state alone would not do, since the choice is already its state before the draw starts.
    // IsRetry turning true shows that a draw has been made.
    ASSERT_TRUE(RunUntilWithNetwork([&] {
        return scene->Progress()->Value() == State::ChoiceAbilitySelection && choice->IsRetry();
    })) << "the draw stopped in state "
        << ToNumber(scene->Progress()->Value());
    ASSERT_TRUE(backToList());
    // The total of both returns: 0 from the one without a draw and 1 from the one after it.
    EXPECT_EQ(sorts, 1) << "the drawn monster may move in the list";
    // The new sort must keep the selection on the drawn monster, wherever it now stands in the
    // list.
    EXPECT_EQ(std::string(model->TargetMountMonster()->UserMountMonsterId), userId + "-mount19");
    EXPECT_FALSE(choice->IsRetry()) << "back at the list, the next choice is a first draw again";
}

} // namespace
} // namespace Velk
