/*
 * Drives the last step of a skill training, where the player confirms and pays, against a test
 * server. The fixture selects a slot and a trainer, then stacks the confirmation on a listener
 * that counts the trainings announced to it. A tap on start sends the ordinary training, or the
 * tutorial's own request while that tutorial stands at this step. The tests make the server refuse
 * or answer without the monster, and check the number of requests, the listener's count, the
 * tutorial's state and which screen is left on top.
 */
#include "outgame/units/training/SkillTrainingConfirmScene.h"

#include "SkillTrainingFixture.h"
#include "app/input/InputManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIManager.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "devserver/Fault.h"
#include "engine/content/Resources.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "outgame/units/training/SkillTraining.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;
using DevServer::Fault;

/// A veteran's sixth monster, a Strike mount with empty Star1, Star2 and Star3 slots, trained in its third slot by the
/// first character, whose two Star3 skills both fit: the server picks.
struct SkillTrainingConfirmSceneTest : SkillTrainingFixture {
    // The slot comes first and the trainer second, and both before the confirmation opens, since
    // it shows what the two together allow. The id is compared whole, so the veteran's other
    // characters, whose ids go on after "-character", do not match.
    SkillTrainingConfirmSceneTest() {
        training = SkillTraining::FromRegistry(userId + "-mount6");
        training->MountMonsterSkillSlots()->Select((*training->MountMonsterSkillSlots())[2]);
        for (const auto& character : *training->Characters())
            if (std::string_view(character->Model->UserCharacterId) == userId + "-character")
                training->Characters()->Select(character);
        listener = PushScreen<TrainingStartListener>();
        confirm =
            PushScreen<SkillTrainingConfirmScene>(Value(Make<SkillTrainingSceneBaseParameter>(training, progress)));
    }

    // True means that the call came to an end in time, not that anything was trained: an answer
    // without the monster can end it too, so callers check the listener's count for success. A
    // refusal that opens a dialog needs a tap in between, and those tests do not start with this
    // helper.
    bool Train() {
        Tap(FindUI("Buttons/Start"));
        return RunUntilInRealTime([&] { return !confirm->IsApiRunning(); });
    }

    /// The training's tutorial, at the step that lifts the confirmation's start, pending on the server as on the
    /// client.
    Ptr<TutorialController> StartTutorialAtTheStart() {
        server.MakeTutorialsPending(userId, {TutorialType::PassiveSkillTraining});
        // Supplies the tutorial's data from memory. It has two entries: the highlight on the
        // start, which is the step the tests wait for, and a Wait after it, so the tutorial does
        // not run out as soon as the highlight is done.
        Resources::Add("UITutorialData/TutorialHighlightSet_PassiveSkillTraining.json",
                       R"({"type": "TutorialHighlightDataSet", "m_DataSet": [{"dataList": ["#steps"]}],
                           "#steps": {"type": "TutorialHighlightData", "m_HighlightData": [
                               {"HighlightType": "Highlight", "Step": "SubmitStartPassiveSkillTraining",
                                "IsAutoFinishOnSceneChange": true},
                               {"HighlightType": "Wait"}]}})");
        SceneObject::Create("Input")->AddComponent<InputManager>();
        const Ptr<TutorialController> tutorial =
            SceneObject::Create("Game")->AddComponent<GameManager>()->TutorialCtrl();
        tutorial->SetTutorialTypes({TutorialType::PassiveSkillTraining});
        // Both callbacks are empty, as the tests read the controller's state directly. The frames
        // after it let the tutorial reach its first step, which the tests assert before they go
        // on.
        tutorial->StartTutorial({tutorial, [](bool) {}}, false, {tutorial, [] {}});
        RunFrames(2);
        return tutorial;
    }

    Ptr<SkillTraining> training;
    Ptr<SkillTrainingProgress> progress = Make<SkillTrainingProgress>();
    Handle<TrainingStartListener> listener;
    Handle<SkillTrainingConfirmScene> confirm;
};

