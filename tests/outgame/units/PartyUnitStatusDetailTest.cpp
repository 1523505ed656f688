/*
 * Checks the status breakdown of a party unit at two levels: first the figures of the view model,
 * then the popup that shows them. The fixture signs in a player on a test server and loads master
 * data, and its Unit helper builds a unit record that points at that player's own records. The
 * first test sets up one view model for each mix of parts and compares its columns with separately
 * calculated values. The second opens the popup on a full unit, compares its widgets with the view
 * model behind them, and closes it by its button.
 */
#include "app/root/GameCommonScene.h"
#include "combat/passive/AlwaysActiveAbility.h"
#include "combat/status/UnitStatusCalculator.h"
#include "data/boot/DataSets.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "outgame/units/unitdetail/PartyUnitBattlePowerDetailViewModel.h"
#include "outgame/units/unitdetail/PartyUnitStatusDetailScene.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using Column = PartyUnitBattlePowerDetailColumnViewModel;

/// A veteran's records, from which each case builds a unit of its own.
struct PartyUnitStatusDetailTest : testing::Test {
    PartyUnitStatusDetailTest() {
        server.SetStartState("veteran");
        StartScreens();
        userId = SignInNewPlayer();
        using enum FixedDataType;
        LoadMasterData({MountMonster, Weapon, Accessory, PlayableCharacter, Character, PassiveSkill});
    }

    /// A unit of the player's with the parts that `parts` names, as `"userWeaponId": "{}-weapon1"`.
    Ptr<UserPartyUnitModel> Unit(const std::string& parts) const {
        // The unit id stays the same from call to call; only the parts differ. With empty parts no
        // comma is added, since a trailing one would make the JSON invalid.
        std::string json =
            R"({"UserPartyUnitId": "test-unit", "UserId": "{}")" + (parts.empty() ? "" : ", " + parts) + "}";
        // Each placeholder gets the player's id, so for a player abc the text {}-weapon1 becomes
        // abc-weapon1. The search restarts at the front and ends when no pair of braces is left,
        // so the id itself must not contain one.
        for (std::size_t at = json.find("{}"); at != std::string::npos; at = json.find("{}"))
            json.replace(at, 2, userId);
        return Record<UserPartyUnitModel>(json);
    }

    static std::array<int32_t, 6> Values(const Column& column) {
        return {column.Hp(),          column.Sp(),          column.PhysicalAttack(), column.PhysicalDefense(),
                column.MagicAttack(), column.MagicDefense()};
    }
    static std::array<int32_t, 6> Values(const StatusValueSet& set) {
        return {set.Hp(), set.Sp(), set.Atk(), set.Def(), set.Atk(), set.Mdef()};
    }

    TestServer server;
    OffScreen screen;
    std::string userId;
};

