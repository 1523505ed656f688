/*
 * Checks the numbers a character fights with: clamped HP and SP, the events raised when they
 * change, and totals that combine base values with passives, status effects and extra modules.
 * Most tests build a small status, attach a source of bonuses and compare the totals before and
 * after. Passive bonuses come from a stub that must announce its changes, while extra modules are
 * asked for theirs when the status updates.
 */
#include "combat/enchant/EnchantStatus.h"
#include "combat/passive/IPassiveSkillStatus.h"
#include "combat/status/CharacterStatus.h"
#include "combat/status/ModuleExtraStatus.h"
#include "combat/status/RangeValues.h"
#include "data/skills/PlayerSkillRecords.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using Testing::Record;

// The attack and defence arguments are each passed twice, for the physical and the magical value.
// The 10 among the zeros is the Fire value that the snapshot test reads back.
Ptr<CharacterStatus> Status(int hp = 100, int sp = 100, int atk = 50, int def = 40) {
    return Make<CharacterStatus>(hp, sp, atk, def, ElementalType::Fire, atk, def, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0, 0, 0, 0, 0, 0);
}

// Counts the events of one status from the moment it is built, so tests create it after their
// setup. The callbacks keep a pointer to this object, so it must not be copied or moved, and must
// outlive the last change made to the status.
struct Events {
    explicit Events(CharacterStatus& status) {
        status.onUpdateHp.Add([this] { ++hp; });
        status.onUpdateSp.Add([this] { ++sp; });
        status.onConsumeSp.Add([this](int amount) { consumed.push_back(amount); });
    }
    int hp = 0;
    int sp = 0;
    std::vector<int> consumed;
};

/// Passive values a test can change.
struct Passives final : Object, IPassiveSkillStatus {
    // Writing to a field tells nobody. Once the status is attached, call changed() after an edit
    // so that limits are worked out again.
    int hp = 0, atk = 0, def = 0, critical = 0;
    float criticalDamage = 0;
    Action<> changed;

    int Hp() const override { return hp; }
    int Sp() const override { return 0; }
    int Atk() const override { return atk; }
    int Matk() const override { return 0; }
    int Def() const override { return def; }
    int Mdef() const override { return 0; }
    int CriticalRate() const override { return critical; }
    float CriticalDamage() const override { return criticalDamage; }
    float OptionMonsterCoolTime() const override { return 0; }
    float Break() const override { return 0; }
    int SpConsumptionValue() const override { return 0; }
    float SpConsumptionRate() const override { return 0; }
    int TapAttackSpRegain() const override { return 0; }
    float SkillChainDamage() const override { return 0; }
    float MoveSpeedRate() const override { return 0; }
    int GetAbnormalEffectAddValue(AdditionalEffectType) const override { return 0; }
    int GetAbnormalEffectDuration(AdditionalEffectType) const override { return 0; }
    int GetAbnormalEffectDecorationId(AdditionalEffectType) const override { return 0; }
    int GetElementValue(ElementalType) const override { return 0; }
    // The cost is rounded up, so a cost of 25 at a rate of 0.5 would be 13, and a rate of 1 leaves
    // it as it was.
    int CalcConsumeSp(int cost, ComboCommandType, float rate) const override {
        return static_cast<int>(std::ceil(static_cast<float>(cost) * rate));
    }
    Action<>& OnChangedValue() override { return changed; }
};

TEST(RangeValues, ModifiersAddUpOnTheRawValue) {
    // The start value is raised to the minimum, 0. Adding 600 then keeps 600 underneath and shows
    // 500, which is why taking 200 away gives 400 and not 300.
    RangeInt value(0, 500, -90);
    value.Add(600);
    EXPECT_EQ(value.Value(), 500);
    value.Sub(200);
    EXPECT_EQ(value.Value(), 400);
    // Lowering the maximum limits only what is shown: 300 is read while 400 is kept.
    value.SetMax(300);
    EXPECT_EQ(value.Value(), 300);
    EXPECT_EQ(value.RawValue(), 400);

    // The offset widens the limit to 100 + 20, so 150 is held to 120. Setting a new maximum of 90
    // brings the value down to 90 itself, not to 90 plus the offset.
    RangeOffsetInt hp(80, 100);
    hp.SetMaxOffset(20);
    hp.SetValue(150);
    EXPECT_EQ(hp.Value(), 120);
    hp.SetMax(90);
    EXPECT_EQ(hp.Value(), 90);
}