TEST_F(SkillTrainingConfirmSceneTest, StartSendsTheSlotsPlaceAndRarityAndAnnouncesTheTraining) {
    EXPECT_EQ(progress->Value(), SkillTrainingProgress::State::Confirmation);
    const auto viewModel = confirm->ViewModel();
    EXPECT_TRUE(viewModel->IsRandom()) << "two skills fit: the server picks";
    EXPECT_FALSE(viewModel->TrainSlot()->HasSkill()) << "so the empty slot is shown";
    EXPECT_TRUE(FindUIText("One is taught at random.")) << "and the player is told so";
    EXPECT_EQ(viewModel->TrainableAbility()->Abilities().Count(), 2);
    EXPECT_EQ(viewModel->RequiredMoney(), 1000);
    EXPECT_TRUE(viewModel->CanSubmit());
    screen.Screenshot("training-confirm");

    ASSERT_TRUE(Train());
    const auto requests = server.Requests("/api/passive-skill-training/train");
    ASSERT_EQ(requests.size(), 1u);
    const auto body = DevServer::Json::from_msgpack(requests[0].body);
    // slotNo counts from zero, so the third slot is sent as 2, while the rarity goes out as its
    // star number, 3. The default of -1 makes a missing field fail the check.
    EXPECT_EQ(body.value("slotNo", -1), 2);
    EXPECT_EQ(body.value("rarity", -1), 3);
    EXPECT_EQ(body.value("userMountMonsterId", ""), userId + "-mount6");
    EXPECT_EQ(body.value("userCharacterId", ""), userId + "-character");
    EXPECT_EQ(listener->started, 1);
    const auto monster = Database::I().UserMountMonsters().FindByKey(userId + "-mount6");
    EXPECT_TRUE(monster->PassiveSkills[2]->HasPassiveSkill()) << "the answer is in the registry";
}

TEST_F(SkillTrainingConfirmSceneTest, TheOneSkillThatFitsShowsInTheSlotAndATapOpensItsDetail) {
    Tap(FindUI("Buttons/Back"));
    SettleScreens();
    // A slot and a trainer of the veteran's with exactly one skill that fits it.
    bool found = false;
    for (const auto& slot : *training->MountMonsterSkillSlots()) {
        // The break below leaves just the loop over the characters. Without the test of found
        // here, the outer loop would go on to select another slot and spoil the pair that was
        // found.
        if (found || slot->Model->HasPassiveSkill())
            continue;
        training->MountMonsterSkillSlots()->Select(slot);
        for (const auto& character : *training->Characters()) {
            training->Characters()->Select(character);
            const auto records = character->Model->TrainablePassiveSkillModels();
            // CanTrain judges a skill against the slot selected at the moment, so the selection
            // has to be made before the count. The matching slot and trainer stay selected after
            // the search, and the new confirmation opens on them.
            if (std::ranges::count_if(records, [&](const auto& record) { return training->CanTrain(record); }) == 1) {
                found = true;
                break;
            }
        }
    }
    ASSERT_TRUE(found);
    confirm = PushScreen<SkillTrainingConfirmScene>(Value(Make<SkillTrainingSceneBaseParameter>(training, progress)));
    SettleScreens();
    EXPECT_FALSE(confirm->ViewModel()->IsRandom());
    ASSERT_TRUE(confirm->ViewModel()->TrainSlot()->HasSkill());
    // The slot shows the skill's own picture, not a stand-in.
    const auto picture = FindUI("Panel/Slot/Picture");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->IsActiveInHierarchy());
    screen.Screenshot("training-confirm-one-skill");

    Tap(FindUI("Panel/Slot"));
    SettleScreens();
    EXPECT_TRUE(TopScreen().As<PassiveSkillDetailPopScene>()) << "the skill's detail opens";
}

TEST_F(SkillTrainingConfirmSceneTest, ARefusedTrainingAnnouncesNothingAndTheConfirmationStaysUsable) {
    server->Misbehave("/api/passive-skill-training/train",
                      Fault::Error(DevServer::ErrorType::Notification, "Not this time."));
    Tap(FindUI("Buttons/Start"));
    // The dialog has to be seen and dismissed before the end of the call is awaited, which is why
    // this test taps start itself and uses Train for the second attempt, when the server answers
    // properly.
    ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(FindUIText("Not this time.")); }));
    Tap(FindUI("Dialog/Frame/Buttons/Submit"));
    ASSERT_TRUE(RunUntilInRealTime([&] { return !confirm->IsApiRunning(); }));
    SettleScreens();
    EXPECT_EQ(TopScreen(), confirm) << "the confirmation stays after the dialog";
    EXPECT_EQ(listener->started, 0) << "no direction plays";
    EXPECT_FALSE(confirm->IsApiRunning());
    ASSERT_TRUE(Train());
    EXPECT_EQ(listener->started, 1) << "and start works again";
}

