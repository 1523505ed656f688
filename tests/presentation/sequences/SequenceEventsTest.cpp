/*
 * Tests that sequence events change a character only while their time window is open and put
 * everything back when the window ends or another action cancels it. The fixture builds one
 * character with its modules, registers an idle and one or two attack actions carrying the events,
 * then steps a virtual clock in fixed frames and reads the state the events touch. Most window
 * tests share one helper that takes a table of events and predicates, plays each action to its end
 * and then again with a cancel. Separate tests check loop ends, locked facing, jump arcs,
 * overlapping sounds, distance limits and voice id parsing. The character outlives each case
 * within a test, so values that a case leaves behind must be reset by hand.
 */
#include "actors/character/ChangeableWeapon.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterSound.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/CharacterTransform.h"
#include "actors/character/FromRestraintModule.h"
#include "actors/character/LoopEndHandle.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/Step.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/LookDirection.h"
#include "actors/movement/LookEvents.h"
#include "actors/movement/MoveEvents.h"
#include "actors/movement/Pushback.h"
#include "actors/movement/RootMotion.h"
#include "actors/movement/Speed.h"
#include "actors/skills/ExtremeSkill.h"
#include "actors/targeting/Targeting.h"
#include "combat/attack/IdentifiedAttackHitHandler.h"
#include "combat/damage/Blow.h"
#include "combat/damage/Guard.h"
#include "combat/damage/Stagger.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/format/Format.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraParameter.h"
#include "presentation/camera/CameraSettings.h"
#include "presentation/effects/IEffectPlayer.h"
#include "presentation/sequences/SequenceEventAssetLoader.h"
#include "presentation/sequences/SequencePlayer.h"
#include "presentation/sequences/events/AttackEvents.h"
#include "presentation/sequences/events/CameraEvents.h"
#include "presentation/sequences/events/CharacterStateEvents.h"
#include "presentation/sequences/events/EffectEvents.h"
#include "presentation/sequences/events/FlowControlEvents.h"
#include "presentation/sequences/events/SoundEvents.h"
#include "presentation/sound/library/objects/SoundPlayback.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/SoundStage.h"

namespace Velk {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// A sixteenth of a second is exact in binary, and the window times in these tests are multiples of
// it. Frame counts therefore come out whole, and events begin and end on frame boundaries without
// rounding drift.
constexpr double FRAME = 1.0 / 16;

/// Plays through the sound manager, as the character's own sound module does, and writes down the loops that start
/// and stop.
struct StageSound final : CharacterModule, ICharacterSound {
    Ptr<Sound::SoundPlayback> PlaySE(int32_t soundId, float volume, float pitch, bool isLoop,
                                     const Handle<Transform>& target, SoundDef::TYPE soundType,
                                     bool isRequirePlayback) override {
        // Goes to the real manager instead of returning a stub, so that the playback stops when
        // the event or the manager stops it, and not because this recorder says so.
        const Ptr<Sound::SoundPlayback> playback =
            SoundManager::PlaySE(soundId, volume, pitch, isLoop, target, soundType, isRequirePlayback);
        // Written before the playback is checked, so a request that yields no playback still shows
        // up as a play, but without a matching stop.
        heard.push_back(Format("play {0}", soundId));
        // The stop is recorded from the playback's own signal. The id is captured by value because
        // the listener runs long after this call has returned.
        if (playback)
            playback->OnStop.Add(this, [this, soundId](const auto&) { heard.push_back(Format("stop {0}", soundId)); });
        return playback;
    }

    // Plays and stops in one list, in the order they happened, so a test can check how overlapping
    // loops interleave and not just how many there were.
    std::vector<std::string> heard;
};

/// Writes down what is played and stopped, by owner.
struct RecordingEffects final : Object, IEffectPlayer {
    void Play(const Ptr<SequenceEvent>& owner, int hash, const Vector3&, const Quaternion&, const Vector3&) override {
        // The raw pointer serves only as an identity to match in Stop and is not dereferenced
        // here.
        playing.emplace_back(owner.Get(), hash);
    }
    void PlayAndTrack(const Ptr<SequenceEvent>& owner, int hash, const Vector3&, const Quaternion&, const Vector3&,
                      const Handle<Transform>&) override {
        playing.emplace_back(owner.Get(), hash);
    }
    void PlayAndSelectTrack(const Ptr<SequenceEvent>& owner, int hash, const EffectHandler::Channels&, const Vector3&,
                            const Quaternion&, const Vector3&, const Handle<Transform>&) override {
        playing.emplace_back(owner.Get(), hash);
    }
    void Stop(const Ptr<SequenceEvent>& owner) override {
        // Removes each entry of this owner, however many it started, and leaves those of other
        // events alone. An owner that plays nothing changes nothing.
        std::erase_if(playing, [&](const auto& entry) { return entry.first == owner.Get(); });
    }
    // One-shots carry no owner, so they are kept out of the playing list and Stop has no effect on
    // them. The lease handed back is empty.
    EffectLease PlayOneShot(int hash, const Vector3&, const Quaternion&, const Vector3& scale) override {
        oneShots.emplace_back(hash, scale.x);
        return {};
    }
    EffectLease PlayOneShotAndTrack(int hash, const Vector3&, const Quaternion&, const Vector3& scale,
                                    const Handle<Transform>&) override {
        oneShots.emplace_back(hash, scale.x);
        return {};
    }
    EffectLease PlayOneShotAndSelectTrack(int hash, const EffectHandler::Channels&, const Vector3&, const Quaternion&,
                                          const Vector3& scale, const Handle<Transform>&) override {
        oneShots.emplace_back(hash, scale.x);
        return {};
    }

