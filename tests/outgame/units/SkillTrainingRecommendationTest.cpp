/*
 * Checks the recommended training, from pairing slots with characters to the screen's handling of
 * the server's answer. The pairing and the total cost are tested directly on small records. For
 * the screen, the fixture asks the server for its preview, turns the answer into the scene's
 * parameter and shares one training and one progress object with the scene. A test then confirms
 * the training, sometimes after arranging a faulty answer, and reads the outcome from those two
 * objects and from the screen on top: the one below after a success, the same scene after a
 * failure.
 */
#include "outgame/units/training/SkillTrainingRecommendationScene.h"

#include "SkillTrainingFixture.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "devserver/Fault.h"
#include "net/endpoints/units/PassiveSkillApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/units/training/SkillTraining.h"
#include "outgame/units/training/SkillTrainingAbilityDialogScene.h"
#include "outgame/units/training/SkillTrainingProgress.h"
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

// A skill id of 0, the default, makes an empty slot, so Slot(3) is open for a Star3 trainer while
// Slot(3, 7) is already taught.
Ptr<PassiveSkillStatusModel> Slot(int rarity, int skill = 0) {
    return Record<PassiveSkillStatusModel>(R"({"Rarity": )" + std::to_string(rarity) + R"(, "PassiveSkillId": )" +
                                           std::to_string(skill) + "}");
}

// The character id is pasted between the quotes as it is, so it must need no JSON escaping.
Ptr<PassiveSkillTrainingCharacterModel> Entry(int rarity, const std::string& character) {
    return Record<PassiveSkillTrainingCharacterModel>(R"({"Rarity": )" + std::to_string(rarity) +
                                                      R"(, "UserCharacterId": ")" + character + R"("})");
}

TEST(SkillTrainingRecommendationPairsTest, EachEmptySlotTakesTheFirstRemainingEntryOfItsOwnRarity) {
    // Pairs look their character up among the signed-in user's, so A and B are stored under that
    // user, and "nobody" is left out on purpose to give a pair without a character.
    SignIn("me");
    Store<UserCharacterModel>(R"({"UserId": "me", "UserCharacterId": "A"})");
    Store<UserCharacterModel>(R"({"UserId": "me", "UserCharacterId": "B"})");
    struct Case {
        const char* what;
        std::vector<Ptr<PassiveSkillStatusModel>> slots;
        std::vector<Ptr<PassiveSkillTrainingCharacterModel>> entries;
        std::vector<std::string> paired;
    };
    // In the first case slot 0 is filled and takes nothing, slot 1 takes A and uses that entry up,
    // and slot 2 takes B. The expected list has one element for each slot, in slot order, with an
    // empty string where the pair has no character.
    for (const Case& c : {
             Case{"a filled slot and two of one rarity",
                  {Slot(3, 7), Slot(3), Slot(3)},
                  {Entry(3, "A"), Entry(3, "B")},
                  {"", "A", "B"}},
             Case{"each slot its own rarity", {Slot(4), Slot(3)}, {Entry(3, "A"), Entry(4, "B")}, {"B", "A"}},
             Case{"no entry of the rarity", {Slot(2), Slot(3)}, {Entry(3, "A")}, {"", "A"}},
             Case{"more entries than slots", {Slot(3)}, {Entry(3, "A"), Entry(3, "B")}, {"A"}},
             Case{"a character the user lacks", {Slot(3)}, {Entry(3, "nobody")}, {""}},
         }) {
        std::vector<std::string> paired;
        for (const auto& pair : SkillTrainingRecommendationScene::PairSlots(c.slots, c.entries))
            paired.push_back(pair->UserCharacter() ? std::string(pair->UserCharacter()->UserCharacterId) : "");
        EXPECT_EQ(paired, c.paired) << c.what;
    }
    const auto prices = Record<PassiveSkillTrainingDataSetModel>(
        R"({"RarityDependences": [{"Rarity": 3, "MoneyCost": 1000}, {"Rarity": 4, "MoneyCost": 3000}]})");
    const SkillTraining training(prices, {}, {}, nullptr, "");
    // The sum goes over the entries and knows nothing of slots: 1000 + 1000 for the two Star3
    // entries and 3000 for the Star4 one.
    EXPECT_EQ(SkillTrainingRecommendationScene::TotalCost(training, {Entry(3, "A"), Entry(3, "B"), Entry(4, "A")}),
              5000)
        << "an entry that no slot takes is still paid for";
}

