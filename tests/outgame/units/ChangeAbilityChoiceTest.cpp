/*
 * Follows one ability change from choosing locks to the end of the draw's animation. The fixture
 * shares one model and one progress object with the choice view model: taps on the icons change
 * the locks and the price, and progress states start and end the performance. The tests stand in
 * for the server by storing new slots, and for the animation by calling the icons' event methods
 * in the order in which it would raise them.
 */
#include "outgame/units/abilitychange/ChangeAbilityChoiceViewModels.h"

#include "data/account/UserAttributeModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/scene/SceneObject.h"
#include "outgame/units/LockPassiveSkillStatusInfo.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using State = ChangeAbilityProgress::State;

/// A monster with three filled slots and one inactive ability; a draw costs 100 and 50 a lock; the player has 200.
struct ChangeAbilityChoiceTest : ::testing::Test {
    // The order matters: the player and the monster are stored before the model is made from them,
    // and the model has its prices and lock records before the choice view model is set up with
    // it.
    ChangeAbilityChoiceTest() {
        LoadTexts();
        SignIn("me");
        Store<UserAttributeModel>(R"({"UserId": "me", "Money": 200})");
        monster = Store<UserMountMonsterModel>(R"({"UserId": "me", "UserMountMonsterId": "m",
            "PassiveSkills": [{"Rarity": 3, "PassiveSkillId": 1}, {"Rarity": 2, "PassiveSkillId": 2},
                              {"Rarity": 1, "PassiveSkillId": 3}],
            "InactivePassiveSkills": [{"Rarity": 4, "PassiveSkillId": 4}]})");
        model = Make<ChangeAbility>(std::vector<Ptr<UserMountMonsterModel>>{monster}, "");
        // The draw and the locks have the same cost type, so they add up to a single price: 100
        // plus 50 for each locked slot.
        model->SetGachaHandles({Record<PassiveSkillGachaHandleModel>(
            R"({"PassiveSkillGachaHandleId": 2, "CostType": 5, "LockCostType": 5, "Cost": 100, "LockCost": 50})")});
        model->CreateLockPassiveSkillStatusInfos();
        choice->Setup(model, progress);
    }

    const Ptr<AbilityChangeIconViewModel> Icon(int index) const { return choice->ChoiceAbilities()[index]; }
    /// The server's answer has replaced the monster's slots.
    void Drawn(const char* slots) const {
        Store<UserMountMonsterModel>(std::string(R"({"UserMountMonsterId": "m", "PassiveSkills": )") + slots + "}");
    }

    Ptr<UserMountMonsterModel> monster;
    Ptr<ChangeAbility> model;
    Ptr<ChangeAbilityProgress> progress = Make<ChangeAbilityProgress>();
    Ptr<ChangeAbilityChoiceViewModel> choice = Make<ChangeAbilityChoiceViewModel>();
};

TEST_F(ChangeAbilityChoiceTest, LocksPriceTheDrawAndOneSlotMustStayUnlockedAndPaidFor) {
    ASSERT_EQ(choice->ChoiceAbilities().Count(), 3);
    ASSERT_EQ(choice->InactiveAbilities().Count(), 1);
    EXPECT_TRUE(choice->InactiveAbilities()[0]->DisableLock());
    EXPECT_FALSE(Icon(0)->DisableLock());
    int told = 0;
    choice->OnUpdateMoneyInfo.Add(choice, [&] { ++told; });
    struct Step {
        int tap;
        int32_t price;
        bool shortage, canSubmit;
    };
    // The taps toggle locks. Slot 1 gives 100 + 50 = 150, and slot 0 makes it 200, which the
    // player's 200 just covers. Slot 2 makes it 250, which is a shortage and also locks all three
    // slots. Tapping slot 0 again unlocks it and returns to 200.
    for (const Step& step :
         {Step{1, 150, false, true}, Step{0, 200, false, true}, Step{2, 250, true, false}, Step{0, 200, false, true}}) {
        Icon(step.tap)->ClickLock();
        EXPECT_EQ(choice->RequiredMoney(), step.price) << "after tapping the lock of slot " << step.tap;
        EXPECT_EQ(choice->IsShortage(), step.shortage) << step.tap;
        EXPECT_EQ(choice->CanSubmit(), step.canSubmit) << step.tap;
    }
    EXPECT_EQ(told, 4);
    EXPECT_TRUE(Icon(1)->IsLock());
    Store<UserAttributeModel>(R"({"UserId": "me", "Money": 100000})");
    // Slots 1 and 2 are still locked, so this tap locks the last open one. With the money raised,
    // the missing open slot is the sole reason left to refuse.
    Icon(0)->ClickLock();
    EXPECT_FALSE(choice->CanSubmit()) << "every slot locked, however much money there is";

    const auto confirm = Make<ChangeAbilityConfirmDialogViewModel>();
    // Unlocks slot 0 again, which leaves two locks for the dialog to report.
    Icon(0)->ClickLock();
    confirm->Setup(model, 100000);
    EXPECT_EQ(confirm->Sentence(), "Locked slots: 2");
    EXPECT_EQ(confirm->RequiredMoney(), choice->RequiredMoney());
}