    // Empty exactly when each owner that started an effect has also been stopped; the looping
    // effect case relies on this.
    std::vector<std::pair<const SequenceEvent*, int>> playing;
    std::vector<std::pair<int, float>> oneShots;
};

// The order fixes the clip numbers that Action takes: 0 is the looping idle, 1 and 2 are
// one-second clips that do not loop. Inserting a clip in the middle would shift the numbers used
// throughout the tests.
Ptr<AnimationSetList> Clips() {
    const auto list = Make<AnimationSetList>();
    // The first element is spelled out as a pair because the braced ones have no type of their
    // own; the list takes its element type from it.
    for (const auto& [name, loop] : {std::pair("idle", true), {"one", false}, {"two", false}}) {
        const auto set = Make<AnimationSet>(name, Make<AnimationClip>(ClipData{.loop = loop, .length = 1}));
        set->SetId();
        list->Add(set);
    }
    return list;
}

// The name ties the action to the key and number given to Play: attack_001 is what
// MotionKey::Attack with 1 starts. The events go on the set's first sequence.
Ptr<SequenceSet> Action(std::string name, int clip, MotionSequence::Events events) {
    const Ptr<SequenceSet> set = SequenceSet::CreateAssetRuntime(std::move(name), clip);
    set->GetSequence(0)->SetEvents(std::move(events));
    return set;
}

// The defaults open the window at frame 2 and close it at frame 12, so a check at 0.25 s, frame 4,
// lies well inside. Equal begin and end times make an event that acts at a single instant.
template <class T>
Ptr<T> Window(float begin = 0.125f, float end = 0.75f) {
    const auto event = Make<T>();
    event->SetBeginTime(begin);
    event->SetEndTime(end);
    return event;
}

// Declared early because the fixture's helper names it in its parameters, while the definition
// comes after the fixture.
struct WindowCase;

/// A character on its own, with the modules that the events act on.
class SequenceEventsTest : public testing::Test {
protected:
    void SetUp() override {
        // Set before the character is prepared, so that each frame that follows advances time by
        // exactly FRAME, however long the test really takes.
        Clock::UseVirtualTime(FRAME);
        character->InitFields();
        // The modules attached from here on are the ones the window predicates dereference without
        // a null check. A new case that reads another optional module needs it attached here or in
        // its own test.
        character->AttachInvincibleModule(Make<InvincibleModule>());
        character->Optional().Step.Attach(Make<Step>());
        character->Optional().ExtremeSkill.Attach(Make<ExtremeSkill>());
        character->Optional().KnockBack.Attach(Make<KnockBack>());
        character->Optional().Blow.Attach(Make<Blow>());
        character->AttachStagger(Make<PlayerStagger>());
        const Handle<CapsuleCollider> capsule = SceneObject::Create("Pushback")->AddComponent<CapsuleCollider>();
        // The push flags case reads this collider through the physics, so it has to be there
        // before that window is played.
        character->Physics()->SetPushbackCollider(Make<CharacterPushbackCollider>(capsule, 0, CharacterGroup::Player));
    }

    /// Registers the idle and these actions, and starts the idle.
    void Start(std::vector<Ptr<SequenceSet>> actions) {
        // Safe to call repeatedly in one test: the sequence sets are rebuilt each time, but the
        // character, the player and the animation player are the fixture's own and are carried
        // over.
        const auto sets = Make<SequenceSetList>();
        // Uses clip 0, the looping one, so the idle goes on for as long as no action is played.
        // Tests also recognise an ended action by the return to this idle.
        sets->AddSequence(Action("idle_001", 0, {}));
        for (const Ptr<SequenceSet>& action : actions)
            sets->AddSequence(action);
        // The player gets its character, animation player and sequences before the reset and
        // before the character is initialised, and the frames at the end let the idle begin before
        // a test plays anything.
        player->Initialize(character);
        player->SetAnimationPlayer(animation, nullptr);
        player->SetSequence(sets, Clips(), nullptr);
        player->Reset();
        character->Initialize();
        RunFrames();
    }

    // Rounds to the nearest frame, so 0.25 s is 4 frames and 2 s is 32. A time that is no multiple
    // of a frame would be shifted: 0.3 s is 4.8 frames and runs 5.
    static void Run(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / FRAME))); }

    /// Plays each window's action twice, to its end and cancelled by another, after setting up each time.
    void ExpectEachWindowClean(const std::vector<WindowCase>& cases, const std::function<void()>& setUp);

    // The order of these three members matters: the player is fetched from the character, so the
    // character must be declared, and thus created, first.
    Handle<Character> character = SceneObject::Create("Hero")->AddComponent<Character>();
    Handle<AnimationPlayer> animation = SceneObject::Create("Body")->AddComponent<AnimationPlayer>();
    Ptr<SequencePlayer> player = character->GetSequencePlayer();
};

