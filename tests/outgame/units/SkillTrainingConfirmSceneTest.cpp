#include "outgame/units/training/SkillTrainingConfirmScene.h"

#include "SkillTrainingFixture.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "devserver/Fault.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/units/training/SkillTraining.h"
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

/// A veteran's sixth monster, a Strike mount with empty Star1, Star2 and Star3 slots, trained in its third slot by the
/// first character, whose two Star3 skills both fit: the server picks.
struct SkillTrainingConfirmSceneTest : SkillTrainingFixture {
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

    bool Train() {
        Tap(FindUI("Buttons/Start"));
        return RunUntilInRealTime([&] { return !confirm->IsApiRunning(); });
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
    EXPECT_EQ(viewModel->TrainableAbility()->Abilities().Count(), 2);
    EXPECT_EQ(viewModel->RequiredMoney(), 1000);
    EXPECT_TRUE(viewModel->CanSubmit());
    screen.Screenshot("training-confirm");

    ASSERT_TRUE(Train());
    const auto requests = server.Requests("/api/passive-skill-training/train");
    ASSERT_EQ(requests.size(), 1u);
    const auto body = DevServer::Json::from_msgpack(requests[0].body);
    EXPECT_EQ(body.value("slotNo", -1), 2);
    EXPECT_EQ(body.value("rarity", -1), 3);
    EXPECT_EQ(body.value("userMountMonsterId", ""), userId + "-mount6");
    EXPECT_EQ(body.value("userCharacterId", ""), userId + "-character");
    EXPECT_EQ(listener->started, 1);
    const auto monster = Database::I().UserMountMonsters().FindByKey(userId + "-mount6");
    EXPECT_TRUE(monster->PassiveSkills[2]->HasPassiveSkill()) << "the answer is in the registry";
}

TEST_F(SkillTrainingConfirmSceneTest, ARefusedTrainingAnnouncesNothingAndTheConfirmationStaysUsable) {
    server->Misbehave("/api/passive-skill-training/train",
                      Fault::Error(DevServer::ErrorType::Notification, "Not this time."));
    Tap(FindUI("Buttons/Start"));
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

TEST_F(SkillTrainingConfirmSceneTest, TooLittleMoneyKeepsStartOffAndBackReturnsBelow) {
    training->RequiredMoney = 100000000;
    const auto viewModel = Make<SkillTrainingConfirmViewModel>();
    viewModel->Setup(*training, 5000);
    EXPECT_TRUE(viewModel->IsShortage());
    EXPECT_FALSE(viewModel->CanSubmit());
    training->RequiredMoney = 5000;
    viewModel->Setup(*training, 5000);
    EXPECT_TRUE(viewModel->CanSubmit()) << "money equal to the price";
    EXPECT_FALSE(viewModel->IsShortage());

    Tap(FindUI("Buttons/Back"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), listener);
    EXPECT_TRUE(server.Requests("/api/passive-skill-training/train").empty());
}

} // namespace
} // namespace Velk