/// A veteran's ninth monster, a Power mount with empty Star3, Star3 and Star4 slots, for which the server recommends
/// the first, third and fifth characters.
struct SkillTrainingRecommendationSceneTest : SkillTrainingFixture {
    SkillTrainingRecommendationSceneTest()
        : SkillTrainingFixture(
              R"({"RarityDependences": [{"Rarity": 3, "MoneyCost": 1000}, {"Rarity": 4, "MoneyCost": 3000}]})") {
        // The base constructor has already signed in and set the prices, so `userId` and the
        // registry are ready to build the training from.
        training = SkillTraining::FromRegistry(userId + "-mount9");
        const auto preview = Make<PassiveSkillTrainingAutoCompletePreviewApi>();
        preview->Param->UserMountMonsterId = userId + "-mount9";
        const auto answer = NetworkManager::I()->Request(preview);
        // A constructor cannot use the fatal ASSERT macros, which return a value-less result from
        // the function, so a preview that never completes is reported here and the body still goes
        // on.
        EXPECT_TRUE(RunUntilInRealTime([&] { return answer->Completed(); }));
        const auto param = Make<SkillTrainingRecommendationScene::Parameter>();
        param->Characters = {answer->GetValue()->PassiveSkillTrainingCharacters.begin(),
                             answer->GetValue()->PassiveSkillTrainingCharacters.end()};
        param->SkillTraining = training;
        param->Progress = progress;
        // Remembered before the push, because the tests recognise a finished or abandoned training
        // by this screen being on top again.
        below = TopScreen();
        scene = PushScreen<SkillTrainingRecommendationScene>(Value(param));
    }

    // Returns right after the tap on Ok without waiting for the answer, so each test can wait for
    // its own outcome. A fault must be arranged before this call. The assertion inside ends just
    // this helper, not the test that called it.
    void Confirm() {
        Tap(FindUI("Buttons/Start"));
        SettleScreens();
        ASSERT_TRUE(TopScreen().Is<SkillTrainingRecommendationConfirmScene>());
        Tap(FindUI("Buttons/Ok"));
    }

    Ptr<SkillTraining> training;
    Ptr<SkillTrainingProgress> progress = Make<SkillTrainingProgress>();
    Handle<AppGameScene> below;
    Handle<SkillTrainingRecommendationScene> scene;
};

TEST_F(SkillTrainingRecommendationSceneTest, OneRequestFillsEverySlotAndThePairsShowTheLearnedSkills) {
    EXPECT_EQ(progress->Value(), SkillTrainingProgress::State::Recommendation);
    ASSERT_EQ(training->RecommendResult.size(), 3u);
    EXPECT_EQ(training->RecommendResult[2]->UserCharacter()->UserCharacterId, userId + "-character5");
    EXPECT_EQ(scene->ViewModel()->RequiredMoney(), 1000 + 1000 + 3000);
    screen.Screenshot("training-recommendation");

    // The pair found here is the Star4 slot's, as the price of 3000 in its dialog shows.
    Tap(FindUI("Pairs/Pair(Clone)"));
    SettleScreens();
    ASSERT_TRUE(TopScreen().Is<SkillTrainingAbilityDialogScene>()) << "a pair's trainer shows what it could teach";
    const auto dialog = TopScreen().As<SkillTrainingAbilityDialogScene>();
    EXPECT_EQ(dialog->ViewModel()->RequiredMoney(), 3000) << "the price of the one Star4 slot, not the total";
    EXPECT_EQ(dialog->ViewModel()->AvailableAbility()->Abilities().Count(), 1);
    EXPECT_FALSE(FindUI("Abilities/Empty"));
    Tap(FindUI("Buttons/Close"));
    SettleScreens();
    // A slot of a rarity that the trainer has nothing for: its list says so.
    PushScreen<SkillTrainingAbilityDialogScene>(Value(Make<SkillTrainingAbilityDialogScene::Parameter>(
        training, training->RecommendResult[2]->UserCharacter(), Rarity::Star6)));
    SettleScreens();
    EXPECT_TRUE(FindUI("Abilities/Empty"));
    PressKey(Key::Escape);
    SettleScreens();

    Confirm();
    ASSERT_TRUE(RunUntilInRealTime([&] { return TopScreen() == below; }));
    // The fixture's preview goes to the same path as the training, so one training makes the count
    // two.
    const auto requests = server.Requests("/api/passive-skill-training/auto-complete");
    ASSERT_EQ(requests.size(), 2u) << "the preview and the training";
    EXPECT_EQ(progress->Value(), SkillTrainingProgress::State::CompleteRecommend);
    for (const auto& pair : training->RecommendResult)
        EXPECT_TRUE(pair->Slot->HasPassiveSkill()) << "each pair points at its slot's learned skill";
}