struct WindowCase {
    std::string name;
    // Shared with the sequence that plays it, not copied per run, so settings made on the event
    // after the table is built still take effect.
    Ptr<SequenceEvent> event;
    // Answers whether the event's effect is present now. It must be true at 0.25 s and false once
    // the window is over, so it needs to compare against the untouched state and not merely read a
    // value.
    std::function<bool(Character&)> isSet;
    /// Played in the same sequence, before the window.
    MotionSequence::Events others;
};

void SequenceEventsTest::ExpectEachWindowClean(const std::vector<WindowCase>& cases,
                                               const std::function<void()>& setUp) {
    for (const WindowCase& window : cases) {
        SCOPED_TRACE(window.name);
        // Copied because the window's own event is appended, while the table stays const. Events
        // that the window depends on come first in the list.
        MotionSequence::Events events = window.others;
        events.push_back(window.event);
        Start({Action("attack_001", 1, std::move(events)), Action("attack_002", 2, {})});
        // Runs after Start and before the first play, so that it can set state on an initialised
        // character and take its baselines before the event acts.
        setUp();
        // The plain run comes first and the cancelled one replays the same action without a new
        // Start, which also shows that an event can be used again after it has ended.
        for (const bool cancel : {false, true}) {
            // A failure here returns from this helper only: the remaining windows are skipped,
            // while the calling test goes on after its call.
            ASSERT_TRUE(player->Play(MotionKey::Attack, 1));
            Run(0.25);
            EXPECT_TRUE(window.isSet(*character)) << "within the window";
            // No frame is run after the cancelling play, so the window must be undone within Play
            // itself. The other branch runs on to 2.25 s, far past the window's end at 0.75 s.
            if (cancel)
                player->Play(MotionKey::Attack, 2);
            else
                Run(2);
            EXPECT_FALSE(window.isSet(*character)) << (cancel ? "after a cancel" : "after its end");
        }
    }
}

