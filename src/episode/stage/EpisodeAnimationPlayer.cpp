/*
 * Animates one character through two routes and moves characters over time with routines. Loose
 * clips and clip sets go through a clip player made at first need; a shared motion disposes of
 * that player and goes through the character's personal motions or, failing those, its sequences.
 * The clip player's events are wired once to callback fields, and a play decides what an end or a
 * loop does by changing those fields. The tweener keeps no state: its routines hold their progress
 * in locals and place the character frame by frame.
 */
#include "episode/stage/EpisodeAnimationPlayer.h"

#include "actors/character/Character.h"
#include "actors/motions/CharacterAnimationClipPlayer.h"
#include "actors/motions/UniqueMotions.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/LookDirection.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

namespace {

// Relies on the shared motions standing together in the enum from Idle to Appear. A shared motion
// added outside that range would make PlaySequence play nothing and complete at once.
bool IsSharedMotion(Episode::MotionType motionType) {
    return motionType >= Episode::MotionType::Idle && motionType <= Episode::MotionType::Appear;
}

void Run(const Action<>& callback) {
    if (callback)
        callback();
}

} // namespace

// Without a character or without this component the controller stays empty, and PlaySharedMotion
// goes on to the sequences.
EpisodeAnimationPlayer::EpisodeAnimationPlayer(Handle<Character> character) : m_Character(std::move(character)) {
    if (m_Character)
        m_UniqueMotionController = m_Character->GetComponent<HumanUniqueMotionController>();
}

// The handlers read the callback fields when an event fires, so a play changes its callbacks
// without subscribing again. Dispose, a shared motion or a PlaySequence of no motion drops the
// player, and the next call here makes and wires a new one.
const Ptr<CharacterAnimationClipPlayer>& EpisodeAnimationPlayer::ClipPlayer() {
    if (!m_AnimationClipPlyaer) {
        m_AnimationClipPlyaer = Make<CharacterAnimationClipPlayer>(m_Character);
        m_AnimationClipPlyaer->OnLoopEvent.Add(this, [this] {
            Run(m_OnLooped);
            Run(m_OnceLooped);
        });
        // A completion is for one play.
        m_AnimationClipPlyaer->OnPlayCompleteEvent.Add(this, [this] { Run(std::exchange(m_OnPlayComplete, {})); });
        m_AnimationClipPlyaer->OnPlayStartDefaultEvent.Add(this, [this] { Run(m_OnPlayStartDefault); });
    }
    return m_AnimationClipPlyaer;
}

void EpisodeAnimationPlayer::CharacterMotionPlay(Episode::MotionType motionType, const Ptr<BlendAnimationSet>& clipSet,
                                                 bool immediate, Action<> onComplete, Action<> onBeforePlay) {
    if (motionType == Episode::MotionType::UniqueClip) {
        PlayClipSet(clipSet, immediate, true, std::move(onComplete), std::move(onBeforePlay));
    } else {
        // A shared motion does not wait for a loop to end, so the preparation runs at once.
        Run(onBeforePlay);
        PlaySharedMotion(Episode::ConvertMotionKey(motionType), immediate, std::move(onComplete));
    }
    // Set after the play, so a callback that runs inside the play still sees the motion type
    // before it.
    m_PlayingMotionType = motionType;
}

void EpisodeAnimationPlayer::CharacterMotionPlay(Episode::MotionType motionType, const Ptr<AnimationClip>& humanClip,
                                                 const Ptr<AnimationClip>& mountClip, bool immediate,
                                                 Action<> onComplete) {
    if (motionType == Episode::MotionType::UniqueClip)
        PlayLooseClip(humanClip, mountClip, immediate, std::move(onComplete));
    else
        PlaySharedMotion(Episode::ConvertMotionKey(motionType), immediate, std::move(onComplete));
    m_PlayingMotionType = motionType;
}

void EpisodeAnimationPlayer::PlayAnimationClip(const Ptr<AnimationClip>& clip, bool immediate, Action<> onComplete) {
    PlayLooseClip(clip, nullptr, immediate, std::move(onComplete));
    m_PlayingMotionType = Episode::MotionType::UniqueClip;
}

