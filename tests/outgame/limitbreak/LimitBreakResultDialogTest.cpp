/*
 * Opens the limit-break result dialog for a weapon, an accessory and a companion and checks what
 * its layout shows. The three tests share one path: master records go in with Store, a param for
 * the kind of item is filled and pushed with PushScreen, SettleScreens lets the dialog come up,
 * and texts and objects are looked up by path. A tap on OK closes the dialog again before the next
 * case, so that a lookup meets a single dialog.
 */
#include "outgame/limitbreak/LimitBreakDialogScenes.h"

#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/upgrade/UpgradeStatusViews.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using Dialog = LimitBreakUpgradedeStatusDialogScene;

// A raised ability: level 1 becomes 2, both above zero, which the dialog tells apart from a new
// one that starts at 0. It is built afresh on each call, so cases don't share an item.
Ptr<UpgradePassiveSkillItem> Guard() {
    const auto item =
        Make<UpgradePassiveSkillItem>(Record<PassiveSkillModel>(R"({"PassiveSkillId": 1, "Name": "Guard"})"), 2);
    item->CurrentLevel = 1;
    item->NextLevel = 2;
    return item;
}

// A weapon's and an accessory's result open in the shared layout with the step gained and the ability it raised, tell
// their opener once they are up, and close on OK.
TEST(LimitBreakResultDialog, AnEquipmentsResultShowsTheStepGainedAndItsAbility) {
    StartScreens();
    OffScreen screen;
    // The user records below name their weapon and accessory by id only, so the names that the
    // dialog shows come from these stored records.
    Store<WeaponModel>(R"({"WeaponId": 7, "Name": "Oak Blade", "Rarity": 2})");
    Store<AccessoryModel>(R"({"AccessoryId": 3, "Name": "Reed Brooch", "Rarity": 3})");
    const auto weapon = Make<Dialog::WeaponParam>();
    weapon->m_UserWeapon =
        Record<UserWeaponModel>(R"({"UserId": "me", "UserWeaponId": "w", "WeaponId": 7, "LimitBreakStep": 2})");
    weapon->m_SkillItem = Guard();
    const auto accessory = Make<Dialog::AccessoryParam>();
    accessory->m_UserAccessory = Record<UserAccessoryModel>(
        R"({"UserId": "me", "UserAccessoryId": "a", "AccessoryId": 3, "LimitBreakStep": 1})");
    accessory->m_SkillItem = Guard();

    // Kept to prove that OK returns to the very screen the dialog was opened over.
    const auto below = TopScreen();
    // The user record carries the step already reached, so the step before is one less: the weapon
    // at LimitBreakStep 2 shows 1 to 2, the accessory at 1 shows 0 to 1.
    for (const auto& [param, before, name] : {std::tuple{Ptr<Dialog::SceneParam>(weapon), 1, "Oak Blade"},
                                              std::tuple{Ptr<Dialog::SceneParam>(accessory), 0, "Reed Brooch"}}) {
        int created = 0;
        // The counter belongs to one pass of the loop and the callback holds it by reference, so
        // the dialog has to be pushed within the same pass. A count of 1 also rules out a second
        // call.
        param->OnCreateScene = [&created] { ++created; };
        const auto dialog = PushScreen<Dialog>(Value(param));
        SettleScreens();
        ASSERT_TRUE(dialog && dialog->ViewModel()) << name;
        EXPECT_TRUE(FindUI("DialogBase_W920_H626_LimitBreak_Status(Clone)")) << name;
        EXPECT_EQ(dialog->ViewModel()->StepBefore(), before) << name;
        EXPECT_EQ(dialog->ViewModel()->StepAfter(), before + 1) << name;
        EXPECT_TRUE(FindUIText(name));
        EXPECT_TRUE(FindUIText("Guard")) << name;
        EXPECT_EQ(created, 1) << name;
        if (param == Ptr<Dialog::SceneParam>(weapon))
            screen.Screenshot("limit-break-weapon-result");
        Tap(FindUI("Buttons/Ok"));
        SettleScreens();
        EXPECT_EQ(TopScreen(), below) << name;
    }
}