TEST_F(SequenceEventsTest, AWindowLeavesNothingSetWhenItEndsOrIsCancelled) {
    // Baselines for the two listener cases, whose predicates capture them by reference. They get
    // their values in the set-up below, after the table is built, since the character may already
    // have listeners of its own.
    std::size_t damageListeners = 0;
    std::size_t hitListeners = 0;
    // The set-up below picks some events by position, so a new row belongs at the end; otherwise
    // the indices 8, 11, 17 and 22 have to be adjusted.
    const std::vector<WindowCase> cases = {
        {"attack", Window<TransitionToAttackEvent>(), [](Character& c) { return c.canTransitionToNextAttack; }},
        {"skill", Window<TransitionToSkillEvent>(), [](Character& c) { return c.canTransitionToNextSkillAttack; }},
        {"same skill", Window<TransitionToSameSkillEvent>(),
         [](Character& c) { return c.canTransitionToNextSameDirectionFlickSkillAttack; }},
        {"move", Window<CancelToMoveEvent>(), [](Character& c) { return c.canTransitionToMove; }},
        {"attack input", Window<InputtableAttackEvent>(), [](Character& c) { return c.canPrecedeAttackInput; }},
        {"avoid", Window<CancelToAvoidEvent>(),
         [](Character& c) { return c.Optional().Step.Module()->CanTransitionToAvoid; }},
        {"avoid input", Window<InputtableAvoidEvent>(),
         [](Character& c) { return c.Optional().Step.Module()->CanPrecedeAvoidInput; }},
        {"extreme skill", Window<TransitionToExSkillEvent>(),
         [](Character& c) { return c.Optional().ExtremeSkill.Module()->CanTransitionToExSkill; }},
        {"sequence speed", Window<ChangeSequenceSpeedEvent>(),
         [](Character& c) { return c.GetSpeed()->GetCurrentSequenceSpeedRate() != 1; }},
        {"gravity", Window<GravityOffEvent>(), [](Character& c) { return !c.Physics()->enableGravity; }},
        {"push-back", Window<DisableReceivePushBackEvent>(),
         [](Character& c) { return !c.Physics()->enableReceivePushback; }},
        {"invisible", Window<InvisibleEvent>(), [](Character& c) { return !c.Physics()->enableReceivePushback; }},
        {"invincible", Window<InvincibleEvent>(), [](Character& c) { return c.GetInvincibleModule()->IsInvincible(); }},
        {"super armour", Window<SuperArmorEvent>(), [](Character& c) { return c.GetSuperArmor()->Count() > 0; }},
        {"look", Window<DisableLookEvent>(), [](Character& c) { return !c.Look()->IsActive(); }},
        {"counter", Window<PlayAttackOnHitEvent>(), [&](Character& c) { return c.onDamage.Count() > damageListeners; }},
        {"follow-up", Window<PlayAttackOnHitAttackEvent>(),
         [&](Character& c) { return c.onHitAttack.Count() > hitListeners; }},
        {"timed loop end", Window<LoopEndAtTimeEvent>(), [](Character& c) { return c.GetLoopEndHandle()->HasTime(); }},
        {"loop end on landing", Window<LoopEndAtGroundEvent>(),
         [](Character& c) { return c.GetLoopEndHandle()->HasOnGrounded(); }},
        {"loop end on contact", Window<LoopEndAtContactEvent>(),
         [](Character& c) { return c.GetLoopEndHandle()->HasOnContact(); }},
        {"blow filter", Window<DisableBlowEvent>(),
         [](Character& c) { return c.Optional().Blow.Module()->CurrentReceiveState() != DamageReceiveState::All; }},
        {"stagger filter", Window<DisableStaggerEvent>(),
         [](Character& c) { return c.GetStagger()->CurrentReceiveStagger() != DamageReceiveState::All; }},
        {"push flags", Window<PushbackFlagEvent>(),
         [](Character& c) {
             const Ptr<CharacterPushbackCollider>& pushback = c.Physics()->PushbackCollider;
             return !pushback->EnablePush || pushback->DontPushOpponent;
         }},
        {"knock-back", Window<DisableKnockBackEvent>(),
         [](Character& c) { return !c.Optional().KnockBack.Module()->IsKnockBackEnabled; }},
        {"landing", Window<ChangeSequenceAtGroundEvent>(),
         [](Character& c) {
             // Starts as false so that a container without the callback reads as not set; the call
             // writes its answer into it.
             bool found = false;
             c.GetSequencePlayer()->ObjectContainer()->GetReferenceValue(ChangeSequenceAtGroundEvent::CallbackName(),
                                                                         found);
             return found;
         }},
        {"facing the target", Window<LookToTargetEvent>(), [](Character& c) { return c.Look()->UseTarget; }},
        {"limited turn to the target", Window<AngleLimitEvent>(),
         [](Character& c) { return c.Look()->UseTarget || c.Look()->EnableLimit; }},
        {"limited turn to the default angle", Window<LookToDefaultAngleEvent>(),
         [](Character& c) { return c.Look()->UseDefaultAngle || c.Look()->EnableLimit; }},
        {"curve move", Window<MoveToAnimationCurveEvent>(),
         [](Character& c) { return c.GetMoveToAnimationCurve()->IsActive(); }},
    };
    // The predicate looks for a rate other than 1, so the event needs a scale that differs from it
    // to be seen at all.
    cases[8].event.Cast<ChangeSequenceSpeedEvent>()->SetTimeScale(0.5f);
    // Long enough not to end the loop within the window.
    cases[17].event.Cast<LoopEndAtTimeEvent>()->SetTime(100);
    // This case reads the same push-back flag as the one before it, and asks the event to ignore
    // character hits so that the flag is what changes.
    cases[11].event.Cast<InvisibleEvent>()->SetIsIgnoreCharacterHit(true);
    cases[22].event.Cast<PushbackFlagEvent>()->SetDisable(true);
    ExpectEachWindowClean(cases, [&] {
        // Airborne, so that the two landing windows are waiting for a landing and do not begin
        // with the character already on the ground.
        character->Physics()->IsGrounded = false;
        damageListeners = character->onDamage.Count();
        hitListeners = character->onHitAttack.Count();
    });
}

