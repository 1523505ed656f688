/*
 * Drives the trainer selection of a skill training with taps, keys and scene events against a test
 * server that keeps the requests it gets. The fixture puts a listener screen below and the
 * selection on top of it, and the tests share one training and one progress with the selection. A
 * choice made in the training's list shows up on the screen, and the screen sends the requests.
 * The tests then look at the view model, the request bodies and the screen that ends up on top.
 */
#include "outgame/units/training/SkillTrainingCharacterSelectScene.h"

#include "SkillTrainingFixture.h"

#include <set>

#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/characters/UserCharacterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "devserver/Fault.h"
#include "engine/scene/SceneObject.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/gacha/ConsumeOrbConfirmScene.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "outgame/units/training/SkillTraining.h"
#include "outgame/units/training/SkillTrainingCharacterSelectViewModels.h"
#include "outgame/units/training/SkillTrainingConfirmScene.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;
using DevServer::Fault;

/// The trainers of a veteran's sixth monster's third slot, a Star3 one; the eighth character waits two hours.
struct SkillTrainingCharacterSelectSceneTest : SkillTrainingFixture {
    // The slot, index 2 for the third one, is selected before the screen opens, since it decides
    // which trainers fit. The listener goes on the stack first, so it is the top screen again once
    // the selection closes.
    SkillTrainingCharacterSelectSceneTest() : SkillTrainingFixture(STAR3_TRAINING_DATA, true) {
        training = SkillTraining::FromRegistry(userId + "-mount6");
        training->MountMonsterSkillSlots()->Select((*training->MountMonsterSkillSlots())[2]);
        below = PushScreen<TrainingStartListener>();
        scene = PushScreen<SkillTrainingCharacterSelectScene>(
            Value(Make<SkillTrainingSceneBaseParameter>(training, progress)));
        SettleScreens();
    }

    // Selects in the training's own list rather than by a tap. The whole id must match, so
    // "-character" does not also pick "-character8", and an id that matches no trainer leaves the
    // choice as it was.
    void Choose(const std::string& character) {
        for (const auto& item : *training->Characters())
            if (std::string_view(item->Model->UserCharacterId) == userId + character)
                training->Characters()->Select(item);
    }

    Ptr<SkillTraining> training;
    Ptr<SkillTrainingProgress> progress = Make<SkillTrainingProgress>();
    Handle<TrainingStartListener> below;
    Handle<SkillTrainingCharacterSelectScene> scene;
};

TEST_F(SkillTrainingCharacterSelectSceneTest, ATrainerInCooldownCountsDownAndShorteningAsksForOrbsThenFreesIt) {
    EXPECT_EQ(progress->Value(), SkillTrainingProgress::State::CharacterSelection);
    const auto viewModel = scene->ViewModel();
    Choose("-character8");
    ASSERT_TRUE(viewModel->IsSelect());
    EXPECT_TRUE(viewModel->IsCooltime());
    EXPECT_FALSE(viewModel->CanSubmit()) << "a trainer in its cooldown cannot start";
    ASSERT_TRUE(FindUI("Detail/CoolTime/Time"));
    const std::string before = TextOfUI("Detail/CoolTime/Time");
    RunSeconds(2);
    EXPECT_NE(TextOfUI("Detail/CoolTime/Time"), before) << "the cooldown counts down";
    screen.Screenshot("training-character-select");

    Tap(FindUI("Detail/CoolTime/Reduce"));
    SettleScreens();
    const auto confirm = TopScreen().As<ConsumeOrbConfirmScene>();
    ASSERT_TRUE(confirm) << "shortening asks for orbs first";
    // The parameter is kept beyond its popup. Escape first shows that cancelling sends nothing;
    // calling OnOK on the kept parameter then stands for a press of OK.
    const auto asked = confirm->Param();
    EXPECT_GT(asked->ConsumeOrb, 0);
    // An upper bound and not an exact price, because the time left shrinks while the test runs.
    EXPECT_LE(asked->ConsumeOrb, 120) << "two hours at one orb a minute, rounded up";
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_TRUE(server.Requests("/api/passive-skill-training/reduce-cool-time").empty()) << "nothing without an OK";

    asked->OnOK();
    ASSERT_TRUE(RunUntilInRealTime([&] { return !scene->IsReducing(); }));
    const auto requests = server.Requests("/api/passive-skill-training/reduce-cool-time");
    ASSERT_EQ(requests.size(), 1u);
    // The body is MessagePack. A missing key yields the default, "" or -1, which differs from the
    // expected value, so the check fails with a clear message. The amount sent has to be the one
    // the player was asked for.
    const auto body = DevServer::Json::from_msgpack(requests[0].body);
    EXPECT_EQ(body.value("userCharacterId", ""), userId + "-character8");
    EXPECT_EQ(body.value("requiredGoldCount", -1), asked->ConsumeOrb);
    EXPECT_TRUE(viewModel->IsPlayEffect());
    RunSeconds(1);
    EXPECT_FALSE(viewModel->IsPlayEffect()) << "the effect reports its end";
    EXPECT_FALSE(viewModel->IsCooltime()) << "the cooldown is gone";
}

