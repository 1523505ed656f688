/*
 * Lands attack volumes on a character and follows the damage from the contact to its effect. At
 * the contact the target's modifiers mark the damage, the hit is queued on the target and the
 * attacker's onHit is raised. At the target's update the queued hit reaches the handlers and the
 * hit points change. Many tests use onHit to look at the state between these two moments or to
 * change it. The attacker stands 5 behind the origin and the targets at it, so hits travel along
 * +z.
 */
#include "actors/ai/VelkBehaviourTree.h"
#include "actors/character/Character.h"
#include "actors/character/InvincibleModule.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/players/PlayerParameter.h"
#include "combat/attack/AttackActionEffectData.h"
#include "combat/attack/AttackCollision.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/CharacterHitHandler.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/Restraint.h"
#include "combat/damage/Blow.h"
#include "combat/damage/Damage.h"
#include "combat/damage/DamageCommand.h"
#include "combat/damage/Dead.h"
#include "combat/damage/Stagger.h"
#include "combat/status/CharacterStatus.h"
#include "data/battle/AttackRecords.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/tuning/ActionBlowValue.h"
#include "engine/core/Clock.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/World.h"
#include "ingame/LayerDefine.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/RegisteredCharacters.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

// One log is shared by several traces, so the order between modules can be read from a single
// list.
struct Log final : Object {
    std::vector<std::string> lines;
};

/// Notes when the damage chain asks it, at hit time and at the target's update.
struct Trace final : CharacterModule, IDamageHandleModule, IDamageModifier {
    Trace(std::string name, int priority, Ptr<Log> log)
        : name(std::move(name)), priority(priority), log(std::move(log)) {}
    // Lower numbers come first, at hit time as well as at the update.
    int Priority() const override { return priority; }
    bool IsEnableHandle() const override { return true; }
    // Called at the contact, while the target's hit points are still unchanged.
    void PreCalculate(const HitProcessInfo&, DamageValue&) override { log->lines.push_back("mark " + name); }
    // Called when the target works off its queue, so a hit that is dropped from the queue leaves
    // its mark without this line.
    void OnDamage(const HitProcessInfo&) override { log->lines.push_back("act " + name); }
    void OnDirectDamage(const DamageValue&) override {}

    std::string name;
    int priority;
    Ptr<Log> log;
};

Ptr<CharacterStatus> Status(int hp) {
    return Make<CharacterStatus>(hp, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0, 0, 0, 0, 0);
}

struct DamagePipelineTest : testing::Test {
    DamagePipelineTest() { Clock::SetFixedDeltaTime(1.0f / 60); }

    // Builds a character from what these tests share: status and parameter, a hit handler, a death
    // module and one body sphere. Reaction modules such as Blow or a stagger are attached by the
    // test that needs them, because they change how a hit ends.
    static Handle<Character> Bare(const char* name, const Ptr<CharacterParameter>& parameter, int hp, int layer,
                                  Vector3 position) {
        const auto object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        const auto character = object->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(Status(hp), parameter, nullptr);
        // Strike names no handler when it adds a volume, so the character's own handler has to be
        // registered on its collision beforehand.
        character->GetAttackCollision()->AddHitHandler(character->CharacterHit());
        character->AttachDead(Make<Dead>());
        const auto body = SceneObject::Create("Body", object->GetTransform());
        // The collider sits on this child, so the child's layer decides which attack masks reach
        // the character.
        body->SetLayer(layer);
        body->AddComponent<SphereCollider>()->SetRadius(0.5f);
        return character;
    }

    // The hit points go into the record here and into the status through Bare, and the tests give
    // both the same number. Steps are fractions of the maximum, 0.7 of 1000 being 700, and are set
    // up only when given.
    static Ptr<EnemyParameter> Enemy(int hp, std::optional<std::vector<float>> steps = std::nullopt) {
        const auto unit = Testing::Record<EnemyUnitModel>(R"({"EnemyId":1,"Hp":)" + std::to_string(hp) + "}");
        const auto parameter = EnemyParameter::CreateFrom(unit);
        if (steps)
            parameter->CalcBTParameter(BTParameter{steps});
        return parameter;
    }

    // Fixed damage makes the power the damage itself: a power of 300 takes 1000 hit points to 700,
    // whatever attack and defence the two statuses hold.
    static Ptr<AttackData> Attack(int power, DamageReactionType reaction = DamageReactionType::Damage,
                                  Ptr<ActionBlowValue> blow = nullptr) {
        auto action = Make<AttackActionModel>();
        action->AttackPower = power;
        auto data = Make<AttackData>(action, reaction, 0.0f, 0, HitType::None, std::move(blow), nullptr, nullptr,
                                     AttackType::PhysicalAttack);
        data->SetFixedDamage(true);
        data->SetSkill(nullptr);
        return data;
    }

