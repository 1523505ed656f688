/*
 * Runs an enemy's damage gauges on a fixed 60 Hz clock and checks how they fill, trigger, drain,
 * grow and reset. The fixture spawns an enemy, each test attaches the module it studies, and hits
 * are either handed straight to that module or built with an attacker and a skill so that the
 * module's own conditions decide. Time passes only when a test runs frames, so checks made right
 * after a call see its immediate effect. The enemy records in the Database singleton are shared
 * between tests: those that need an entry load it first and put an empty data set back at the end.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/players/PlayerParameter.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/BreakModule.h"
#include "combat/damage/Dead.h"
#include "combat/damage/Guard.h"
#include "combat/damage/Stagger.h"
#include "combat/damage/WeakPointModule.h"
#include "combat/damage/WeakPointObject.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/scene/World.h"
#include "support/engine/Frames.h"
#include "support/game/RegisteredCharacters.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

// Frame length in seconds. Expected drains follow from it: at 200 points a second one frame takes
// about 3.3 points, at 100 about 1.7, which gives the scale of the tolerances below.
constexpr float STEP = 1.0f / 60;

/// An enemy with a 1000-point break gauge that drains 200 a second and breaks it for a second.
struct GaugeTest : testing::Test {
    // GoogleTest builds a new fixture for each test, so every test starts with this default enemy.
    // The step is set before the spawn, and tests needing another record call Spawn again.
    GaugeTest() {
        Clock::SetFixedDeltaTime(STEP);
        Spawn(R"({"EnemyId":1,"Hp":1000,"Breakable":true,"BreakHp":1000,"BreakHpRegen":200,"BreakTime":1})");
    }
    // Replaces the current enemy with one built from the unit JSON. The old one is destroyed with
    // its scene object, so modules attached to it do not carry over and must be attached anew. The
    // status block gives 1000 HP whatever the JSON says, so a record with a different Hp would not
    // change it.
    void Spawn(std::string_view unitJson) {
        if (enemy)
            Destroy(enemy->GetSceneObject());
        const auto object = SceneObject::Create("Enemy");
        enemy = object->AddComponent<Character>();
        enemy->InitFields();
        enemy->SetParameter(Make<CharacterStatus>(1000, 0, 10, 10, ElementalType::None, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0,
                                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                            EnemyParameter::CreateFrom(Testing::Record<EnemyUnitModel>(unitJson)), nullptr);
        enemy->AttachDead(Make<Dead>());
    }
    // Relies on enemy being set, which the constructor's Spawn sees to. Only the latest enemy is
    // left to destroy, as Spawn removes its predecessors.
    ~GaugeTest() override { Destroy(enemy->GetSceneObject()); }

    /// A landed hit carrying only an extra-status amount, as the damage chain leaves it for the update.
    static Ptr<HitProcessInfo> Carrying(ExtraStatusType type, int value, bool activate) {
        // The base damage is 0, so whatever the module does comes from the extra-status amount
        // alone. Tests that expect a break or a flinch pass a full gauge's worth with activate
        // set; those that only want to fill the gauge pass false.
        auto hit = Make<HitProcessInfo>(Make<AttackInfo>(nullptr));
        hit->damageValue = Make<DamageValue>(0, false, AffinityType::None, false);
        hit->damageValue->AddExtraStatusDamage(type, value, activate);
        return hit;
    }

    // Rounds to the nearest frame count instead of truncating, since a float quotient such as 1.5
    // / STEP may land just under 90 and would lose a frame.
    static void RunSeconds(float seconds) { Testing::RunFrames(static_cast<int>(std::lround(seconds / STEP))); }

    /// A breakable enemy whose weak points give 300 of break damage between them, with its gauge and weak points.
    std::pair<Ptr<BreakModule>, Ptr<WeakPointModule>> SpawnWithWeakPoints() {
        // The two raw strings join into one JSON object; the comma closing the first belongs to
        // it. Id 901 must match the entry the tests load into the Database, which holds the number
        // of weak point breaks in a round.
        Spawn(R"({"EnemyId":901,"Hp":1000,"Breakable":true,"BreakHp":1000,"BreakHpRegen":200,"BreakTime":1,)"
              R"("WeakPointBreakDamage":300})");
        const auto gauge = Make<BreakModule>();
        enemy->AttachModule(gauge);
        const auto weakPoints = Make<WeakPointModule>();
        enemy->AttachModule(weakPoints);
        return {gauge, weakPoints};
    }

    /// A mounted player of that mount type, or an enemy.
    static Handle<Character> Attacker(MountType mount, bool player) {
        // Builds a separate character to serve as the source of a hit. The caller owns it and must
        // destroy its scene object. With player false the mount argument is ignored, because the
        // enemy parameter is made from a record that holds only an id.
        const auto object = SceneObject::Create("Attacker");
        const auto character = object->AddComponent<Character>();
        character->InitFields();
        Ptr<CharacterParameter> parameter;
        if (player) {
            auto playerParameter = Make<PlayerParameter>();
            playerParameter->MountType = mount;
            parameter = playerParameter;
        } else {
            parameter = EnemyParameter::CreateFrom(Testing::Record<EnemyUnitModel>(R"({"EnemyId":1})"));
        }
        character->SetParameter(Make<CharacterStatus>(100, 0, 10, 10, ElementalType::None, 10, 10, 0, 0, 0, 0, 0, 0, 0,
                                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                                parameter, nullptr);
        return character;
    }

    /// An attack of a skill given by its command type (0 for none).
    static Ptr<AttackData> SkillAttack(int command, AttackType type = AttackType::PhysicalAttack) {
        // A command of zero or more gives the attack a skill record with that CommandType. A
        // negative one skips SetSkill, so the attack has no skill at all, which is a different
        // case from a skill whose command is 0.
        auto attack = Make<AttackData>(AttackData::DefaultAttackActionModel(), DamageReactionType::Damage, 0.0f, 0,
                                       HitType::None, nullptr, nullptr, nullptr, type);
        if (command >= 0)
            attack->SetSkill(Testing::Record<PlayerSkillModel>(R"({"PlayerSkillId":1,"CommandType":)" +
                                                               std::to_string(command) + "}"));
        return attack;
    }

    // The enemy under test. Spawn changes this handle, so anything fetched from the earlier enemy
    // belongs to the destroyed one.
    Handle<Character> enemy;
};

// Growth is linear, not compounded: each of the first five breaks adds 0.4 of the original 1000,
// so 1000 + 5 * 400 = 3000 is the ceiling. Seven rounds are needed to see 3000 twice and so prove
// that the sixth break adds nothing.
TEST_F(GaugeTest, TheBreakGaugeGrowsByTwoFifthsAfterEachOfFiveBreaksThenStays) {
    const auto gauge = Make<BreakModule>();
    enemy->AttachModule(gauge);
    std::vector<int> sizes;
    int starts = 0, ends = 0;
    gauge->onBreakStart.Add([&] { ++starts; });
    gauge->onBreakEnd.Add([&] { ++ends; });
    for (int i = 0; i < 7; ++i) {
        // The size is noted before the hit, as the break about to start changes the maximum for
        // the next round.
        sizes.push_back(static_cast<int>(gauge->MaxBreakPoint()));
        // The hit is worth exactly the present maximum, so reaching the limit is enough to break;
        // it need not be exceeded.
        gauge->OnDamage(*Carrying(ExtraStatusType::Break, static_cast<int>(gauge->MaxBreakPoint()), true));
        ASSERT_TRUE(gauge->IsBreaking());
        EXPECT_FALSE(gauge->IsEnableHandle()); // a broken enemy takes no break damage
        // The record's BreakTime is 1 second, so a limit of 1.5 leaves room for the end to arrive
        // while still failing if the break hangs on.
        ASSERT_TRUE(Testing::RunUntil([&] { return !gauge->IsBreaking(); }, 1.5f));
        EXPECT_EQ(gauge->CurrentBreakPoint(), 0);
    }
    EXPECT_EQ(sizes, (std::vector<int>{1000, 1400, 1800, 2200, 2600, 3000, 3000}));
    EXPECT_EQ(gauge->BreakCount(), 7);
    EXPECT_EQ(starts, 7);
    EXPECT_EQ(ends, 7);
}

TEST_F(GaugeTest, TheGaugeDrainsAtHalfRateJustAfterAHitAndNeverBelowTheWeakPointFloor) {
    const auto gauge = Make<BreakModule>();
    enemy->AttachModule(gauge);
    // 600 of 1000 leaves the gauge part full and unbroken. From there 1.5 s at 100 a second gives
    // 450, and 0.5 s more at 200 gives 350.
    gauge->OnDamage(*Carrying(ExtraStatusType::Break, 600, false));
    EXPECT_FALSE(gauge->IsBreaking());
    RunSeconds(1.5f); // slowed: 100 a second
    EXPECT_NEAR(gauge->CurrentBreakPoint(), 450, 2);
    RunSeconds(0.5f); // then the full 200
    EXPECT_NEAR(gauge->CurrentBreakPoint(), 350, 2);

    // The floor lies under the present 350. At 200 a second the remaining 50 points go in a
    // quarter of a second, so after two seconds the gauge has long been resting at 300, and the
    // check can be exact.
    gauge->SetWeakDamage(300);
    RunSeconds(2);
    EXPECT_EQ(gauge->CurrentBreakPoint(), 300);
    // The rate is the floor over the maximum: 300 / 1000.
    EXPECT_FLOAT_EQ(gauge->GetWeakPointRate(), 0.3f);
    // A floor above the gauge lifts it; a cure lowers it only down to the floor.
    gauge->SetWeakDamage(500);
    // No frame has run since the floor was set, so the lift happens within SetWeakDamage itself.
    EXPECT_EQ(gauge->CurrentBreakPoint(), 500);
    // The cure is a queued command and needs a frame to take effect. Taking 400 from 500 would
    // leave 100, but the floor of 500 holds the gauge where it is.
    enemy->EnqueueCommand(Make<CureBreakPointCommand>(400));
    Testing::RunFrames(1);
    EXPECT_EQ(gauge->CurrentBreakPoint(), 500);
    // The floor has to go first, or it would block the next cure as well. The rate is a share of
    // the maximum, not of the present amount: 500 - 0.25 * 1000 = 250, whereas a quarter of 500
    // would leave 375. The tolerance of 4 allows for one frame of drain.
    gauge->ResetWeakDamage();
    enemy->EnqueueCommand(Make<CureRateBreakPointCommand>(0.25f));
    Testing::RunFrames(1);
    EXPECT_NEAR(gauge->CurrentBreakPoint(), 250, 4);
}

TEST_F(GaugeTest, TheBreakDamageRaiseNeedsAStreakOfNineSecondsOfHits) {
    const auto gauge = Make<BreakModule>();
    enemy->AttachModule(gauge);
    // Hits every two seconds keep the streak; at nine seconds the raise is on.
    for (int i = 0; i < 5 && !gauge->IsBreakDamageIncreased(); ++i) {
        // One point per hit keeps the gauge nearly empty, so no break interferes with the timing.
        // Four rounds make 8 seconds, still short of nine; the fifth passes the mark, which is why
        // the loop is limited to five.
        gauge->OnDamage(*Carrying(ExtraStatusType::Break, 1, false));
        RunSeconds(2);
    }
    EXPECT_TRUE(gauge->IsBreakDamageIncreased());
    // The total is compared with at least, since the loop looks at the flag only every two seconds
    // and the time may have run past the limit by then.
    EXPECT_GE(gauge->IncreaseBreakDamageTotalTime, BreakModule::INCREASE_BREAK_DAMAGE_MAX_TIME);
    // Three seconds without a hit end the streak.
    RunSeconds(3.1f);
    EXPECT_FALSE(gauge->IsBreakDamageIncreased());
    EXPECT_EQ(gauge->IncreaseBreakDamageTotalTime, 0);
    // A hit that raises break damage starts the raise at once.
    auto raising = Carrying(ExtraStatusType::Break, 1, false);
    // The streak time has just been checked to be 0, so the raise seen next can only come from
    // this flag, not from elapsed time.
    raising->damageValue->SetForceIncreaseBreakDamage();
    gauge->OnDamage(*raising);
    EXPECT_TRUE(gauge->IsBreakDamageIncreased());
}

// Here growth compounds and the fraction is dropped: 100, 110, 121, then 133.1 becomes 133. This
// differs from the break gauge, which adds a fixed amount and stops growing.
TEST_F(GaugeTest, TheWinceGaugeGrowsByATenthAfterEveryFlinch) {
    const auto stagger = Make<EnemyStagger>();
    enemy->AttachStagger(stagger);
    stagger->SetStaggerPoint(100);
    std::vector<int> sizes;
    for (int i = 0; i < 4; ++i) {
        sizes.push_back(stagger->MaxStaggerPoint());
        // One point over the maximum, so that the hit overflows the gauge. The surplus is not
        // kept: the gauge reads 0 once the flinch is over.
        stagger->OnDamage(*Carrying(ExtraStatusType::Stagger, stagger->MaxStaggerPoint() + 1, true));
        EXPECT_TRUE(stagger->IsActive());
        EXPECT_EQ(stagger->CurrentStaggerType(), StaggerType::Small);
        ASSERT_TRUE(Testing::RunUntil([&] { return !stagger->IsActive(); }, 2));
        EXPECT_EQ(stagger->CurrentStaggerPoint(), 0);
    }
    EXPECT_EQ(sizes, (std::vector<int>{100, 110, 121, 133}));
    // A hit that does not overflow only collects.
    stagger->OnDamage(*Carrying(ExtraStatusType::Stagger, 50, false));
    EXPECT_FALSE(stagger->IsActive());
    EXPECT_EQ(stagger->CurrentStaggerPoint(), 50);
    // A reset gives the first size back.
    enemy->Reset();
    // Reset undoes the growth of all four flinches and returns to the value given to
    // SetStaggerPoint, not to the last size.
    EXPECT_EQ(stagger->MaxStaggerPoint(), 100);
}

TEST_F(GaugeTest, EachBrokenWeakPointRaisesTheBreakFloorByItsShareUntilTheBreakEnds) {
    // Three weak points worth 300 of break damage between them.
    Database::I().UpdateEnemyActionDataSet(
        Testing::Record<EnemyDataSetModel>(R"({"Enemies":[{"EnemyId":901,"WeakPointHp":3}]})"));
    // The entry for 901 is loaded before the enemy with that id is spawned and its weak points are
    // initialized; the maximum of 3 checked below comes from it.
    const auto [gauge, weakPoints] = SpawnWithWeakPoints();
    std::vector<Ptr<EnemyWeakPointModel>> records;
    // WeakPointHp here is the points of a single weak point, while the same key in the data set
    // above counts the weak points to be broken.
    for (int no = 1; no <= 3; ++no)
        records.push_back(
            Testing::Record<EnemyWeakPointModel>(R"({"No":)" + std::to_string(no) + R"(,"WeakPointHp":2})"));
    weakPoints->Initialize(records);
    int all = 0;
    weakPoints->onBreakAllWeakMarker.Add([&] { ++all; });
    ASSERT_EQ(weakPoints->MaxWeakPoint(), 3);

    // A counted hit takes one point and leaves the floor; the second breaks the weak point.
    weakPoints->ApplyBreak(*weakPoints->GetWeakPoint(1), 1, nullptr, nullptr);
    // The number given to ApplyBreak is the points left, not the points taken. Passing 1 leaves
    // the first weak point standing, so the floor stays at 0.
    EXPECT_EQ(gauge->WeakDamage(), 0);
    std::vector<int> floors;
    for (int no = 1; no <= 3; ++no) {
        // With 0 left each weak point breaks and adds 300 / 3 = 100 to the floor. The second and
        // third go from 2 points to 0 in one call.
        weakPoints->ApplyBreak(*weakPoints->GetWeakPoint(no), 0, nullptr, nullptr);
        // The floor is a float built up from shares, so it is rounded before being compared with
        // whole numbers.
        floors.push_back(static_cast<int>(std::lround(gauge->WeakDamage())));
    }
    EXPECT_EQ(floors, (std::vector<int>{100, 200, 300}));
    EXPECT_EQ(weakPoints->CurrentWeakPoint(), 0);
    EXPECT_EQ(all, 1);
    // The gauge took no break damage at all; it stands at 300 because the rising floor carried it
    // there, and three seconds of drain do not lower it.
    RunSeconds(3);
    EXPECT_EQ(gauge->CurrentBreakPoint(), 300) << "the gauge rests on the floor";

    // This hit alone fills the gauge. When the break ends, the floor drops to 0, the round counter
    // returns to 3 and the weak points get their own 2 points back, so the whole cycle can start
    // over.
    gauge->OnDamage(*Carrying(ExtraStatusType::Break, 1000, true));
    ASSERT_TRUE(Testing::RunUntil([&] { return !gauge->IsBreaking(); }, 1.5f));
    EXPECT_EQ(gauge->WeakDamage(), 0);
    EXPECT_EQ(weakPoints->CurrentWeakPoint(), 3);
    EXPECT_EQ(weakPoints->GetWeakPoint(2)->WeakPointHp, 2);
    // The Database outlives this test, so an empty data set is put back to keep entry 901 from
    // reaching the tests that follow.
    Database::I().UpdateEnemyActionDataSet(Testing::Record<EnemyDataSetModel>());
}

TEST_F(GaugeTest, TheGaugeAndWeakPointsGoOverToTheNextEnemyAndAKeyMissingFromTheRecordLeavesItsValue) {
    Database::I().UpdateEnemyActionDataSet(
        Testing::Record<EnemyDataSetModel>(R"({"Enemies":[{"EnemyId":901,"WeakPointHp":3}]})"));
    // Both enemies come from this one lambda, so they have the same id, modules and weak points,
    // and differ only in what has happened to them. Calling it a second time destroys the first
    // enemy.
    const auto spawn = [this] {
        auto [gauge, weakPoints] = SpawnWithWeakPoints();
        weakPoints->Initialize({Testing::Record<EnemyWeakPointModel>(R"({"No":1,"WeakPointHp":2})"),
                                Testing::Record<EnemyWeakPointModel>(R"({"No":2,"WeakPointHp":2})")});
        return std::pair{gauge, weakPoints};
    };
    auto [gauge, weakPoints] = spawn();
    gauge->OnDamage(*Carrying(ExtraStatusType::Break, 400, true));
    weakPoints->ApplyBreak(*weakPoints->GetWeakPoint(2), 1, nullptr, nullptr);
    weakPoints->ApplyBreak(*weakPoints->GetWeakPoint(2), 0, nullptr, nullptr);
    // The values are read before any frame runs, so no drain comes between them and the backup,
    // and the later comparisons can be exact.
    const float filled = gauge->CurrentBreakPoint();
    const float floor = gauge->WeakDamage();
    const int left = weakPoints->CurrentWeakPoint();
    ASSERT_GT(filled, 0);
    ASSERT_GT(floor, 0);
    // Only the second weak point was broken, taking the round counter from 3 to 2.
    ASSERT_EQ(left, 2);
    // Must be taken before the next spawn, which destroys the enemy it is read from.
    const Ptr<CharacterModuleBackupValue> backup = enemy->CreateCharacterModuleBackupValue();

    // Points the existing variables at the new enemy's modules. The empty gauge checked next shows
    // that the amount seen after the return comes from the backup and was not there already.
    std::tie(gauge, weakPoints) = spawn();
    ASSERT_EQ(gauge->CurrentBreakPoint(), 0);
    enemy->ReturnCharacterModuleBackupValue(backup);
    EXPECT_EQ(gauge->CurrentBreakPoint(), filled);
    EXPECT_EQ(gauge->WeakDamage(), floor);
    EXPECT_EQ(weakPoints->CurrentWeakPoint(), left);
    EXPECT_EQ(weakPoints->GetWeakPoint(1)->WeakPointHp, 2);
    EXPECT_EQ(weakPoints->GetWeakPoint(2)->WeakPointHp, 0);

    // A record that holds only some of the keys sets those alone.
    const auto partial = Make<CharacterModuleBackupValue>();
    // Lowering the floor to 50 does not pull the gauge down with it; the amount stays until time
    // drains it.
    partial->SetValue(BreakModule::BackupName::CurrentWeakDamage, Value(50.0f));
    // The key ends in the position of the weak point counted from zero, while GetWeakPoint takes
    // its No, counted here from one. So the suffix 0 reaches weak point 1 and leaves weak point 2
    // at 0.
    partial->SetValue(std::string(WeakPointModule::BackupName::WeakPointHp) + "0", Value(1)); // the first weak point
    enemy->ReturnCharacterModuleBackupValue(partial);
    EXPECT_EQ(gauge->WeakDamage(), 50);
    EXPECT_EQ(gauge->CurrentBreakPoint(), filled);
    EXPECT_EQ(weakPoints->CurrentWeakPoint(), left);
    EXPECT_EQ(weakPoints->GetWeakPoint(1)->WeakPointHp, 1);
    EXPECT_EQ(weakPoints->GetWeakPoint(2)->WeakPointHp, 0);
    Database::I().UpdateEnemyActionDataSet(Testing::Record<EnemyDataSetModel>());
}

TEST_F(GaugeTest, AMarkerTakesAPointPerSkillHitAndBreaksAtOnceByItsOwnFlick) {
    // A weak point of three points that a left flick breaks, and one that only a Power mount may hurt; one break
    // counts a round.
    Database::I().UpdateEnemyActionDataSet(
        Testing::Record<EnemyDataSetModel>(R"({"Enemies":[{"EnemyId":905,"WeakPointHp":1}]})"));
    Spawn(R"({"EnemyId":905,"Hp":1000})");
    const auto weakPoints = Make<WeakPointModule>();
    enemy->AttachModule(weakPoints);
    weakPoints->Initialize({Testing::Record<EnemyWeakPointModel>(R"({"No":1,"WeakPointHp":3,"WeakCommandType":3})"),
                            Testing::Record<EnemyWeakPointModel>(R"({"No":2,"WeakPointHp":3,"WeakMountType":2})")});
    // Binds a new marker to one weak point of the enemy by hand, so the test needs neither a
    // prefab nor a model node. The caller destroys the marker.
    const auto markerOf = [&](int no) {
        const Handle<WeakPointObject> marker = SceneObject::Create("Marker")->AddComponent<WeakPointObject>();
        marker->SetMarker(enemy, weakPoints->GetWeakPoint(no));
        return marker;
    };
    // These are CommandType values as SkillAttack takes them: -1 makes it leave the skill out, and
    // LEFT equals the WeakCommandType of weak point 1.
    constexpr int NO_SKILL = -1, TAP = 1, FORWARD = 2, LEFT = 3;
    struct Case {
        const char* name;
        int no;
        MountType mount;
        bool player;
        int command;
        bool counted;
        int pointsLeft;
    };
    // Both weak points start at 3. A counted hit leaves 2, the matching flick leaves 0 in one go,
    // and a refused hit leaves 3. The last two cases differ only in the mount, which singles out
    // WeakMountType as the reason for the refusal.
    for (const Case& c : {Case{"its own flick breaks it", 1, MountType::Strike, true, LEFT, true, 0},
                          Case{"another flick takes a point", 1, MountType::Strike, true, FORWARD, true, 2},
                          Case{"a tap takes nothing", 1, MountType::Strike, true, TAP, false, 3},
                          Case{"no skill takes nothing", 1, MountType::Strike, true, NO_SKILL, false, 3},
                          Case{"an enemy takes nothing", 1, MountType::Strike, false, LEFT, false, 3},
                          Case{"the wrong mount takes nothing", 2, MountType::Strike, true, FORWARD, false, 3},
                          Case{"the right mount takes a point", 2, MountType::Power, true, FORWARD, true, 2}}) {
        SCOPED_TRACE(c.name);
        // Restores the points and the round counter, so each case is measured from 3 and not from
        // what the case before left.
        weakPoints->ResetWeakPointStatus();
        // A weak point counts one hit per enemy sequence, so every case opens a new sequence and
        // is not judged by an earlier hit.
        enemy->onChangeCurrentSequence();
        const Handle<WeakPointObject> marker = markerOf(c.no);
        const Handle<Character> attacker = Attacker(c.mount, c.player);
        EXPECT_EQ(weakPoints->DamageWeakPoint(attacker, SkillAttack(c.command), *marker), c.counted);
        EXPECT_EQ(weakPoints->GetWeakPoint(c.no)->WeakPointHp, c.pointsLeft);
        // The data set asks for a single break, so the counter falls from 1 to 0 when a weak point
        // breaks and is untouched by a hit that merely takes a point.
        EXPECT_EQ(weakPoints->CurrentWeakPoint(), c.pointsLeft == 0 ? 0 : 1) << "one break of one counted";
        Destroy(attacker->GetSceneObject());
        Destroy(marker->GetSceneObject());
    }
    Database::I().UpdateEnemyActionDataSet(Testing::Record<EnemyDataSetModel>());
}

TEST_F(GaugeTest, AWeakPointCountsOneHitPerEnemySequence) {
    const auto weakPoints = Make<WeakPointModule>();
    enemy->AttachModule(weakPoints);
    weakPoints->Initialize({Testing::Record<EnemyWeakPointModel>(R"({"No":1,"WeakPointHp":3})")});
    const Handle<WeakPointObject> marker = SceneObject::Create("Marker")->AddComponent<WeakPointObject>();
    marker->SetMarker(enemy, weakPoints->GetWeakPoint(1));
    const Handle<Character> attacker = Attacker(MountType::Strike, true);
    constexpr int FORWARD = 2;
    EXPECT_TRUE(weakPoints->DamageWeakPoint(attacker, SkillAttack(FORWARD), *marker));
    // The same attacker and marker with a new attack: it is the sequence, not the attack object,
    // that limits the count. The points go 3, 2, still 2, and reach 1 only after the sequence
    // changes.
    EXPECT_FALSE(weakPoints->DamageWeakPoint(attacker, SkillAttack(FORWARD), *marker));
    EXPECT_EQ(weakPoints->GetWeakPoint(1)->WeakPointHp, 2);
    enemy->onChangeCurrentSequence();
    EXPECT_TRUE(weakPoints->DamageWeakPoint(attacker, SkillAttack(FORWARD), *marker));
    EXPECT_EQ(weakPoints->GetWeakPoint(1)->WeakPointHp, 1);
    Destroy(attacker->GetSceneObject());
    Destroy(marker->GetSceneObject());
}

TEST_F(GaugeTest, AGuardCoversItsConeAndCutsByTheAttacksKind) {
    const auto guard = Make<Guard>();
    enemy->AttachModule(guard);
    // Runs one hit of 100 through the guard and returns the damage value, which PreCalculate
    // alters in place. The direction runs from the attacker to the enemy, so an attacker in front
    // of a +z facing enemy yields a vector along -z.
    const auto hitFrom = [&](Vector3 attackerPosition, AttackType type) {
        auto attack = Make<AttackData>(AttackData::DefaultAttackActionModel(), DamageReactionType::Damage, 0.0f, 0,
                                       HitType::None, nullptr, nullptr, nullptr, type);
        attack->SetSkill(Testing::Record<PlayerSkillModel>(R"({"PlayerSkillId":1})"));
        auto hit = Make<HitProcessInfo>(Make<AttackInfo>(attack));
        hit->fromObjectToReceiver = (enemy->GetPosition() - attackerPosition).Normalized();
        hit->damageValue = Make<DamageValue>(100, false, AffinityType::None, false);
        guard->PreCalculate(*hit, *hit->damageValue);
        return hit->damageValue;
    };
    struct Case {
        const char* name;
        Vector3 from;
        AttackType type;
        int value;
        bool guarded, smallGuarded;
    };
    // Facing +z, a 60-degree cone: full against physical hits from the front, half against magical ones.
    guard->StartGuard(enemy->GetTransform(), Guard::GuardRotationType::Forward, 1, 0.5f, 0.3f, 60);
    // The 60 degrees count to each side of the facing: the attacker at 45 degrees is still
    // covered, which a cone of 60 degrees in total, 30 to a side, would not do. The cut is a share
    // of the damage, so 1 leaves 0 of 100 and marks it guarded, while 0.5 leaves 50 and marks it
    // small guarded.
    for (const Case& c : {Case{"front, physical", {0, 0, 5}, AttackType::PhysicalAttack, 0, true, false},
                          Case{"front, magical", {0, 0, 5}, AttackType::MagicalAttack, 50, false, true},
                          Case{"45 degrees, above", {3, 4, 3}, AttackType::PhysicalAttack, 0, true, false},
                          Case{"side", {5, 0, 0}, AttackType::PhysicalAttack, 100, false, false},
                          Case{"behind", {0, 0, -5}, AttackType::PhysicalAttack, 100, false, false}}) {
        SCOPED_TRACE(c.name);
        const auto value = hitFrom(c.from, c.type);
        EXPECT_EQ(value->GetValue(), c.value);
        EXPECT_EQ(value->IsGuarded(), c.guarded);
        EXPECT_EQ(value->IsSmallGuarded(), c.smallGuarded);
    }
    // Guarding backwards turns the cone round.
    guard->StartGuard(enemy->GetTransform(), Guard::GuardRotationType::Back, 1, 1, 0, 60);
    EXPECT_TRUE(hitFrom({0, 0, -5}, AttackType::PhysicalAttack)->IsGuarded());
    EXPECT_FALSE(hitFrom({0, 0, 5}, AttackType::PhysicalAttack)->IsGuarded());
    guard->EndGuard();
    EXPECT_FALSE(guard->IsEnableHandle());

    // A reserved guard takes the next hit only.
    guard->SetReservedGuard(0.75f, 0, 1);
    // No cone applies to the reserved guard, which works here from the side: 100 * (1 - 0.75) =
    // 25. The hit uses it up, so an identical second one deals the full 100.
    EXPECT_EQ(hitFrom({5, 0, 0}, AttackType::PhysicalAttack)->GetValue(), 25);
    EXPECT_FALSE(guard->IsReservedGuard());
    EXPECT_EQ(hitFrom({5, 0, 0}, AttackType::PhysicalAttack)->GetValue(), 100);
}

TEST_F(GaugeTest, AnEasyBreakNeedsEveryConditionOfTheEnemyRecord) {
    // Easy to break for physical forward flicks of a Strike mount: one and a half times the break damage.
    Database::I().UpdateEnemyActionDataSet(Testing::Record<EnemyDataSetModel>(
        R"({"Enemies":[{"EnemyId":904,"EasyBreakPower":150,"EasyBreakAttackType":1,"EasyBreakMountType":1,)"
        R"("EasyBreakCommandType":2}]})"));
    // The id links this unit to the data set entry with the easy-break conditions loaded just
    // before.
    Spawn(R"({"EnemyId":904,"Hp":1000,"Breakable":true,"BreakHp":1000,"BreakTime":1})");
    const auto gauge = Make<BreakModule>();
    enemy->AttachModule(gauge);
    struct Case {
        const char* name;
        MountType mount;
        bool player;
        AttackType type;
        int command;
        float factor;
    };
    // The first case meets all conditions and gets 150 / 100 = 1.5. Each of the others spoils
    // exactly one of them and falls back to 1, so there is no partial bonus.
    for (const Case& c : {Case{"every condition", MountType::Strike, true, AttackType::PhysicalAttack, 2, 1.5f},
                          Case{"other mount", MountType::Power, true, AttackType::PhysicalAttack, 2, 1},
                          Case{"magical", MountType::Strike, true, AttackType::MagicalAttack, 2, 1},
                          Case{"tap", MountType::Strike, true, AttackType::PhysicalAttack, 1, 1},
                          Case{"not a player", MountType::Strike, false, AttackType::PhysicalAttack, 2, 1}}) {
        SCOPED_TRACE(c.name);
        const Handle<Character> attacker = Attacker(c.mount, c.player);
        auto attack = Make<AttackData>(AttackData::DefaultAttackActionModel(), DamageReactionType::Damage, 0.0f, 0,
                                       HitType::None, nullptr, nullptr, nullptr, c.type);
        attack->SetSkill(Testing::Record<PlayerSkillModel>(R"({"PlayerSkillId":1,"CommandType":)" +
                                                           std::to_string(c.command) + "}"));
        auto hit = Make<HitProcessInfo>(Make<AttackInfo>(attack));
        // The mount and player conditions are judged on the attacker, so the hit must name it.
        // CalcCriticalBreak is asked for the factor alone; no damage is applied to the gauge.
        hit->fromCharacter = attacker;
        EXPECT_FLOAT_EQ(gauge->CalcCriticalBreak(*hit), c.factor);
        Destroy(attacker->GetSceneObject());
    }
    Database::I().UpdateEnemyActionDataSet(Testing::Record<EnemyDataSetModel>());
}

// While a point of its model stands in for the enemy elsewhere as a target, the pooled marker waits under the enemy
// itself, and a marker whose weak point goes is taken back there.
TEST_F(GaugeTest, AWeakPointMarkerComesBackToTheEnemyItselfNotToItsStandIn) {
    // The prefab has to be registered before Initialize, since the pooled marker is expected to
    // exist as soon as that call returns.
    Resources::Add(std::string(WeakPointModule::PREFAB_PATH) + ".json", R"({"WeakPointObject": {}})");
    Spawn(R"({"EnemyId":1,"Hp":1000})");
    const Handle<SceneObject> model = SceneObject::Create("Model", enemy->RootTransform());
    enemy->Transforms()->SetMain(model->GetTransform());
    const Handle<SceneObject> node = SceneObject::Create("Horn", model->GetTransform());
    const Handle<Character> standIn = Testing::StandIn(*enemy, {20, 3, 20});
    const auto weakPoints = Make<WeakPointModule>();
    enemy->AttachModule(weakPoints);
    weakPoints->Initialize({Testing::Record<EnemyWeakPointModel>(R"({"No":1,"WeakPointHp":3})")});
    // Inactive objects are included because a marker waiting in the pool need not be active.
    // Exactly one is expected, for the one weak point.
    const std::vector<Handle<WeakPointObject>> pooled = World::FindComponents<WeakPointObject>(Inactive::Include);
    ASSERT_EQ(pooled.size(), 1u);
    // The qualified call picks Component's own GetTransform, which gives the marker's place in the
    // hierarchy, even if WeakPointObject declares a function of the same name.
    EXPECT_EQ(pooled.front()->Component::GetTransform()->Parent(), enemy->RootTransform());
    EXPECT_EQ(standIn->GetTransform()->ChildCount(), 0);
    // The node is found by its name, and the marker moves from the enemy's root to it. That makes
    // the last check meaningful: the marker must travel back to the root and not merely have
    // stayed there.
    const Handle<WeakPointObject> marker = weakPoints->SetWeakPoint(1, "Horn", {}, {}, Vector3::One());
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->Component::GetTransform()->Parent(), node->GetTransform());
    weakPoints->RemoveWeakPoint(marker, true);
    EXPECT_EQ(marker->Component::GetTransform()->Parent(), enemy->RootTransform());
}

} // namespace
} // namespace Velk