// An answer that comes back without the trained monster has trained nothing: the network's dialog offers to send it
// again over the confirmation, no direction plays meanwhile, and the retry trains.
TEST_F(SkillTrainingConfirmSceneTest, AnAnswerWithoutTheMonsterIsSentAgainAndAnnouncesNothingMeanwhile) {
    server->Misbehave("/api/passive-skill-training/train", Fault::Replace(DevServer::Answer::FromJson("{}")), 1);
    // Announces the error that the unreadable answer is bound to raise, so that it counts as part
    // of the test.
    Testing::ExpectError("could not be read");
    Tap(FindUI("Buttons/Start"));
    // This dialog sits under Alert(Clone), unlike the one a refusal opens. Its submit button sends
    // the same request again, so one tap on start leads to two requests and a single announced
    // training.
    ASSERT_TRUE(RunUntilInRealTime([] { return bool(FindUI("Alert(Clone)/Dialog/Frame/Buttons/Submit")); }));
    EXPECT_EQ(TopScreen(), confirm);
    EXPECT_EQ(listener->started, 0) << "no direction plays";
    Tap(FindUI("Alert(Clone)/Dialog/Frame/Buttons/Submit"));
    ASSERT_TRUE(RunUntilInRealTime([&] { return !confirm->IsApiRunning(); }));
    EXPECT_EQ(server.Requests("/api/passive-skill-training/train").size(), 2u);
    EXPECT_EQ(listener->started, 1) << "the retry trains";
}

// During the training's tutorial the start sends the tutorial's training. One that the server refuses
// ends the tutorial, so that its dialog is not left under the highlight: the server hears the tutorial completed, and
// the start, usable again, sends the ordinary training.
TEST_F(SkillTrainingConfirmSceneTest, ARefusedTutorialTrainingEndsTheTutorialAndLeavesTheConfirmationUsable) {
    const Ptr<TutorialController> tutorial = StartTutorialAtTheStart();
    ASSERT_TRUE(tutorial->CurrentStepIs(UITutorialStep::SubmitStartPassiveSkillTraining));

    server->Misbehave("/api/tutorial/passive-skill-train",
                      Fault::Error(DevServer::ErrorType::Notification, "Not this time."));
    Tap(FindUI("Buttons/Start"));
    ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(FindUIText("Not this time.")); }));
    // Checked while the refusal's dialog is still open: the tutorial and its overlay have to be
    // gone before the player needs to tap the dialog away, not after.
    EXPECT_FALSE(tutorial->IsUITutorialRunning()) << "the dialog is not under the highlight";
    EXPECT_FALSE(UIManager::I()->TutorialHighlight) << "nor under its overlay";
    Tap(FindUI("Dialog/Frame/Buttons/Submit"));
    ASSERT_TRUE(RunUntilInRealTime([&] { return !confirm->IsApiRunning(); }));
    SettleScreens();
    // The tutorial's completion is a request of its own besides the training, so the network is
    // left to settle before the completions are counted.
    SettleNetwork();
    EXPECT_EQ(TopScreen(), confirm);
    EXPECT_EQ(listener->started, 0);
    const auto completions = server.Requests("/api/tutorial/complete");
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(DevServer::Json::from_msgpack(completions[0].body).value("tutorialTypes", DevServer::Json()),
              DevServer::Json::array({43}));

    ASSERT_TRUE(Train());
    // Still one after the second tap: with the tutorial over, that tap went to the ordinary
    // address. The one recorded here is the refused attempt, and it carries the same slot and
    // rarity as an ordinary training, wrapped in an object of its own.
    const auto tutorials = server.Requests("/api/tutorial/passive-skill-train");
    ASSERT_EQ(tutorials.size(), 1u);
    const auto body = DevServer::Json::from_msgpack(tutorials[0].body)
                          .value("tutorialRequestPassiveSkillTrain", DevServer::Json::object());
    EXPECT_EQ(body.value("tutorialType", 0), 43);
    EXPECT_EQ(body.value("tutorialStep", -1), 0);
    EXPECT_EQ(body.value("slotNo", -1), 2);
    EXPECT_EQ(body.value("rarity", -1), 3);
    EXPECT_EQ(server.Requests("/api/passive-skill-training/train").size(), 1u) << "the start works again";
    EXPECT_EQ(listener->started, 1);
}

