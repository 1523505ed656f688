/*
 * Sets up a character with a working sequence player and a small table of actions, then drives it
 * by motion keys, module switches and frames. A requested key becomes an action name in the
 * sequence player, and the tests read back the key, the character's state or the name of the set
 * being played. Some tests write the key directly when only the state rules matter, while others
 * play a motion and run frames so that clips can loop or end. The rest attach modules to the
 * character and check how they count, rank or replace one another. A derived fixture changes the
 * character's type, and the root-motion test builds its own character because its model needs a
 * relay beforehand.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/DummyDead.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/Step.h"
#include "actors/movement/LookDirection.h"
#include "actors/targeting/Targeting.h"
#include "combat/damage/Stagger.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/animation/RootMotionHandler.h"
#include "presentation/sequences/SequenceData.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

/// Of the type that the test asks for, on the player's side.
class TypedParameter final : public CharacterParameter {
public:
    explicit TypedParameter(CharacterType type) : m_Type(type) {}
    std::string Name() const override { return "typed"; }
    CharacterType Type() const override { return m_Type; }
    Ptr<CharacterStatus> CreateStatus(Character&) override { return nullptr; }

private:
    CharacterType m_Type;
};

/// A flinch that lasts until it is let go.
class HeldStagger final : public Stagger {
public:
    // Replaces the base class's update with nothing, so running frames does not advance the flinch
    // and the test decides when it is on.
    void Update() override {}
};

/// A character whose sequence player knows a few actions: idle and run loop, the town run and every other action
/// play once.
struct CharacterMotion : testing::Test {
    // The values match the order in which the constructor fills the clip list, "loop" as 0 and
    // "once" as 1. Change both together.
    enum Clip {
        LOOP,
        ONCE
    };

    // The type is a parameter so that a derived fixture can set up another kind of character by
    // the same steps. The sequence player gets its body, clips and sets before the character is
    // initialized, and one frame is run at the end, so a test starts from a standing idle.
    explicit CharacterMotion(CharacterParameter::CharacterType type = CharacterParameter::CharacterType::Player) {
        character = SceneObject::Create("Actor")->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(nullptr, Make<TypedParameter>(type), nullptr);
        // The animation player sits on a child object, as a model would. The qualified call picks
        // Component's own GetTransform, whatever Character declares under that name.
        const Handle<AnimationPlayer> body =
            SceneObject::Create("Body", character->Component::GetTransform())->AddComponent<AnimationPlayer>();
        const Ptr<SequencePlayer>& sequences = character->GetSequencePlayer();
        sequences->Initialize(character);
        sequences->SetAnimationPlayer(body, nullptr);
        const auto clips = Make<AnimationSetList>();
        // Both clips last 0.5 s, and the running times in the tests are chosen against that
        // length: one second is enough for an attack to end and an idle to follow.
        for (const auto& [name, loop] : {std::pair("loop", true), {"once", false}}) {
            const auto set = Make<AnimationSet>(name, Make<AnimationClip>(ClipData{.loop = loop, .length = 0.5f}));
            set->SetId();
            clips->Add(set);
        }
        const auto sets = Make<SequenceSetList>();
        // The choice of clip matters to the tests: "run_f" loops but "run_f_normal" does not, and
        // "faceup_down" plays once before the looping "faceup". There is no action for a dodge,
        // which the test of a refused play depends on.
        for (const auto& [action, clip] : {std::pair("idle_001", LOOP),
                                           {"idle_normal_001", LOOP},
                                           {"run_f", LOOP},
                                           {"run_f_normal", ONCE},
                                           {"walk_f", LOOP},
                                           {"attack_000", ONCE},
                                           {"op_skill_000", ONCE},
                                           {"op_skill_001", ONCE},
                                           {"faceup_down", ONCE},
                                           {"faceup", LOOP}})
            sets->AddSequence(SequenceSet::CreateAssetRuntime(action, clip));
        sequences->SetSequence(sets, clips, nullptr);
        sequences->Reset();
        character->Initialize();
        character->AttachDead(Make<DummyDead>());
        RunFrames(1);
    }

    // Gives an empty name when nothing is playing, so a comparison fails with a readable message
    // instead of following a null pointer.
    std::string Playing() const {
        const Ptr<SequenceAsset>& set = character->GetSequencePlayer()->CurrentSequenceSet();
        return set ? set->GetSequenceSet()->ActionName() : "";
    }

    Handle<Character> character;
};

TEST_F(CharacterMotion, TheStateComesFromTheModulesFirstAndThenFromTheMotionKey) {
    const auto stagger = Make<HeldStagger>();
    character->AttachStagger(stagger);
    struct Case {
        const char* name;
        MotionKey key;
        StaggerType flinch;
        CharacterState state;
    };
    // Pairs of rows show the ranking: Attack alone gives Attack, but Attack with a small flinch
    // gives Wince. Break gives BigWince with no flinch at all, so that state can come from the key
    // too.
    const Case cases[] = {
        {"standing", MotionKey::Idle, StaggerType::None, CharacterState::Idle},
        {"a break without a flinch", MotionKey::Break, StaggerType::None, CharacterState::BigWince},
        {"a small flinch over any motion", MotionKey::Attack, StaggerType::Small, CharacterState::Wince},
        {"a big flinch", MotionKey::Idle, StaggerType::Big, CharacterState::BigWince},
        {"the end of a fall face up is lying down", MotionKey::FallFaceUpEnd, StaggerType::None, CharacterState::Down},
        {"falling", MotionKey::Fall, StaggerType::None, CharacterState::Fall},
        {"attacking", MotionKey::Attack, StaggerType::None, CharacterState::Attack},
        {"a companion's skill", MotionKey::OptionSkill, StaggerType::None, CharacterState::Attack},
        {"walking sideways", MotionKey::WalkLeft, StaggerType::None, CharacterState::Move},
        {"changing out", MotionKey::ChangeOut, StaggerType::None, CharacterState::Change},
    };
    for (const Case& c : cases) {
        // Both the type and the switch are set for every row, so no flinch carries over from the
        // row before.
        stagger->SetCurrentStaggerType(c.flinch);
        stagger->SetActive(c.flinch != StaggerType::None);
        // Written directly, without playing anything, so a row may use a key that has no action in
        // the table, such as Fall.
        character->SetCurrentSequenceType(c.key);
        EXPECT_EQ(character->State(), c.state) << c.name;
    }
    stagger->SetActive(false);
    // The key is still ChangeOut from the last row, so Dead is seen to win over what the key would
    // give.
    character->GetDead()->SetActive(true);
    EXPECT_EQ(character->State(), CharacterState::Dead);
}

TEST_F(CharacterMotion, TheBlowStaggerAndStepCountOnlyWhileTheModuleInTheirPlaceIsOn) {
    CharacterOptionalModule& slots = character->Optional();
    const Ptr<Step> step = slots.Step.Attach(Make<Step>());
    const auto stagger = Make<HeldStagger>();
    character->AttachStagger(stagger);
    EXPECT_EQ(character->State(), CharacterState::Idle) << "both start off";
    step->SetActive(true);
    EXPECT_EQ(character->State(), CharacterState::Step);
    stagger->SetCurrentStaggerType(StaggerType::Small);
    stagger->SetActive(true);
    EXPECT_EQ(character->State(), CharacterState::Wince) << "over the step";

    const auto otherStagger = Make<HeldStagger>();
    character->AttachStagger(otherStagger);
    // Switched on again in case being replaced turned it off. It is then on with a small flinch,
    // and the state must still ignore it and fall back to the step.
    stagger->SetActive(true);
    EXPECT_EQ(character->State(), CharacterState::Step) << "the replaced stagger is no longer the character's";
    otherStagger->SetCurrentStaggerType(StaggerType::Big);
    otherStagger->SetActive(true);
    EXPECT_EQ(character->State(), CharacterState::BigWince);
    otherStagger->SetActive(false);

    const Ptr<Step> otherStep = slots.Step.Attach(Make<Step>());
    // The same check for the step: the old one is on and the new one is off, so the answer must
    // come from the module now in the slot.
    step->SetActive(true);
    EXPECT_EQ(character->State(), CharacterState::Idle) << "the step taken out of its slot";
    otherStep->SetActive(true);
    EXPECT_EQ(character->State(), CharacterState::Step);
    slots.Step.Detach();
    EXPECT_EQ(character->State(), CharacterState::Idle);
    EXPECT_FALSE(otherStep->IsActive()) << "detaching switches it off";
}

TEST_F(CharacterMotion, RunIsAMoveOnlyOnceItsClipLoops) {
    // The second argument picks the variation: 0 plays the looping "run_f", 1 the single
    // "run_f_normal". The key is Run both times, so the different states come from the clip.
    ASSERT_TRUE(character->PlayAnimationImmediate(MotionKey::Run, 0, 0, 0, nullptr, nullptr));
    RunFrames(2);
    EXPECT_EQ(character->State(), CharacterState::Move);
    ASSERT_TRUE(character->PlayAnimationImmediate(MotionKey::Run, 1, 0, 0, nullptr, nullptr));
    RunFrames(2);
    // Shows that the run is still the current motion, so the Idle below is not simply the idle
    // that follows a finished clip.
    EXPECT_EQ(character->CurrentSequenceType(), MotionKey::Run);
    EXPECT_EQ(character->State(), CharacterState::Idle) << "a run start that does not loop";
}

TEST_F(CharacterMotion, AttackingAndMovingWaitForTheirWindowsAndAnyLossOfControlStopsBoth) {
    character->SetCurrentSequenceType(MotionKey::Attack);
    EXPECT_FALSE(character->CanAttack());
    EXPECT_FALSE(character->CanMove());
    // Opens both windows by hand; the key stays Attack, which on its own allows neither action.
    character->canTransitionToNextAttack = true;
    character->canTransitionToMove = true;
    EXPECT_TRUE(character->CanAttack());
    EXPECT_TRUE(character->CanMove());
    EXPECT_FALSE(character->IsControllableState()) << "a window is no control";
    // The windows are still open here, so the refusals come from the coming loss of control alone.
    character->willUnControllable = true;
    EXPECT_FALSE(character->CanAttack());
    EXPECT_FALSE(character->CanMove());
    // Taken back before the next check, so that the refusal to be a target can be put down to the
    // ChangeOut key.
    character->willUnControllable = false;
    character->SetCurrentSequenceType(MotionKey::ChangeOut);
    EXPECT_FALSE(character->CanTarget()) << "leaving the field";
}

TEST_F(CharacterMotion, AnImmediatePlaySetsItsKeyAtOnceAndTellsItOnceOrChangesNothingWhenRefused) {
    int changes = 0;
    character->onChangeCurrentSequence.Add(character, [&changes] { ++changes; });
    // A refused play must leave no trace: the key stays Idle and the listener is not called.
    EXPECT_FALSE(character->PlayAnimationImmediate(MotionKey::Dodge, 0, 0, 0, nullptr, nullptr));
    EXPECT_EQ(character->CurrentSequenceType(), MotionKey::Idle);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(character->PlayAnimationImmediate(MotionKey::Attack, 0, 0, 0, nullptr, nullptr));
    EXPECT_EQ(character->CurrentSequenceType(), MotionKey::Attack);
    EXPECT_EQ(changes, 1) << "once for the one motion";

    // Inside the animation step, where the play notice waits for the step's end.
    bool asked = false;
    MotionKey atOnce = MotionKey::None;
    character->GetSequencePlayer()->onForward.Add(character, [&](MotionKey, float) {
        // The first call finds false and goes on; later calls find true and return. Without this
        // the walk would be requested again on every animation step and the count of changes would
        // mean nothing.
        if (std::exchange(asked, true))
            return;
        EXPECT_TRUE(character->PlayAnimationImmediate(MotionKey::WalkForward, 0, 0, 0, nullptr, nullptr));
        // Read inside the callback, before the animation step is over, to show that the key does
        // not wait for the notice.
        atOnce = character->CurrentSequenceType();
    });
    // Drops the change counted for the attack above, so the 1 expected below belongs to the walk.
    changes = 0;
    RunFrames(3);
    // If the callback had not run, the checks below would say nothing about a play from inside the
    // step.
    ASSERT_TRUE(asked);
    EXPECT_EQ(atOnce, MotionKey::WalkForward) << "set at once";
    EXPECT_EQ(character->CurrentSequenceType(), MotionKey::WalkForward);
    EXPECT_EQ(changes, 1) << "and told once";
}

TEST_F(CharacterMotion, AMoveRestartsOnlyWhenItsKeyChanges) {
    int plays = 0;
    character->GetSequencePlayer()->onPlay.Add(character, [&plays](MotionKey) { ++plays; });
    character->MoveStart(false);
    RunFrames(2);
    ASSERT_EQ(character->CurrentSequenceType(), MotionKey::WalkForward);
    // Taken as a baseline after the walk has settled, so the test does not depend on how many play
    // notices the start itself gave.
    const int walking = plays;
    character->MoveUpdate(false);
    RunFrames(2);
    EXPECT_EQ(plays, walking) << "still walking: only the speed is updated";
    character->MoveUpdate(true);
    RunFrames(2);
    EXPECT_EQ(character->CurrentSequenceType(), MotionKey::Run);
    // Asks for more plays, not for an exact number: what matters is that the change of key started
    // a new motion.
    EXPECT_GT(plays, walking);
}

TEST_F(CharacterMotion, LeavingBattleChangesTheIdleButLetsAnAttackPlayOn) {
    ASSERT_TRUE(character->PlayAnimationImmediate(MotionKey::Attack, 0, 0, 0, nullptr, nullptr));
    // Leaves battle while the attack is still playing; the frame that follows must not cut it off.
    character->SetBattleState(false);
    RunFrames(1);
    EXPECT_EQ(Playing(), "attack_000");
    // One second outlasts the 0.5 s attack, so the idle chosen on its end is already the one for
    // outside battle.
    RunSeconds(1);
    EXPECT_EQ(Playing(), "idle_normal_001") << "the idle that follows is the town's";
    character->SetBattleState(true);
    RunFrames(2);
    EXPECT_EQ(Playing(), "idle_001") << "an idle switches at once";
}

// The test framework creates fixtures without arguments, so the type has to be fixed in a default
// constructor.
struct CompanionMotion : CharacterMotion {
    CompanionMotion() : CharacterMotion(CharacterParameter::CharacterType::OptionMonster) {}
};

TEST_F(CompanionMotion, ACompanionsAttackIsItsSkillInTheVariationOfItsBattleState) {
    // The variation of -1 leaves the choice to the character: "op_skill_000" in battle, where the
    // fixture starts, and "op_skill_001" once battle is left. The key asked for is Attack, but the
    // one recorded is OptionSkill.
    ASSERT_TRUE(character->PlayAnimationImmediate(MotionKey::Attack, -1, 0, 0, nullptr, nullptr));
    EXPECT_EQ(character->CurrentSequenceType(), MotionKey::OptionSkill);
    EXPECT_EQ(Playing(), "op_skill_000");
    character->SetBattleState(false);
    ASSERT_TRUE(character->PlayAnimationImmediate(MotionKey::Attack, -1, 0, 0, nullptr, nullptr));
    EXPECT_EQ(Playing(), "op_skill_001");
}

TEST_F(CharacterMotion, LookingAtAPointAboveTurnsOnlyAboutTheVertical) {
    character->LookAt({3, 10, 3});
    // Flattened, the direction (3, 10, 3) becomes (3, 0, 3), about (0.71, 0, 0.71) at length 1.
    // Equal x and z would also fit the opposite direction, so the sign of x is checked as well.
    const Vector3 forward = character->Component::GetTransform()->Forward();
    EXPECT_NEAR(forward.y, 0, 1e-5f);
    EXPECT_NEAR(forward.x, forward.z, 1e-5f);
    EXPECT_GT(forward.x, 0);
    // For two directions of length 1 a dot product of 1 means that they coincide, so the look
    // direction and the body must have turned together.
    EXPECT_NEAR(Vector3::Dot(character->Look()->GetDirection(), forward), 1, 1e-5f);
}

TEST_F(CharacterMotion, TurningToTheTargetStartsFromTheBodyNotFromItsDecoy) {
    const Handle<Character> decoy = SceneObject::Create("Decoy")->AddComponent<Character>();
    decoy->GetTransform()->SetPosition({10, 0, 10});
    character->Optional().TargetableSettingModule.Attach(Make<TargetableSettingModule>());
    character->Optional().TargetableSettingModule.Module()->SetCamouflageTargetPosition(Handle<ITargetable>(decoy));
    // Confirms that the decoy is in force; otherwise the direction below would come out right for
    // the wrong reason.
    ASSERT_EQ(character->GetPosition(), Vector3(10, 0, 10)) << "as a target it stands where its decoy does";
    character->GetTargeting()->SetTarget(Vector3(5, 0, 0));
    character->LookToTargetDirection();
    // From the body at the origin, the target (5, 0, 0) lies along (1, 0, 0). Measured from the
    // decoy it would be (-5, 0, -10), about (-0.45, 0, -0.89), so the two starting points cannot
    // be confused.
    const Vector3 direction = character->Look()->GetDirection();
    EXPECT_NEAR(direction.x, 1, 1e-5f);
    EXPECT_NEAR(direction.z, 0, 1e-5f);
}

// The small state modules: each counts or ranks what switches it.
TEST_F(CharacterMotion, SuperArmourCountsItsSourcesAndNeverBelowNone) {
    const Ptr<SuperArmor>& armour = character->GetSuperArmor();
    armour->AddSuperArmor();
    armour->AddSuperArmor();
    armour->SubSuperArmor();
    EXPECT_TRUE(armour->IsActive());
    armour->SubSuperArmor();
    EXPECT_FALSE(armour->IsActive());
    // One removal too many: the count goes 2, 1, 0 and stays at 0. If it fell to -1, the next
    // source added would not switch the armour on.
    armour->SubSuperArmor();
    EXPECT_EQ(armour->Count(), 0);
    EXPECT_FALSE(armour->IsActive());
}

TEST_F(CharacterMotion, InvincibilityHoldsEachReasonOnceAndImmunityFollowsItsList) {
    const auto invincible = Make<InvincibleModule>();
    EXPECT_FALSE(character->IsInvincible()) << "without the module";
    character->AttachInvincibleModule(invincible);
    // The same reason is added twice, and None once. One removal below ends the invincibility, so
    // the repeat was not counted and None left no reason of its own.
    invincible->AddInvincibleCount(InvincibleType::Sequence);
    invincible->AddInvincibleCount(InvincibleType::Sequence);
    invincible->AddInvincibleCount(InvincibleType::None);
    EXPECT_TRUE(character->IsInvincible());
    invincible->SubInvincibleCount(InvincibleType::Sequence);
    EXPECT_FALSE(character->IsInvincible()) << "a reason is not counted twice";
    invincible->AddInvincibleAttackId(42);
    // A repeated id is held once as well: a single removal empties the list and switches the
    // module off.
    invincible->AddInvincibleAttackId(42);
    EXPECT_TRUE(invincible->IsActive());
    invincible->RemoveInvincibleAttackId(42);
    EXPECT_FALSE(invincible->HasInvincibleAttackId());
    EXPECT_FALSE(invincible->IsActive()) << "off once the list is empty";
}

TEST_F(CharacterMotion, TheFirstOfTheHighestForcedMotionsStandsAndANegativePriorityNever) {
    const auto forced = Make<ForceChangeMotionKeyModule>();
    character->Optional().ForceChangeMotionKeyModule.Attach(forced);
    const Ptr<SequencePlayer>& sequences = character->GetSequencePlayer();
    // The replacement is set on the module but read through the sequence player, so these checks
    // also cover the link between the two.
    forced->SetForceChangeKeyName(MotionKey::Dodge, "never", -1);
    EXPECT_FALSE(sequences->ContaionsForceChangeKeyName(MotionKey::Dodge));
    forced->SetForceChangeKeyName(MotionKey::Dodge, "first", 5);
    // At equal priority 5 the earlier entry stands. The later one is kept behind it, not
    // discarded, and takes over when "first" is removed.
    forced->SetForceChangeKeyName(MotionKey::Dodge, "second", 5);
    EXPECT_EQ(sequences->GetActionName(MotionKey::Dodge, 0), "first");
    forced->RemoveForceChangeKeyName(MotionKey::Dodge, "first");
    EXPECT_EQ(sequences->GetActionName(MotionKey::Dodge, 0), "second");
    character->Reset();
    EXPECT_FALSE(sequences->ContaionsForceChangeKeyName(MotionKey::Dodge)) << "a reset drops every replacement";
}

TEST_F(CharacterMotion, TheSequencesSeeTheCharacterItsEffectPlayerAndItsOwnRandomSourceByName) {
    const Ptr<SequenceObjectContainer>& objects = character->GetSequencePlayer()->ObjectContainer();
    // Gives null for a name that is not in the container, so a missing entry shows up as a failed
    // comparison.
    const auto find = [&](PropertyId name) {
        const Value* value = objects->Find(name);
        return value ? value->GetObject() : nullptr;
    };
    // Addresses are compared, so the container must hold the very same objects, not equal ones.
    EXPECT_EQ(find(SequenceObjectName::Character()), character.Get());
    EXPECT_EQ(find(SequenceObjectName::EffectPlayer()), character->EffectPlayer().Get());
    EXPECT_EQ(find(SequenceObjectName::Random()), &character->Random()) << "the character's own, not a copy";
}

TEST_F(CharacterMotion, ALyingLoopEndsAfterARandomMomentEachTimeItIsEntered) {
    const Ptr<Down>& down = character->GetDown();
    EXPECT_FALSE(down->IsActive());
    ASSERT_TRUE(character->PlayAnimationImmediate(MotionKey::DownFaceUp, 0, 0, 0, nullptr, nullptr));
    EXPECT_TRUE(down->IsActive()) << "on from the first down motion";
    // Entered twice because the moment is drawn per entry; a leftover from the first round would
    // show as a wrong end in the second.
    for (int entry = 0; entry < 2; ++entry) {
        ASSERT_TRUE(character->PlayAnimationImmediate(MotionKey::DownFaceUpLoop, 0, 0, 0, nullptr, nullptr));
        RunSeconds(0.75);
        EXPECT_EQ(Playing(), "faceup") << "entry " << entry << ": not before 0.8 s";
        // At most 1.2 s, and the loop's pass of 0.5 s to finish.
        RunSeconds(1);
        // By now 0.75 + 1 = 1.75 s have passed since the loop began, just over the longest case of
        // 1.2 + 0.5 = 1.7 s.
        EXPECT_EQ(Playing(), "idle_001") << "entry " << entry;
    }
    // Hit while lying, and back in the loop before its end came: the end is the new loop's own.
    ASSERT_TRUE(character->PlayAnimationImmediate(MotionKey::DownFaceUpLoop, 0, 0, 0, nullptr, nullptr));
    // Stops short of the earliest end at 0.8 s, so the first loop is interrupted while its end is
    // still to come.
    RunSeconds(0.5);
    ASSERT_TRUE(character->PlayAnimationImmediate(MotionKey::DownFaceUp, 0, 0, 0, nullptr, nullptr));
    ASSERT_TRUE(character->PlayAnimationImmediate(MotionKey::DownFaceUpLoop, 0, 0, 0, nullptr, nullptr));
    // The first entry's end would fall due 0.8 to 1.2 s after it began, that is 0.3 to 0.7 s into
    // the new loop. At 0.75 s that span is over, while the new loop's own end cannot have come
    // yet.
    RunSeconds(0.75);
    EXPECT_EQ(Playing(), "faceup") << "not ended by the first entry's end";
    RunSeconds(1);
    EXPECT_EQ(Playing(), "idle_001");
    // Getting back to idle does not switch the module off; the character's reset does.
    EXPECT_TRUE(down->IsActive()) << "on until its reset";
    character->Reset();
    EXPECT_FALSE(down->IsActive());
}

// A model that already carries a root-motion relay, left by its template or by an earlier owner, keeps that one when
// a character sets up on it: the relay is taken over, not joined by a second.
TEST(CharacterRootMotion, ACharacterTakesOverTheRelayItsModelAlreadyCarries) {
    const Handle<Character> character = SceneObject::Create("Actor")->AddComponent<Character>();
    character->InitFields();
    character->SetParameter(nullptr, Make<TypedParameter>(CharacterParameter::CharacterType::Player), nullptr);
    const Handle<SceneObject> body = SceneObject::Create("Body", character->Component::GetTransform());
    const Handle<AnimationPlayer> player = body->AddComponent<AnimationPlayer>();
    // Added before the sequence player is given the model and before the character is initialized,
    // so the relay is already there when either could look for one.
    const Handle<RootMotionHandler> carried = body->AddComponent<RootMotionHandler>();
    const Ptr<SequencePlayer>& sequences = character->GetSequencePlayer();
    sequences->Initialize(character);
    sequences->SetAnimationPlayer(player, nullptr);
    ASSERT_TRUE(character->MainAnimator());
    // Makes sure that the character's main animator sits on this body, so that the relays are
    // counted on the right object.
    ASSERT_EQ(character->MainAnimator()->GetSceneObject(), body);
    character->Initialize();
    const auto relays = std::ranges::count_if(body->Components(), [](const Ptr<Component>& component) {
        return dynamic_cast<RootMotionHandler*>(component.Get()) != nullptr;
    });
    EXPECT_EQ(relays, 1);
    // A count of 1 would also fit an old relay removed and a new one added. The handle still being
    // valid shows that the original stayed.
    EXPECT_TRUE(carried);
}

} // namespace
} // namespace Velk
