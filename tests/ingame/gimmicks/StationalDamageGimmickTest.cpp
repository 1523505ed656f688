/*
 * Checks a trap that goes off at the first touch of its target group, plays an optional warning
 * and then wakes an attack volume for a limited time. The fixture builds the trap from a JSON
 * template, and the effect names passed to it decide which phases take place. Counting behaviours
 * record the phases, the active flags of the child objects show the volume and the lid, and a
 * character's queued commands reveal a hit. Time moves in fixed steps, so the waits in the tests
 * can be compared with the configured durations.
 */
#include "ingame/gimmicks/hazards/StationalDamageGimmick.h"
#include "actors/character/Character.h"
#include "combat/attack/AttackCollider.h"
#include "combat/attack/AttackData.h"
#include "combat/status/CharacterStatus.h"
#include "data/battle/AttackRecords.h"
#include "data/gimmicks/GimmickModel.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "framework/futures/Future.h"
#include "ingame/LayerDefine.h"
#include "ingame/gimmicks/GimmickAttackInfo.h"
#include "ingame/gimmicks/GimmickTriggerAreas.h"
#include "presentation/effects/EffectManager.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// Counts how often the trap runs it.
class CountingBehaviour final : public AdditionalGimmickBehaviour {
public:
    void Run() override { ++runs; }
    int runs = 0;

private:
    VELK_REFLECT(CountingBehaviour);
};

// There is nothing to list here, but the type still has to be registered because the trap's
// template names it in JSON.
VELK_REGISTER(CountingBehaviour) {}

// Makes a character that can be hit, with its sphere on a child object. The layer of that child
// follows the group, and any group other than Enemy gets the player layer. The status is set
// because a blow needs someone with hit points to land on.
Handle<Character> CharacterAt(const char* name, CharacterGroup group, Vector3 position) {
    const auto object = SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    const auto character = object->AddComponent<Character>();
    character->InitFields();
    character->SetGroupType(group);
    character->SetParameter(Make<CharacterStatus>(100, 100, 10, 10, ElementalType::None, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0,
                                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                            nullptr, nullptr);
    character->SetStop(true);
    const auto body = SceneObject::Create("Body", object->GetTransform());
    body->SetLayer(group == CharacterGroup::Enemy ? LayerDefine::Enemy : LayerDefine::Player);
    body->AddComponent<SphereCollider>()->SetRadius(0.5f);
    return character;
}

/// A trap with a two-metre attack volume, a behaviour for each phase and a lid to hide, as its template holds them.
struct StationalTrap : testing::Test {
    // A step of 1/60 second makes the frame counts below predictable: three frames are 0.05
    // seconds.
    StationalTrap() { Clock::SetFixedDeltaTime(1.0f / 60); }

    // Registers the template, instantiates it and hands over the model that arms the trap. An
    // empty effect name leaves out the phase it belongs to. The volume starts inactive, so its
    // activation can be put down to the trap. The frame at the end lets the new components start
    // before a test touches them.
    void Make(const std::string& warning, const std::string& damage) {
        Resources::Add("StationalTrap.json", R"({
            "GimmickAttackInfoDamage": {"m_HitType": 1},
            "/Running": {"CountingBehaviour": {}}, "/Damaging": {"CountingBehaviour": {}}, "/Lid": {},
            "/Volume": {"active": false, "layer": 27, "SphereCollider": {"isTrigger": true, "radius": 2},
                        "SingleHitCollider": {}},
            "StationalDamageGimmickObject": {"m_WarningEffectName": ")" +
                                                 warning + R"(",
                "m_DamageEffectName": ")" + damage +
                                                 R"(", "m_TargetGroup": 1, "m_ColliderExistTime": 0.5,
                "m_AttackCollider": "#Volume", "m_AttackInfo": "#", "m_HideObjectsAfterRunning": ["#Lid"],
                "m_AdditionalRunningBehaviours": ["#Running"], "m_AdditionalDamagingBehaviours": ["#Damaging"]},
            "StationalDamageGimmickSetting": {"m_GimmickObject": "#"}})");
        root = Instantiate(Resources::Load<SceneObject>("StationalTrap"));
        trap = root->GetComponent<StationalDamageGimmickObject>();
        // Qualified because the fixture's own Make hides the namespace's function template inside
        // this struct.
        const auto model = Velk::Make<GimmickModel>();
        model->Param = R"({"AssetName": "StationalTrap", "Amount": 40})";
        root->GetComponent<StationalDamageGimmickSetting>()->SetGimmickModel(model);
        RunFrames(1);
    }

    // Looks the child up by name from the root, so it also finds children that are inactive, such
    // as the volume before the trap goes off.
    Handle<SceneObject> Child(const char* name) const { return root->GetTransform()->Find(name)->GetSceneObject(); }
    int Runs(const char* name) const { return Child(name)->GetComponent<CountingBehaviour>()->runs; }

    Handle<SceneObject> root;
    Handle<StationalDamageGimmickObject> trap;
};

