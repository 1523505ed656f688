/*
 * Checks what a player keeps and loses on retiring from a quest, how that is worded and listed,
 * and when a revive is allowed. Drops come from a getter the test fills by hand; QuestRetire packs
 * them into one entry per kind and splits those into lost and kept, and the view models turn the
 * result into text or reward rows. The revive tests build their rules from JSON and set them
 * against a stored stack of two tickets. Most of it works on models alone, and only the last test
 * opens a real dialog.
 */
#include "ingame/popups/QuestRetire.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/GeneralItemParams.h"
#include "data/items/TicketRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/stages/QuestStageRecords.h"
#include "ingame/dungeon/DungeonReviveInfo.h"
#include "ingame/popups/DropItemGetters.h"
#include "ingame/popups/DungeonContinueScene.h"
#include "ingame/popups/QuestContinueViewModel.h"
#include "ingame/popups/QuestRetireScenes.h"
#include "outgame/quests/result/QuestResultGetItemViewModel.h"
#include "outgame/quests/result/QuestResultReward.h"
#include "outgame/quests/result/QuestResultRewardViewModel.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// Hands out whatever the test has put in its two lists. The lists are returned by value but hold
// the same item objects, which is why packing must not change the counts it reads.
class Obtained final : public Object, public IDropItemGetter {
public:
    std::vector<Ptr<GeneralItemModel>> GetItems() const override { return items; }
    std::vector<Ptr<UserMountMonsterModel>> GetDropMountMonster() const override { return monsters; }
    std::vector<Ptr<GeneralItemModel>> items;
    std::vector<Ptr<UserMountMonsterModel>> monsters;
};

Ptr<GeneralItemModel> Item(GeneralItemType type, int64_t id, int32_t count) {
    return GeneralItemModel::Create(type, id, count);
}

TEST(QuestRetire, KeepsMoneyExperienceMonstersAndEggsAndLosesTheRest) {
    Obtained obtained;
    obtained.items = {Item(GeneralItemType::Money, 1, 100),       Item(GeneralItemType::Material, 7, 2),
                      Item(GeneralItemType::CharacterExp, 1, 30), Item(GeneralItemType::MountMonsterEgg, 4, 1),
                      Item(GeneralItemType::Material, 7, 3),      Item(GeneralItemType::MountMonsterEgg, 9, 1),
                      Item(GeneralItemType::Weapon, 2, 1)};
    const QuestRetire retire(obtained);
    // Packed per item: the two stacks of material 7 and the two eggs are one entry each, counts summed.
    ASSERT_EQ(retire.AllObtainItems().size(), 5u);
    // Entries keep the order in which each item first appeared: money, material, experience, egg,
    // weapon. Material 7 adds up to 2 + 3 = 5 at index 1, and the eggs to 1 + 1 = 2 at index 3
    // although their ids are 4 and 9.
    EXPECT_EQ(retire.AllObtainItems()[1]->Count, 5);
    EXPECT_EQ(retire.AllObtainItems()[3]->Count, 2);
    EXPECT_EQ(obtained.items[1]->Count, 2) << "the getter's own items are not changed";

    // The two lists together cover the five packed entries, two lost and three kept, with none in
    // both.
    std::vector<GeneralItemType> lost, kept;
    for (const auto& item : retire.LostItems())
        lost.push_back(item->Type);
    for (const auto& item : retire.RetiredObtainItems())
        kept.push_back(item->Type);
    EXPECT_EQ(lost, (std::vector{GeneralItemType::Material, GeneralItemType::Weapon}));
    EXPECT_EQ(kept,
              (std::vector{GeneralItemType::Money, GeneralItemType::CharacterExp, GeneralItemType::MountMonsterEgg}));
    // Only what is kept becomes a reward: money, experience and the eggs.
    EXPECT_EQ(retire.ConvertToQuestResultReward().size(), 3u);
}

// The bonus shows what the retire keeps as the result screen's plain row: the mount monsters obtained first, then the
// kept items that take a thumbnail, with the coins and experience as totals; what is lost is not there.
TEST(QuestRetire, TheBonusListsTheMonstersObtainedThenTheItemsKept) {
    LoadTexts();
    // The user's monster below refers to this record by its id.
    Store<MountMonsterModel>(R"({"MountMonsterId": 1})");
    Obtained obtained;
    obtained.monsters = {Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "caught", "MountMonsterId": 1})")};
    obtained.items = {Item(GeneralItemType::Money, 1, 100), Item(GeneralItemType::Material, 7, 2),
                      Item(GeneralItemType::CharacterExp, 1, 30), Item(GeneralItemType::MountMonsterEgg, 4, 1)};
    const QuestRetire retire(obtained);
    const auto reward = Make<QuestResultReward>();
    reward->rewardList = retire.ConvertToQuestResultReward();
    const auto view = Make<QuestResultRewardViewModel>();
    view->SetupSimple(reward);

    const Ptr<QuestResultGetItemViewModel> row = view->GetItemList();
    // Four items and one monster give just two rows: the coins and the experience go to the totals
    // checked below.
    ASSERT_EQ(row->PlainItems().Count(), 2) << "the monster and the egg; the material is lost";
    EXPECT_EQ(row->PlainItems()[0]->Model, obtained.monsters[0]);
    EXPECT_EQ(row->PlainItems()[1]->Model.As<GeneralItemModel>()->Type, GeneralItemType::MountMonsterEgg);
    EXPECT_EQ(row->ObtainCoin(), 100);
    EXPECT_EQ(row->ObtainExp(), 30);
    EXPECT_EQ(row->ObtainTrainedExp(), 0);
    EXPECT_TRUE(row->IsGetItem());
    EXPECT_EQ(view->State(), QuestResultRewardState::Init);
    EXPECT_FALSE(view->GetProperty("GetItemListActivate")->GetValue().As<bool>());
}

