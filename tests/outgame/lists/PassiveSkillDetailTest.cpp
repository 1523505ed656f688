/*
 * Checks what the view models behind the passive-skill dialogs, lists and items show for records
 * written as JSON. An ability's record is either passed straight in, mostly through Skill, or put
 * down with Store and then found by PassiveSkillId when an info or item is made from an entry that
 * holds the id alone. Setup fills a view model before it is read, and a second Setup replaces the
 * content of the first. The last test opens the real popup scene and looks at its nodes.
 */
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"

#include "data/monsters/MonsterRecords.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "engine/scene/SceneObject.h"
#include "outgame/lists/abilities/PassiveSkillsViewModels.h"
#include "outgame/lists/skills/PassiveSkillItems.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// The details and triggers are pasted between the array brackets as they stand, so each must be
// JSON objects separated by commas. The rarity is fixed at 3.
Ptr<PassiveSkillModel> Skill(const std::string& name, const std::string& details, const std::string& triggers = "") {
    return Record<PassiveSkillModel>(R"({"Name": ")" + name + R"(", "Rarity": 3, "Details": [)" + details +
                                     R"(], "Triggers": [)" + triggers + "]}");
}

TEST(PassiveSkillDetailDialogViewModel, PagesInARingAndShowsTheLimitsApartFromTheEffects) {
    // Guard is page 0, Brief 1 and Plain 2. In Guard, the detail of type 1001 gives the duration
    // 30 and that of type 1002 the limit count 3; neither adds a line to the effect text, which is
    // built from the other two.
    const std::vector skills{Skill("Guard",
                                   R"({"Type": 1, "Description": "Attack up", "ValueWithUnit": "15%"},
                 {"Type": 1001, "Values": [30]}, {"Type": 1002, "Values": [3]}, {"Type": 5, "Description": "Defense up"})",
                                   R"({"Description": "Fire character"}, {"Description": "Power mount"})"),
                             Skill("Brief", R"({"Type": 1001, "Values": [20]})"), Skill("Plain", "")};
    const auto dialog = Make<PassiveSkillDetailDialogViewModel>();
    dialog->Setup(skills, 2);
    EXPECT_TRUE(dialog->IsActiveCursor());
    EXPECT_EQ(dialog->PageLength(), 3);
    EXPECT_FALSE(dialog->IsActiveEffect());
    EXPECT_FALSE(dialog->IsActiveTrigger());

    // From page 2 of 3 the next one is 0; going back from 0 gives 2 again, then 1.
    dialog->ClickNext();
    EXPECT_EQ(dialog->PageIndex(), 0);
    EXPECT_EQ(dialog->AbilitySummary()->Name(), "Guard");
    EXPECT_EQ(dialog->TriggerDescription(), "Fire character\nPower mount");
    EXPECT_EQ(dialog->EffectDescription(), "Attack up 15%\nDefense up") << "no space without a value";
    EXPECT_TRUE(dialog->IsActiveEffectDuration());
    EXPECT_EQ(dialog->EffectDuration(), 30);
    EXPECT_TRUE(dialog->IsActiveEffectLimitCount());
    EXPECT_EQ(dialog->EffectLimitCount(), 3);
    EXPECT_TRUE(dialog->AbilitySummary()->HasTrigger());

    dialog->ClickPrev();
    EXPECT_EQ(dialog->PageIndex(), 2);
    dialog->ClickPrev();
    EXPECT_EQ(dialog->PageIndex(), 1);
    EXPECT_TRUE(dialog->IsActiveEffect()) << "a duration alone leaves the effect section on, empty";
    EXPECT_EQ(dialog->EffectDescription(), "");
    EXPECT_TRUE(dialog->IsActiveEffectDuration());
    EXPECT_FALSE(dialog->IsActiveEffectLimitCount());
    EXPECT_FALSE(dialog->AbilitySummary()->HasTrigger());

    // The list holds one entry whose record is null. The dialog still has a summary for it, so
    // AbilitySummary can be followed, and HasSkill tells that no ability is behind it.
    const auto missing = Make<PassiveSkillDetailDialogViewModel>();
    missing->Setup({nullptr}, 0);
    EXPECT_FALSE(missing->IsActiveEffect()) << "an ability without its master record shows its frame alone";
    EXPECT_FALSE(missing->AbilitySummary()->HasSkill());

    const auto one = Make<PassiveSkillDetailDialogViewModel>();
    one->Setup({skills[2]}, 0);
    EXPECT_FALSE(one->IsActiveCursor());
    EXPECT_EQ(one->PageLength(), 1);
    one->ClickNext();
    EXPECT_EQ(one->PageIndex(), 0);
}