TEST(CharacterStatus, HpSetterClampsAndReportsTheRequestedChange) {
    const auto status = Status();
    Events events(*status);
    status->SetHp(-5);
    EXPECT_EQ(status->Hp(), 0);
    EXPECT_EQ(events.hp, 1);
    EXPECT_EQ(status->PrevHp, 100);
    status->SetHp(500);
    EXPECT_EQ(status->Hp(), 100);
    EXPECT_EQ(events.hp, 2);
    // A heal asking for more than the maximum at full HP still reports, with the unchanged HP as the previous one.
    status->SetHp(120);
    EXPECT_EQ(events.hp, 3);
    EXPECT_EQ(status->PrevHp, 100);
    // The test for a change compares the requested value with the current HP before clamping.
    // Asking for 120 at 100 counts as a change, but asking for exactly 100 doesn't.
    status->SetHp(100);
    EXPECT_EQ(events.hp, 3);
}

TEST(CharacterStatus, ConsumingSpReportsTheAmountAskedFor) {
    const auto status = Status(100, 30);
    Events events(*status);
    // Only 30 SP is there to take, yet listeners are told 50. Consuming 0 raises no SP update but
    // still reports its 0, so the two events can't stand in for each other.
    status->ConsumeSp(50);
    EXPECT_EQ(status->Sp(), 0);
    EXPECT_EQ(events.sp, 1);
    status->ConsumeSp(0);
    EXPECT_EQ(events.sp, 1);
    EXPECT_EQ(events.consumed, (std::vector{50, 0}));
}

TEST(CharacterStatus, AFlickSkillCostsAtLeastOne) {
    const auto status = Status();
    const auto skill = [](int command, int cost) {
        return Record<PlayerSkillModel>(R"({"PlayerSkillId":1,"CommandType":)" + std::to_string(command) +
                                        R"(,"Statuses":[{"PlayerSkillId":1,"Rank":1,"ConsumedSp":)" +
                                        std::to_string(cost) + "}]}");
    };
    // Commands 2 and 3 are flicks, so a cost of 0 becomes 1 while 25 stays as it is. The tap,
    // command 1, may stay free.
    EXPECT_EQ(status->CalcConsumedSp(*skill(2, 0)), 1);
    EXPECT_EQ(status->CalcConsumedSp(*skill(3, 25)), 25);
    EXPECT_EQ(status->CalcConsumedSp(*skill(1, 0)), 0);
    EXPECT_EQ(status->CalcConsumedSp(*skill(6, 40)), 40);
    // Spending the last point is allowed: 100 SP covers a cost of 100 but not 101.
    EXPECT_TRUE(status->CanUseSp(*skill(6, 100)));
    EXPECT_FALSE(status->CanUseSp(*skill(6, 101)));
}

TEST(CharacterStatus, ALowerPassiveHpBonusCutsHpWithoutAPreviousValue) {
    const auto status = Status();
    const auto passives = Make<Passives>();
    status->SetPassiveSkillStatus(passives);
    // The bonus raises the maximum from 100 to 150, which is what lets the next line set 150.
    passives->hp = 50;
    passives->changed();
    status->SetHp(150);
    EXPECT_EQ(status->Hp(), 150);
    const int prev = status->PrevHp;
    Events events(*status);
    // The maximum falls to 110 and takes HP with it. PrevHp stays as it was, so code that compares
    // the two must not read this cut as damage. Both the HP and the SP event fire once, though SP
    // itself hasn't moved.
    passives->hp = 10;
    passives->changed();
    EXPECT_EQ(status->Hp(), 110);
    EXPECT_EQ(status->PrevHp, prev);
    EXPECT_EQ(events.hp, 1);
    EXPECT_EQ(events.sp, 1);
}