// A weapon packs only with the same weapon at the same limit-break step; one granted without its parameter is at step
// 0.
TEST(QuestRetire, PacksAWeaponOnlyWithTheSameWeaponAtTheSameLimitBreakStep) {
    // Without a step the weapon gets a null parameter, which is a different input from a parameter
    // holding step 0, though both must pack together.
    const auto weapon = [](int64_t id, std::optional<int32_t> step) {
        Ptr<Model> param;
        if (step) {
            const auto asWeapon = Make<GeneralItemParamAsWeaponModel>();
            asWeapon->LimitBreakStep = *step;
            param = asWeapon;
        }
        return GeneralItemModel::Create(GeneralItemType::Weapon, id, 1, param);
    };
    Obtained obtained;
    // Five weapons pack into three entries in order of first appearance: weapon 2 at step 1 twice,
    // weapon 2 at step 0 together with the one without a parameter, and weapon 3 alone.
    obtained.items = {weapon(2, 1), weapon(2, 0), weapon(2, 1), weapon(3, 1), weapon(2, std::nullopt)};
    const std::vector<Ptr<GeneralItemModel>> packed = IDropItemGetterExtension::GetPackedItems(obtained);
    // Must hold before the loop, which uses the index of each packed entry to read the expected
    // table.
    ASSERT_EQ(packed.size(), 3u);
    const std::tuple<int64_t, int32_t, int32_t> expected[] = {{2, 1, 2}, {2, 0, 2}, {3, 1, 1}};
    for (std::size_t index = 0; index < packed.size(); ++index) {
        const auto& [id, step, count] = expected[index];
        EXPECT_EQ(packed[index]->Id, id) << index;
        EXPECT_EQ(packed[index]->GetLimitBreakStep(), step) << index;
        EXPECT_EQ(packed[index]->Count, count) << index;
    }
    EXPECT_TRUE(IDropItemGetterExtension::GetPackedItems(Obtained()).empty());
}

TEST(QuestRetire, TellsWhetherAnyoneListenedToTheRetire) {
    QuestRetire retire;
    // With no listener the call reports false, so a caller can tell that nothing handled the
    // retire.
    EXPECT_FALSE(retire.InvokeRetire());
    int calls = 0;
    const auto owner = Make<Obtained>();
    retire.onRetire.Add(owner, [&calls] { ++calls; });
    EXPECT_TRUE(retire.InvokeRetire());
    EXPECT_EQ(calls, 1);
}

TEST(QuestRetire, EachRetireScreenSaysSoWhenItHasNothingToList) {
    LoadTexts();
    Obtained obtained;
    // Built while the getter is still empty. The items assigned on the next line must not show up
    // in it, so a QuestRetire has to take its items when it is made.
    const QuestRetire nothing(obtained);
    obtained.items = {Item(GeneralItemType::Money, 1, 100), Item(GeneralItemType::Material, 7, 2)};
    const QuestRetire something(obtained);
    const auto view = Make<QuestRetireItemsViewModel>();

    // The same view is set up again and again, so each set-up must replace both texts. The time-up
    // case with nothing lost has to blank the items line left by the one before.
    view->SetupLost(nothing);
    EXPECT_EQ(view->MessageText(), "Retire from this quest?");
    EXPECT_EQ(view->ItemsText(), "Nothing you found will be lost.");
    view->SetupLost(something);
    EXPECT_EQ(view->MessageText(), "Retire from this quest?\nThese will be lost:") << "the lines under it are named";
    EXPECT_TRUE(view->ItemsText().ends_with(" x2")) << "only the material is lost: " << view->ItemsText();
    view->SetupLostAtTimeUp(nothing);
    EXPECT_EQ(view->MessageText(), "Time ran out. Nothing you found was lost.");
    EXPECT_EQ(view->ItemsText(), "") << "the message says it, and no line follows";
    view->SetupLostAtTimeUp(something);
    EXPECT_EQ(view->MessageText(), "Time ran out, and the items you found were lost.");
    EXPECT_TRUE(view->ItemsText().ends_with(" x2")) << "only the material is lost: " << view->ItemsText();
    view->SetupObtained(nothing);
    EXPECT_EQ(view->ItemsText(), "Nothing yet.");
    view->SetupObtained(something);
    // One line break means two lines, with none after the last.
    EXPECT_EQ(std::ranges::count(view->ItemsText(), '\n'), 1) << "money and material: " << view->ItemsText();
}

