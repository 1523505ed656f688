/*
 * Drives the training's two view models directly, without a screen, and reads back the values they
 * show. The fixture stores the linked records; the first test runs a selection from monster to
 * character and follows the step indicator, the second hands one view model a free place and then
 * a busy one. The clock is a plain object that the second test sets, so no check there waits for
 * time to pass.
 */
#include "outgame/units/training/SkillTrainingViewModels.h"

#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "net/session/ServerTime.h"
#include "outgame/units/training/SkillTraining.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

struct SkillTrainingViewModelsTest : ::testing::Test {
    SkillTrainingViewModelsTest() {
        SignIn("me");
        // The records are linked by id: the user's monster points to monster 7, and the user's
        // character goes through playable character 1001 to character 5, whose icon is 44.
        // Changing one of these ids breaks the chain that the icon checks depend on.
        Store<MountMonsterModel>(
            R"({"MountMonsterId": 7, "IconId": 12, "MountType": 2, "ElementalType": 4, "Grade": 3})");
        Store<CharacterModel>(R"({"CharacterId": 5, "IconId": 44})");
        Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 1001, "CharacterId": 5})");
        monster = Store<UserMountMonsterModel>(
            R"({"UserId": "me", "UserMountMonsterId": "m", "MountMonsterId": 7, "PassiveSkills": [{"Rarity": 4}]})");
        character =
            Store<UserCharacterModel>(R"({"UserId": "me", "UserCharacterId": "c", "PlayableCharacterId": 1001})");
    }

    Ptr<UserMountMonsterModel> monster;
    Ptr<UserCharacterModel> character;
};

TEST_F(SkillTrainingViewModelsTest, TheStepIndicatorFollowsTheProgressAndEverySelection) {
    const auto training =
        Make<SkillTraining>(nullptr, std::vector<Ptr<UserMountMonsterModel>>{monster},
                            std::vector<Ptr<UserCharacterModel>>{character}, Make<ServerTime>(), "missing");
    const auto progress = Make<SkillTrainingProgress>();
    const auto indicator = Make<SkillTrainingSelectionProgressViewModel>();
    indicator->Setup(training, progress);
    EXPECT_EQ(indicator->MountMonsterIcon().AssetName, "") << "nothing is selected yet";
    EXPECT_EQ(indicator->MountType(), MountType::None);
    EXPECT_EQ(indicator->MountMonsterElementType(), ElementalType::None);
    EXPECT_EQ(indicator->MountMonsterGeneration(), 0);
    EXPECT_EQ(indicator->AbilityRarity(), Rarity::Star0);
    EXPECT_EQ(indicator->CharacterIcon().AssetName, "");

    training->SelectMountMonsterFirst();
    // The monster comes first, since the slots read here are those of the selected one; its record
    // has a single passive skill, so index 0 is the slot of rarity 4.
    training->MountMonsterSkillSlots()->Select((*training->MountMonsterSkillSlots())[0]);
    training->Characters()->Select((*training->Characters())[0]);
    progress->SetValue(SkillTrainingProgress::State::Confirmation);
    EXPECT_EQ(indicator->Progress(), 3);
    // The icon names are padded with zeros to different widths: icon 12 becomes seven digits after
    // m_, icon 44 six digits after h_.
    EXPECT_EQ(indicator->MountMonsterIcon().AssetName, "m_0000012");
    EXPECT_EQ(indicator->MountType(), MountType::Power);
    EXPECT_EQ(indicator->MountMonsterElementType(), ElementalType::Water);
    EXPECT_EQ(indicator->MountMonsterGeneration(), 3);
    EXPECT_EQ(indicator->AbilityRarity(), Rarity::Star4);
    EXPECT_EQ(indicator->CharacterIcon().AssetName, "h_000044");
}

TEST_F(SkillTrainingViewModelsTest, ATimedTrainingPlaceShowsItsTrainingAndFollowsItsSelection) {
    const auto clock = Make<ServerTime>();
    clock->Set(DateTime::FromUnixSeconds(1'800'000'000));
    const auto free = Make<SelectableItem<UserSkillTrainingModel>>(
        Record<UserSkillTrainingModel>(R"({"UserSkillTrainingId": "free", "IsTraining": false, "Rarity": 3})"));
    const auto place = Make<SkillTrainingViewModel>();
    place->Setup(free, clock);
    EXPECT_TRUE(place->IsAvailable());
    EXPECT_FALSE(place->IsTraining());
    EXPECT_EQ(place->Rarity(), Rarity::Star0) << "a free place leaves the training's values alone";

    const auto busy = Make<SelectableItem<UserSkillTrainingModel>>(Record<UserSkillTrainingModel>(
        R"({"UserSkillTrainingId": "busy", "IsTraining": true, "Rarity": 3, "UserCharacterId": "c",
            "UserMountMonsterId": "m"})"));
    // The end is set on the model before Setup, five seconds behind the clock at 1'799'999'995, so
    // the training counts as over although IsTraining is still true.
    busy->Model->EndAt = clock->Get() - TimeSpan::FromSeconds(5);
    place->Setup(busy, clock);
    EXPECT_TRUE(place->IsTraining());
    EXPECT_TRUE(place->IsCompleted()) << "its end has passed";
    EXPECT_EQ(place->Rarity(), Rarity::Star3);
    busy->Select();
    EXPECT_TRUE(place->IsSelected());
    free->Select();
    EXPECT_TRUE(place->IsSelected()) << "the earlier item is no longer followed";
}

} // namespace
} // namespace Velk