TEST_F(PartyUnitStatusDetailTest, EachColumnShowsItsSourceAndTheTotalMatchesTheUnitsStatus) {
    const std::array<int32_t, 6> zeros{};
    struct Case {
        const char* name;
        std::string parts;
        std::function<void(const PartyUnitBattlePowerDetailViewModel&, const UserPartyUnitModel&)> check;
    };
    const std::vector<Case> cases = {
        {"no mount monster", R"("UserCharacterId": "{}-character")",
         [&](const auto& detail, const UserPartyUnitModel& unit) {
             // With no mount id in the record, the column has to fall back on the unit's default
             // mount, whose model alone gives the expected value. The check for more than zero
             // keeps the equality from passing as 0 == 0.
             const Ptr<MountMonsterModel> fallback = unit.GetDefaultMoumon();
             ASSERT_TRUE(fallback);
             StatusValueSet expected;
             expected.Set(*fallback);
             EXPECT_GT(detail.MoumonStatus()->Hp(), 0) << "the default mount monster's";
             EXPECT_EQ(detail.MoumonStatus()->Hp(), expected.Hp());
             EXPECT_GT(detail.SummaryStatus()->Hp(), 0) << "the total stands on the default mount monster";
         }},
        {"accessory 2 alone", R"("UserCharacterId": "{}-character", "UserAccessory2Id": "{}-accessory3")",
         [&](const auto& detail, const UserPartyUnitModel& unit) {
             // Slot 2 is filled while slot 1 and the weapon are left out, so the equipment column
             // has to equal this one accessory's own status.
             const Ptr<UserAccessoryModel> accessory = unit.UserAccessory2();
             ASSERT_TRUE(accessory);
             const Ptr<StatusValueSet> own = AbilityAppliedStatusCalculator::Calc(accessory);
             EXPECT_EQ(detail.EquipmentStatus()->Hp(), own->Hp());
             EXPECT_EQ(detail.EquipmentStatus()->PhysicalDefense(), own->Def());
             EXPECT_EQ(detail.EquipmentStatus()->ElementType(), UIGenericStatus(*own).ElementType1());
         }},
        {"no equipment", R"("UserCharacterId": "{}-character", "UserMountMonsterId": "{}-mount1")",
         [&](const auto& detail, const UserPartyUnitModel&) {
             EXPECT_EQ(Values(*detail.EquipmentStatus()), zeros);
             EXPECT_EQ(detail.EquipmentStatus()->ElementType(), ElementalType::None);
             // A filled character column shows that the zeros above come from the lack of
             // equipment and not from a view model that was never filled.
             EXPECT_GT(detail.CharacterStatus()->Hp(), 0);
         }},
        {"no character", R"("UserMountMonsterId": "{}-mount1", "UserWeaponId": "{}-weapon1")",
         [&](const auto& detail, const UserPartyUnitModel&) {
             // A mount and a weapon are given here, yet without a character they count for
             // nothing: all four columns and the element row stay at zero.
             for (const auto& column :
                  {detail.CharacterStatus(), detail.MoumonStatus(), detail.EquipmentStatus(), detail.SummaryStatus()})
                 EXPECT_EQ(Values(*column), zeros);
             EXPECT_EQ(detail.ElementStatus()->Values(), (std::array<int32_t, 6>{}));
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Ptr<UserPartyUnitModel> unit = Unit(each.parts);
        const auto detail = Make<PartyUnitBattlePowerDetailViewModel>();
        detail->Setup(unit);
        // An ASSERT that fails inside the lambda leaves only the lambda, so the checks below and
        // Dispose still run for this case.
        each.check(*detail, *unit);
        if (unit->IsExistUserChara()) {
            // The total takes the same way as the unit's status everywhere else.
            const Ptr<StatusValueSet> total = AbilityAppliedStatusCalculator::Calc(*unit);
            EXPECT_EQ(detail->SummaryStatus()->Hp(), total->Hp());
            EXPECT_EQ(detail->SummaryStatus()->PhysicalAttack(), total->Atk());
            EXPECT_EQ(detail->ElementStatus()->Values()[0], total->GetElementValue(ElementalType::Fire));
        }
        detail->Dispose();
    }
}

TEST_F(PartyUnitStatusDetailTest, ThePopupShowsTheBreakdownAndClosesByItsButton) {
    // This screen goes underneath first, so that closing the popup has something to return to.
    PushScreen<GameCommonScene>();
    const auto param = Make<PartyUnitStatusDetailScene::Parameter>();
    param->model = Unit(R"("UserCharacterId": "{}-character", "UserMountMonsterId": "{}-mount1",
                           "UserWeaponId": "{}-weapon1", "UserAccessory1Id": "{}-accessory1")");
    const auto popup = PushScreen<PartyUnitStatusDetailScene>(Value(param));
    SettleScreens();
    ASSERT_TRUE(popup->ViewModel());
    // The expected text comes from the view model, so it holds whatever the records add up to. The
    // label has to be plain digits: 12345 shows as 12345, without a separator.
    const std::string total = std::to_string(popup->ViewModel()->SummaryStatus()->Hp());
    EXPECT_EQ(TextOfUI("Total/Hp"), total);
    // Each column's element value carries the mark of its element; one without an element shows none.
    const auto& detail = *popup->ViewModel();
    int marked = 0;
    for (const auto& [column, status] : {std::pair{"Character", detail.CharacterStatus()},
                                         {"Mount", detail.MoumonStatus()},
                                         {"Equipment", detail.EquipmentStatus()},
                                         {"Total", detail.SummaryStatus()}}) {
        const Handle<SceneObject> icon = FindUI(std::string(column) + "/Element/Icon");
        const bool hasElement = status->ElementType() != ElementalType::None;
        EXPECT_EQ(icon && icon->IsActiveInHierarchy(), hasElement) << column;
        marked += hasElement ? 1 : 0;
    }
    // If no column had an element, the loop above would also pass for a layout that never shows an
    // icon.
    EXPECT_GT(marked, 0) << "the character has an element";
    // The total has no single element: its column shows no element value of 0 beside a non-zero element row.
    ASSERT_EQ(detail.SummaryStatus()->ElementType(), ElementalType::None);
    const std::array<int32_t, 6> elements = detail.ElementStatus()->Values();
    // Without a value above zero in the element row, hiding the total's element would prove
    // little.
    ASSERT_TRUE(std::any_of(elements.begin(), elements.end(), [](int32_t value) { return value > 0; }));
    const Handle<SceneObject> totalElement = FindUI("Total/Element");
    EXPECT_FALSE(totalElement && totalElement->IsActiveInHierarchy());
    // The counterpart of the hidden total: a column whose status has an element keeps its element
    // object visible.
    EXPECT_TRUE(FindUI("Character/Element")->IsActiveInHierarchy());
    screen.Screenshot("unit-status-breakdown");
    Tap(FindUI("Buttons/Close"));
    SettleScreens();
    EXPECT_TRUE(TopScreen().Is<GameCommonScene>());
}

} // namespace
} // namespace Velk