TEST_F(SkillTrainingRecommendationSceneTest, ARefusedTrainingStaysAndBackingOutReturnsToTheMonsterChoice) {
    // The fixture's preview has been answered by now, so the fault meets the training request and
    // not the preview.
    server->Misbehave("/api/passive-skill-training/auto-complete",
                      Fault::Error(DevServer::ErrorType::Notification, "Not this time."));
    Confirm();
    ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(FindUIText("Not this time.")); }));
    Tap(FindUI("Dialog/Frame/Buttons/Submit"));
    // Closing the message is not taken as the end of the request; the scene must report that none
    // is running before its state is checked.
    ASSERT_TRUE(RunUntilInRealTime([&] { return !scene->IsApiRunning(); }));
    SettleScreens();
    EXPECT_EQ(TopScreen(), scene) << "the screen stays";
    EXPECT_EQ(progress->Value(), SkillTrainingProgress::State::Recommendation) << "no direction";
    EXPECT_FALSE(training->RecommendResult[0]->Slot->HasPassiveSkill());

    // Backing out moves the shared progress on to the monster choice as well as closing the
    // screen, and both are checked.
    AppGameSceneManager::I()->Dispatch("ClickBack");
    SettleScreens();
    EXPECT_EQ(TopScreen(), below);
    EXPECT_EQ(progress->Value(), SkillTrainingProgress::State::MountMonsterSelection);
}

TEST_F(SkillTrainingRecommendationSceneTest, AnAnswerWithoutTheMonsterStaysWithNoDirection) {
    // An empty object is a reply that arrives without an error but carries no monster, unlike the
    // refusal in the test before.
    server->Misbehave("/api/passive-skill-training/auto-complete", Fault::Replace(DevServer::Answer::FromJson("{}")));
    Confirm();
    // Waits for the second request first. Straight after the tap the training may not have been
    // sent yet, and the next wait, for no running request, could then end at once.
    ASSERT_TRUE(
        RunUntilInRealTime([&] { return server.Requests("/api/passive-skill-training/auto-complete").size() == 2; }));
    ASSERT_TRUE(RunUntilInRealTime([&] { return !scene->IsApiRunning(); }));
    SettleScreens();
    EXPECT_EQ(TopScreen(), scene) << "the screen stays";
    EXPECT_EQ(progress->Value(), SkillTrainingProgress::State::Recommendation) << "no direction";

    // Nothing clears the fault in between: the replaced answer was used up by the first request,
    // and this one gets the server's own.
    Confirm();
    ASSERT_TRUE(RunUntilInRealTime([&] { return TopScreen() == below; })) << "and the start works again";
    EXPECT_EQ(progress->Value(), SkillTrainingProgress::State::CompleteRecommend);
}

TEST_F(SkillTrainingRecommendationSceneTest, AnAnswerWhoseMonsterHasFewerSlotsThanPairsFillsOnlyTheSlotsItHas) {
    const Ptr<UserMountMonsterModel> monster = training->TrainUserMountMonster();
    // The answer carries the ids of the monster in training, so it speaks of that same monster,
    // now with a single Star3 slot holding skill 5914 in place of the three slots that the pairs
    // were made from.
    const std::string answer =
        R"({"userMountMonster": {"userId": ")" + userId + R"(", "userMountMonsterId": ")" +
        std::string(monster->UserMountMonsterId) + R"(", "mountMonsterId": )" +
        std::to_string(monster->MountMonsterId) +
        R"(, "passiveSkills": [{"rarity": 3, "passiveSkillId": 5914}]}, "passiveSkillIds": [5914]})";
    server->Misbehave("/api/passive-skill-training/auto-complete", Fault::Replace(DevServer::Answer::FromJson(answer)));
    // Taken before the training, while the pairs still point at their first slots: before[0]
    // belongs to pair 1 and before[1] to pair 2. The comparisons at the end are by pointer, so a
    // replaced slot with equal contents would fail too.
    const std::vector<Ptr<PassiveSkillStatusModel>> before = {training->RecommendResult[1]->Slot,
                                                              training->RecommendResult[2]->Slot};
    Confirm();
    ASSERT_TRUE(RunUntilInRealTime([&] { return TopScreen() == below; }));
    EXPECT_EQ(progress->Value(), SkillTrainingProgress::State::CompleteRecommend);
    // The pairs are not cut down to the answer's one slot: all three remain, which also makes the
    // indexing below valid.
    ASSERT_EQ(training->RecommendResult.size(), 3u);
    EXPECT_EQ(training->RecommendResult[0]->Slot->PassiveSkillId, 5914) << "the one slot the monster still has";
    EXPECT_EQ(training->RecommendResult[1]->Slot, before[0]) << "a pair beyond the monster's slots is left as it was";
    EXPECT_EQ(training->RecommendResult[2]->Slot, before[1]);
}

} // namespace
} // namespace Velk