struct ReviveRules : testing::Test {
    void SetUp() override {
        LoadTexts();
        // The player holds two of ticket 5 and none of any other, so a rule that names ticket 6
        // finds none.
        Store<UserUtilityTicketModel>(
            R"({"UserId": "me", "UserUtilityTicketId": "t", "UtilityTicketId": 5, "Count": 2})");
    }
    static Ptr<DungeonReviveInfo> Rules(std::string_view json) {
        return Make<DungeonReviveInfo>(Record<ReviveConfigModel>(json));
    }
};

TEST_F(ReviveRules, NeedTheListedTicketsAndStopAtTheMaximum) {
    // The number of revives so far picks the entry of NeedNums: the first revive costs 1, the
    // second 3, and after that the list has ended.
    const auto info = Rules(R"({"UtilityTicketId": 5, "MaxReviveCount": 2, "NeedNums": [1, 3]})");
    EXPECT_EQ(info->GetCurrentTicketLeft(), 2);
    EXPECT_EQ(info->GetNeedNum(), 1);
    EXPECT_TRUE(info->CanRevive());
    info->OnRevive();
    EXPECT_EQ(info->GetNeedNum(), 3);
    EXPECT_FALSE(info->CanRevive()) << "two tickets held, three needed";
    info->OnRevive();
    EXPECT_EQ(info->GetNeedNum(), std::numeric_limits<int32_t>::max()) << "past the end of the list";
    // The largest int32 marks that no further revive can be bought, and the text shows dashes in
    // place of that number.
    EXPECT_EQ(QuestContinueViewModel::ReviveTicketRequireText(*info), "---");
}

TEST_F(ReviveRules, UnlimitedRevivesNeedNoTicketAndNeverUseUpTheCount) {
    // No tickets of this kind are held, and the two revives below go past the maximum of 1.
    // Neither stops a further revive, because the rule is unlimited.
    const auto info = Rules(R"({"UtilityTicketId": 6, "MaxReviveCount": 1, "IsUnlimited": true})");
    info->OnRevive();
    info->OnRevive();
    EXPECT_EQ(info->GetCurrentTicketLeft(), 0);
    EXPECT_TRUE(info->CanRevive());
    const auto viewModel = Make<QuestContinueViewModel>();
    viewModel->Setup(*info);
    EXPECT_EQ(viewModel->RequireText(), "0");
    EXPECT_TRUE(viewModel->EnabledReviveTicket());
    EXPECT_TRUE(viewModel->IsReviveUnlimited());
    // Still the full maximum after two revives, as unlimited ones are not counted.
    EXPECT_EQ(viewModel->RemainsText(), "1 left");
}

TEST_F(ReviveRules, NoRuleOrNoRevivesMeansNoContinue) {
    EXPECT_FALSE(Rules(R"({"UtilityTicketId": 5, "MaxReviveCount": 0})")->CanRevive());
    // A missing rule is accepted when the info is made and simply never allows a revive.
    EXPECT_FALSE(Make<DungeonReviveInfo>(nullptr)->CanRevive());
}

// The dialog shows the tickets held, and the revives left unless they are unlimited.
TEST(ReviveDialog, ShowsTheTicketsHeldAndTheRevivesLeftUnlessUnlimited) {
    // This test has no screen fixture behind it, so it starts the screens itself.
    StartScreens();
    Store<UserUtilityTicketModel>(R"({"UserId": "me", "UserUtilityTicketId": "t", "UtilityTicketId": 5, "Count": 2})");
    for (const bool unlimited : {false, true}) {
        // Adds the flag to any failure message, as both rounds run the same checks.
        SCOPED_TRACE(unlimited);
        const auto param = Make<DungeonContinueScene::Parameter>();
        param->reviveInfo = Make<DungeonReviveInfo>(Record<ReviveConfigModel>(
            unlimited ? R"({"UtilityTicketId": 5, "MaxReviveCount": 3, "IsUnlimited": true})"
                      : R"({"UtilityTicketId": 5, "MaxReviveCount": 3, "NeedNums": [1, 1, 1]})"));
        const auto dialog = PushScreen<DungeonContinueScene>(Value(param));
        SettleScreens();
        EXPECT_EQ(TextOfUI("Held/Value"), "2");
        // FindUI gives an empty handle when the object is not in view, so the cast tells whether
        // the line of remaining revives is shown.
        EXPECT_EQ(static_cast<bool>(FindUI("Body/Remains")), !unlimited);
        // Ends this dialog before the next round pushes another, so that the lookups by path do
        // not meet two of them.
        dialog->Complete();
        SettleScreens();
    }
}

} // namespace
} // namespace Velk