// The ability's line tells a raised ability by its levels, a new one by its mark and a step without one as such.
TEST(LimitBreakResultDialog, TheAbilityLineTellsARaisedANewAndNoAbility) {
    StartScreens();
    OffScreen screen;
    Store<WeaponModel>(R"({"WeaponId": 7, "Name": "Oak Blade", "Rarity": 2})");
    const auto learned =
        Make<UpgradePassiveSkillItem>(Record<PassiveSkillModel>(R"({"PassiveSkillId": 2, "Name": "Counter"})"), 2);
    // A current level of 0 is what makes the ability count as new instead of raised.
    learned->CurrentLevel = 0;
    learned->NextLevel = 1;
    struct Case {
        const char* name;
        Ptr<UpgradePassiveSkillItem> item;
        bool levels, isNew, none;
    };
    // The three marks exclude one another, so a case states all three and a stray one fails the
    // test. An item made with a step alone, as in the last case, stands for a step without an
    // ability.
    for (const Case& test : {Case{"raised", Guard(), true, false, false}, Case{"new", learned, false, true, false},
                             Case{"none", Make<UpgradePassiveSkillItem>(2), false, false, true}}) {
        const auto param = Make<Dialog::WeaponParam>();
        param->m_UserWeapon =
            Record<UserWeaponModel>(R"({"UserId": "me", "UserWeaponId": "w", "WeaponId": 7, "LimitBreakStep": 2})");
        param->m_SkillItem = test.item;
        const auto dialog = PushScreen<Dialog>(Value(param));
        SettleScreens();
        ASSERT_TRUE(dialog) << test.name;
        EXPECT_EQ(static_cast<bool>(FindUI("Ability/Pair/Raise/Before")), test.levels) << test.name;
        EXPECT_EQ(static_cast<bool>(FindUI("Ability/Pair/New")), test.isNew) << test.name;
        EXPECT_EQ(static_cast<bool>(FindUI("Ability/None")), test.none) << test.name;
        if (test.isNew)
            screen.Screenshot("limit-break-new-ability");
        Tap(FindUI("Buttons/Ok"));
        SettleScreens();
    }
}

// A companion's result shows what the step reached changed in its skill: the cool time and the uses with their values
// before and after, and the effect raised; a step that changed nothing says so with a dash.
TEST(LimitBreakResultDialog, ACompanionsResultShowsTheSkillChangesOfTheStepReached) {
    StartScreens();
    OffScreen screen;
    LoadTexts();
    Store<OptionMonsterSkillModel>(R"({"OptionMonsterSkillId": 4, "Name": "Thorn Volley"})");
    // The companion points to its skill by id 4, which is how the dialog gets the name Thorn
    // Volley.
    Store<OptionMonsterModel>(R"({"OptionMonsterId": 1, "Name": "Mossling", "Rarity": 2, "OptionMonsterSkillId": 4})");
    const auto monster = Record<UserOptionMonsterModel>(
        R"({"UserId": "me", "UserOptionMonsterId": "o", "OptionMonsterId": 1, "LimitBreakStep": 2})");
    using Category = OptionMonsterSkillUpgradeCategory;
    struct Case {
        const char* what;
        std::optional<OptionMonsterSkillItems> lines;
        bool changed;
    };
    // A detail takes the value before and the change, not the value after: 10 with -2 gives a cool
    // time of 8, and 2 with 1 gives 3 uses.
    const Case cases[] = {
        {"changed",
         OptionMonsterSkillItems{Make<UpgradeOptionMonsterDetail>(*monster, Category::CoolTime, 10, -2),
                                 Make<UpgradeOptionMonsterDetail>(*monster, Category::Charge, 2, 1),
                                 Make<UpgradeOptionMonsterDetail>(*monster, Category::AttackPower, 0, 5)},
         true},
        {"unchanged", std::nullopt, false},
    };
    const auto below = TopScreen();
    for (const Case& test : cases) {
        const auto param = Make<Dialog::OptionMonsterParam>();
        param->UserOptionMonster = monster;
        param->Detail = test.lines;
        const auto dialog = PushScreen<Dialog>(Value(param));
        SettleScreens();
        ASSERT_TRUE(dialog) << test.what;
        // The dash and the change lines are alternatives, so both are looked up in either case.
        EXPECT_EQ(bool(FindUI("Skill/Unchanged")), !test.changed) << test.what;
        EXPECT_EQ(bool(FindUI("Skill/CoolTime")), test.changed) << test.what;
        if (test.changed) {
            EXPECT_EQ(TextOfUI("Skill/Name"), "Thorn Volley");
            EXPECT_EQ(TextOfUI("CoolTime/Before"), "10");
            EXPECT_EQ(TextOfUI("CoolTime/After"), "8");
            EXPECT_EQ(TextOfUI("Count/Before"), "2");
            EXPECT_EQ(TextOfUI("Count/After"), "3");
            EXPECT_TRUE(FindUI("Skill/Effect")) << "the effect raised";
            screen.Screenshot("limit-break-companion-result");
        }
        Tap(FindUI("Buttons/Ok"));
        SettleScreens();
        EXPECT_EQ(TopScreen(), below) << test.what;
    }
}

} // namespace
} // namespace Velk
