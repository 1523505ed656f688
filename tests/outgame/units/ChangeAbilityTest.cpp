/*
 * Checks the model of the ability change on its own, with no screen and no server: which gacha
 * handle it takes, how locks raise the price and enter the draw's request, and how the selected
 * monster fares when the list is replaced. The fixture signs a user in and stores three monsters,
 * from which the tests build a ChangeAbility. The pricing test shows the order of calls: set the
 * handles, create the lock entries, set locks on them, then ask for the price and the requests.
 * The last test covers the progress value and its observers by itself.
 */
#include "outgame/units/abilitychange/ChangeAbility.h"

#include "data/account/TutorialRequestRecords.h"
#include "data/account/UserAttributeModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "net/endpoints/tutorial/TutorialUnitApis.h"
#include "net/endpoints/units/PassiveSkillApis.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/units/LockPassiveSkillStatusInfo.h"
#include "outgame/units/training/SkillTraining.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

struct ChangeAbilityTest : ::testing::Test {
    ChangeAbilityTest() {
        SignIn("me");
        // The draw's request reports this balance as the CurrentCount of its money item.
        Store<UserAttributeModel>(R"({"UserId": "me", "Money": 9000})");
        a = Monster("a");
        b = Monster("b");
        c = Monster("c");
    }

    // Three active slots and one inactive ability. The three slots give the lock entries their
    // indices 0 to 2; the monsters differ in their ids alone.
    static Ptr<UserMountMonsterModel> Monster(const std::string& id) {
        return Store<UserMountMonsterModel>(R"({"UserId": "me", "UserMountMonsterId": ")" + id + R"(",
            "PassiveSkills": [{"Rarity": 3, "PassiveSkillId": 1}, {"Rarity": 2, "PassiveSkillId": 2},
                              {"Rarity": 1, "PassiveSkillId": 3}],
            "InactivePassiveSkills": [{"Rarity": 4, "PassiveSkillId": 4}]})");
    }
    // The prices are fixed at 100 for the draw and 50 for a lock, so two locks make 100 + 2 * 50 =
    // 200. The two cost types vary, because they decide whether the model takes the handle.
    static Ptr<PassiveSkillGachaHandleModel> Handle(int id, int costType, int lockCostType) {
        return Record<PassiveSkillGachaHandleModel>(
            R"({"PassiveSkillGachaHandleId": )" + std::to_string(id) + R"(, "CostType": )" + std::to_string(costType) +
            R"(, "LockCostType": )" + std::to_string(lockCostType) + R"(, "Cost": 100, "LockCost": 50})");
    }
    // Sets flags on entries that the model already holds, so CreateLockPassiveSkillStatusInfos
    // must have run before.
    static void Lock(const ChangeAbility& model, std::initializer_list<int> slots) {
        for (const int slot : slots)
            model.LockPassiveSkillStatusInfos().at(static_cast<std::size_t>(slot))->IsLock = true;
    }
    // Reads the ids in the list's present order, so that one comparison checks both the members
    // and their order.
    static std::vector<std::string> Ids(const ChangeAbility& model) {
        std::vector<std::string> ids;
        for (const auto& monster : model.MountMonsters()->GetItems())
            ids.push_back(monster->UserMountMonsterId);
        return ids;
    }

    Ptr<UserMountMonsterModel> a, b, c;
};

TEST_F(ChangeAbilityTest, TheFirstHandleWhollyInMoneyIsTakenAndNoneWithoutOne) {
    constexpr int TICKET = 3, MONEY = 5;
    ChangeAbility model({a}, {});
    // Handles 2 and 3 would both do, and the earlier one in the list wins.
    EXPECT_TRUE(model.SetGachaHandles({Handle(1, TICKET, TICKET), Handle(2, MONEY, MONEY), Handle(3, MONEY, MONEY)}));
    EXPECT_EQ(model.GachaHandle()->PassiveSkillGachaHandleId, 2);
    // The draw costs money here but a lock costs tickets, which is not enough: both types must be
    // money. The failed call also drops handle 2, taken before.
    EXPECT_FALSE(model.SetGachaHandles({Handle(4, MONEY, TICKET)}));
    EXPECT_FALSE(model.GachaHandle());
    EXPECT_EQ(model.GetRequiredMoney(), 0) << "no handle, no price";
    EXPECT_FALSE(model.SetGachaHandles({}));
}