TEST_F(SequenceEventsTest, ALockedFacingKeepsTheTurningEventsOutButAnAngleLimitStillEnds) {
    // One event object serves several cases and the closing block, so whatever it keeps from a
    // play must not disturb the next.
    const auto limit = Window<AngleLimitEvent>();
    limit->SetAngleFrame(2);
    limit->SetAngleLeft(30);
    limit->SetAngleRight(60);
    limit->SetForwardAngleAxis(15);
    limit->SetOnlyTargetCharacter(true);
    const auto toDefault = Window<LookToDefaultAngleEvent>();
    struct Case {
        std::string name;
        Ptr<SequenceEvent> event;
        // The lock is read at two moments: at the begin it decides whether the event sets
        // anything, at the end whether it may clear what it set.
        bool lockedAtBegin;
        bool lockedAtEnd;
        bool setWithin;
        bool setAfter;
    };
    // The two events differ only in the last row of each group. Locked before its end, the angle
    // limit is still cleared, while the default angle stays set because the lock keeps the event
    // from touching the facing.
    const std::vector<Case> cases = {
        {"angle limit", limit, false, false, true, false},
        {"angle limit, locked from its begin", limit, true, true, false, false},
        {"angle limit, locked before its end", limit, false, true, true, false},
        {"default angle", toDefault, false, false, true, false},
        {"default angle, locked from its begin", toDefault, true, true, false, false},
        {"default angle, locked before its end", toDefault, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start({Action("attack_001", 1, {c.event})});
        const Ptr<LookDirection> look = character->Look();
        // Set after Start and before the play, so it is in force when the window opens at 0.125 s.
        look->IsSequenceLookDirectionLock = c.lockedAtBegin;
        ASSERT_TRUE(player->Play(MotionKey::Attack, 1));
        Run(0.25);
        EXPECT_EQ(look->EnableLimit, c.setWithin);
        // Changed at 0.25 s, between the window's begin and its end at 0.75 s, so only the end of
        // the event meets the new value.
        look->IsSequenceLookDirectionLock = c.lockedAtEnd;
        Run(2);
        EXPECT_EQ(look->EnableLimit, c.setAfter);
        EXPECT_EQ(look->UseDefaultAngle, c.setAfter);
        EXPECT_FALSE(look->UseTarget);
        // The look direction is carried over to the next case, and the last row leaves its flags
        // set on purpose, so they are cleared by hand.
        look->IsSequenceLookDirectionLock = false;
        look->EnableLimit = look->UseDefaultAngle = false;
    }

    Start({Action("attack_001", 1, {limit})});
    ASSERT_TRUE(player->Play(MotionKey::Attack, 1));
    Run(0.25);
    const Ptr<LookDirection> look = character->Look();
    EXPECT_TRUE(look->ActiveOnlyTargetCharacter);
    // 2 degrees a frame at 30 frames a second gives 60 degrees a second, held in radians. The rate
    // does not depend on the 16 frames a second that this test runs at.
    EXPECT_NEAR(look->limitAnglePerSec, 60 * Math::DEG_TO_RAD, 1e-5f) << "degrees a frame at 30 frames a second";
    // The limits are held as cosines: 30 degrees to the left is about 0.866 and 60 to the right is
    // 0.5. The forward axis angle of 15 set above does not enter into them.
    EXPECT_NEAR(look->leftLimitCos, std::cos(30 * Math::DEG_TO_RAD), 1e-6f);
    EXPECT_NEAR(look->rightLimitCos, std::cos(60 * Math::DEG_TO_RAD), 1e-6f);
    Run(2);
    EXPECT_FALSE(look->ActiveOnlyTargetCharacter);
}

TEST_F(SequenceEventsTest, AJumpArcsOntoItsTargetOrTakesItsOwnVelocityAndAPlaceEventTeleports) {
    // Begin and end coincide, so the velocity is given once and not renewed through a window.
    const auto jump = Window<JumpEvent>(0.125f, 0.125f);
    const auto place = Window<MovePositionEvent>(0.125f, 0.125f);
    place->SetWorldPosition({3, 1, -4});
    Start({Action("attack_001", 1, {jump}), Action("attack_002", 2, {place})});
    const Ptr<CharacterPhysics>& physics = character->Physics();
    ASSERT_TRUE(player->Play(MotionKey::Attack, 1));
    Run(0.25);
    EXPECT_EQ(physics->Velocity(), Vector3(0, 30, 0)) << "without a target";
    // Cleared so that the next check cannot pass or fail because of what the first jump left
    // behind.
    physics->SetVelocity({});

    character->GetTargeting()->SetTarget(Vector3(0, 0, 8));
    ASSERT_TRUE(player->Play(MotionKey::Attack, 1));
    Run(0.25);
    // Repeats the event's own calculation with a height of 10 and a limit of 20, from the origin
    // and facing forward, so this part checks that the event passes these on; the formula itself
    // is checked in the next test.
    const std::optional<Vector3> arc =
        JumpEvent::TargetedVelocity({}, Vector3::Forward(), {0, 0, 8}, 10, 20, physics->Gravity());
    ASSERT_TRUE(arc);
    EXPECT_TRUE(IsNear(physics->Velocity(), *arc, 1e-4f));

    ASSERT_TRUE(player->Play(MotionKey::Attack, 2));
    Run(0.25);
    EXPECT_EQ(character->GetTransform()->Position(), Vector3(3, 1, -4));
}

TEST(JumpEventTest, TheArcComesDownOnTheTargetNoFartherThanTheLimitAndNeedsARealFall) {
    struct Case {
        std::string name;
        Vector3 target;
        float gravity;
        // The distance covered along the facing, or no value where no arc is possible.
        std::optional<float> distance;
    };
    // The limit is 20, so a target 30 ahead gives 20. In the third row only the 6 ahead counts,
    // not the 3 aside. A target at 12 lies above the top at 10, and without gravity nothing comes
    // down, so neither gives a velocity.
    const std::vector<Case> cases = {
        {"level, 8 ahead", {0, 0, 8}, -60, 8},
        {"30 ahead, cut at the limit", {0, 0, 30}, -60, 20},
        {"4 below, 6 ahead and 3 aside", {3, -4, 6}, -60, 6},
        {"above the top of the arc", {0, 12, 8}, -60, std::nullopt},
        {"without gravity", {0, 0, 8}, 0, std::nullopt},
    };
    constexpr float HEIGHT = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Vector3> velocity =
            JumpEvent::TargetedVelocity({}, Vector3::Forward(), c.target, HEIGHT, 20, c.gravity);
        ASSERT_EQ(velocity.has_value(), c.distance.has_value());
        if (!velocity)
            continue;
        // The speed that just reaches the top: the root of 2 * 60 * 10 is about 34.64, the same
        // for each target because the height is fixed.
        EXPECT_NEAR(velocity->y, std::sqrt(2 * 60 * HEIGHT), 1e-3f);
        EXPECT_EQ(velocity->x, 0) << "along the facing only";
        // Up to the top and down to the target's height.
        const float flight = velocity->y / 60 + std::sqrt(2 * (HEIGHT - c.target.y) / 60);
        EXPECT_NEAR(velocity->z * flight, *c.distance, 1e-3f);
    }
}