TEST(PassiveSkillDetailPopViewModel, AnAbilityTaughtByTrainingShowsTheMountTypeItIsTaughtTo) {
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 7, "Name": "Ward", "MaxLevel": 5,
                                 "Details": [{"Type": 1, "Description": "Guard up"}, {"Type": 1001, "Values": [12]}]})");
    // The entry holds only the id 7 and the mount type 3. The info looks the ability up by that
    // id, so the ability has to be stored before this point.
    const auto entry = Record<PassiveSkillTrainingModel>(R"({"PassiveSkillId": 7, "MountType": 3})");
    const auto trained = Make<PassiveSkillInfo>(entry);
    ASSERT_TRUE(trained->Skill) << "found in the master data";
    EXPECT_EQ(trained->Skill->Name, "Ward");

    const auto view = Make<PassiveSkillDetailPopViewModel>();
    view->Setup(trained);
    EXPECT_TRUE(view->IsActiveMountTypeLimitation());
    EXPECT_EQ(view->MountTypeLimitation(), MountType::Wide);
    EXPECT_EQ(view->EffectDescription(), "Guard up");
    EXPECT_TRUE(view->IsActiveEffectDuration());
    EXPECT_EQ(view->EffectDuration(), 12);
    ASSERT_TRUE(view->SkillFrame());
    EXPECT_EQ(view->SkillFrame()->Name(), "Ward");

    // The same view is set up again, so the mount type left by the training entry has to be
    // cleared, while the effects of the same ability stay.
    view->Setup(Make<PassiveSkillInfo>(trained->Skill));
    EXPECT_FALSE(view->IsActiveMountTypeLimitation()) << "a master alone has no restriction";
    EXPECT_TRUE(view->IsActiveEffect());
}

TEST(PassiveSkillItems, AnEntryTakesItsAbilitysNameAndLevelLimitAndAMonsterSkillItsLevel) {
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 8, "Name": "Swift", "MaxLevel": 4})");
    const PassiveSkillItem fromSlot(*Record<PassiveSkillStatusModel>(R"({"PassiveSkillId": 8, "Rarity": 2})"));
    EXPECT_EQ(fromSlot.GetName(), "Swift");
    EXPECT_EQ(fromSlot.LevelLimit(), 4);
    EXPECT_EQ(fromSlot.LevelCount(), 0);
    // Id 0 finds no ability, and the item must still be built, with a level limit of 0.
    const PassiveSkillItem empty(*Record<PassiveSkillStatusModel>(R"({"PassiveSkillId": 0})"));
    EXPECT_EQ(empty.GetName(), "");
    EXPECT_EQ(empty.LevelLimit(), 0);

    Store<PlayerSkillModel>(R"({"PlayerSkillId": 3, "Name": "Charge"})");
    const MonsterPlayerSkillItem skill(*Record<MonsterPlayerSkillModel>(R"({"PlayerSkillId": 3, "Level": 6})"));
    EXPECT_EQ(skill.Level, 6);
    // Neither record states a maximum level, yet the item reports 10.
    EXPECT_EQ(skill.MaxLevel, 10);
    ASSERT_TRUE(skill.Skill);
    EXPECT_EQ(skill.Skill->Name, "Charge");
}

