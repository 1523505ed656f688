/*
 * Drives the guard and counter long-tap modules through a press, some held or elapsed time and a
 * hand-made hit, then reads what became of the damage, SP, motion and effects. Hits skip the
 * combat system: Hit() calls the module's PreCalculate() directly, which edits the damage value
 * and the attack in place and takes the SP. Damage and SP can therefore be read at once, while the
 * tests run frames before they look at the motion that answers a hit. Timing matters throughout,
 * as the same hit is a just guard, a normal guard or no block at all depending on how long the
 * stance has stood.
 */
#include "actors/skills/PowerSkillModules.h"

#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/enchant/GrantEnchant.h"
#include "data/battle/AttackRecords.h"
#include "engine/content/Resources.h"
#include "engine/scene/World.h"
#include "framework/futures/Future.h"
#include "presentation/effects/EffectHandler.h"
#include "presentation/effects/EffectManager.h"
#include "support/engine/NearVectors.h"

#include "SkillRig.h"

namespace Velk {
namespace {

using namespace Testing;
using GuardModule = PowerGuardLongTapSkillModule;
using CounterModule = PowerCounterLongTapSkillModule;

/// What a hit of 100 became.
struct Blocked {
    int damage = 0;
    bool guarded = false;
    bool smallGuarded = false;
    // Starts as Blow, the reaction that Hit() gives its attack, so a value of Damage shows that
    // the module stepped in.
    DamageReactionType reaction = DamageReactionType::Blow;
};

/// A hit of 100 that blows, coming from `degrees` off the unit's forward (+z).
Blocked Hit(IDamageModifier& module, float degrees, bool forceGuardBreak = false) {
    // Made anew for each hit, because the module rewrites the reaction on this shared object and
    // the result is read back from it.
    const auto attack = Make<AttackData>(Make<AttackActionModel>(), DamageReactionType::Blow, 0, 0, HitType::None,
                                         nullptr, nullptr, nullptr, AttackType::PhysicalAttack);
    HitProcessInfo hit(Make<AttackInfo>(attack));
    const float radians = degrees * 0.017453292f;
    // The vector runs from the attacker to the unit, hence the minus. At 0 degrees the attacker
    // stands at +z and the vector is (0, 0, -1); at 90 degrees it stands at +x and the vector is
    // (-1, 0, 0).
    hit.fromObjectToReceiver = -Vector3(std::sin(radians), 0, std::cos(radians));
    DamageValue damage(100, false, AffinityType::None, false);
    // Has to be set before PreCalculate(), which decides on the break.
    if (forceGuardBreak)
        damage.SetForceGuardBreakFlag();
    module.PreCalculate(hit, damage);
    return {damage.GetValue(), damage.IsGuarded(), damage.IsSmallGuarded(), attack->damageReactionType};
}

/// A guard of just-guard 200 ms, 30 % damage, 10 % SP a blocked hit, 5 SP a second and 60 degrees.
struct GuardRig : SkillRig {
    GuardRig() {
        guard = Attach<GuardModule>(Skill(PlayerSkillModuleType::Guard, {200, 30, 0, 10, 5, 60},
                                          {Shape::Loop, Shape::Loop, Shape::Once, Shape::Once}));
    }
    void HoldFor(double seconds, Vector3 move = {}) {
        // Time is rounded to whole frames, so anything below half a FRAME holds for none. The
        // default move is zero, which stands for a stick let go.
        for (int frame = 0; frame < std::lround(seconds / FRAME); ++frame)
            Hold(guard, move);
    }
    Ptr<GuardModule> guard;
};

TEST(PowerGuardTest, AFrontalHitIsBlockedByTimeAndAngle) {
    // The SP paid is compared straight after the hit, the motion and the guarding state after the
    // frames that follow. The times sit on either side of the 200 ms window: 0.125 s is inside it,
    // 0.5 s past it. A just guard ends the guard state and plays the counter, whereas a normal
    // guard stays up.
    struct Case {
        const char* name;
        double after;
        float degrees;
        Blocked blocked;
        int motion;
        bool guarding;
        int spPaidForTheHit;
    };
    // Per-cent values scale by 0.01 in single precision: 30 gives 0.29999998, so 29 of 100 pass; 10 % of SP max 100
    // is 9.
    const std::vector<Case> cases = {
        {"a just guard", 0.125, 0, {0, true, false, DamageReactionType::Damage}, GuardModule::MOTION_COUNTER, false, 9},
        {"a guard", 0.5, 0, {29, false, true, DamageReactionType::Damage}, GuardModule::MOTION_IDLE, true, 9},
        {"a guard at the edge of its angle",
         0.5,
         59,
         {29, false, true, DamageReactionType::Damage},
         GuardModule::MOTION_IDLE,
         true,
         9},
        {"from 70 degrees off",
         0.5,
         70,
         {100, false, false, DamageReactionType::Blow},
         GuardModule::MOTION_IDLE,
         true,
         0},
        {"from behind in the just-guard window",
         0.125,
         180,
         {100, false, false, DamageReactionType::Blow},
         GuardModule::MOTION_IDLE,
         true,
         0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new rig for each case, since a hit spends SP and can end the guard.
        GuardRig rig;
        rig.Press(rig.guard);
        rig.HoldFor(test.after);
        ASSERT_TRUE(rig.guard->IsEnableHandle());
        // Taken after the hold, which costs SP of its own, so that the difference is the price of
        // the hit alone.
        const int before = rig.Sp();
        const Blocked blocked = Hit(*rig.guard, test.degrees);
        EXPECT_EQ(blocked.damage, test.blocked.damage);
        EXPECT_EQ(blocked.guarded, test.blocked.guarded);
        EXPECT_EQ(blocked.smallGuarded, test.blocked.smallGuarded);
        EXPECT_EQ(blocked.reaction, test.blocked.reaction);
        EXPECT_EQ(before - rig.Sp(), test.spPaidForTheHit);
        RunFrames();
        EXPECT_EQ(rig.PlayingStatus(), test.motion);
        EXPECT_EQ(rig.guard->CurrentState == GuardModule::State::Guard, test.guarding);
        EXPECT_EQ(rig.character->GetGrantEnchant().As<GrantEnchant>()->IsGuard(), test.guarding)
            << "guardable effects refused";
        // The effect is checked for normal guards alone; just guards and hits that pass are left
        // out.
        if (test.guarding && test.blocked.smallGuarded)
            EXPECT_EQ(rig.guard->LastBlockedHitEffect(), 1);
    }
}

TEST(PowerGuardTest, AForcedGuardBreakBreaksEvenAJustGuardAndPassesInFull) {
    GuardRig rig;
    rig.Press(rig.guard);
    rig.HoldFor(0.0625);
    const Blocked blocked = Hit(*rig.guard, 0, true);
    EXPECT_EQ(blocked.damage, 100);
    EXPECT_FALSE(blocked.guarded || blocked.smallGuarded);
    // The damage is that of an unguarded hit, but the reaction is not: a hit that misses the
    // guard's angle keeps Blow, a broken guard turns it into Damage.
    EXPECT_EQ(blocked.reaction, DamageReactionType::Damage);
    RunFrames();
    EXPECT_EQ(rig.PlayingStatus(), GuardModule::MOTION_GUARDBREAK);
    EXPECT_EQ(rig.guard->CurrentState, GuardModule::State::None);
}

TEST(PowerGuardTest, SpPaysTheGuardEverySecondAndItsEndBreaksTheGuard) {
    GuardRig rig;
    // The press itself takes the first payment, so a single SP is gone before any hit arrives.
    rig.SetSp(1);
    rig.Press(rig.guard);
    EXPECT_EQ(rig.Sp(), 0) << "the first tick pays at least 1";
    EXPECT_EQ(rig.guard->CurrentState, GuardModule::State::None) << "and ends the guard";

    GuardRig paying;
    paying.Press(paying.guard);
    paying.HoldFor(2);
    EXPECT_NEAR(paying.Sp(), 100 - 1 - 10, 1) << "1 at the first tick, then 5 a second";

    GuardRig broken;
    // Of 9 SP the press takes 1 and half a second of guarding 2 or 3, which leaves less than the 9
    // a hit costs. The hit is still blocked, takes what is left and stops at 0, and then the guard
    // breaks.
    broken.SetSp(9);
    broken.Press(broken.guard);
    broken.HoldFor(0.5);
    Hit(*broken.guard, 0);
    EXPECT_EQ(broken.Sp(), 0);
    RunFrames();
    EXPECT_EQ(broken.PlayingStatus(), GuardModule::MOTION_GUARDBREAK) << "the last SP went on a normal guard";
}

TEST(PowerGuardTest, TheGuardWalksWithTheStickAndItsEffectWeakensBelowTheCostOfAHit) {
    GuardRig rig;
    // Chosen to cross the threshold midway: 1 SP for the press and about 3 for the holds leave
    // some 11, above a tenth of the maximum of 100, and the 9 of the first hit leave about 2,
    // below it.
    rig.SetSp(15);
    rig.Press(rig.guard);
    EXPECT_EQ(rig.guard->CurrentGuardEffect(), 1);
    rig.HoldFor(0.5, {1, 0, 0});
    EXPECT_EQ(rig.PlayingStatus(), GuardModule::MOTION_WALK);
    rig.HoldFor(0.0625);
    EXPECT_EQ(rig.PlayingStatus(), GuardModule::MOTION_IDLE) << "the stick let go";
    Hit(*rig.guard, 0);
    EXPECT_EQ(rig.guard->LastBlockedHitEffect(), 1);
    // The guard effect is chosen while the guard is held, not in the hit, so some frames must pass
    // before the lower SP shows.
    rig.HoldFor(0.0625);
    EXPECT_LT(rig.status->SpRate(), 0.1f);
    EXPECT_EQ(rig.guard->CurrentGuardEffect(), 2) << "the next blocked hit would break the guard";
    // SP that came back since the last update does not change the blocked-hit effect chosen there.
    rig.SetSp(50);
    Hit(*rig.guard, 0);
    EXPECT_EQ(rig.guard->LastBlockedHitEffect(), 2);
    rig.HoldFor(0.0625);
    EXPECT_EQ(rig.guard->CurrentGuardEffect(), 1);
    rig.Release(rig.guard);
    EXPECT_EQ(rig.guard->CurrentGuardEffect(), 0);
    EXPECT_FALSE(rig.character->GetGrantEnchant().As<GrantEnchant>()->IsGuard());
}

TEST(PowerGuardTest, ThePreviewPlaysAndStopsTheFirstEffect) {
    GuardRig rig;
    // No press comes first: the preview works without the guard state and costs no hold.
    rig.guard->PlayGuardEffect();
    EXPECT_EQ(rig.guard->CurrentGuardEffect(), 1);
    rig.guard->StopGuardEffect();
    EXPECT_EQ(rig.guard->CurrentGuardEffect(), 0);
}

TEST(PowerGuardTest, TheGuardEffectSurroundsTheUnitWhereverItStandsAndFollowsIt) {
    // The name has to match the one passed to LoadEffect() below. The looping particle system
    // keeps the effect playing while the test looks for it.
    Resources::Add("ef_pm002_guard1.json", R"({"ParticleSystem": {"settings": {"loop": true, "rate": 30}}})");
    const Handle<EffectManager> effects = SceneObject::Create("Effects")->AddComponent<EffectManager>();
    // Answers with a future that is already fulfilled, taking the template from the resource added
    // above.
    effects->TemplateSource = [](const AssetPath::AssetPathData& path) -> EffectManager::TemplateLoad {
        const auto load = Make<Future<Ptr<SceneObject>>>();
        load->Success(Resources::Load<SceneObject>(path.AssetName));
        return load;
    };
    effects->LoadEffect(std::vector<std::string>{"ef_pm002_guard1"});
    RunFrames();
    GuardRig rig;
    const Handle<Transform> unit = rig.character->Component::GetTransform();
    // Moved away from the origin before the press, so an effect placed at the origin could not
    // pass.
    unit->SetPosition({10, 0, 5});
    rig.Press(rig.guard);
    // Returns the first effect found playing, or an empty handle, which fails the assertion below.
    // It tells no effects apart, so the guard's must be the one running.
    const auto playing = [] {
        for (const Handle<EffectHandler>& effect : World::FindComponents<EffectHandler>())
            if (effect->IsPlaying())
                return effect;
        return Handle<EffectHandler>();
    };
    const Handle<EffectHandler> shell = playing();
    ASSERT_TRUE(shell);
    EXPECT_TRUE(IsNear(shell->GetTransform()->Position(), {10, GuardModule::CHARACTER_HEIGHT, 5}))
        << "1.5 above the unit, not above the map's origin";
    // No frame runs before the next check, so the effect must follow the unit's transform at once
    // and not through a later update.
    unit->SetPosition({-4, 0, 2});
    EXPECT_TRUE(IsNear(shell->GetTransform()->Position(), {-4, GuardModule::CHARACTER_HEIGHT, 2}));
}

struct CounterRig : SkillRig {
    // An empty list still makes a working module: the first counter test runs on it, with a delay
    // of 0.165 s and a full block.
    explicit CounterRig(std::vector<int32_t> values = {}) {
        counter = Attach<CounterModule>(
            Skill(PlayerSkillModuleType::Counter, std::move(values), {Shape::Once, Shape::Once, Shape::Once}));
    }
    Ptr<CounterModule> counter;
};

TEST(PowerCounterTest, TheStanceBlocksOnlyAfterItsDelayAndAnswersWithTheCounter) {
    CounterRig rig;
    rig.Press(rig.counter);
    EXPECT_EQ(rig.counter->CurrentLongTapState, LongTapState::Off) << "the long tap ends at once";
    EXPECT_EQ(rig.Sp(), 50);
    RunSeconds(0.0625);
    EXPECT_FALSE(rig.counter->IsEnableHandle()) << "not in the first 0.165 s";
    EXPECT_EQ(Hit(*rig.counter, 0).damage, 100);
    // Brings the stance to 0.1875 s, just past its delay. Time is simply run on, without Hold(),
    // because the stance no longer depends on the button.
    RunSeconds(0.125);
    ASSERT_TRUE(rig.counter->IsEnableHandle());
    // The counter takes a hit from the side, which the 60 degrees of the guard above would let
    // through.
    const Blocked blocked = Hit(*rig.counter, 90);
    EXPECT_EQ(blocked.damage, 0);
    EXPECT_TRUE(blocked.guarded);
    RunFrames();
    EXPECT_EQ(rig.PlayingStatus(), CounterModule::MOTION_COUNTER_SUCCESS);
    EXPECT_FALSE(rig.counter->IsActive()) << "the ready motion ended with the success";
}

TEST(PowerCounterTest, ACutRateLetsItsShareThroughAndAStanceUntouchedFails) {
    CounterRig rig({165, 40, 50});
    // The second value is the share let through, so 40 gives a cut of 1 - 0.4 = 0.6.
    EXPECT_FLOAT_EQ(rig.counter->DamageCutRate(), 0.6f);
    rig.Press(rig.counter);
    RunSeconds(0.25);
    const Blocked blocked = Hit(*rig.counter, 0);
    EXPECT_EQ(blocked.damage, 39) << "(1 - 0.6) x 100 in single precision, truncated";
    // A partial cut raises the small-guard flag, while the full block in the test above raises the
    // guard flag.
    EXPECT_TRUE(blocked.smallGuarded);

    CounterRig missed;
    missed.Press(missed.counter);
    ASSERT_TRUE(RunUntil([&] { return missed.PlayingStatus() == CounterModule::MOTION_COUNTER_FAILED; }, 2));
    EXPECT_FALSE(missed.counter->IsCounterReady());
}

} // namespace
} // namespace Velk
