/*
 * Moves and turns the cast and props of an episode and directs where humans look. A walk or turn
 * kills the object's running Move and Rotate coroutines, starts its own under the same two keys,
 * and waits on shared state that both normal arrival and a kill by a later command can settle.
 * Completion skips the playing and sets the end position or yaw directly. Looks have no duration:
 * execution and completion both run the same target choice and hand the result to the lookers'
 * head and eye modules. Loading must come first, as it prepares mount keys, clips and look
 * settings.
 */
#include "episode/commands/CastMovementCommands.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "actors/character/OptionalModule.h"
#include "actors/lookat/LookAtNearCharacter.h"
#include "actors/lookat/LookAtTargets.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/RootMotion.h"
#include "assets/AssetPath.h"
#include "data/GameEnums.h"
#include "data/characters/CharacterEnums.h"
#include "engine/animation/AnimationClip.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/FlagWait.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "episode/EpisodeResource.h"
#include "episode/commands/CastExitCommands.h"
#include "episode/commands/MotionCommands.h"
#include "episode/stage/EpisodeAnimationPlayer.h"
#include "episode/stage/EpisodeCharacterSet.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/facial/FacialModules.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

// The mount key and the completion motion are not fields: DoLoad derives both from the ones listed
// here.
VELK_REGISTER(MoveAvaterEpisodeCommand) {
    VELK_FIELDS(CharaId, UniqueCharacterId, StartPosition, MovedPosition, Time, IsImmediateExecute, Gender, MotionType,
                ClipNumber, MountType, BodyShape, IsRide, MonsterId, PlayMotionOnComplete, CompleteMotionClipNumber,
                Personality, UnavailableFacialChange, IsInvalidCompleteTransition);
}
VELK_REGISTER(MoveMonsterEpisodeCommand) {
    VELK_FIELDS(MonsterId, UniqueMonster, StartPosition, MovedPosition, Time, IsImmediateExecute, MotionType,
                ClipNumber, MotionId);
}
VELK_REGISTER(MovePropEpisodeCommand) {
    VELK_FIELDS(PropId, UniquePropId, StartPosition, MovedPosition, Time, IsImmediateExecute);
}
VELK_REGISTER(RotateAvaterEpisodeCommand) {
    VELK_FIELDS(CharaId, UniqueCharacterId, Rotation, Time, IsImmediateExecute, IsRide, MonsterId, Personality,
                BodyType, UnavailableMotion);
}
VELK_REGISTER(RotateMonsterEpisodeCommand) {
    VELK_FIELDS(MonsterId, UniqueMonster, Rotation, Time, IsImmediateExecute);
}
VELK_REGISTER(LookAtCharacterEpisodeCommand) {
    VELK_FIELDS(CharacterId, UniqueCharacterId, IsAllCharacter, TargetCharacterId, UniqueTargetCharacterId,
                TargetMonsterId, MonsterYOffset, IsTargetNull, IsMonster, IsTargetCamera, IsRide, MonsterId,
                IsRideTarget, TargetMountMonsterId);
}

namespace {

/// The turn of a walk lasts a tenth of a second, or the whole walk when that is shorter.
constexpr float WALK_TURN_TIME = 0.1f;

using Type = EpisodeCoroutine::Type;

// The facing from which the turn of a walk is measured.
Vector3 ForwardOf(const Handle<Transform>& transform) {
    return transform->Rotation() * Vector3(0, 0, 1);
}

// The turn is added to the present rotation, about the object's own up axis, so a second call
// turns it further. SetYaw, by contrast, sets an absolute value.
void TurnBy(const Handle<Transform>& transform, float degrees) {
    transform->SetRotation(transform->Rotation() * Quaternion::Euler(0, degrees, 0));
}

// Replaces the whole rotation, so pitch and roll become zero, and repeating it changes nothing.
void SetYaw(const Handle<Character>& member, float yaw) {
    member->GetTransform()->SetRotation(Quaternion::Euler(0, yaw, 0));
}

/// Whether the member's pose still shows the clip: it is the clip played, or the one a blend is leaving.
bool StillShows(const Handle<Character>& member, const Ptr<AnimationClip>& clip) {
    // Without a sequence player or its main player nothing can show the clip, so a wait on this
    // ends at once.
    const Ptr<SequencePlayer>& sequences = member->GetSequencePlayer();
    const Handle<AnimationPlayer> main = sequences ? sequences->MainAnimationPlayer() : nullptr;
    return main && (main->PlayingClip() == clip || main->IsBlendingOut(clip));
}

/// The turning clip of a turn cut short goes on showing under the later motion, or blends out into it: its own
/// root turn is dropped until it is gone, so that it turns the member no further. Then the member's own root motion
/// is back, unless a later turn has set its own handler meanwhile.
Routine GiveBackRootMotion(Handle<Character> member, Ptr<AnimationClip> clip, Ptr<IRootMotionApplyModule> handler) {
    // The root motion is given the handler only as a weak reference. This routine's own parameter
    // keeps it alive during the wait, even when the command has made a new one. A member that is
    // gone ends the wait too.
    co_await WaitUntil([member, clip] { return !member || !StillShows(member, clip); });
    // Naming the handler limits the removal to this turn's own one.
    if (member && member->GetRootMotion())
        member->GetRootMotion()->UnsetForceRootMotionHandler(handler);
}

} // namespace

