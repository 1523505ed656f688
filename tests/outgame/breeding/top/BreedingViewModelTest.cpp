/*
 * Checks that the breeding screen's view model follows a pair of parent monsters that it shares
 * with the test. The pair is handed over in Setup, and later changes to it must reach the slots
 * and the breed button with no further call until the screen is disposed. One slot is also driven
 * by itself, with a player's monster, with a bare kind and with nothing. A click on a slot's
 * detail hands out the monster together with an action that rereads it.
 */
#include "outgame/breeding/top/BreedingViewModel.h"
#include "data/battle/BattleRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "framework/binding/model/Events.h"
#include "outgame/breeding/BreedingModels.h"
#include "support/game/CombatPower.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// The text in `fields` is spliced in right after the kind's id, so it must bring its own leading
// comma, as `, "Name": "Pip"` does; left empty, it adds nothing.
Ptr<UserMountMonsterModel> Monster(const std::string& id, const std::string& fields = "") {
    UsePlainCombatPower();
    Store<MountMonsterModel>(R"({"MountMonsterId": 7, "Grade": 2, "MountType": 2, "Name": "Boulderback"})");
    return Store<UserMountMonsterModel>(R"({"UserMountMonsterId": ")" + id + R"(", "MountMonsterId": 7)" + fields +
                                        "}");
}

TEST(BreedingViewModelTest, TheBreedButtonIsPressableExactlyWhileBothSlotsHoldAMonster) {
    const auto pair = Make<BreedingMonsterPair>();
    // The male goes in before Setup, so a filled left slot shows that Setup reads the pair as it
    // stands and does not wait for a change.
    pair->SetMaleMonster(Monster("male"));
    const auto screen = Make<BreedingViewModel>();
    screen->Setup(pair, true, false);
    EXPECT_TRUE(screen->LeftTarget()->HasModel()) << "the slots are filled at once";
    EXPECT_TRUE(screen->IsEnableSearch());
    EXPECT_TRUE(screen->IsEnableHome());

    // The steps build on each other: each change acts on the pair that the step before left, so
    // their order matters.
    const struct {
        const char* step;
        std::function<void()> change;
        bool pressable;
    } steps[] = {
        {"the male alone", [] {}, false},
        {"both", [&] { pair->SetFemaleMonster(Monster("female")); }, true},
        {"the male taken off", [&] { pair->SetMaleMonster(nullptr); }, false},
        {"the male back", [&] { pair->SetMaleMonster(Monster("male")); }, true},
        {"both cleared", [&] { pair->Clear(); }, false},
    };
    for (const auto& [step, change, pressable] : steps) {
        change();
        EXPECT_EQ(screen->FusionButtonInteractable(), pressable) << step;
        EXPECT_EQ(screen->CanBreeding(), pressable) << step;
    }

    // The last step left both slots empty, so a male on the left after this could only come from a
    // subscription that outlived Dispose.
    screen->Dispose();
    pair->SetMaleMonster(Monster("male"));
    EXPECT_FALSE(screen->LeftTarget() && screen->LeftTarget()->HasModel()) << "a disposed screen follows nothing";
}

TEST(BreedingViewModelTest, ASlotShowsItsMonsterAndAKindAloneKeepsTheOtherValues) {
    const auto slot = Make<NewBreedingTargetViewModel>();
    slot->Setup(Monster("pip", R"(, "Name": "Pip", "PlusPoint": 3, "Hp": 500, "Attack": 80)"));
    EXPECT_EQ(slot->Name(), "Pip");
    EXPECT_EQ(slot->Generation(), 2);
    EXPECT_EQ(slot->MountType(), MountType::Power);
    EXPECT_EQ(slot->BreedCount(), 3);
    // The number itself is not fixed here; it is remembered to compare with after the kind is set.
    const int32_t power = slot->BattlePower();
    EXPECT_GT(power, 0);

    MountMonsterModel kind;
    kind.MountMonsterId = 9;
    kind.Name = "Reed Strider";
    kind.Grade = 3;
    kind.MountType = MountType::Wide;
    slot->Setup(kind);
    EXPECT_EQ(slot->Name(), "Reed Strider");
    EXPECT_EQ(slot->Generation(), 3);
    EXPECT_EQ(slot->BattlePower(), power) << "kept";
    EXPECT_EQ(slot->BreedCount(), 3) << "kept";
    EXPECT_EQ(slot->Model()->MountMonsterId, 9);

    // The typed null pointer picks the overload for a player's monster, and a null there empties
    // the slot.
    slot->Setup(Ptr<UserMountMonsterModel>());
    EXPECT_FALSE(slot->HasModel());
    EXPECT_EQ(slot->MountType(), MountType::None);
    EXPECT_EQ(slot->BattlePower(), 0);
}

TEST(BreedingViewModelTest, TheDetailOfASlotComesWithWhatRefreshesItsName) {
    const auto pair = Make<BreedingMonsterPair>();
    const auto monster = Monster("pip", R"(, "Name": "Pip")");
    pair->SetFemaleMonster(monster);
    const auto screen = Make<BreedingViewModel>();
    screen->Setup(pair, false, true);
    EXPECT_FALSE(screen->IsEnableHome()) << "in a friend's room";
    Action<> refresh;
    screen->OnRequestOpenDetail.Add([&](const Ptr<UserMountMonsterModel>& shown, const Action<>& onClosed) {
        EXPECT_EQ(shown, monster);
        refresh = onClosed;
    });
    // The click goes in by its event name with the slot as its argument, so the name and the
    // argument's type are part of what is tested.
    EventProviderExtensions::SafeInvoke(screen->GetEventProvider("ClickDetail"), screen->RightTarget());
    ASSERT_TRUE(refresh);
    // The record that the pair holds is renamed in place, so the slot only has to read it again.
    monster->Name = "Ada";
    refresh();
    EXPECT_EQ(screen->RightTarget()->Name(), "Ada");
}

} // namespace
} // namespace Velk
