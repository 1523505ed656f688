/*
 * Checks the models for the parent pair, the previewed child and a single target seat. The tests
 * listen to the change events and read the derived values, above all for what a missing monster
 * gives. The two kinds of holder differ: the pair tells a repeated set of the same monster, while
 * the target seat stays silent.
 */
#include "outgame/breeding/BreedingModels.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "net/endpoints/farm/BreedingApis.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// The kind's id is 100 plus the grade, so grade 3 gives kind 103, and monsters of one grade share
// a kind. The user's monster has just that id, so the grade and mount type come from the stored
// kind.
Ptr<UserMountMonsterModel> Monster(const std::string& id, int grade) {
    const std::string kind = std::to_string(100 + grade);
    Store<MountMonsterModel>(R"({"MountMonsterId": )" + kind + R"(, "Grade": )" + std::to_string(grade) +
                             R"(, "MountType": 3})");
    return Store<UserMountMonsterModel>(R"({"UserMountMonsterId": ")" + id + R"(", "MountMonsterId": )" + kind + "}");
}

TEST(BreedingMonsterPairTest, EverySetTellsItsSideAndTheGradeFollowsTheMaleFirst) {
    const auto pair = Make<BreedingMonsterPair>();
    std::vector<std::string> told;
    pair->OnChangeMaleMonster.Add([&](const Ptr<UserMountMonsterModel>& monster) {
        told.push_back("male " + (monster ? std::string(monster->UserMountMonsterId) : "none"));
    });
    pair->OnChangeFemaleMonster.Add([&](const Ptr<UserMountMonsterModel>& monster) {
        told.push_back("female " + (monster ? std::string(monster->UserMountMonsterId) : "none"));
    });
    EXPECT_EQ(pair->SelectableGrade(), 0);
    const auto female = Monster("f", 3);
    pair->SetFemaleMonster(female);
    EXPECT_EQ(pair->SelectableGrade(), 3) << "the female alone";
    const auto male = Monster("m", 2);
    pair->SetMaleMonster(male);
    pair->SetMaleMonster(male);
    // The male's grade wins even though it is lower: 2 from the male, not 3 from the female.
    EXPECT_EQ(pair->SelectableGrade(), 2) << "the male first";
    // Clear empties the male side before the female one and tells both, which brings the list to
    // five entries.
    pair->Clear();
    EXPECT_EQ(told, (std::vector<std::string>{"female f", "male m", "male m", "male none", "female none"}));

    // The quiet setter changes the monster without an event, so the count stays at five.
    pair->SetMaleMonsterQuietly(male);
    EXPECT_EQ(told.size(), 5u);
    EXPECT_EQ(pair->MaleMonster(), male);
}

TEST(BreedingPreviewMonsterTest, AnAnswerWithoutAKindKeepsItsFlagAndElements) {
    Monster("known", 2);
    BreedingPreviewResponse response;
    // Kind 102 is the one that Monster stored for grade 2.
    response.MountMonsterId = 102;
    response.ElementalTypes = {ElementalType::Fire, ElementalType::Water};
    const BreedingPreviewMonster named(response);
    ASSERT_TRUE(named.MountMonster());
    EXPECT_EQ(named.MountMonster()->MountMonsterId, 102);

    // An id of 0 finds no kind. The response is used again, so the element types set above are
    // still in it.
    response.MountMonsterId = 0;
    response.IsNew = true;
    const BreedingPreviewMonster unnamed(response);
    EXPECT_FALSE(unnamed.MountMonster());
    EXPECT_TRUE(unnamed.IsNew());
    EXPECT_EQ(unnamed.ElementalTypes(), (std::vector<ElementalType>{ElementalType::Fire, ElementalType::Water}));
}

TEST(BreedingTargetTest, OnlyAnotherMonsterChangesTheSeatAndAnEmptySeatShowsStrike) {
    const auto target = Make<BreedingTarget>();
    int changes = 0;
    target->OnModelChange.Add([&](const Ptr<BreedingTarget>&) { ++changes; });
    EXPECT_EQ(target->GetMountType(), MountType::Strike);
    EXPECT_EQ(target->GetElementalType(), ElementalType::None);
    EXPECT_EQ(target->GetName(), "");
    EXPECT_EQ(target->FormattedGenerationCountText(), "");

    const auto seated = Monster("seated", 3);
    target->SetTargetModel(seated);
    // This is a second record under the id "seated". The seat compares ids, not objects, and
    // raises no event.
    target->SetTargetModel(Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "seated", "MountMonsterId": 103})"));
    EXPECT_EQ(changes, 1) << "the same monster, even as another record, changes nothing";
    EXPECT_EQ(target->GetMountType(), MountType::Wide);
    EXPECT_EQ(target->FormattedGenerationCountText(), "3");
    target->SetTargetModel(nullptr);
    target->SetTargetModel(nullptr);
    // One event came from the seated monster and one from each of the two nulls; none over none is
    // not held back as a repeated monster is.
    EXPECT_EQ(changes, 3) << "none is told each time";
    EXPECT_FALSE(target->HasModel());
}

} // namespace
} // namespace Velk