// A tutorial training that comes back without the monster has trained nothing and leaves the tutorial at its start:
// the start stays lifted and usable, and the next tap sends the tutorial's training again.
TEST_F(SkillTrainingConfirmSceneTest, ATutorialTrainingAnsweredWithoutTheMonsterLeavesTheStartToTryAgain) {
    const Ptr<TutorialController> tutorial = StartTutorialAtTheStart();
    ASSERT_TRUE(tutorial->CurrentStepIs(UITutorialStep::SubmitStartPassiveSkillTraining));

    server->Misbehave("/api/tutorial/passive-skill-train", Fault::Replace(DevServer::Answer::FromJson("{}")));
    // Unlike the refusal, this answer opens no dialog that has to be dismissed, so Train can wait
    // the call out. It returns true although nothing was trained; the listener's count of 0 tells
    // the difference.
    ASSERT_TRUE(Train());
    SettleScreens();
    SettleNetwork();
    EXPECT_EQ(TopScreen(), confirm);
    EXPECT_EQ(listener->started, 0) << "no direction plays";
    EXPECT_TRUE(tutorial->CurrentStepIs(UITutorialStep::SubmitStartPassiveSkillTraining));
    EXPECT_TRUE(UIManager::I()->TutorialHighlight) << "the start stays lifted";

    ASSERT_TRUE(Train());
    // Each tap went to the tutorial's address and none to the ordinary one, which shows that the
    // tutorial was still in charge at the second attempt.
    EXPECT_EQ(server.Requests("/api/tutorial/passive-skill-train").size(), 2u) << "the tutorial's training again";
    EXPECT_TRUE(server.Requests("/api/passive-skill-training/train").empty());
    EXPECT_EQ(listener->started, 1);
}

// Under the training's tutorial the way back is shut, so a confirmation that the player cannot pay for would hold them
// for ever: the tutorial ends there, the server hears it completed, and back returns to the trainers.
TEST_F(SkillTrainingConfirmSceneTest, ATutorialConfirmationThePlayerCannotPayForEndsTheTutorialAndBackWorks) {
    const Ptr<TutorialController> tutorial = StartTutorialAtTheStart();
    ASSERT_TRUE(tutorial->CurrentStepIs(UITutorialStep::SubmitStartPassiveSkillTraining));
    EXPECT_FALSE(confirm->IsEnableEscape()) << "back is shut under the tutorial";

    // The price is raised before the second confirmation opens, so that one finds the player short
    // of money from the start. It lies on top of the fixture's confirmation, so back leads to that
    // one here and not to the list of trainers.
    training->RequiredMoney = 100000000;
    const auto unpaid =
        PushScreen<SkillTrainingConfirmScene>(Value(Make<SkillTrainingSceneBaseParameter>(training, progress)));
    SettleScreens();
    // Ending the tutorial also tells the server, and that request has to arrive before the
    // completions are counted.
    SettleNetwork();
    ASSERT_FALSE(unpaid->ViewModel()->CanSubmit());
    EXPECT_FALSE(tutorial->IsUITutorialRunning());
    EXPECT_FALSE(UIManager::I()->TutorialHighlight) << "no overlay is left over the screen";
    const auto completions = server.Requests("/api/tutorial/complete");
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(DevServer::Json::from_msgpack(completions[0].body).value("tutorialTypes", DevServer::Json()),
              DevServer::Json::array({43}));
    EXPECT_TRUE(unpaid->IsEnableEscape());
    Tap(FindUI("Buttons/Back"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), confirm) << "back leaves the confirmation";
    EXPECT_TRUE(server.Requests("/api/tutorial/passive-skill-train").empty());
}

TEST_F(SkillTrainingConfirmSceneTest, TooLittleMoneyKeepsStartOffAndBackReturnsBelow) {
    training->RequiredMoney = 100000000;
    // A view model of its own takes the money as an argument, which allows exact amounts: 5000
    // against a price of 100000000 is a shortage, 5000 against 5000 is not. The second Setup on
    // the same object also has to clear the shortage left by the first.
    const auto viewModel = Make<SkillTrainingConfirmViewModel>();
    viewModel->Setup(*training, 5000);
    EXPECT_TRUE(viewModel->IsShortage());
    EXPECT_FALSE(viewModel->CanSubmit());
    training->RequiredMoney = 5000;
    viewModel->Setup(*training, 5000);
    EXPECT_TRUE(viewModel->CanSubmit()) << "money equal to the price";
    EXPECT_FALSE(viewModel->IsShortage());

    // From here on the test uses the fixture's own confirmation, opened before the price was
    // changed: back closes it and no training is sent.
    Tap(FindUI("Buttons/Back"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), listener);
    EXPECT_TRUE(server.Requests("/api/passive-skill-training/train").empty());
}

} // namespace
} // namespace Velk
