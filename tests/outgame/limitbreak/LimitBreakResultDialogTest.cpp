#include "outgame/limitbreak/LimitBreakDialogScenes.h"

#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/upgrade/UpgradeStatusViews.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using Dialog = LimitBreakUpgradedeStatusDialogScene;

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

    const auto below = TopScreen();
    for (const auto& [param, before, name] : {std::tuple{Ptr<Dialog::SceneParam>(weapon), 1, "Oak Blade"},
                                              std::tuple{Ptr<Dialog::SceneParam>(accessory), 0, "Reed Brooch"}}) {
        int created = 0;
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
    learned->CurrentLevel = 0;
    learned->NextLevel = 1;
    struct Case {
        const char* name;
        Ptr<UpgradePassiveSkillItem> item;
        bool levels, isNew, none;
    };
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

} // namespace
} // namespace Velk