    /// A volume of the attacker over the target, until the hit lands.
    Handle<AttackCollider> Strike(const Ptr<AttackData>& attack) {
        const auto volume =
            attacker->GetAttackCollision()->AddSphere(attack, 1 << LayerDefine::Enemy, LayerDefine::PlayerAttack);
        volume->GetCollider<SphereCollider>()->SetRadius(1);
        // Reads the target's position once, so the target has to be made before the strike, and
        // the volume does not follow it afterwards.
        volume->CachedTransform->SetPosition(target->GetPosition());
        return volume;
    }

    // On the player layer and 5 away, so a strike of radius 1 around the target does not reach the
    // attacker's own body.
    Handle<Character> attacker = Bare("Player", Make<PlayerParameter>(), 500, LayerDefine::Player, {0, 0, -5});
    Handle<Character> target;
};

TEST_F(DamagePipelineTest, ModifiersMarkAtHitTimeAndHandlersActAtTheUpdateInPriorityOrder) {
    target = Bare("Enemy", Enemy(1000), 1000, LayerDefine::Enemy, {});
    const auto log = Make<Log>();
    target->AttachModule(Make<Trace>("stagger", 104, log));
    // Guard and cut share priority 99. Of two equals the one attached later runs first, so cut
    // comes before guard in both lists.
    target->AttachModule(Make<Trace>("guard", 99, log));
    target->AttachModule(Make<Trace>("cut", 99, log));
    target->AttachModule(Make<Trace>("hate", 50, log));
    // At hit time only the marks; the hit waits in the target's queue until its update.
    std::vector<std::string> atHit;
    int hpAtHit = 0;
    size_t queuedAtHit = 0;
    // Raised after the marks are made and the hit is queued, but before the target works it off.
    // The state is copied here because it is different by the time the wait below ends.
    attacker->CharacterHit()->onHit.Add([&](const HitProcessInfo&) {
        atHit = log->lines;
        hpAtHit = target->Status()->Hp();
        queuedAtHit = target->QueuedCommandCount();
    });

    const auto volume = Strike(Attack(300));
    ASSERT_TRUE(Testing::RunUntil([&] { return target->Status()->Hp() < 1000; }, 1));
    EXPECT_EQ(atHit, (std::vector<std::string>{"mark hate", "mark cut", "mark guard", "mark stagger"}));
    EXPECT_EQ(hpAtHit, 1000);
    EXPECT_EQ(queuedAtHit, 1u);
    EXPECT_EQ(target->Status()->Hp(), 700);
    // Skips the four marks checked above.
    EXPECT_EQ(std::vector<std::string>(log->lines.begin() + 4, log->lines.end()),
              (std::vector<std::string>{"act hate", "act cut", "act guard", "act stagger"}));
    AttackCollision::RemoveSphere(volume, attacker.Get());
}

TEST_F(DamagePipelineTest, ALethalHitKillsAndTheDeathEndsWithItsLoop) {
    target = Bare("Enemy", Enemy(100), 100, LayerDefine::Enemy, {});
    Handle<Character> ended;
    target->GetDead()->onEndMotion.Add([&](const Handle<Character>& who) { ended = who; });
    const auto volume = Strike(Attack(150));
    ASSERT_TRUE(Testing::RunUntil([&] { return target->IsDead(); }, 1));
    EXPECT_EQ(target->GetDead()->Reason, DeadReason::Damage);
    EXPECT_FALSE(ended);
    // Dying does not end the death motion; the change to the loop does, and the test makes that
    // change by hand.
    target->SetCurrentSequenceType(MotionKey::DeadLoop);
    EXPECT_EQ(ended, target);
    AttackCollision::RemoveSphere(volume, attacker.Get());
}

TEST_F(DamagePipelineTest, KillingDropsAQueuedHit) {
    target = Bare("Enemy", Enemy(1000), 1000, LayerDefine::Enemy, {});
    const auto log = Make<Log>();
    target->AttachModule(Make<Trace>("reaction", 100, log));
    // Kills between the contact and the update. The hit is already queued then and gets dropped:
    // no act line follows the mark, and the hit points are 0 from the kill instead of 990 from the
    // hit.
    attacker->CharacterHit()->onHit.Add([&](const HitProcessInfo&) { target->Kill(); });
    const auto volume = Strike(Attack(10));
    Testing::RunFrames(3);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"mark reaction"}));
    EXPECT_EQ(target->Status()->Hp(), 0);
    EXPECT_EQ(target->GetDead()->Reason, DeadReason::Damage);
    AttackCollision::RemoveSphere(volume, attacker.Get());
}