// The signed angle in degrees from the facing to the path, positive towards +X when facing +Z.
// Facing (0, 0, 1) and walking from (0, 0, 0) to (2, 0, 0), the cross product's y is 2 and the
// result is 90; walking to (-2, 0, 0) gives -90. A path straight backwards has a cross product of
// zero and gives 180.
float EpisodeTravelTurn(Vector3 forward, Vector3 start, Vector3 end) {
    const Vector3 direction = end - start;
    // Equal start and end give no direction to turn to, so the facing is kept.
    if (direction.Magnitude() == 0)
        return 0;
    const float angle = Vector3::Angle(forward, direction);
    return Vector3::Cross(forward, direction).y < 0 ? -angle : angle;
}

// Humans walk.

Routine MoveAvaterEpisodeCommand::DoLoad(Ptr<EpisodeResource> resource) {
    // Parsed once here and kept for EndMotion, DoExecute and DoComplete, which all look the rider
    // up by it.
    m_MountMonsterId = EpisodeMountKey(IsRide, MonsterId);
    if (!PlayMotionOnComplete)
        co_return;
    // The motion played on arrival is a full motion command of its own, filled from this command's
    // fields so that it addresses the same human, with the same ride data. It is loaded along with
    // the walk, so that EndMotion can complete it without waiting for assets.
    m_CompleteMotionCommand = Make<MotionCharacter3dEpisodeCommand>();
    MotionCharacter3dEpisodeCommand& motion = *m_CompleteMotionCommand;
    motion.HumanMotionType = Episode::HumanMotionType::Common;
    motion.BodyType = BodyShape;
    motion.ClipNumber = CompleteMotionClipNumber;
    motion.ClipCategory = Personality;
    motion.CharaId = CharaId;
    motion.CharaSubId = UniqueCharacterId;
    motion.IsInvalidTransition = IsInvalidCompleteTransition;
    motion.UnavailableFacialChange = UnavailableFacialChange;
    if (!IsInvalidCompleteTransition)
        motion.SetActiveInterpolateOnSkip(true);
    if (IsRide) {
        motion.IsRide = true;
        motion.MonsterId = MonsterId;
    }
    co_await m_CompleteMotionCommand->Load(resource);
}

// Swaps the walk motion for the completion motion, or for idle. It acts only while the walk's
// motion type is still playing, so a motion that another command started during the walk is not
// overwritten; force skips that test.
void MoveAvaterEpisodeCommand::EndMotion(const Ptr<ExecuteParameter>& parameter, bool force) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const auto player =
        resource ? resource->CharacterSet()->GetAnimationPlayer(CharaId, false, UniqueCharacterId, m_MountMonsterId)
                 : nullptr;
    if (!player || (player->PlayingMotionType() != MotionType && !force))
        return;
    if (PlayMotionOnComplete && m_CompleteMotionCommand)
        m_CompleteMotionCommand->CompleteWith(parameter);
    else
        player->PlaySequence(Episode::MotionType::Idle, false, {});
}

