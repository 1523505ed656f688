/*
 * Tests the trainer selection's view model by itself, on handmade records and a set clock, without
 * a screen or a server. The fixture stores four characters and a monster, builds a training on
 * them, selects its slot and hands it to the view model. The tests tap thumbnails and read what
 * the view model then shows and allows. Both sides work on the same training and records, so a
 * test can change those and watch the effect.
 */
#include "outgame/units/training/SkillTrainingCharacterSelectViewModels.h"

#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "net/session/ServerTime.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/units/training/SkillTraining.h"
#include "outgame/units/training/SkillTrainingProgress.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A Strike monster's empty Star3 slot. Characters by playable id: 3 teaches Star2 only, 2 taught this monster, 4 and
/// 1 teach Star3, 4 waits a minute more.
struct SkillTrainingCharacterSelectTest : ::testing::Test {
    SkillTrainingCharacterSelectTest() {
        LoadTexts();
        SignIn("me");
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 11, "Rarity": 3})");
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 12, "Rarity": 2})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 501, "MountType": 1})");
        for (const auto& [id, skill] : {std::pair{1, 11}, {2, 11}, {3, 12}, {4, 11}})
            Store<PlayableCharacterModel>(R"({"PlayableCharacterId": )" + std::to_string(id) +
                                          R"(, "TrainablePassiveSkills": [{"MountType": 0, "PassiveSkillId": )" +
                                          std::to_string(skill) + "}]}");
        // Makes characters[0] to characters[3] c3, c2, c4 and c1, the indexes the last test relies
        // on. This is not the order the list should show, so a list left unsorted fails.
        for (const int id : {3, 2, 4, 1})
            characters.push_back(Store<UserCharacterModel>(R"({"UserId": "me", "UserCharacterId": "c)" +
                                                           std::to_string(id) + R"(", "PlayableCharacterId": )" +
                                                           std::to_string(id) + "}"));
        const auto monster = Store<UserMountMonsterModel>(R"({"UserId": "me", "UserMountMonsterId": "m",
            "MountMonsterId": 501, "PassiveSkills": [{"Rarity": 3}], "TrainedUserCharacterIds": ["c2"]})");
        clock->Set(DateTime::FromUnixSeconds(1'800'000'000));
        // c2 gets a cool time as well as c4, which lets a test show that it does not matter for a
        // trainer who already taught this monster. The stored record has just its key; the end is
        // written through the registry afterwards, 60 seconds past the clock.
        for (const char* waiting : {"c4", "c2"}) {
            Store<UserPassiveSkillTrainingModel>(std::string(R"({"UserCharacterId": ")") + waiting + R"("})");
            Database::I().UserPassiveSkillTrainings().FindByKey(std::string(waiting))->EndAt =
                clock->Get() + TimeSpan::FromSeconds(60);
        }
        training =
            Make<SkillTraining>(nullptr, std::vector<Ptr<UserMountMonsterModel>>{monster}, characters, clock, "");
        // Which trainers fit depends on the selected slot, so it is selected before the view model
        // receives the training.
        training->MountMonsterSkillSlots()->Select((*training->MountMonsterSkillSlots())[0]);
        select->Setup(training);
    }

    std::vector<std::string> Order() const {
        std::vector<std::string> ids;
        for (const auto& thumbnail : select->Thumbnails())
            ids.push_back(thumbnail->Model.As<SkillTraining::CharacterList::Item>()->Model->UserCharacterId);
        return ids;
    }
    // Goes through the view model's tap event, so the tap can be ignored, as it is while an effect
    // plays. An unknown id taps nothing.
    void Choose(const std::string& id) const {
        for (const auto& thumbnail : select->Thumbnails())
            if (std::string_view(thumbnail->Model.As<SkillTraining::CharacterList::Item>()->Model->UserCharacterId) ==
                id)
                select->TapItemEvent(thumbnail);
    }

    Ptr<ServerTime> clock = Make<ServerTime>();
    std::vector<Ptr<UserCharacterModel>> characters;
    Ptr<SkillTraining> training;
    Ptr<SkillTrainingCharacterSelectViewModel> select = Make<SkillTrainingCharacterSelectViewModel>();
};

TEST_F(SkillTrainingCharacterSelectTest, FittingTrainersComeFirstThenThoseWhoTaughtItThenTheRestEachByCharacter) {
    // c1 and c4 teach the Star3 skill and stand in the order of their character ids; c2 has taught
    // this monster; c3 comes last, as its one skill has rarity 2.
    EXPECT_EQ(Order(), (std::vector<std::string>{"c1", "c4", "c2", "c3"})) << "cool time does not change the order";
    EXPECT_EQ(select->Thumbnails()[0]->OverlayText(), "");
    EXPECT_EQ(select->Thumbnails()[2]->OverlayText(), SkillTrainingText::Trained());
    EXPECT_EQ(select->Thumbnails()[3]->OverlayText(), SkillTrainingText::NoTrainableAbility());
    EXPECT_EQ(select->Count(), 4);
    EXPECT_FALSE(select->IsSelect());
}

TEST_F(SkillTrainingCharacterSelectTest, ACoolTimeShowsForAnUntrainedTrainerAndItsEndFreesTheStart) {
    Choose("c1");
    EXPECT_TRUE(select->IsSelect());
    EXPECT_TRUE(select->CanSubmit());
    EXPECT_FALSE(select->IsCooltime());
    EXPECT_EQ(select->Status()->AvailableAbility()->Abilities().Count(), 1);

    Choose("c4");
    EXPECT_TRUE(select->IsCooltime());
    EXPECT_EQ(select->CooltimeEnd(), clock->Get() + TimeSpan::FromSeconds(60));
    EXPECT_FALSE(select->CanSubmit());
    // An end equal to the present already counts as over. The test calls EndCoolTime itself, as
    // there is no countdown on a screen here to report it.
    Database::I().UserPassiveSkillTrainings().FindByKey(std::string("c4"))->EndAt = clock->Get();
    select->EndCoolTime();
    EXPECT_TRUE(select->CanSubmit()) << "once the countdown ends";

    Choose("c2");
    EXPECT_FALSE(select->IsCooltime()) << "it taught this monster: its cool time does not matter";
    EXPECT_FALSE(select->CanSubmit());
    Choose("c3");
    EXPECT_EQ(select->Status()->UnavailableAbility()->Abilities().Count(), 1);
    EXPECT_FALSE(select->CanSubmit());
}

TEST_F(SkillTrainingCharacterSelectTest, AReductionPlaysItsEffectAndASortThatDropsTheTrainerClearsTheChoice) {
    Choose("c4");
    training->SucceedCoolTimeReduction(characters[2]);
    EXPECT_TRUE(select->IsPlayEffect());
    EXPECT_EQ(select->CoolTimeReductionEffect(), "play");
    Choose("c1");
    EXPECT_EQ(training->TrainerUserCharacter(), characters[2]) << "taps wait for the effect";
    select->EndCoolTimeReductionEffect();
    EXPECT_FALSE(select->IsPlayEffect());

    // The new collection holds c3 and c1, so the chosen c4 drops out and the choice with it. c1
    // fits the slot and c3 does not, yet c3 stays first: the order handed in replaces the one that
    // puts fitting trainers first.
    training->CharacterSortUI()->UpdateCollection({characters[0], characters[3]}, nullptr);
    EXPECT_EQ(Order(), (std::vector<std::string>{"c3", "c1"})) << "in the sorted order";
    EXPECT_FALSE(select->IsSelect());
}

} // namespace
} // namespace Velk