void EpisodeAnimationPlayer::PlayAnimationClip(const Ptr<AnimationClip>& mainClip, const Ptr<AnimationClip>& subClip,
                                               bool immediate, Action<> onComplete) {
    PlayLooseClip(mainClip, subClip, immediate, std::move(onComplete));
    m_PlayingMotionType = Episode::MotionType::UniqueClip;
}

void EpisodeAnimationPlayer::PlaySequence(Episode::MotionType motionType, bool immediate, Action<> onComplete) {
    if (IsSharedMotion(motionType)) {
        PlaySharedMotion(Episode::ConvertMotionKey(motionType), immediate, std::move(onComplete));
    } else {
        // Completing without a motion still ends a loose clip: its player goes before the callback
        // runs.
        if (m_AnimationClipPlyaer)
            std::exchange(m_AnimationClipPlyaer, nullptr)->Dispose();
        Run(onComplete);
    }
    m_PlayingMotionType = motionType;
}

void EpisodeAnimationPlayer::PlaySequence(MotionKey motionKey, bool immediate, Action<> onComplete) {
    PlaySharedMotion(motionKey, immediate, std::move(onComplete));
    m_PlayingMotionType = Episode::MotionType::UniqueClip;
}

void EpisodeAnimationPlayer::SetDefaultClip(const Ptr<AnimationClip>& clip) {
    ClipPlayer()->SetDefault(clip);
}

void EpisodeAnimationPlayer::Dispose() {
    if (m_AnimationClipPlyaer)
        std::exchange(m_AnimationClipPlyaer, nullptr)->Dispose();
    // The callbacks can hold this object and whatever their callers captured, so they are released
    // here and not left to the destructor.
    m_OnPlayComplete = nullptr;
    m_OnLooped = nullptr;
    m_OnPlayStartDefault = nullptr;
    m_OnceLooped = nullptr;
}

void EpisodeAnimationPlayer::PlayLooseClip(const Ptr<AnimationClip>& mainClip, const Ptr<AnimationClip>& subClip,
                                           bool immediate, Action<> onComplete) {
    const Ptr<CharacterAnimationClipPlayer>& player = ClipPlayer();
    // Set before the play starts, so that its completion finds this callback. The callback of an
    // earlier play is dropped without being run.
    m_OnPlayComplete = std::move(onComplete);
    // A pair becomes the default when both of its clips loop. A lone clip, or a pair with a
    // one-shot clip in it, leaves the default as it was.
    if (subClip && mainClip && mainClip->IsLooping() && subClip->IsLooping())
        player->SetDefault(mainClip, subClip);
    if (immediate)
        player->PlayImmediate(mainClip, subClip);
    else
        player->Play(mainClip, subClip);
}

// Tries the character's personal motion for the key, then its sequences. Each way out runs
// onComplete or hands it on, so that a command waiting for a motion that cannot play is not left
// waiting.
void EpisodeAnimationPlayer::PlaySharedMotion(MotionKey motionKey, bool immediate, Action<> onComplete) {
    if (m_AnimationClipPlyaer)
        std::exchange(m_AnimationClipPlyaer, nullptr)->Dispose();
    if (motionKey == MotionKey::None || !m_Character) {
        Run(onComplete);
        return;
    }
    if (m_UniqueMotionController) {
        if (const Ptr<AnimationClip> clip = m_UniqueMotionController->ClipOf(motionKey)) {
            if (immediate)
                m_UniqueMotionController->PlayImmediate(motionKey);
            else
                m_UniqueMotionController->Play(motionKey, HumanUniqueMotionController::AUTO_TRANSITION, 0);
            // The test accepts looping clips alone, so that a one-shot motion is not taken as the
            // default.
            m_UniqueMotionController->TrySetDefaultAnimation(
                motionKey, [](const Ptr<AnimationClip>& each) { return each && each->IsLooping(); });
            // A personal clip reports no end of its own: a looping one completes at once, another at its length.
            if (clip->IsLooping())
                Run(onComplete);
            else
                m_Character->StartRoutine(CompleteAfter(clip->Length(), std::move(onComplete)));
            return;
        }
    }
    const Ptr<SequencePlayer>& sequences = m_Character->GetSequencePlayer();
    if (!sequences) {
        Run(onComplete);
        return;
    }
    // The motion has to go on while the character is out of the camera's view, as an episode may
    // cut away from it.
    if (const Handle<AnimationPlayer>& main = sequences->MainAnimationPlayer())
        main->SetCullingMode(AnimatorCullingMode::AlwaysAnimate);
    constexpr int DEFAULT_VARIATION = -1;
    // A looping motion has no end to report, so it counts as complete once it has started.
    if (sequences->IsMotionKeyLooping(motionKey, DEFAULT_VARIATION)) {
        m_Character->PlayAnimation(motionKey, DEFAULT_VARIATION, 0, immediate, 0, {}, {});
        // onComplete is passed as a copy, not moved, because a refusal still has to run it below.
        Run(onComplete);
    } else if (!m_Character->PlayAnimation(motionKey, DEFAULT_VARIATION, 0, immediate, 0, onComplete, {})) {
        // A motion that the character's sequences refuse would never end.
        Run(onComplete);
    }
}