// Runs the turn and the move side by side on the member's object and waits for the move alone.
// With a Time of 2 the turn takes 0.1 seconds and the move 2; with a Time of 0.05 both take 0.05.
Routine MoveAvaterEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const Handle<Character> member = EpisodeCastMember(resource, CharaId, false, UniqueCharacterId, m_MountMonsterId);
    const auto player =
        resource ? resource->CharacterSet()->GetAnimationPlayer(CharaId, false, UniqueCharacterId, m_MountMonsterId)
                 : nullptr;
    // Without the member or its animation player the walk ends at once, with no log.
    if (!member || !player)
        co_return;
    const float turn = EpisodeTravelTurn(ForwardOf(member->GetTransform()), StartPosition, MovedPosition);
    // Both kills must come before SetPosition: a walk cut short puts the member at its own end,
    // which would otherwise overwrite this walk's start.
    KillCoroutine(member->GetSceneObject(), Type::Rotate);
    KillCoroutine(member->GetSceneObject(), Type::Move);
    member->Physics()->SetPosition(StartPosition);
    // A walk without a motion type leaves the present motion running.
    if (MotionType != Episode::MotionType::None)
        player->PlaySequence(MotionType, false, {});
    // A turn killed halfway is finished at once. RotateFix measures afresh from the facing
    // reached, so on level ground a turn of 90 stopped at 30 gets the missing 60.
    StartCoroutine(EpisodeCharacterTweener::RotateCharacter(member, std::min(Time, WALK_TURN_TIME), turn, {}),
                   member->GetSceneObject(), Type::Rotate, {this, [this, member] { RotateFix(member); }});
    // With no walk motion started, the type test in EndMotion says nothing about this walk, so a
    // wanted completion motion has to be forced. Without a completion motion force stays off, and
    // the present motion is not pushed aside for idle.
    const bool force = PlayMotionOnComplete && MotionType == Episode::MotionType::None;
    // Shared between this routine and both callbacks, since either callback may be the one that
    // ends the walk.
    const auto ended = std::make_shared<Flag>();
    StartCoroutine(EpisodeCharacterTweener::MoveCharacter(member, Time, MovedPosition, StartPosition,
                                                          {this,
                                                           [this, parameter, force, ended] {
                                                               EndMotion(parameter, force);
                                                               ended->Set();
                                                           }}),
                   member->GetSceneObject(), Type::Move, {this, [this, parameter, force, member, ended] {
                                                              // After a normal arrival the end motion has already
                                                              // been played, so a kill that comes later must not
                                                              // play it again or move the member.
                                                              if (ended->IsSet())
                                                                  return;
                                                              EndMotion(parameter, force);
                                                              PositionFix(member);
                                                              // The later command has taken the member over: this walk
                                                              // is over, so that no completion puts the member back at
                                                              // its end.
                                                              ended->Set();
                                                          }});
    // The move may already be over here, in which case there is nothing to wait for.
    if (!ended->IsSet())
        co_await WaitUntilSet(*ended);
}

// Looks the member up anew and puts it at the end of the path, facing along it. The motion is not
// changed here.
void MoveAvaterEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const Handle<Character> member = EpisodeCastMember(resource, CharaId, false, UniqueCharacterId, m_MountMonsterId);
    PositionFix(member);
    RotateFix(member);
}

void MoveAvaterEpisodeCommand::PositionFix(const Handle<Character>& member) const {
    if (member)
        member->Physics()->SetPosition(MovedPosition);
}

// Adds only the turn still missing. On level ground, a member that already faces along the path
// gets an angle of 0, so this can follow a finished turn without turning it again.
void MoveAvaterEpisodeCommand::RotateFix(const Handle<Character>& member) const {
    if (member)
        TurnBy(member->GetTransform(),
               EpisodeTravelTurn(ForwardOf(member->GetTransform()), StartPosition, MovedPosition));
}

// Monsters walk.