TEST_F(DamagePipelineTest, AQueuedBlowRefusesALaterAction) {
    target = Bare("Enemy", Enemy(1000), 1000, LayerDefine::Enemy, {});
    target->AttachModule(Make<Blow>());
    size_t queued = 0;
    bool willUnControllable = false;
    attacker->CharacterHit()->onHit.Add([&](const HitProcessInfo&) {
        // The blow is already queued when onHit is raised, so this action would be the second
        // command. It is refused and the count stays at 1.
        target->EnqueueCommand(Make<ActionCommand>(MotionKey::Attack, 0, false));
        queued = target->QueuedCommandCount();
        // Already set while the blow is still waiting in the queue.
        willUnControllable = target->willUnControllable;
    });
    const auto volume = Strike(Attack(10, DamageReactionType::Blow, Make<ActionBlowValue>(45.0f, 10.0f, 1.0f)));
    ASSERT_TRUE(Testing::RunUntil([&] { return queued > 0; }, 1));
    EXPECT_EQ(queued, 1u);
    EXPECT_TRUE(willUnControllable);
    AttackCollision::RemoveSphere(volume, attacker.Get());
}

// A model may name a point that stands in for its character as a target. A blow turns the character itself away
// from its flight and carries its body volume on the character, and leaves the point as it was.
TEST_F(DamagePipelineTest, ABlowTurnsAndCarriesItsVolumeOnTheCharacterNotOnItsStandIn) {
    target = Bare("Enemy", Enemy(1000), 1000, LayerDefine::Enemy, {});
    target->AttachModule(Make<Blow>());
    const auto volume = Strike(Attack(10, DamageReactionType::Blow, Make<ActionBlowValue>(45.0f, 30.0f, 1.0f)));
    const Handle<Character> standIn = Testing::StandIn(*target, {0, 3, 20});
    ASSERT_TRUE(Testing::RunUntil([&] { return target->Physics()->Velocity().SqrMagnitude() > 0; }, 1));
    Handle<AttackCollider> body;
    // Strike uses a sphere, so a capsule among the volumes is the one the blow carries.
    for (const Handle<AttackCollider>& each : World::FindComponents<AttackCollider>())
        if (each->GetCollider<CapsuleCollider>())
            body = each;
    ASSERT_TRUE(body) << "a blow this fast carries a body volume";
    EXPECT_EQ(body->CachedTransform->Parent(), target->RootTransform());
    EXPECT_TRUE(Testing::IsNear(target->RootTransform()->Forward(), Vector3::Back())) << "facing back along the hit";
    EXPECT_TRUE(Testing::IsNear(standIn->GetTransform()->Forward(), Vector3::Forward()));
    AttackCollision::RemoveSphere(volume, attacker.Get());
}

// A straight hit lands on the side of the target that faces where the attacker itself stands, whatever point stands
// in for the attacker as a target.
TEST_F(DamagePipelineTest, AStraightHitLandsOnTheSideFacingTheAttackerNotItsStandIn) {
    target = Bare("Enemy", Enemy(1000), 1000, LayerDefine::Enemy, {});
    Testing::StandIn(*attacker, {0, 0, 20});
    // Stays empty until the contact, which lets the wait below tell a hit from a miss.
    std::optional<Vector3> impact;
    attacker->CharacterHit()->onHit.Add([&](const HitProcessInfo& hit) { impact = hit.GetHitEffectPosition(); });
    const auto volume = Strike(Attack(10));
    ASSERT_TRUE(Testing::RunUntil([&] { return impact.has_value(); }, 1));
    EXPECT_LT(impact->z, 0) << "on the target's side towards the attacker, 5 behind it";
    AttackCollision::RemoveSphere(volume, attacker.Get());
}

TEST_F(DamagePipelineTest, BehaviourChangeStepsCapAHit) {
    struct Case {
        bool stagger;
        int hp;
    };
    // Steps at 700 and 300 of 1000: the cut leaves one point below the next step; the stagger's step update then
    // sets the step itself.
    for (const Case c : {Case{false, 699}, Case{true, 700}}) {
        SCOPED_TRACE(c.stagger ? "with a stagger" : "without");
        target = Bare("Enemy", Enemy(1000, std::vector<float>{0.7f, 0.3f}), 1000, LayerDefine::Enemy, {});
        // Above the first step at 0.7 × 1000 = 700, so the hit has to cross it. Though the power
        // of 10000 far exceeds what is left, neither case falls to the second step or to 0.
        target->Status()->SetHp(800);
        if (c.stagger)
            target->AttachStagger(Make<EnemyStagger>());
        const auto volume = Strike(Attack(10000));
        ASSERT_TRUE(Testing::RunUntil([&] { return target->Status()->Hp() < 800; }, 1));
        EXPECT_EQ(target->Status()->Hp(), c.hp);
        EXPECT_FALSE(target->IsDead());
        AttackCollision::RemoveSphere(volume, attacker.Get());
        // The next pass puts its enemy in the same place, and a strike there would meet the old
        // one as well.
        Destroy(target->GetSceneObject());
        Testing::RunFrames(1);
    }
}