TEST_F(StationalTrap, ItsAttackIsFixedDamageOfItsAmountAimedAtThePlayerAndEnemyLayers) {
    Make("", "ef_trap_damage");
    const Ptr<AttackData>& attack = trap->GetAttackData();
    ASSERT_TRUE(attack);
    // The power comes from the model's Amount of 40, while the hit type of the attack comes from
    // the attack info in the template.
    EXPECT_EQ(attack->attackActionModel()->AttackPower, 40);
    EXPECT_EQ(attack->attackActionModel()->BreakPower, 0);
    EXPECT_TRUE(attack->isFixedDamage());
    EXPECT_EQ(attack->damageReactionType, DamageReactionType::Damage);
    EXPECT_EQ(attack->hitType, HitType::Small);
    EXPECT_EQ(attack->AttackType(), AttackType::PhysicalAttack);
    EXPECT_EQ(attack->hitIntervalTime, 0);
    // 768 is 256 + 512, that is bits 8 and 9: one bit for each of the two layers the attack is
    // aimed at.
    EXPECT_EQ(Child("Volume")->GetComponent<AttackCollider>()->LayerMask(), 768);
}

TEST(GimmickAttackInfo, ABlowInfoBlowsAndADamageInfoDoesNot) {
    const auto action = Make<AttackActionModel>();
    action->AttackPower = 7;
    const auto object = SceneObject::Create("Info");
    const auto blow = object->AddComponent<GimmickAttackInfoBlow>();
    blow->SetHitType(HitType::Large);
    blow->SetActionBlowValueId(3);
    const Ptr<AttackData> blown = blow->CreateAttackData(action);
    EXPECT_EQ(blown->damageReactionType, DamageReactionType::Blow);
    EXPECT_EQ(blown->hitType, HitType::Large);
    // The attack data keeps the very action it was given, not a copy of it.
    EXPECT_EQ(blown->attackActionModel(), action);
    EXPECT_FALSE(blown->blowValue) << "outside play the effect table is not there, so the id finds no value";
    const Ptr<AttackData> hurt = object->AddComponent<GimmickAttackInfoDamage>()->CreateAttackData(action);
    EXPECT_EQ(hurt->damageReactionType, DamageReactionType::Damage);
    EXPECT_FALSE(hurt->blowValue);
    EXPECT_FALSE(hurt->knockbackValue);
    EXPECT_FALSE(hurt->hitStopValue);
}

TEST_F(StationalTrap, TheFirstTouchOfItsGroupSetsItOffOnceAndTheVolumeHitsWhoIsInside) {
    Make("", "ef_trap_damage");
    // The volume reaches 2 metres from the trap at the origin. With bodies of radius 0.5, the
    // first character spans 0.5 to 1.5 along x and is inside, while the second begins at 5.5 and
    // is out of reach.
    const Handle<Character> inside = CharacterAt("Inside", CharacterGroup::Player, {1, 0, 0});
    const Handle<Character> outside = CharacterAt("Outside", CharacterGroup::Player, {6, 0, 0});
    const Handle<Character> enemy = CharacterAt("Enemy", CharacterGroup::Enemy, {20, 0, 0});
    EXPECT_FALSE(trap->CanInteractByParam(enemy)) << "not its target group";
    ASSERT_TRUE(trap->CanInteractByParam(inside));
    trap->Interact(inside);
    EXPECT_FALSE(trap->CanInteractByParam(inside)) << "it never re-arms";
    // This test sets up no effects, yet the damage phase begins within the call to Interact:
    // without a warning name there is nothing to wait for.
    EXPECT_EQ(Runs("Running"), 0) << "no warning phase without a warning effect";
    EXPECT_EQ(Runs("Damaging"), 1);
    EXPECT_TRUE(Child("Volume")->IsActiveSelf());
    // The overlap is noticed by the physics steps, so the hit appears after a few frames and not
    // within the call.
    RunFrames(3);
    EXPECT_EQ(inside->QueuedCommandCount(), 1u);
    EXPECT_EQ(outside->QueuedCommandCount(), 0u);
    EXPECT_TRUE(Child("Lid")->IsActiveSelf());

    // Together with the three frames above this makes 0.65 seconds, past the volume's 0.5. The lid
    // is still shown while the volume lives and is hidden by now.
    RunSeconds(0.6);
    EXPECT_FALSE(Child("Volume")->IsActiveSelf()) << "the volume lives its exist time";
    EXPECT_FALSE(Child("Lid")->IsActiveSelf());
    trap->Interact(inside);
    RunSeconds(1);
    EXPECT_EQ(Runs("Damaging"), 1) << "a second touch does nothing";
    // Still the one command from the first touch: neither the frames spent inside the volume nor
    // the second touch added another.
    EXPECT_EQ(inside->QueuedCommandCount(), 1u);
}