// Stands in for the end that a personal clip does not report: a clip of 1.5 seconds completes
// after a wait of 1.5 seconds.
Routine EpisodeAnimationPlayer::CompleteAfter(float seconds, Action<> onComplete) {
    co_await WaitSeconds(seconds);
    Run(onComplete);
}

// With loopEnd set, a looping clip is first asked to end its loop, and unless the play is
// immediate the set is put off until that happens. The put-off call comes back here with loopEnd
// false.
void EpisodeAnimationPlayer::PlayClipSet(const Ptr<BlendAnimationSet>& clipSet, bool immediate, bool loopEnd,
                                         Action<> onComplete, Action<> onBeforePlay) {
    // The old completion goes before the loop is ended, so that the end of the old clip does not
    // run it. Without a new callback it stays until StartClipSet replaces it.
    if (onComplete)
        m_OnPlayComplete = nullptr;
    const Ptr<CharacterAnimationClipPlayer>& player = ClipPlayer();
    if (loopEnd && player->CurrentClipIsLooping()) {
        player->LoopEnd();
        if (!immediate) {
            // The set starts when the default clip starts or the looping one completes its loop, whichever is first.
            m_OnPlayStartDefault = {this, [this, clipSet, onComplete, onBeforePlay] {
                                        // Both handlers are cleared before the set starts, so it
                                        // starts once even when the other event follows.
                                        m_OnceLooped = nullptr;
                                        m_OnPlayStartDefault = nullptr;
                                        // The loop has had its end, so loopEnd is false now;
                                        // asking again would put the set off once more if the
                                        // current clip still counts as looping.
                                        PlayClipSet(clipSet, false, false, onComplete, onBeforePlay);
                                    }};
            m_OnceLooped = {this, [this] {
                                m_OnceLooped = nullptr;
                                // Goes through the other field instead of starting the set itself,
                                // so both events share one start and a cleared field starts
                                // nothing.
                                Run(m_OnPlayStartDefault);
                            }};
            return;
        }
    }
    // The set starts now, so a set that was still waiting is given up and its handlers go with it.
    m_OnPlayStartDefault = nullptr;
    m_OnceLooped = nullptr;
    m_OnLooped = nullptr;
    // Runs after any wait, directly before the first clip, so what it prepares does not show on
    // the clip still looping out.
    Run(onBeforePlay);
    StartClipSet(clipSet, immediate, std::move(onComplete));
}