Routine MoveMonsterEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    // The walk of a human without its extras: there is no mount key and no completion motion, and
    // the motion type is played whatever it is.
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const Handle<Character> member = EpisodeCastMember(resource, MonsterId, true, UniqueMonster);
    const auto player =
        resource ? resource->CharacterSet()->GetAnimationPlayer(MonsterId, true, UniqueMonster) : nullptr;
    if (!member || !player)
        co_return;
    const float turn = EpisodeTravelTurn(ForwardOf(member->GetTransform()), StartPosition, MovedPosition);
    // As with humans, the earlier walk is killed before the start position is set, because its
    // kill callback moves the monster to that walk's end.
    KillCoroutine(member->GetSceneObject(), Type::Rotate);
    KillCoroutine(member->GetSceneObject(), Type::Move);
    member->Physics()->SetPosition(StartPosition);
    player->PlaySequence(MotionType, false, {});
    StartCoroutine(EpisodeCharacterTweener::RotateCharacter(member, std::min(Time, WALK_TURN_TIME), turn, {}),
                   member->GetSceneObject(), Type::Rotate, {this, [this, member] { RotateFix(member); }});
    const auto ended = std::make_shared<Flag>();
    // Holds the player and the type by value, as both callbacks may run later. Idle replaces only
    // the walk's own motion; one started since then goes on.
    const auto toIdle = [player, type = MotionType] {
        if (player->PlayingMotionType() == type)
            player->PlaySequence(Episode::MotionType::Idle, false, {});
    };
    StartCoroutine(EpisodeCharacterTweener::MoveCharacter(member, Time, MovedPosition, StartPosition,
                                                          [toIdle, ended] {
                                                              toIdle();
                                                              ended->Set();
                                                          }),
                   member->GetSceneObject(), Type::Move, {this, [this, toIdle, member, ended] {
                                                              // Arrival has already done all of this, so a later
                                                              // kill has nothing left to do.
                                                              if (ended->IsSet())
                                                                  return;
                                                              toIdle();
                                                              PositionFix(member);
                                                              ended->Set();
                                                          }});
    if (!ended->IsSet())
        co_await WaitUntilSet(*ended);
}

void MoveMonsterEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const Handle<Character> member = EpisodeCastMember(resource, MonsterId, true, UniqueMonster);
    // The position is absolute and the turn is what is left from the present facing, so completing
    // a walk that has ended leaves a monster on level ground as it is.
    PositionFix(member);
    RotateFix(member);
}

void MoveMonsterEpisodeCommand::PositionFix(const Handle<Character>& member) const {
    if (member)
        member->Physics()->SetPosition(MovedPosition);
}

void MoveMonsterEpisodeCommand::RotateFix(const Handle<Character>& member) const {
    if (member)
        TurnBy(member->GetTransform(),
               EpisodeTravelTurn(ForwardOf(member->GetTransform()), StartPosition, MovedPosition));
}

// Props slide.

Routine MovePropEpisodeCommand::MoveCharacter(Handle<SceneObject> prop, float time, Vector3 movedPosition,
                                              Vector3 startPosition, Action<> onComplete) {
    // Without a duration the prop arrives in the first step, and no frame is waited for.
    if (time == 0) {
        prop->GetTransform()->SetPosition(movedPosition);
        onComplete();
        co_return;
    }
    // Each position is worked out from the start rather than from the last frame, so uneven frames
    // add no drift: from x 0 to 8 in 2 seconds, the prop is at 2 after 0.5 seconds. The prop is
    // tested again each round because it may be destroyed while the routine waits for a frame.
    for (float elapsed = 0; elapsed < time && prop; elapsed += Clock::DeltaTime()) {
        prop->GetTransform()->SetPosition(startPosition + (movedPosition - startPosition) * (elapsed / time));
        co_await NextFrame();
    }
    // The loop stops before it draws the full time, so the exact end is set here.
    if (prop)
        prop->GetTransform()->SetPosition(movedPosition);
    // Called even when the prop is gone; otherwise the command waiting on its flag would never go
    // on.
    onComplete();
}

// Turns the prop by yaw degrees relative to the rotation it has at the start. That base is read
// once, and each frame's share is applied to it: a yaw of 90 over 0.1 seconds stands at 45 after
// 0.05. The division by time happens only inside the loop, which a time of 0 never enters.
Routine MovePropEpisodeCommand::RotateCharacter(Handle<SceneObject> prop, float time, float yaw, Action<> onComplete) {
    const Quaternion base = prop->GetTransform()->Rotation();
    for (float elapsed = 0; elapsed < time && prop; elapsed += Clock::DeltaTime()) {
        prop->GetTransform()->SetRotation(base * Quaternion::Euler(0, elapsed * yaw / time, 0));
        co_await NextFrame();
    }
    if (prop)
        prop->GetTransform()->SetRotation(base * Quaternion::Euler(0, yaw, 0));
    onComplete();
}