TEST_F(ChangeAbilityTest, LocksPriceTheDrawAndGoIntoItsRequestInSlotOrder) {
    ChangeAbility model({a, b}, {});
    model.SetGachaHandles({Handle(2, 5, 5)});
    // Before the entries exist the lock count is 0, not an error.
    EXPECT_FALSE(model.HasLockPassiveSkillStatusInfos());
    EXPECT_EQ(model.GetAbilityLockCount(), 0);
    model.CreateLockPassiveSkillStatusInfos();
    ASSERT_EQ(model.LockPassiveSkillStatusInfos().size(), 3u);
    EXPECT_EQ(model.LockPassiveSkillStatusInfos()[2]->Index(), 2);
    // The entry refers to the monster's own slot record.
    EXPECT_EQ(model.LockPassiveSkillStatusInfos()[2]->PassiveSkillStatus, a->PassiveSkills[2]);
    EXPECT_EQ(model.GetRequiredMoney(), 100);
    // Locked in the order 2, 0, so that the request's {0, 2} shows that its indices follow the
    // slots and not the order of locking.
    Lock(model, {2, 0});
    EXPECT_EQ(model.GetAbilityLockCount(), 2);
    EXPECT_EQ(model.GetRequiredMoney(), 100 + 2 * 50);

    const Ptr<PassiveSkillGachaLotRequest> lot = model.CreatePassiveSkillGachaLotApi();
    EXPECT_EQ(lot->PassiveSkillGachaHandleId, 2);
    EXPECT_EQ(std::string(lot->UserMountMonsterId), "a");
    EXPECT_EQ(std::vector<int32_t>(lot->LockPassiveSkillIndexList.begin(), lot->LockPassiveSkillIndexList.end()),
              (std::vector<int32_t>{0, 2}));
    ASSERT_EQ(lot->UserGeneralItems.size(), 1u);
    EXPECT_EQ(lot->UserGeneralItems[0]->Type, GeneralItemType::Money);
    EXPECT_EQ(lot->UserGeneralItems[0]->Count, 200);
    EXPECT_EQ(lot->UserGeneralItems[0]->CurrentCount, 9000);
    // The request's own two counts stay 0, as the price travels in the money item.
    EXPECT_EQ(lot->CurrentCount, 0);
    EXPECT_EQ(lot->RequiredCount, 0);

    // Now slot 1 alone is locked. The tutorial request still names slot 0, yet its price counts
    // the real lock: 100 + 50 = 150.
    model.LockPassiveSkillStatusInfos()[0]->IsLock = false;
    model.LockPassiveSkillStatusInfos()[2]->IsLock = false;
    model.LockPassiveSkillStatusInfos()[1]->IsLock = true;
    const auto tutorial = model.CreateTutorialPassiveSkillGachaLotApi()->TutorialRequestPassiveSkillGachaLot;
    EXPECT_EQ(tutorial->TutorialType, TutorialType::PassiveSkillGacha);
    EXPECT_EQ(tutorial->TutorialStep, TutorialStep::Step0);
    EXPECT_EQ(
        std::vector<int32_t>(tutorial->LockPassiveSkillIndexList.begin(), tutorial->LockPassiveSkillIndexList.end()),
        (std::vector<int32_t>{0}))
        << "the tutorial keeps slot 0 whatever is locked";
    EXPECT_EQ(tutorial->UserGeneralItems[0]->Count, 150);

    // Selecting null leaves the model without a target, and creating the entries again then
    // changes nothing.
    model.MountMonsters()->Select(nullptr);
    model.CreateLockPassiveSkillStatusInfos();
    EXPECT_EQ(model.LockPassiveSkillStatusInfos().size(), 3u) << "without a target the entries stay";
}