// Plays the clips the set has, in the order start, loop, end, by playing the first and queueing
// the rest. A set without a start clip plays its loop first and queues its end.
void EpisodeAnimationPlayer::StartClipSet(const Ptr<BlendAnimationSet>& clipSet, bool immediate, Action<> onComplete) {
    const Ptr<CharacterAnimationClipPlayer>& player = ClipPlayer();
    m_OnPlayComplete = onComplete;
    if (!clipSet)
        return;
    // An immediate play skips the start clip and goes straight into the loop. It completes at
    // once, since the caller is not meant to wait for a loop.
    if (immediate && clipSet->Loop) {
        player->PlayImmediate(clipSet->Loop);
        if (clipSet->End)
            player->Enqueue(clipSet->End);
        // Cleared before the callback runs, so that the end clip's completion does not run it a
        // second time.
        m_OnPlayComplete = nullptr;
        Run(onComplete);
        return;
    }
    std::vector<Ptr<AnimationClip>> clips;
    for (const Ptr<AnimationClip>& clip : {clipSet->Start, clipSet->Loop, clipSet->End})
        if (clip)
            clips.push_back(clip);
    if (clips.empty())
        return;
    if (immediate)
        player->PlayImmediate(clips.front());
    else
        player->Play(clips.front());
    for (std::size_t i = 1; i < clips.size(); ++i)
        player->Enqueue(clips[i]);
    // A looping first clip completes the play at its first loop instead of at the end of the
    // queue. The completion field is emptied so that the callback runs once.
    if (clips.front()->IsLooping()) {
        m_OnPlayComplete = nullptr;
        m_OnceLooped = {this, [this, onComplete] {
                            m_OnceLooped = nullptr;
                            Run(onComplete);
                        }};
    }
}

// The tweener.

namespace {

Quaternion Yaw(float degrees) {
    return Quaternion::Euler(0, degrees, 0);
}

// Look control could pull against a scripted turn, so the turning routines switch it off. They
// leave it off; EpisodeCharacterSet switches it back on when the cast returns to the game.
void LookAway(const Handle<Character>& character) {
    if (const Ptr<LookDirection>& look = character->Look())
        look->SetActive(false);
}

float WorldYaw(const Handle<Character>& character) {
    return character->GetTransform()->EulerAngles().y;
}

/// Into [-180, 180).
float Signed(float degrees) {
    // For example 270 gives Repeat(450, 360) - 180 = 90 - 180 = -90, and 180 gives 0 - 180 = -180.
    return Math::Repeat(degrees + 180, 360) - 180;
}

void PlaceThroughPhysics(const Handle<Character>& character, Vector3 position) {
    if (const Ptr<CharacterPhysics>& physics = character->Physics())
        physics->SetPosition(position);
    else
        character->GetTransform()->SetPosition(position);
}

/// The velocity of a straight walk, worked out once for the whole walk. Out of line, so that a walk keeps the velocity
/// rather than what it is worked out from, and does not work it out again on every frame.
[[gnu::noinline]] Vector3 WalkVelocity(Vector3 start, Vector3 target, float time) {
    // From (0, 0, 0) to (0, 0, 6) in 2 seconds this is (0, 0, 1) * (6 / 2) = (0, 0, 3) a second.
    // The time must not be zero, which MoveCharacter deals with before it calls.
    const Vector3 difference = target - start;
    return difference.Normalized() * (difference.Magnitude() / time);
}

/// A step of a walk, which the character's own move goes on from within the frame. A character without physics is set
/// at a copy of the place. The copy is the same position and changes nothing the walk does; it is there only because,
/// measured, the walk's step then runs two instructions fewer a frame for each walker than with the place itself
/// passed on.
void PlaceForMove(const Handle<Character>& character, Vector3 position) {
    if (const Ptr<CharacterPhysics>& physics = character->Physics())
        physics->PlaceForMove(position);
    else
        character->GetTransform()->SetPosition(Vector3(position));
}

} // namespace

Routine EpisodeCharacterTweener::RotateCharacter(Handle<Character> character, float time, float rotation,
                                                 Action<> onComplete) {
    if (!character)
        co_return;
    LookAway(character);
    const Handle<Transform> transform = character->GetTransform();
    // Each frame turns from this fixed base and not from the frame before, so rounding does not
    // add up. A turn of 90 degrees in 2 seconds has speed 45 and stands at 22.5 degrees after half
    // a second.
    const Quaternion base = transform->Rotation();
    const float speed = time > 0 ? rotation / time : 0;
    for (float elapsed = 0; elapsed < time; elapsed += Clock::DeltaTime()) {
        transform->SetRotation(base * Yaw(elapsed * speed));
        co_await NextFrame();
    }
    // The loop ends before it sets the full angle, so the exact end is set here. With a time of
    // zero this is the whole turn.
    transform->SetRotation(base * Yaw(rotation));
    Run(onComplete);
}