TEST_F(SequenceEventsTest, AnAttackOrGuardWindowLeavesNothingSetWhenItEndsOrIsCancelled) {
    const Handle<Character> enemy = SceneObject::Create("Enemy")->AddComponent<Character>();
    enemy->InitFields();
    const auto guard = Make<Guard>();
    character->Optional().Guard.Attach(guard);
    const auto hitEvent = Window<TransitionToAttackEvent>();
    const auto lostTarget = Window<LoopEndAtLostTargetEvent>();
    const auto hitAttack = Window<LoopEndAtHitAttackEvent>();
    // This window waits for hits of another attack event, so that event has to be in the same
    // sequence; its row lists it under the events played before the window.
    hitAttack->SetHitEvent(hitEvent);
    const auto speed = Window<UpdateSequenceSpeedEvent>();
    speed->SetApplyMoveSpeed(true);
    const auto regionGuard = Window<DisableRegionGuardSettingEvent>();
    regionGuard->SetNodeName("j_head");
    const auto rush = Window<LinearMoveToTargetEvent>();
    rush->SetMinDistance(2);
    rush->SetMaxDistance(8);
    const auto restraint = Window<CheckRestraintAttackEvent>();
    restraint->SetAttachSpeed(0.5f);
    const std::vector<WindowCase> cases = {
        {"loop end on a lost target", lostTarget, [](Character& c) { return c.GetLoopEndHandle()->HasLostTarget(); }},
        {"loop end on a hit",
         hitAttack,
         [&](Character& c) {
             // The module may not exist until an event needs it, so a missing handler counts as
             // not registered. The restraint case below treats its module the same way.
             const Ptr<IdentifiedAttackHitHandler> handler = c.GetModule<IdentifiedAttackHitHandler>();
             return handler && handler->IsRegistered(*hitEvent);
         },
         {hitEvent}},
        {"sequence speed from the move speed", speed,
         [&](Character& c) { return animation->Speed() != c.GetBaseAnimationSpeed(); }},
        {"region guard", regionGuard, [&](Character&) { return !guard->IsEnableRegionGuard("j_head"); }},
        {"rush", rush, [](Character& c) { return c.GetMoveToAnimationCurve()->IsActive(); }},
        {"restraint", restraint,
         [](Character& c) {
             const Ptr<FromRestraintModule> module = c.GetModule<FromRestraintModule>();
             return module && module->IsCheckRestraintAttack();
         }},
    };
    // Gives the windows something to act on: a target to lose or rush at, a move speed other than
    // 1 so that the sequence speed visibly differs from the base, and a region setting for the
    // guard event to disable.
    ExpectEachWindowClean(cases, [&] {
        character->GetTargeting()->SetTarget(Handle<ITargetable>(enemy));
        character->SetMoveSpeedrate(2);
        guard->AddRegionGuardSetting("j_head", {});
    });
    // The module itself stays on the character after the windows; what must be gone is any
    // character held in it.
    EXPECT_EQ(character->GetModule<FromRestraintModule>()->RestraintCharacters().size(), 0u);
}

TEST_F(SequenceEventsTest, AnInstantLoopEndEndsTheLoopAtItsBeginAndLeavesNothingQueued) {
    struct Case {
        std::string name;
        Ptr<SequenceEvent> event;
        float verticalVelocity;
        bool ends;
    };
    // Builds a fresh event per row, since the threshold is part of the event. Its begin and end
    // coincide, so the velocity is judged once, at 0.125 s.
    const auto underVelocity = [](float speed) {
        const auto event = Window<LoopEndIfUnderVerticalVelocityEvent>(0.125f, 0.125f);
        event->SetSpeed(speed);
        return event;
    };
    // The comparison is strict: a velocity of 0 is not under 0, so the still character goes on
    // looping, while rising at 1 is under 2 and ends the loop.
    const std::vector<Case> cases = {
        {"at a break's end, not breaking", Window<LoopEndAtFinishBreakEvent>(0.125f, 0.125f), 0, true},
        {"falling, under 0", underVelocity(0), -1, true},
        {"rising, under 0", underVelocity(0), 1, false},
        {"still, under 0", underVelocity(0), 0, false},
        {"rising, under 2", underVelocity(2), 1, true},
    };
    for (const Case& loop : cases) {
        SCOPED_TRACE(loop.name);
        // The action loops on the idle's clip, so that only a loop end completes it.
        Start({Action("attack_001", 0, {loop.event}), Action("attack_002", 2, {})});
        character->Physics()->IsGrounded = false;
        ASSERT_TRUE(player->Play(MotionKey::Attack, 1));
        // Set after the play and before any frame runs, so it is in place when the event looks at
        // it on the second frame.
        character->Physics()->SetVelocity({0, loop.verticalVelocity, 0});
        Run(0.5);
        EXPECT_EQ(player->CurrentPlaySequenceKey(), loop.ends ? MotionKey::Idle : MotionKey::Attack);
        // Played whether the loop ended or not, so that a command left over from either outcome
        // would show in the count.
        player->Play(MotionKey::Attack, 2);
        EXPECT_EQ(character->QueuedCommandCount(), 0u);
    }
}

