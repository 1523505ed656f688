/*
 * Checks what a status label publishes after Setup is given a master record instead of an owned
 * monster. The first test reads back the values of one mount monster and expects the parts tied to
 * an owned one, gender and level frame, to stay inactive. The second sets the same label up twice,
 * so values left from the first Setup would show.
 */
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/lists/status/StatusLabelViewModel.h"

namespace Velk {
namespace {

TEST(StatusLabelMasterMonsterTest, AMasterMountMonsterShowsItsNameRoleElementAndGradeButNoOwnedParts) {
    const auto label = Make<StatusLabelViewModel>();
    MountMonsterModel monster;
    monster.Name = "Boulderback";
    monster.MountType = MountType::Power;
    monster.ElementalType = ElementalType::Thunder;
    monster.Grade = 3;
    label->Setup(monster);
    EXPECT_TRUE(label->ActiveLabel());
    EXPECT_EQ(label->Name(), "Boulderback");
    // The expected value comes from the same conversion, so this checks that the label uses it,
    // not which weapon type Power maps to.
    EXPECT_EQ(label->WeaponType(), MountTypeExtension::ToWeaponType(MountType::Power));
    EXPECT_EQ(label->Element(), ElementalType::Thunder);
    EXPECT_EQ(label->Grade(), 3);
    EXPECT_EQ(label->Generation(), 0) << "the generation is the grade's, not a number of its own";
    EXPECT_FALSE(label->GenderActive());
    EXPECT_FALSE(label->LevelFrameActive());
}

TEST(StatusLabelMasterMonsterTest, AMasterOptionMonsterReplacesWhatAnEarlierSetUpShowed) {
    const auto label = Make<StatusLabelViewModel>();
    MountMonsterModel mount;
    mount.Name = "Boulderback";
    mount.MountType = MountType::Power;
    // Power and grade 3 are there to be left over: the option monster below sets neither, so None
    // and 0 prove that Setup clears them.
    mount.Grade = 3;
    label->Setup(mount);

    OptionMonsterModel option;
    option.Name = "Thornback";
    option.ElementalType = ElementalType::Water;
    label->Setup(option);
    EXPECT_TRUE(label->ActiveLabel());
    EXPECT_EQ(label->Name(), "Thornback");
    EXPECT_EQ(label->Element(), ElementalType::Water);
    EXPECT_EQ(label->WeaponType(), WeaponType::None);
    EXPECT_EQ(label->Grade(), 0);
}

} // namespace
} // namespace Velk