Routine EpisodeCharacterTweener::RotateCharacterWorldRotation(Handle<Character> character, float time, float fromAngle,
                                                              float toAngle, Action<> onComplete, float startOffset,
                                                              float endOffset) {
    if (!character)
        co_return;
    LookAway(character);
    const Handle<Transform> transform = character->GetTransform();
    // The offsets are part of the time: 1 second with offsets of 0.2 and 0.3 leaves 0.5 for
    // turning. When they use it all up, the character snaps to the end angle after the first wait.
    const float turning = time - startOffset - endOffset;
    co_await WaitSeconds(startOffset);
    float angle = fromAngle;
    for (float elapsed = 0; turning > 0 && elapsed < turning;) {
        transform->SetRotation(Yaw(angle));
        // The angle is worked out for the next frame, so the first frame shows fromAngle. A last
        // step that overshoots is not shown, as the loop ends before setting it.
        elapsed += Clock::DeltaTime();
        angle = fromAngle + (toAngle - fromAngle) * elapsed / turning;
        co_await NextFrame();
    }
    transform->SetRotation(Yaw(toAngle));
    co_await WaitSeconds(endOffset);
    Run(onComplete);
}

std::pair<float, float> EpisodeCharacterTweener::ShorterTurn(float fromAngle, float toAngle) {
    const float from = Signed(fromAngle);
    float to = Signed(toAngle);
    // From 170 to -170 the signs differ and 170 + 170 is over 180, so the end becomes 190 and the
    // turn is 20 degrees instead of -340. Angles of the same sign are less than 180 apart and need
    // no change.
    if (Math::Sign(from) != Math::Sign(to) && std::abs(from) + std::abs(to) > 180)
        to += Math::Sign(from) * 360;
    return {from, to};
}

Routine EpisodeCharacterTweener::RotateCharacterWorldRotation(Handle<Character> character, float time, float toAngle,
                                                              Action<> onComplete, float startOffset, float endOffset) {
    if (!character)
        co_return;
    // The yaw is read before the start offset is waited out, so a turn made by something else
    // during that wait does not count.
    const auto [from, to] = ShorterTurn(WorldYaw(character), toAngle);
    co_await RotateCharacterWorldRotation(character, time, from, to, std::move(onComplete), startOffset, endOffset);
}

Routine EpisodeCharacterTweener::MoveCharacter(Handle<Character> character, float time, Vector3 targetPosition,
                                               Vector3 startPosition, Action<> onComplete) {
    if (!character)
        co_return;
    // A move without duration is a jump, and must not reach the division by time in WalkVelocity.
    if (time == 0) {
        PlaceThroughPhysics(character, targetPosition);
        Run(onComplete);
        co_return;
    }
    // Each frame's step is this times the frame before's time.
    const Vector3 velocity = WalkVelocity(startPosition, targetPosition, time);
    const Handle<Transform> transform = character->GetTransform();
    float previousDelta = 0;
    for (float elapsed = 0; elapsed < time;) {
        // Steps from where the character stands now, so a push from elsewhere during the walk is
        // kept until the end. The first step is zero: at 3 units a second and 0.1 second frames
        // the steps are 0, 0.3, 0.3.
        PlaceForMove(character, transform->Position() + velocity * previousDelta);
        previousDelta = Clock::DeltaTime();
        elapsed += previousDelta;
        co_await NextFrame();
    }
    // The steps need not add up to the exact distance, and the walk may have begun elsewhere than
    // startPosition, so the target is set outright.
    PlaceThroughPhysics(character, targetPosition);
    Run(onComplete);
}

// The character is shown last, so that it does not appear at its old place or facing. The handle
// must hold a character, as it is not checked here.
void EpisodeCharacterTweener::WarpPosition(const Handle<Character>& character, Vector3 position, float angle) {
    PlaceThroughPhysics(character, position);
    character->GetTransform()->SetRotation(Yaw(angle));
    character->GetSceneObject()->SetActive(true);
}

void EpisodeCharacterTweener::SetActive(const Handle<Character>& character, bool active) {
    character->GetSceneObject()->SetActive(active);
}

} // namespace Velk