// Props have neither physics nor motions here, so the scene object's transform is driven directly
// by the two routines above. Unlike in the character walks, no start position is set beforehand:
// the first step of MoveCharacter does it.
Routine MovePropEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const Handle<SceneObject> prop =
        resource ? resource->GetSceneObject(AssetPath::Episode_Prop_Model::NameData(PropId), UniquePropId) : nullptr;
    if (!prop)
        co_return;
    const float turn = EpisodeTravelTurn(ForwardOf(prop->GetTransform()), StartPosition, MovedPosition);
    KillCoroutine(prop, Type::Rotate);
    KillCoroutine(prop, Type::Move);
    StartCoroutine(RotateCharacter(prop, std::min(Time, WALK_TURN_TIME), turn, {}), prop, Type::Rotate,
                   {this, [this, prop] { RotateFix(prop); }});
    const auto ended = std::make_shared<Flag>();
    StartCoroutine(MoveCharacter(prop, Time, MovedPosition, StartPosition, [ended] { ended->Set(); }), prop, Type::Move,
                   {this, [this, prop, ended] {
                        // A prop that has arrived is not put back at its end when a later command
                        // kills the coroutine.
                        if (ended->IsSet())
                            return;
                        // A slide cut short jumps to its end, and the flag then releases the
                        // waiting command.
                        PositionFix(prop);
                        ended->Set();
                    }});
    if (!ended->IsSet())
        co_await WaitUntilSet(*ended);
}

void MovePropEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const Handle<SceneObject> prop =
        resource ? resource->GetSceneObject(AssetPath::Episode_Prop_Model::NameData(PropId), UniquePropId) : nullptr;
    // The position is set outright, while the turn is measured from the prop's present facing.
    PositionFix(prop);
    RotateFix(prop);
}

void MovePropEpisodeCommand::PositionFix(const Handle<SceneObject>& prop) const {
    if (prop)
        prop->GetTransform()->SetPosition(MovedPosition);
}

void MovePropEpisodeCommand::RotateFix(const Handle<SceneObject>& prop) const {
    if (prop)
        TurnBy(prop->GetTransform(), EpisodeTravelTurn(ForwardOf(prop->GetTransform()), StartPosition, MovedPosition));
}

// Humans turn.

float RotateAvaterEpisodeCommand::AdjustAngle(float yaw) {
    // Wraps a yaw into the range from -180 up to, but not including, 180. For 270, the remainder
    // of 450 is 90 and the result -90; 180 itself becomes -180.
    float turned = std::fmod(yaw + 180, 360.f);
    // The remainder keeps the sign of its input: -190 gives -10 here, is raised to 350 and ends as
    // 170.
    if (turned < 0)
        turned += 360;
    return turned - 180;
}

// Gives both yaws so that their plain difference is the shorter way round. From 170 to -170 the
// signs differ and the sizes add up to 340, so the target becomes 190 and the turn 20 instead of
// -340. The target may therefore lie outside the range of AdjustAngle. A half turn, such as -90 to
// 90, adds up to exactly 180 and is left alone.
std::pair<float, float> RotateAvaterEpisodeCommand::ClipTurn(float from, float to) {
    from = AdjustAngle(from);
    to = AdjustAngle(to);
    if ((from < 0) != (to < 0) && std::abs(from) + std::abs(to) > 180)
        to += from < 0 ? -360.f : 360.f;
    return {from, to};
}

// Picks the clip by direction and size: 90 still takes the 90 clip, 120 the 180 one. A difference
// of 0 falls to the counterclockwise 90 clip.
int32_t RotateAvaterEpisodeCommand::ClipIdOf(float difference) {
    if (difference > 0)
        return difference > 90 ? cwClipId_180 : cwClipId_90;
    return difference < -90 ? ccwClipId_180 : ccwClipId_90;
}

AssetPath::AssetPathData RotateAvaterEpisodeCommand::GetClipPath(float difference) const {
    return AssetPath::Human_Talk_Common_Set::NameData(Personality, static_cast<int32_t>(BodyType),
                                                      ClipIdOf(difference));
}