/// The two effects: a half-second warning and a damage effect that plays until it is stopped.
Handle<EffectManager> TrapEffects() {
    Resources::Add(
        "ef_trap_warning.json",
        R"({"ParticleSystem": {"settings": {"duration": 0.5, "loop": false, "rate": 10, "lifetime": {"min": 0.1, "max": 0.1}}}})");
    Resources::Add("ef_trap_damage.json", R"({"ParticleSystem": {"settings": {"loop": true, "rate": 10}}})");
    const Handle<EffectManager> effects = SceneObject::Create("Effects")->AddComponent<EffectManager>();
    // Resolves each request at once, so loading adds no delay of its own to the timings the test
    // compares.
    effects->TemplateSource = [](const AssetPath::AssetPathData& path) -> EffectManager::TemplateLoad {
        const auto load = Velk::Make<Future<Ptr<SceneObject>>>();
        load->Success(Resources::Load<SceneObject>(path.AssetName));
        return load;
    };
    return effects;
}

// An empty lease counts as not paused. The last step of the table relies on this, since the
// warning may already have been released by then.
bool IsPaused(const EffectLease& effect) {
    return effect && effect->GetSceneObject()->GetComponentInChildren<ParticleSystem>()->IsPaused();
}

TEST_F(StationalTrap, TheDamageWaitsOutTheWarningAndAPauseHoldsWhicheverEffectPlays) {
    TrapEffects();
    Make("ef_trap_warning", "ef_trap_damage");
    RunFrames(2);
    const Handle<Character> inside = CharacterAt("Inside", CharacterGroup::Player, {1, 0, 0});
    trap->Interact(inside);
    ASSERT_TRUE(trap->WarningEffect());
    // The rows build on each other and cannot be reordered. The warning lasts 0.5 seconds and has
    // played for 0.25 when the pause comes. The pause of 2 seconds would outlast the rest if time
    // still counted. After resuming, 0.25 seconds remain, plus up to 0.1 for the last particles,
    // so the damage starts within the final 0.5 seconds and its volume is still awake when the
    // step ends.
    const struct {
        const char* step;
        double seconds;
        bool pause;
        bool resume;
        bool damaging;
        bool warningPaused;
    } STEPS[] = {
        {"the warning plays", 0.25, false, false, false, false},
        {"paused in the warning", 2, true, false, false, true},
        {"resumed, the warning plays out", 0.5, false, true, true, false},
    };
    for (const auto& step : STEPS) {
        // Pausing or resuming comes before the step's time runs, so the expectations describe the
        // whole stretch after the change.
        if (step.pause)
            trap->Pause();
        if (step.resume)
            trap->Resume();
        RunSeconds(step.seconds);
        EXPECT_EQ(Runs("Damaging") == 1, step.damaging) << step.step;
        EXPECT_EQ(Child("Volume")->IsActiveSelf(), step.damaging) << step.step;
        EXPECT_EQ(IsPaused(trap->WarningEffect()), step.warningPaused) << step.step;
    }
    // The damage effect loops and so cannot run out between these calls, which leaves the pause as
    // the one thing that changes its state.
    ASSERT_TRUE(trap->DamageEffect());
    trap->Pause();
    EXPECT_TRUE(IsPaused(trap->DamageEffect()));
    trap->Resume();
    EXPECT_FALSE(IsPaused(trap->DamageEffect()));
    EXPECT_EQ(Runs("Running"), 1);
}

TEST_F(StationalTrap, WithoutADamageEffectTheVolumeNeverWakesButThePartsStillHide) {
    Make("ef_trap_warning", "");
    const Handle<Character> inside = CharacterAt("Inside", CharacterGroup::Player, {1, 0, 0});
    trap->Interact(inside);
    EXPECT_EQ(Runs("Running"), 1) << "the warning runs its behaviours";
    // One second is longer than the volume's exist time, so an awake volume would have had time to
    // hit the character standing inside it.
    RunSeconds(1);
    EXPECT_EQ(Runs("Damaging"), 0);
    EXPECT_FALSE(Child("Volume")->IsActiveSelf());
    EXPECT_EQ(inside->QueuedCommandCount(), 0u);
    EXPECT_FALSE(Child("Lid")->IsActiveSelf());
}

} // namespace
} // namespace Velk