TEST_F(DamagePipelineTest, AnHpDrainHealsTheAttackerFromTheHitOrFromBothMaxima) {
    struct Case {
        const char* name;
        std::vector<int32_t> others;
        int attackerHp;
        int targetHp;
    };
    // Value 50 drains half the 300 hit; with two other values the target loses 10% of its 1000 at once and the
    // attacker gets 20% of its 500, whatever the hit was.
    for (const Case& c : {Case{"from the hit", {}, 250, 700}, Case{"from the maxima", {10, 20}, 200, 600}}) {
        SCOPED_TRACE(c.name);
        target = Bare("Enemy", Enemy(1000), 1000, LayerDefine::Enemy, {});
        // Both cases share the attacker, so its hit points are set back each time: 100 + 300 × 0.5
        // = 250 from the hit, 100 + 500 × 0.2 = 200 from the maxima.
        attacker->Status()->SetHp(100);
        const auto drain = Make<AdditionalEffectModel>();
        drain->Type = AdditionalEffectType::HpDrain;
        drain->Value = 50;
        // With 10 and 20 the target loses the hit and a tenth of its maximum, 1000 − 300 − 100 =
        // 600. With an empty list it loses the hit alone, which leaves 700.
        drain->OtherValues = WireArray<int32_t>(c.others);
        const auto attack = Attack(300);
        // Held for one pass of the loop. A handler left over from the first case would drain again
        // in the second, through references to variables that are gone.
        const Subscription subscription = attacker->CharacterHit()->onHit.Subscribe([&](const HitProcessInfo& hit) {
            SpecialAttack::Apply(hit, *drain, *attack->attackActionModel(), attacker, target);
        });
        const auto volume = Strike(attack);
        Testing::RunFrames(4);
        EXPECT_EQ(attacker->Status()->Hp(), c.attackerHp);
        EXPECT_EQ(target->Status()->Hp(), c.targetHp);
        AttackCollision::RemoveSphere(volume, attacker.Get());
        Destroy(target->GetSceneObject());
        Testing::RunFrames(1);
    }
}

TEST_F(DamagePipelineTest, SpecialAttacksMarkTheDamageBeforeItIsCalculated) {
    for (const auto type : {AdditionalEffectType::ForceGuardBreak, AdditionalEffectType::IncreaseBreakDamageAttack,
                            AdditionalEffectType::HpDrain}) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto param = Make<AdditionalEffectModel>();
        param->Type = type;
        const auto value = Make<DamageValue>(100, false, AffinityType::None, false);
        SpecialAttack::PreCalculate(*param, *value);
        // Each of the two marks belongs to one type and leaves the other mark alone; HpDrain sets
        // neither.
        EXPECT_EQ(value->IsForceGuardBreak(), type == AdditionalEffectType::ForceGuardBreak);
        EXPECT_EQ(value->IsForceIncreaseBreakDamage(), type == AdditionalEffectType::IncreaseBreakDamageAttack);
    }
}

TEST_F(DamagePipelineTest, AVolumeOverAnInvincibleTargetHitsInTheFirstFrameAfterTheInvincibilityEnds) {
    target = Bare("Enemy", Enemy(1000), 1000, LayerDefine::Enemy, {});
    const auto invincible = Make<InvincibleModule>();
    target->AttachInvincibleModule(invincible);
    // Invincibility is kept as a count per type, so what is added here has to be taken off again
    // under the same type.
    invincible->AddInvincibleCount(InvincibleType::Other);
    int hits = 0;
    attacker->CharacterHit()->onHit.Add([&](const HitProcessInfo&) { ++hits; });
    const auto volume = Strike(Attack(100));
    // The volume touches the target all this time. Were a refused contact remembered as a hit, the
    // target would still be spared once the invincibility ends.
    Testing::RunFrames(10);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(target->Status()->Hp(), 1000);
    invincible->SubInvincibleCount(InvincibleType::Other);
    Testing::RunFrames(1);
    EXPECT_EQ(hits, 1);
    // Further frames show that the hit is not repeated and let the queued damage arrive, so the
    // hit points are read only after them: 1000 − 100 = 900.
    Testing::RunFrames(5);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(target->Status()->Hp(), 900);
    AttackCollision::RemoveSphere(volume, attacker.Get());
}

} // namespace
} // namespace Velk
