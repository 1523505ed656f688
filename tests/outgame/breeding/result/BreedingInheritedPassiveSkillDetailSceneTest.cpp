#include "outgame/breeding/result/BreedingInheritedPassiveSkillDetailScene.h"

#include "data/breeding/BreedingRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/breeding/result/BreedingInheritedPassiveSkillDetailViewModel.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

using namespace Testing;

/// A bred monster that took a skill from each parent, one of them weaker, and lost one of its father's; a third
/// entry names a parent that is not among the two.
struct BreedingInheritedPassiveSkillDetailSceneTest : testing::TestWithParam<Multilingual::Language> {
    BreedingInheritedPassiveSkillDetailSceneTest() {
        StartScreens(GetParam());
        Store<MountMonsterModel>(R"({"MountMonsterId": 1, "Name": "Meadow Runner", "Grade": 1, "IconId": 12})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 2, "Name": "Young Runner", "Grade": 1, "IconId": 34})");
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 5911, "Name": "Swift Step", "Rarity": 1})");
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 5912, "Name": "Iron Hide", "Rarity": 2})");
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 5914, "Name": "Keen Eye", "Rarity": 3})");
        param->Parents = {Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "father", "MountMonsterId": 1})"),
                          Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "mother", "MountMonsterId": 2})")};
        param->BornResult = Record<MountMonsterBornResultModel>(R"({"UserMountMonsterId": "child",
            "LearnPassiveSkills": [
                {"ParentUserMountMonsterId": "father", "PassiveSkill": {"Rarity": 1, "PassiveSkillId": 5911}},
                {"ParentUserMountMonsterId": "mother", "PassiveSkill": {"Rarity": 2, "PassiveSkillId": 5912},
                 "IsDowngrade": true},
                {"ParentUserMountMonsterId": "stranger", "PassiveSkill": {"Rarity": 3, "PassiveSkillId": 0}}],
            "NotLearnPassiveSkills": [
                {"ParentUserMountMonsterId": "father", "PassiveSkill": {"Rarity": 3, "PassiveSkillId": 5914}}]})");
    }

    Handle<BreedingInheritedPassiveSkillDetailScene> Open() {
        return PushScreen<BreedingInheritedPassiveSkillDetailScene>(Value(param));
    }

    Ptr<BreedingInheritedPassiveSkillDetailScene::Parameter> param =
        Make<BreedingInheritedPassiveSkillDetailScene::Parameter>();
    OffScreen screen;
};

// The inherited tab comes first, its frames in the order received, each with its parent's icon and the weaker mark
// but never the new one; the lost tab holds the one left behind, and each opening starts on the inherited tab again.
TEST_P(BreedingInheritedPassiveSkillDetailSceneTest, TheInheritedTabComesFirstWithEachParentsIcon) {
    const auto popup = Open();
    const auto viewModel = popup->ViewModel();
    EXPECT_TRUE(viewModel->IsShowInherited());
    EXPECT_FALSE(viewModel->IsShowLost());
    const auto inherited = viewModel->InheritedSkills().ToArray();
    ASSERT_EQ(inherited.size(), 3u);
    EXPECT_EQ(inherited[0]->Name(), "Swift Step");
    EXPECT_EQ(inherited[0]->ParentIcon(), AssetPath::MonsterIcon::NameData(12));
    EXPECT_FALSE(inherited[0]->IsDowngrade());
    EXPECT_EQ(inherited[1]->ParentIcon(), AssetPath::MonsterIcon::NameData(34));
    EXPECT_TRUE(inherited[1]->IsDowngrade());
    for (const auto& frame : inherited)
        EXPECT_FALSE(frame->IsNew());
    EXPECT_TRUE(inherited[2]->ParentIcon().AssetName.empty()) << "no parent of that id";
    RunSeconds(0.5);
    // Each learned ability shows its rarity in stars: Iron Hide two of them; an empty slot its name alone.
    const auto stars = [](const std::string& name) {
        const Handle<Text> label = FindUIText(name);
        const Handle<SceneObject> row = label ? label->GetSceneObject()->Parent() : nullptr;
        int shown = 0;
        for (const char* star : {"Rarity/Star1", "Rarity/Star2", "Rarity/Star3", "Rarity/Star4", "Rarity/Star5"})
            if (const Handle<SceneObject> node = row ? row->Find(star) : nullptr; node && node->IsActiveInHierarchy())
                ++shown;
        return shown;
    };
    EXPECT_EQ(stars("Iron Hide"), 2);
    EXPECT_EQ(stars("Swift Step"), 1);
    EXPECT_EQ(stars(TextHolder::StatusTxt(TextIdStatus::NotMastered)), 0);
    screen.Screenshot(GetParam() == Multilingual::Language::English ? "breeding-inherited-en"
                                                                    : "breeding-inherited-ja");

    Tap(FindUI("Tabs/Lost"));
    EXPECT_FALSE(viewModel->IsShowInherited());
    EXPECT_TRUE(viewModel->IsShowLost());
    const auto lost = viewModel->LostSkills().ToArray();
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0]->Name(), "Keen Eye");

    popup->Complete();
    SettleScreens();
    EXPECT_TRUE(Open()->ViewModel()->IsShowInherited()) << "a new opening starts on the inherited tab";
}

// A tapped ability shows its detail; an empty slot has none, and a result without lost skills has an empty tab.
TEST_P(BreedingInheritedPassiveSkillDetailSceneTest, ATappedAbilityShowsItsDetailAndAnEmptySlotNothing) {
    param->BornResult->NotLearnPassiveSkills = {};
    const auto popup = Open();
    EXPECT_EQ(popup->ViewModel()->LostSkills().Count(), 0);
    popup->ViewModel()->InheritedSkills()[2]->Click();
    SettleScreens();
    EXPECT_EQ(TopScreen(), Handle<AppGameScene>(popup)) << "an empty slot opens nothing";
    popup->ViewModel()->InheritedSkills()[0]->Click();
    SettleScreens();
    EXPECT_TRUE(TopScreen().As<PassiveSkillDetailPopScene>());
}

INSTANTIATE_TEST_SUITE_P(Languages, BreedingInheritedPassiveSkillDetailSceneTest,
                         testing::Values(Multilingual::Language::English, Multilingual::Language::Japanese));

} // namespace
} // namespace Velk