TEST_F(ChangeAbilityChoiceTest, TheFirstUnlockedSlotDrivesTheChangeAndTheLocksOutlastIt) {
    const Handle<Component> owner = SceneObject::Create("owner")->AddComponent<ChangeAbilityPerformanceSetting>();
    model->Owner = owner;
    int completed = 0;
    model->OnCompleteGachaPerformance.Add(model, [&] { ++completed; });
    Icon(1)->ClickLock();
    // The slots are replaced before the performance starts, as the icons take their new abilities
    // from them. Slot 1 was locked and keeps skill 2, while the other two get new ones.
    Drawn(
        R"([{"Rarity": 5, "PassiveSkillId": 9}, {"Rarity": 2, "PassiveSkillId": 2}, {"Rarity": 4, "PassiveSkillId": 8}])");
    progress->SetValue(State::ChangeAbilityStart);
    EXPECT_TRUE(choice->IsHidePerformanceUI());
    progress->SetValue(State::GachaPerformance);
    RunFrames(2);
    EXPECT_EQ(Icon(0)->AbilityChangeAnimation(), "show");
    EXPECT_EQ(Icon(1)->AbilityChangeAnimation(), "") << "the locked slot keeps its ability";
    EXPECT_EQ(Icon(2)->AbilityChangeAnimation(), "show") << "every unlocked slot changes together";

    // Slot 2 changes too, but slot 0 comes before it and is unlocked, so the events of slot 2 must
    // not move the flow on.
    Icon(2)->ChangeAbilityFrameEvent();
    Icon(2)->ShowCompletePerformanceEvent();
    EXPECT_EQ(completed, 0) << "only the first unlocked slot drives the flow";
    Icon(0)->ChangeEndEffectEvent();
    EXPECT_EQ(Icon(0)->ChangeEffectRarity(), 5) << "the rarity of the drawn ability";
    Icon(0)->ChangeAbilityFrameEvent();
    EXPECT_EQ(Icon(0)->Rarity(), Rarity::Star5) << "the icons show the drawn abilities at the change frame";
    EXPECT_EQ(Icon(2)->Rarity(), Rarity::Star4);
    EXPECT_TRUE(Icon(1)->IsLock()) << "with the locks as they were";
    EXPECT_TRUE(model->LockPassiveSkillStatusInfos()[1]->IsLock);
    Icon(0)->ShowCompletePerformanceEvent();
    // The repeated call is intended: the animation event may arrive twice, and completion must
    // still be counted once.
    Icon(0)->ShowCompletePerformanceEvent();
    EXPECT_EQ(completed, 1) << "each moment runs once";
    EXPECT_FALSE(choice->IsRetry());
    // Retry becomes available after the change animation has completed, not already when the
    // performance is reported complete.
    Icon(0)->CompleteChangeAnimationEvent();
    RunFrames(2);
    EXPECT_TRUE(choice->IsRetry());
    EXPECT_EQ(Icon(0)->AbilityChangeAnimation(), "");
    EXPECT_EQ(choice->RequiredMoney(), 150) << "the price stays that of the locks";

    progress->SetValue(State::ChoiceAbilitySelection);
    EXPECT_FALSE(choice->IsHidePerformanceUI());
    progress->SetValue(State::MountMonsterSelection);
    EXPECT_FALSE(choice->IsRetry()) << "back at the list";
}

} // namespace
} // namespace Velk