Routine RotateAvaterEpisodeCommand::DoLoad(Ptr<EpisodeResource> resource) {
    // In these cases DoExecute asks for no turning clip, so there is nothing to load.
    if (UnavailableMotion || IsRide || !resource)
        co_return;
    const auto pending = std::make_shared<int>(0);
    // The member's yaw is known only at execution, so all four clips are loaded: each of these
    // differences leads ClipIdOf to another one.
    for (const float difference : {90.f, 180.f, -90.f, -180.f}) {
        // Counted before the request, so a callback that came at once would still find its own
        // entry to take off.
        ++*pending;
        resource->LoadDataAsset(GetClipPath(difference), [pending] { --*pending; });
    }
    co_await WaitUntil([pending] { return *pending < 1; });
}

// A turn has up to two parts, the turning clip and the yaw tween, and ends when both are done. The
// clip only supplies the movement of the body: its root turn is ignored and its speed is set to
// fit Time, while the tween turns the member.
Routine RotateAvaterEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const std::optional<int64_t> mount = EpisodeMountKey(IsRide, MonsterId);
    const Handle<Character> member = EpisodeCastMember(resource, CharaId, false, UniqueCharacterId, mount);
    if (!member) {
        EngineLog::Error("RotateAvatrで表示されていないキャラクタを設定しています");
        co_return;
    }
    // The kills come before the yaw is read and the clip is set up. A killed walk may still turn
    // the member to its path, and a killed turn sets the playing speed back to 1, which would undo
    // the speed set below.
    KillCoroutine(member->GetSceneObject(), Type::Move);
    KillCoroutine(member->GetSceneObject(), Type::Rotate);
    float to = Rotation;
    float from = member->GetTransform()->EulerAngles().y;
    // Counts the parts still running, shared with callbacks that may outlast this routine.
    const auto parts = std::make_shared<int>(0);
    // Set when a later command of the member cuts this turn short.
    const auto cutShort = std::make_shared<bool>(false);
    Ptr<AnimationClip> turningClip;
    float startOffset = 0;
    float endOffset = 0;
    // The clip's speed is its length divided by Time, so a turn without a duration must stay out
    // of here.
    if (!IsRide && Time > 0) {
        std::tie(from, to) = ClipTurn(from, to);
        // The clip is chosen by the shortened difference, so ClipTurn has to run first. Without a
        // set the member still turns, by the tween alone.
        const auto set =
            UnavailableMotion ? nullptr : resource->GetDataAsset(GetClipPath(to - from)).As<BlendAnimationSet>();
        const auto player = resource->CharacterSet()->GetAnimationPlayer(CharaId, false, UniqueCharacterId, mount);
        if (set && set->Start && player) {
            // Two events in the clip mark where its visible turn starts and ends. In a clip of 2
            // seconds with the marks at 0.3 and 1.6, the offsets are 0.3 from the start and 0.4
            // from the end; a missing mark leaves its offset at 0.
            for (const AnimationEvent& event : set->Start->Events()) {
                if (event.stringParameter == START_KEY_STRING_PARAM)
                    startOffset = event.time;
                else if (event.stringParameter == END_KEY_STRING_PARAM)
                    endOffset = set->Start->Length() - event.time;
            }
            // Makes the clip last as long as the turn: a clip of 2 seconds in a Time of 0.5 plays
            // at speed 4.
            const float clipSpeed = set->Start->Length() / Time;
            const Ptr<SequencePlayer>& sequence = member->GetSequencePlayer();
            if (sequence)
                sequence->SetSpeed(clipSpeed);
            ++*parts;
            turningClip = set->Start;
            // Without this the clip's root turn would add to the tween's. The command owns the
            // handler, because the root motion takes only a weak reference to it.
            m_IgnoreRootMotion = Make<IgnoreRootMotion>();
            if (member->GetRootMotion())
                member->GetRootMotion()->SetForceRootMotionHandler(Weak<IRootMotionApplyModule>(m_IgnoreRootMotion));
            player->CharacterMotionPlay(Episode::MotionType::UniqueClip, set, false,
                                        {this,
                                         [this, member, parts, cutShort] {
                                             // The part is counted off even when the member is
                                             // gone or the turn was cut short. In the latter case
                                             // the speed, the root motion and the yaw belong to
                                             // the later command and must not be touched.
                                             --*parts;
                                             if (!member || *cutShort)
                                                 return;
                                             if (member->GetRootMotion())
                                                 member->GetRootMotion()->UnsetForceRootMotionHandler();
                                             if (member->GetSequencePlayer())
                                                 member->GetSequencePlayer()->SetSpeed(1);
                                             // Ends on the field's own yaw, whatever the tween or
                                             // the shortened angles left.
                                             SetYaw(member, Rotation);
                                         }},
                                        [member, clipSpeed] {
                                            if (member && member->GetSequencePlayer())
                                                member->GetSequencePlayer()->SetSpeed(clipSpeed);
                                        });
            // The marks were read in clip time and the tween runs in real time: at speed 4 the
            // offsets 0.3 and 0.4 become 0.075 and 0.1 seconds.
            startOffset /= clipSpeed;
            endOffset /= clipSpeed;
        }
    }
    // The tween counts as a part of its own, also when no clip plays.
    ++*parts;
    StartCoroutine(EpisodeCharacterTweener::RotateCharacterWorldRotation(
                       member, Time, from, to, [parts] { --*parts; }, startOffset, endOffset),
                   member->GetSceneObject(), Type::Rotate,
                   {this, [member, parts, cutShort, turningClip, handler = m_IgnoreRootMotion] {
                        if (*parts < 1)
                            return;
                        // The later command has taken the member over: the
                        // turn stops where it is and is over, so that no
                        // completion turns the member back to its yaw.
                        *cutShort = true;
                        *parts = 0;
                        // Without a clip neither the speed nor the root motion was changed, so
                        // nothing has to be given back.
                        if (!turningClip || !member)
                            return;
                        // The later motion would otherwise play at the speed worked out for this
                        // turn.
                        if (member->GetSequencePlayer())
                            member->GetSequencePlayer()->SetSpeed(1);
                        // The handler was copied into this callback when the turn began, so the
                        // routine gives back this turn's handler even if the command has replaced
                        // its own since.
                        member->StartRoutine(GiveBackRootMotion(member, turningClip, handler));
                    }});
    // The test is for less than 1 rather than for 0, because a clip callback that comes after a
    // cut has set the count to 0 takes it to -1.
    co_await WaitUntil([parts] { return *parts < 1; });
}

void RotateAvaterEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    if (const Handle<Character> member =
            resource ? resource->GetCharacter(CharaId, false, UniqueCharacterId, EpisodeMountKey(IsRide, MonsterId))
                     : nullptr)
        SetYaw(member, Rotation);
}

// Monsters turn by the tween alone, with no clip to load, speed up or clean up after.
Routine RotateMonsterEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const Handle<Character> member = EpisodeCastMember(resource, MonsterId, true, UniqueMonster);
    if (!member)
        co_return;
    KillCoroutine(member->GetSceneObject(), Type::Rotate);
    KillCoroutine(member->GetSceneObject(), Type::Move);
    const auto done = std::make_shared<Flag>();
    // A kill only sets the flag: the monster stays at the yaw it has reached, and the later
    // command goes on from there.
    StartCoroutine(EpisodeCharacterTweener::RotateCharacterWorldRotation(
                       member, Time, Rotation, [done] { done->Set(); }, 0, 0),
                   member->GetSceneObject(), Type::Rotate, {this, [done] { done->Set(); }});
    if (!done->IsSet())
        co_await WaitUntilSet(*done);
}

void RotateMonsterEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    if (const Handle<Character> member = EpisodeCastMember(resource, MonsterId, true, UniqueMonster))
        SetYaw(member, Rotation);
}

// Looks.

Routine LookAtCharacterEpisodeCommand::DoLoad(Ptr<EpisodeResource>) {
    // The settings go to the head module when SetupLookAtCharacter first attaches it, so they have
    // to be loaded before execution.
    const Ptr<AssetRequest> request = Resources::LoadAsync<LookAtNearCharacterSettingData>(SETTING_PATH);
    co_await WaitUntil([request] { return request->IsDone(); });
    m_SettingData = request->Result<LookAtNearCharacterSettingData>();
}