TEST_F(SequenceEventsTest, ALoopEndOnTheGroundComesAtLandingOrAfterAFifthOfASecondStillOnTheGround) {
    struct Case {
        std::string name;
        float windowEnd;
        bool groundedAtBegin;
        /// Just after the window began.
        std::function<void(CharacterPhysics&)> then;
        MotionKey atQuarterSecond;
        MotionKey atFiveEighths;
    };
    const auto nothing = [](CharacterPhysics&) {};
    // Timed from the window's begin at 0.125 s, the fifth of a second is over at 0.325 s. The
    // first check at 0.25 s comes before that and the second at 0.625 s after it. In the last row
    // the window closes at 0.25 s, so the wait is dropped and the action goes on.
    const std::vector<Case> cases = {
        {"airborne, landing", 0.75f, false,
         [](CharacterPhysics& physics) {
             physics.IsGrounded = true;
             physics.onGrounded.Invoke();
         },
         MotionKey::Idle, MotionKey::Idle},
        {"airborne all the while", 0.75f, false, nothing, MotionKey::Attack, MotionKey::Attack},
        {"on the ground, for a fifth of a second", 0.75f, true, nothing, MotionKey::Attack, MotionKey::Idle},
        {"on the ground, then leaving it before a fifth of a second", 0.75f, true,
         [](CharacterPhysics& physics) { physics.IsGrounded = false; }, MotionKey::Attack, MotionKey::Attack},
        {"on the ground, the window ending first", 0.25f, true, nothing, MotionKey::Attack, MotionKey::Attack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The action loops on the idle's clip, so that only a loop end completes it.
        Start({Action("attack_001", 0, {Window<LoopEndAtGroundEvent>(0.125f, c.windowEnd)})});
        character->Physics()->IsGrounded = c.groundedAtBegin;
        ASSERT_TRUE(player->Play(MotionKey::Attack, 1));
        // Three frames, one past the window's begin: the handle is already waiting, but neither
        // landing nor the fifth of a second has ended the loop.
        Run(0.1875);
        ASSERT_TRUE(character->GetLoopEndHandle()->HasOnGrounded()) << "waiting within the window";
        c.then(*character->Physics());
        Run(0.0625);
        EXPECT_EQ(player->CurrentPlaySequenceKey(), c.atQuarterSecond) << "at 0.25 s";
        Run(0.375);
        EXPECT_EQ(player->CurrentPlaySequenceKey(), c.atFiveEighths) << "at 0.625 s";
        // Brings the total to 0.875 s, after the longest window closes at 0.75 s and before the
        // one-second clip starts over, so a looping action has not opened its window a second
        // time.
        Run(0.25);
        EXPECT_FALSE(character->GetLoopEndHandle()->HasOnGrounded()) << "nothing left waiting after the window";
    }
}

/// A camera manager over a main camera.
struct CameraRig {
    CameraRig() {
        Resources::Add("Test/SequenceCameraRig.json", R"({
            "CameraManager": {"m_MainCamera": "#Main"},
            "/Main": {"Camera": {"isMain": true, "fieldOfView": 60}}
        })");
        // Loaded by the name it was added under, without the extension. The manager's camera field
        // points at the child object Main by its name.
        root = Instantiate(Resources::Load<SceneObject>("Test/SequenceCameraRig"));
    }
    Handle<SceneObject> root;
};

TEST_F(SequenceEventsTest, ACameraOrEffectWindowLeavesNothingSetWhenItEndsOrIsCancelled) {
    // Built first because the next line already asks the camera manager for its parameter.
    CameraRig rig;
    const Ptr<CameraParameter> camera = CameraManager::I()->Parameter();
    const auto effects = Make<RecordingEffects>();
    const Handle<SceneObject> model = SceneObject::Create("Model");
    // The weapon event moves the sword between these two nodes, so both must be found under the
    // model that becomes the character's main transform.
    for (const char* hand : {"c_weapon_r", "c_weapon_l"})
        SceneObject::Create(hand)->GetTransform()->SetParent(model->GetTransform());
    character->Transforms()->SetMain(model->GetTransform());
    const Handle<SceneObject> sword = SceneObject::Create("Sword");
    character->Optional().Weapon.Attach(Make<ChangeableWeapon>(nullptr, sword->GetTransform(), false));
    const Handle<Transform> rightHand = character->Transforms()->Find("c_weapon_r");

    const auto effect = Window<EffectEvent>();
    effect->SetEffectName("ef_window");
    const auto lockOn = Window<LockonCameraSettingEvent>();
    lockOn->SetCameraParameterSetting(Make<FollowCameraParameterSetting>());
    // Hides the fixture's animation player of the same name within this test; Start still uses the
    // fixture's.
    const auto animation = Window<AnimationCameraEvent>();
    // Five seconds outlast the 2.25 s that a run takes, so the camera returns because the window
    // closed and not because its clip ran out.
    animation->SetAnimationClipMember({Make<AnimationClip>(ClipData{.length = 5})});
    const std::vector<WindowCase> cases = {
        {"looping effect", effect, [&](Character&) { return !effects->playing.empty(); }},
        {"weapon hand", Window<ChangeWeaponNodeEvent>(),
         [&](Character&) { return sword->GetTransform()->Parent() != rightHand; }},
        {"animation camera", animation,
         [](Character&) { return CameraManager::I()->CurrentBehaviourType() == CameraBehaviourType::Animation; }},
        {"lock-on setting", lockOn, [&](Character&) { return !camera->m_DynamicLockonCameraSettingList.empty(); }},
        {"move mode", Window<ForceMoveModeOnFollowCameraEvent>(), [&](Character&) { return camera->isForceMoveMode; }},
        {"look-at smoothing", Window<ForceChangeSmoothTimeLookAtEvent>(),
         [&](Character&) { return camera->isForceChangeSmoothTimeLookAt; }},
    };
    // The effect player is given to the sequence player after each Start, before the window that
    // asks for it is played.
    ExpectEachWindowClean(cases, [&] {
        player->SetObject(SequenceObjectName::EffectPlayer(), Value(Ptr<IEffectPlayer>(effects)));
        character->Optional().Weapon.SetActiveIfAttached(true);
    });
}