TEST(CharacterStatus, BaseCriticalValuesAreCappedAndPassivesAddOnTop) {
    const auto status = Status();
    // Base values stop at 75 for the chance and 1 for the damage. The passives are added after
    // that limit, giving 85 and 1.5, so a total may exceed the cap.
    status->MainMember().CrtProbability.SetValue(90);
    status->MainMember().CrtDamageRate.SetValue(3);
    EXPECT_EQ(status->TotalCrtProbability(), 75);
    EXPECT_FLOAT_EQ(status->TotalCrtDamage(), 1);
    const auto passives = Make<Passives>();
    passives->critical = 10;
    passives->criticalDamage = 0.5f;
    status->SetPassiveSkillStatus(passives);
    EXPECT_EQ(status->TotalCrtProbability(), 85);
    EXPECT_FLOAT_EQ(status->TotalCrtDamage(), 1.5f);
}

TEST(CharacterStatus, PassivesCountInTotalsOnlyOnceStatusEffectsAreBound) {
    const auto status = Status();
    const auto passives = Make<Passives>();
    passives->atk = 10;
    passives->def = 5;
    status->SetPassiveSkillStatus(passives);
    EXPECT_EQ(status->TotalAtk(), 50);
    EXPECT_EQ(status->MainRegion->TotalDef(), 40);
    // Attaching the passives alone leaves the totals at their base values. Even an empty
    // status-effect object is enough to bring them in: 50 + 10 and 40 + 5.
    status->SetEnchantStatus(Make<EnchantStatus>());
    EXPECT_EQ(status->TotalAtk(), 60);
    EXPECT_EQ(status->MainRegion->TotalDef(), 45);
}

TEST(CharacterStatus, ExtraStatusWaitsForTheNextUpdate) {
    struct Boost final : Object, IExtraStatusModule {
        void CalcExtraStatus(CharacterStatusMainMember& main, CharacterStatusRegionMember&) override {
            main.ColliderRadiusRate.Add(0.5f);
            // Adds to the count already there instead of replacing it, so several modules can
            // contribute.
            main.SetColliderHitAddCount(main.ColliderHitAddCount() + 2);
        }
    };
    const auto status = Status();
    const auto boost = Make<Boost>();
    status->RegisterExtraStatus(boost);
    EXPECT_FLOAT_EQ(status->ColliderRadiusRate(), 1);
    status->UpdateExtraStatus();
    EXPECT_FLOAT_EQ(status->ColliderRadiusRate(), 1.5f);
    EXPECT_EQ(status->ColliderHitAddCount(), 2);
    // Removal works differently from registration: the count is back to 0 at once, with no update
    // call in between.
    status->UnregisterExtraStatus(boost);
    EXPECT_EQ(status->ColliderHitAddCount(), 0);
}

TEST(CharacterStatus, DummyAndSnapshots) {
    // The dummy has a million HP, SP and physical defence, but no magical defence and no attack.
    const auto dummy = CharacterStatus::CreateDummy(ElementalType::Fire);
    EXPECT_EQ(dummy->HpMax(), 1000000);
    EXPECT_EQ(dummy->SpMax(), 1000000);
    EXPECT_EQ(dummy->MainRegion->Def(), 1000000);
    EXPECT_EQ(dummy->MainRegion->MagicDef(), 0);
    EXPECT_EQ(dummy->Atk(), 0);
    EXPECT_EQ(dummy->Element(), ElementalType::Fire);

    const auto status = Status();
    status->MainMember().CrtProbability.SetValue(20);
    // The snapshot is taken after the critical chance is set, and 20 is below the cap, so it comes
    // through unchanged.
    const auto snapshot = status->GetNowAttackStatus();
    EXPECT_EQ(snapshot->Atk(), 50);
    EXPECT_EQ(snapshot->TotalCrtProbability(), 20);
    EXPECT_EQ(snapshot->Element(), ElementalType::Fire);
    EXPECT_FLOAT_EQ(snapshot->GetMainElementValue(ElementalType::Fire), 10);
}

} // namespace
} // namespace Velk