// Attaches the head and eye modules on a human's first look and reuses them afterwards; a head
// already attached keeps the settings it was made with. An empty target is handed on like any
// other.
void LookAtCharacterEpisodeCommand::SetupLookAtCharacter(const Handle<Character>& looker,
                                                         const Ptr<Object>& target) const {
    auto& head = looker->Optional().LookAtNearCharacter;
    if (!head.IsAttached())
        head.Attach(Make<LookAtNearCharacter>(LookAtNearCharacter::Type::Episode, m_SettingData));
    Ptr<EyeLookAtControl> eyes = looker->GetModule<EyeLookAtControl>();
    if (!eyes)
        eyes = looker->AttachModule(Make<EyeLookAtControl>());
    const Ptr<IHasLookAtNode> node = target.As<IHasLookAtNode>();
    if (head.IsAttached())
        head.Module()->UpdateLookTarget(node);
    // Eyes that are switched off keep their former target.
    if (eyes && eyes->IsActive())
        eyes->SetTarget(node);
}

// Finds one target and hands it to one human or to all of them. The camera comes before
// IsTargetNull, and a character is looked up only when neither is set.
void LookAtCharacterEpisodeCommand::LookatCharacter(const ExecuteParameter& parameter) {
    const Ptr<EpisodeResource>& resource = parameter.Resource();
    if (!resource)
        return;
    Ptr<Object> target;
    if (IsTargetCamera) {
        // Without the stage status the target stays empty, and the lookers are still given it.
        if (const auto stage = parameter.Status().GetAddtionalStatus<EpisodeTalk3dStatus>())
            target = stage->RegisterCameraLookAtTarget();
    } else if (!IsTargetNull) {
        int32_t id = TargetCharacterId;
        // A monster's id comes from the text field. When that is empty or no number,
        // TargetCharacterId is used instead.
        if (IsMonster)
            if (const auto number = EpisodeNumberField(TargetMonsterId, "TargetMonsterId"))
                id = static_cast<int32_t>(*number);
        const Handle<Character> looked =
            resource->GetCharacter(id, IsMonster, UniqueTargetCharacterId,
                                   IsMonster ? std::nullopt : EpisodeMountKey(IsRideTarget, TargetMountMonsterId));
        // A target that cannot be found leaves the lookers as they were, whereas IsTargetNull
        // hands them an empty one.
        if (!looked)
            return;
        // The sub character's node is preferred, then the main one, and the character's own
        // transform serves when there are no nodes.
        const Ptr<CharacterTransform>& nodes = looked->Transforms();
        const Handle<Transform> node = nodes && nodes->SubCharacter() ? nodes->SubCharacter()
                                       : nodes                        ? nodes->MainCharacter()
                                                                      : looked->GetTransform();
        // The component stays on the node and is reused, so repeated looks at one character do not
        // pile up components. It is set up anew each time, as the offset may differ between
        // commands.
        Handle<LookAtCharacterTarget> lookAt = node->GetSceneObject()->GetComponent<LookAtCharacterTarget>();
        if (!lookAt)
            lookAt = node->GetSceneObject()->AddComponent<LookAtCharacterTarget>();
        // A monster is looked at with an upward offset: a MonsterYOffset of 1.5 gives (0, 1.5, 0).
        if (IsMonster)
            lookAt->Initialize(looked, Vector3(0, 1, 0) * MonsterYOffset, nodes ? nodes->State00() : nullptr);
        else
            lookAt->Initialize(looked, false);
        target = lookAt.Pin();
    }
    // With this flag the command's own CharacterId and ride fields play no part.
    if (IsAllCharacter) {
        for (const Handle<Character>& looker : resource->GetAllCharacter(false, false))
            if (looker)
                SetupLookAtCharacter(looker, target);
        return;
    }
    // The looker is always looked up as a human; only the target can be a monster.
    if (const Handle<Character> looker =
            resource->GetCharacter(CharacterId, false, UniqueCharacterId, EpisodeMountKey(IsRide, MonsterId)))
        SetupLookAtCharacter(looker, target);
}

Routine LookAtCharacterEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    LookatCharacter(*parameter);
    return {};
}

// Completion needs no shortcut of its own, since the look is set within a single call.
void LookAtCharacterEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    LookatCharacter(*parameter);
}

// Only the camera target is withdrawn at the end of the episode; the modules and target components
// attached above are left in place here.
Routine LookAtCharacterEpisodeCommand::DoExit(Ptr<ExitParameter> parameter) {
    if (IsTargetCamera)
        if (const auto stage = parameter->Status().GetAddtionalStatus<EpisodeTalk3dStatus>())
            stage->UnRegisterCameraLookAtTarget();
    return {};
}

} // namespace Velk