TEST_F(SequenceEventsTest, OverlappingLoopSoundsStopTheirOwnLoops) {
    SoundStage stage;
    stage.AddEffect(7, 0.5f);
    stage.AddEffect(8, 0.25f);
    const auto sound = Make<StageSound>();
    character->Optional().Sound.Attach(sound);
    // Sound 7 runs from 0.125 to 0.375 s and sound 8 from 0.25 to 0.625 s, so both play for an
    // eighth of a second. An event that stopped whichever loop started last would stop the wrong
    // one at 0.375 s.
    const auto first = Window<PlayLoopSoundEvent>(0.125f, 0.375f);
    first->SetSoundID(7);
    const auto second = Window<PlayLoopSoundEvent>(0.25f, 0.625f);
    second->SetSoundID(8);
    Start({Action("attack_001", 1, {first, second}), Action("attack_002", 2, {})});

    const auto loader = Make<SequenceEventAssetLoader>();
    first->LoadAsset(*loader, nullptr);
    // Only the first event was asked to load, so only its id is listed.
    EXPECT_THAT(loader->SEIdList(), ElementsAre(7));
    player->Play(MotionKey::Attack, 1);
    Run(1);
    player->Play(MotionKey::Attack, 1);
    // Stops the second run at 0.375 s, while the window of sound 8 is still open. Its last stop
    // therefore comes from the cancel, whereas in the first run it came from the window's own end.
    Run(0.375);
    player->Play(MotionKey::Attack, 2);
    EXPECT_THAT(sound->heard,
                ElementsAre("play 7", "play 8", "stop 7", "stop 8", "play 7", "play 8", "stop 7", "stop 8"));
}

TEST(AttackEventsTest, ARushCoversTheDistanceHeldBetweenItsLimits) {
    struct Case {
        float distance, minimum, maximum, moved;
    };
    // The last three rows have the limits reversed and fix the order of the comparisons: below the
    // minimum gives the minimum, and only then is the maximum applied. So 5 with 8 and 2 gives 8,
    // while 9 passes the minimum and is cut to 2.
    for (const auto& [distance, minimum, maximum, moved] :
         std::vector<Case>{{10, 2, 8, 8}, {1, 2, 8, 2}, {5, 2, 8, 5}, {1, 8, 2, 8}, {5, 8, 2, 8}, {9, 8, 2, 2}}) {
        EXPECT_EQ(LinearMoveToTargetEvent::ClampDistance(distance, minimum, maximum), moved)
            << distance << " between " << minimum << " and " << maximum;
    }
}

TEST(SoundEventsTest, ALiteralVoiceIdIsFourteenDigits) {
    struct Case {
        std::string literal;
        int32_t voiceId;
        int32_t characterId;
    };
    // The rows agree with reading from the end: in 12000034500678 the seven digits before the last
    // five, 0000345, give the character 345, and the outer 12 and 00678 join to the voice 1200678.
    // A leading x changes nothing. Twelve digits still yield a character but no voice, a letter at
    // the end loses only the voice, and text too short for either gives 0 for both.
    for (const auto& [literal, voiceId, characterId] : std::vector<Case>{
             {"00000000000000", 0, 0},
             {"12000034500678", 1200678, 345},
             {"x12000034500678", 1200678, 345},
             {"1200003450067a", 0, 345},
             {"120000345006", 0, 1200003},
             {"12345", 0, 0},
         }) {
        SCOPED_TRACE(literal);
        EXPECT_EQ(PlayVoiceLiteralEvent::ParseVoiceId(literal), voiceId);
        EXPECT_EQ(PlayVoiceLiteralEvent::ParseCharacterId(literal), characterId);
    }
}

} // namespace
} // namespace Velk
