/*
 * Fills, fires and runs out an extreme skill on a real character, with counters on its four
 * events. Gains come in two ways: Hit raises the character's attack event after updating the combo
 * counts, and TakeDamage calls the module's damage handler directly. Firing goes through the
 * character, so its restrictions and its ability to attack take part, and the active time then
 * passes by running frames. The gauge, the combo counts and the last attack live in the rig and
 * carry over from one step of a test to the next.
 */
#include "actors/skills/ExtremeSkill.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/ComboHandler.h"
#include "actors/control/PlayerActionCommand.h"
#include "actors/players/PlayerParameter.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/enchant/RestrictionEnchantModule.h"
#include "combat/status/CharacterStatus.h"
#include "data/battle/AttackRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// A player of 1000 HP with an extreme skill of 10 s, and skills that pay SP or not, each hit worth 300 points.
struct ExtremeRig {
    // The skills and the module are members with initialisers, so they exist before this body
    // runs. The event callbacks hold this, so the rig must not be copied or moved.
    ExtremeRig() {
        character = SceneObject::Create("Player")->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(Make<CharacterStatus>(1000, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0,
                                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                                Make<PlayerParameter>(), nullptr);
        combo = character->Optional().Combo.Attach(Make<ComboHandler>());
        extreme->Initialize(exSkill, 10);
        character->Optional().ExtremeSkill.Attach(extreme);
        extreme->onChangePoint.Add([this] { ++changes; });
        extreme->onMaxPoint.Add([this] { ++maxima; });
        extreme->onPlayExtremeSkill.Add([this] { ++plays; });
        extreme->onEndExtremeSkill.Add([this] { ++ends; });
    }

    // Builds the skill from a record with a single status of rank 1. The 300 points are the same
    // for every skill, so the SP price is the only difference that can decide whether a hit
    // counts.
    static Ptr<PlayerSkillModel> Skill(int id, int consumedSp) {
        const std::string skillId = std::to_string(id);
        return Record<PlayerSkillModel>(R"({"PlayerSkillId": )" + skillId + R"(, "CommandType": 2, "Statuses": [
            {"PlayerSkillId": )" + skillId +
                                        R"(, "Rank": 1, "OmegaDrivePoint": 300, "ConsumedSp": )" +
                                        std::to_string(consumedSp) + "}]}");
    }

    /// One hit of a new attack, or another hit of the last one.
    void Hit(const Ptr<PlayerSkillModel>& skill, bool sameAttack = false) {
        // Without an earlier attack a new one is made even if the same one was asked for.
        if (!sameAttack || !attack) {
            attack = Make<AttackData>(Make<AttackActionModel>(), DamageReactionType::Damage, 0, 0, HitType::None,
                                      nullptr, nullptr, nullptr, AttackType::PhysicalAttack);
            attack->SetSkill(skill);
            // Each attack gets a fresh number, under which the combo handler keeps its hits apart
            // from those of other attacks.
            attack->totalAttackCount = ++attacks;
            combo->AddColliderCount(attack->totalAttackCount);
        }
        const auto hit = Make<HitProcessInfo>(Make<AttackInfo>(attack));
        // The hit is counted before the event goes out, so whoever handles it sees a count of 1
        // for the first hit and more for the later ones.
        combo->AddHitCount(attack->totalAttackCount);
        character->onHitAttack(*hit);
    }

    // Reuses the last attack, which is still null if nothing has been hit yet; the damage value is
    // what matters here.
    void TakeDamage(int damage) {
        const auto hit = Make<HitProcessInfo>(Make<AttackInfo>(attack));
        hit->damageValue = Make<DamageValue>(damage, false, AffinityType::None, false);
        Ptr<IDamageHandleModule>(extreme)->OnDamage(*hit);
    }

    Handle<Character> character;
    Ptr<ComboHandler> combo;
    const Ptr<PlayerSkillModel> exSkill = Skill(90, 0);
    const Ptr<PlayerSkillModel> paying = Skill(1, 20);
    const Ptr<PlayerSkillModel> free = Skill(2, 0);
    const Ptr<ExtremeSkill> extreme = Make<ExtremeSkill>();
    Ptr<AttackData> attack;
    int attacks = 0;
    int changes = 0, maxima = 0, plays = 0, ends = 0;
};

TEST(ExtremeSkillTest, OnlyTheFirstHitOfAPayingSkillFillsTheGaugeAndItStopsAtExactly1000) {
    ExtremeRig rig;
    EXPECT_FLOAT_EQ(rig.extreme->DamageToOmegaDrivePoint(), 3.75f) << "the tuning value's default";
    rig.Hit(rig.free);
    EXPECT_TRUE(rig.extreme->IsPointEmpty()) << "a skill that costs no SP adds nothing";
    rig.Hit(rig.paying);
    rig.Hit(rig.paying, true);
    rig.Hit(rig.paying, true);
    EXPECT_FLOAT_EQ(rig.extreme->GetPoint(), 300) << "one multi-hit attack counts once";
    rig.Hit(rig.paying);
    rig.Hit(rig.paying);
    // Three separate attacks have counted by now, 3 times 300, and the two extra hits of the first
    // attack have added nothing.
    EXPECT_FLOAT_EQ(rig.extreme->GetPoint(), 900);
    EXPECT_EQ(rig.maxima, 0);
    // 900 plus 300 would be 1200, but the gauge is cut off at 1000 and reports its maximum once.
    rig.Hit(rig.paying);
    EXPECT_FLOAT_EQ(rig.extreme->GetPoint(), 1000);
    EXPECT_TRUE(rig.extreme->IsMaxPoint());
    EXPECT_EQ(rig.maxima, 1);
    // The number of changes is kept here so that the next two gains, one from a hit and one from
    // damage, can be shown to raise no event.
    const int changes = rig.changes;
    rig.Hit(rig.paying);
    rig.TakeDamage(500);
    EXPECT_EQ(rig.changes, changes) << "a full gauge ignores gains without events";
    EXPECT_EQ(rig.maxima, 1);
}

TEST(ExtremeSkillTest, DamageTakenAddsItsPerCentOfMaximumHp) {
    ExtremeRig rig;
    rig.TakeDamage(100);
    EXPECT_FLOAT_EQ(rig.extreme->GetPoint(), 37.5f) << "10 % of 1000 HP at 3.75 a per cent";
    rig.TakeDamage(0);
    EXPECT_FLOAT_EQ(rig.extreme->GetPoint(), 37.5f);
    EXPECT_EQ(rig.changes, 2) << "a hit for 0 still reports a change";
    rig.extreme->SetCanExSkillOnTutorial(false);
    // This hit would bring 300 points if the tutorial allowed it.
    rig.Hit(rig.paying);
    EXPECT_FLOAT_EQ(rig.extreme->GetPoint(), 37.5f) << "tutorials stop the gain from hits";
}

TEST(ExtremeSkillTest, FiringNeedsAFullGaugeAndAWayToAttackThenRunsForItsActiveTime) {
    ExtremeRig rig;
    rig.character->PlayExtremeSkill();
    EXPECT_EQ(rig.plays, 0) << "not full";
    // The gauge is filled once and has to survive every refusal below, since the last attempt
    // fires without another fill.
    rig.extreme->ForceSetMaxPoint();

    // Forbidden by an enchantment, by a tutorial, or in the middle of an attack without a window.
    const Ptr<RestrictionEnchantModule> restriction = rig.character->GetEnchantStatus()->Restriction();
    restriction->Register(RestrictionEnchantModule::RestrictionFlag::ExSkillForbid);
    rig.character->PlayExtremeSkill();
    EXPECT_EQ(rig.plays, 0) << "forbidden";
    restriction->Unregister(RestrictionEnchantModule::RestrictionFlag::ExSkillForbid);
    rig.extreme->SetCanExSkillOnTutorial(false);
    rig.character->PlayExtremeSkill();
    EXPECT_EQ(rig.plays, 0) << "a tutorial holds it back";
    rig.extreme->SetCanExSkillOnTutorial(true);
    // From here on the character cannot attack, and it stays that way, so the window opened below
    // is the only thing that lets the skill start.
    rig.character->willUnControllable = true;
    rig.character->PlayExtremeSkill();
    EXPECT_EQ(rig.plays, 0) << "cannot attack, no window";
    rig.extreme->CanTransitionToExSkill = true;
    rig.character->PlayExtremeSkill();
    ASSERT_EQ(rig.plays, 1) << "the transition event's window lets it start from an attack";

    EXPECT_TRUE(rig.extreme->IsActive());
    EXPECT_TRUE(rig.extreme->IsPointEmpty());
    EXPECT_EQ(rig.extreme->GetTotalExtremeSkillCount(), 1);
    EXPECT_FLOAT_EQ(rig.extreme->GetTimeLeftRate(), 1);
    rig.Hit(rig.paying);
    EXPECT_TRUE(rig.extreme->IsPointEmpty()) << "hits add nothing while it runs";
    rig.TakeDamage(100);
    EXPECT_FLOAT_EQ(rig.extreme->GetPoint(), 37.5f) << "damage still does";
    RunSeconds(5);
    EXPECT_NEAR(rig.extreme->GetTimeLeftRate(), 0.5f, 0.01f);
    // With the gauge full again, the running skill is the only reason left to refuse.
    rig.extreme->ForceSetMaxPoint();
    rig.character->PlayExtremeSkill();
    EXPECT_EQ(rig.plays, 1) << "not again while it runs";
    // Together with the 5 s before, this makes 10.1 s, just past the active time of 10 s.
    RunSeconds(5.1);
    EXPECT_FALSE(rig.extreme->IsActive());
    EXPECT_EQ(rig.ends, 1);
    EXPECT_FLOAT_EQ(rig.extreme->GetTimeLeftRate(), 0);
}

TEST(ExtremeSkillTest, AnActiveTimeOfZeroEndsAtTheNextTickAndReadsNoNaN) {
    ExtremeRig rig;
    // Initialising again replaces the 10 s set by the rig.
    rig.extreme->Initialize(rig.exSkill, 0);
    rig.extreme->ForceSetMaxPoint();
    rig.character->PlayExtremeSkill();
    ASSERT_EQ(rig.plays, 1);
    // A rate of zero divided by zero would be NaN, which equals nothing, so this comparison would
    // fail on it.
    EXPECT_EQ(rig.extreme->GetTimeLeftRate(), 0);
    RunFrames(2);
    EXPECT_FALSE(rig.extreme->IsActive());
    EXPECT_EQ(rig.ends, 1);
}

} // namespace
} // namespace Velk