TEST_F(ChangeAbilityTest, AnIdSelectsItsMonsterAndStaysVisibleWhileSelected) {
    // An empty id selects the first monster.
    EXPECT_EQ(ChangeAbility({a, b}, {}).TargetMountMonster(), a);
    ChangeAbility chosen({a, b, c}, "b");
    EXPECT_EQ(chosen.TargetMountMonster(), b);
    const auto base = chosen.BaseCollection();
    EXPECT_EQ(std::ranges::count_if(base, [](const auto& entry) { return entry->AlwaysVisible(); }), 1);
    EXPECT_TRUE(base[1]->AlwaysVisible());
    chosen.SelectFirst();
    EXPECT_FALSE(chosen.BaseCollection()[1]->AlwaysVisible()) << "only while it stays selected";

    // An unknown id selects nothing at first; it does not fall back on the first monster until the
    // list is updated.
    ChangeAbility stray({a, b}, "missing");
    EXPECT_FALSE(stray.TargetMountMonster());
    stray.UpdateCollection(stray.BaseCollection(), nullptr);
    EXPECT_EQ(stray.TargetMountMonster(), a) << "the first re-list selects the first monster";
    // With an empty list SelectFirst must cope with having nothing to select.
    ChangeAbility none({}, {});
    none.SelectFirst();
    EXPECT_FALSE(none.TargetMountMonster());
}

TEST_F(ChangeAbilityTest, ReListingKeepsTheTargetWhenItStaysAndAlwaysTellsOfTheNewList) {
    // Created through Make, since OnChangeList is given the model as the observer's owner and
    // passes a Ptr to it to the callback.
    const auto model = Make<ChangeAbility>(std::vector<Ptr<UserMountMonsterModel>>{a, b, c}, "");
    model->MountMonsters()->Select((*model->MountMonsters())[1]);
    int told = 0;
    model->OnChangeList.Add(model, [&](Ptr<ChangeAbility> changed, Ptr<SortFilterDirector>) {
        EXPECT_EQ(changed, model);
        ++told;
    });
    const auto base = model->BaseCollection();
    model->UpdateCollection({base[2], base[1], base[0]}, nullptr);
    EXPECT_EQ(Ids(*model), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(model->TargetMountMonster(), b);
    // The selected b is missing from this list, so the selection moves to c, which now leads it.
    model->UpdateCollection({base[2], base[0]}, nullptr);
    EXPECT_EQ(model->TargetMountMonster(), c) << "the first of the new order";
    model->UpdateCollection({}, nullptr);
    EXPECT_FALSE(model->TargetMountMonster());
    // Three updates, three calls: the one that kept the target and the one with an empty list
    // count too.
    EXPECT_EQ(told, 3);
}

TEST(ChangeAbilityProgressTest, EveryWriteTellsEveryObserverAndANewOneHearsTheStateAtOnce) {
    using State = ChangeAbilityProgress::State;
    const auto progress = Make<ChangeAbilityProgress>();
    progress->SetValue(State::GachaPerformance);
    std::vector<State> heard;
    // Kept in a variable because Unsubscribe is given the same action again.
    const Action<State> observer(progress, [&](State state) { heard.push_back(state); });
    // Subscribing reports the value written before, which makes the first entry; writing the same
    // value again makes the second.
    progress->Subscribe(observer);
    progress->SetValue(State::GachaPerformance);
    progress->Unsubscribe(observer);
    // Written after Unsubscribe, so Complete must not show up in the heard states.
    progress->SetValue(State::Complete);
    EXPECT_EQ(heard, std::vector<State>(2, State::GachaPerformance));
}

} // namespace
} // namespace Velk