TEST_F(SkillTrainingCharacterSelectSceneTest, ARefusedShorteningKeepsTheCooldownAndPlaysNothing) {
    server->Misbehave("/api/passive-skill-training/reduce-cool-time",
                      Fault::Error(DevServer::ErrorType::Notification, "Not this time."));
    Choose("-character8");
    Tap(FindUI("Detail/CoolTime/Reduce"));
    SettleScreens();
    const auto confirm = TopScreen().As<ConsumeOrbConfirmScene>();
    ASSERT_TRUE(confirm);
    const auto asked = confirm->Param();
    PressKey(Key::Escape);
    SettleScreens();
    asked->OnOK();
    ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(FindUIText("Not this time.")); }));
    // The refusal's dialog is dismissed first, and the end of the reduction is awaited after that.
    Tap(FindUI("Dialog/Frame/Buttons/Submit"));
    ASSERT_TRUE(RunUntilInRealTime([&] { return !scene->IsReducing(); }));
    SettleScreens();
    EXPECT_EQ(TopScreen(), scene) << "the screen stays usable";
    EXPECT_FALSE(scene->ViewModel()->IsPlayEffect()) << "no effect plays";
    EXPECT_TRUE(scene->ViewModel()->IsCooltime()) << "the cooldown stays";
}

TEST_F(SkillTrainingCharacterSelectSceneTest, NextOpensTheConfirmationAndAStartedTrainingClosesBothScreens) {
    const auto viewModel = scene->ViewModel();
    Choose("-character");
    ASSERT_TRUE(viewModel->CanSubmit());
    Tap(FindUI("Buttons/Next"));
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<SkillTrainingConfirmScene>());
    EXPECT_EQ(progress->Value(), SkillTrainingProgress::State::Confirmation);
    Tap(FindUI("Buttons/Start"));
    ASSERT_TRUE(RunUntilInRealTime([&] { return below->started > 0; }));
    SettleScreens();
    EXPECT_EQ(TopScreen(), below) << "the character select closes with the confirmation";
    EXPECT_EQ(below->started, 1);
}

// A trainer's two lists, what fits the slot and what does not, say so when they hold nothing.
TEST_F(SkillTrainingCharacterSelectSceneTest, AnEmptyListOfATrainersSkillsSaysSo) {
    const auto status = scene->ViewModel()->Status();
    // Collects which kinds of list turned up, filled or empty. Without the count at the end the
    // test would also pass on a sample whose lists are all filled, having seen no empty message at
    // all.
    std::set<bool> seen;
    for (const auto& item : *training->Characters()) {
        training->Characters()->Select(item);
        RunFrames();
        for (const bool available : {true, false}) {
            // ClickSwitchView flips between the two views, so it is clicked just when the other
            // one is open; a click without this check could switch away from the wanted list.
            if (status->IsShowAvailableAbility() != available)
                status->ClickSwitchView();
            RunFrames();
            const auto list = available ? status->AvailableAbility() : status->UnavailableAbility();
            const std::string part = available ? "Status/Available/Empty" : "Status/Unavailable/Empty";
            seen.insert(list->HasAbility());
            EXPECT_EQ(static_cast<bool>(FindUI(part)), !list->HasAbility())
                << std::string_view(item->Model->UserCharacterId) << " " << part;
        }
    }
    EXPECT_EQ(seen.size(), 2u) << "the sample holds both kinds of list";
}

TEST_F(SkillTrainingCharacterSelectSceneTest, BackClearsTheChoiceAndReturns) {
    Choose("-character");
    ASSERT_TRUE(training->TrainerUserCharacter());
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_EQ(TopScreen(), below);
    // The training outlives the screen, so going back has to undo the choice in it and not merely
    // close the screen.
    EXPECT_FALSE(training->TrainerUserCharacter());
}

TEST_F(SkillTrainingCharacterSelectSceneTest, TheDetailPagesThroughTheTrainersAndTheLastOneShownIsChosenOnReturn) {
    const auto& trainers = *training->Characters();
    ASSERT_GE(trainers.Count(), 2);
    const Ptr<UserCharacterModel> second = trainers[1]->Model;

    const auto detail = Make<DetailPopParameterCharacter>();
    detail->SetInfo(Make<UserCharacterInfo>(second));
    // The screen handles this event by filling in the parameter it was handed: infoList gets the
    // trainers, and initialIndex the place of the one given to SetInfo, 1 for the second.
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopCharacter, Value(detail));
    ASSERT_TRUE(detail->infoList);
    EXPECT_EQ(detail->infoList->size(), static_cast<std::size_t>(trainers.Count()))
        << "the popup pages through every trainer";
    EXPECT_EQ(detail->initialIndex, 1);

    // Gives the last check its meaning: were the second trainer chosen already, the event could do
    // nothing and the test would still pass. The event carries a newly made info, so the choice
    // has to go by the character model inside it.
    ASSERT_NE(training->TrainerUserCharacter(), second);
    AppGameSceneManager::I()->Dispatch(PartyDetailPopupSceneCharacter::Event::LastSelectedCharacter,
                                       Value(Make<UserCharacterInfo>(second)));
    EXPECT_EQ(training->TrainerUserCharacter(), second) << "the one the detail showed last is chosen";
}

} // namespace
} // namespace Velk