TEST(PassiveSkillsViewModel, ATapHandsOverTheRecordOfTheLatestSetUpsKind) {
    const auto slot = Record<PassiveSkillStatusModel>(R"({"PassiveSkillId": 0, "Rarity": 2})");
    const auto panel = Make<PassiveSkillsViewModel>();
    std::vector<Ptr<PassiveSkillStatusModel>> slots;
    // The vector's element type and the callback's parameter choose between the Setup for slots
    // and the one for abilities. Both rows share one record, so the check shows that the record is
    // passed on, not which row was tapped.
    panel->Setup(std::vector{slot, slot}, [&](const Ptr<PassiveSkillStatusModel>& tapped) { slots.push_back(tapped); });
    ASSERT_EQ(panel->PassiveSkill().Count(), 2);
    panel->ClickAbility(panel->PassiveSkill().GetAt(1));
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0], slot);

    std::vector<Ptr<PassiveSkillModel>> skills;
    const auto skill = Skill("Guard", "");
    // The panel is used again with the other kind of record. One summary instead of three shows
    // that rows are replaced and not added to, and slots staying at 1 shows that a tap no longer
    // reaches the first lambda.
    panel->Setup(std::vector{skill}, [&](const Ptr<PassiveSkillModel>& tapped) { skills.push_back(tapped); });
    EXPECT_EQ(panel->PassiveSkill().Count(), 1) << "the summaries of the earlier set-up are gone";
    panel->ClickAbility(panel->PassiveSkill().GetAt(0));
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0], skill);
    EXPECT_EQ(slots.size(), 1u) << "the earlier callback is replaced";
}

TEST(PassiveSkillViewModel, ABadgeShowsWhenAnyOfItsMarksDoes) {
    const auto row = Make<PassiveSkillViewModel>();
    row->Setup(Record<PassiveSkillModel>(R"({"Name": "Guard", "MaxLevel": 5})"), 2);
    EXPECT_EQ(row->Name(), "Guard");
    EXPECT_EQ(row->Description(), "Guard");
    EXPECT_EQ(row->MaxLevel(), 5);
    EXPECT_EQ(row->CurrentLevel(), 2);
    // No mark, then each mark alone. The row is reused, so SetupBadge must write all three flags:
    // if it only switched flags on, the chance mark of the second round would still show in the
    // third.
    for (const auto& [chance, levelup, rare] : {std::tuple{false, false, false}, std::tuple{true, false, false},
                                                std::tuple{false, true, false}, std::tuple{false, false, true}}) {
        row->SetupBadge(chance, levelup, rare);
        EXPECT_EQ(row->IsShowBadge(), chance || levelup || rare);
        EXPECT_EQ(row->IsShowBadgeLevelupChance(), chance);
        EXPECT_EQ(row->IsShowBadgeLevelup(), levelup);
        EXPECT_EQ(row->IsShowBadgeRare(), rare);
    }
}

// The popup shows the ability's icon over its sections, and the icon follows the arrows.
TEST(PassiveSkillDetailPopScene, ShowsTheIconOfTheAbilityOnShow) {
    const Handle<ResourceManager> assets = StartAssets();
    StartScreens();
    const auto first = Make<PassiveSkillInfo>(Skill("Swift", R"({"Type": 1, "Description": "Faster"})"));
    const auto empty = Make<PassiveSkillInfo>(Ptr<PassiveSkillModel>());
    const auto param = Make<PassiveSkillDetailPopScene::SceneParam>();
    // No start page is given and the popup opens on the first info, so one tap on Next brings up
    // the one without a record.
    param->Infos = {first, empty};
    PushScreen<PassiveSkillDetailPopScene>(Value(param));
    ASSERT_TRUE(FindUI("Body/Summary"));
    EXPECT_TRUE(FindUI("Body/Summary/Skill")) << "the ability's picture";
    Tap(FindUI("Frame/Next"));
    SettleScreens();
    EXPECT_FALSE(FindUI("Body/Summary/Skill")) << "an ability the master data lacks shows the bare slot";
}

} // namespace
} // namespace Velk
