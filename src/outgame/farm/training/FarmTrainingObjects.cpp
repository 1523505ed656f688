/*
 * Runs four farm training rigs: an attack target, a guard rig, a running machine and a meditation
 * seat. The target and the guard rig gather their effects, and the guard rig its sounds too, in
 * LoadRequiredAssets, where a missing asset is no failure. TrainingFarmCharacterRoutine drives
 * monster and rig together and copes with an empty m_FarmCharacter. Target and guard rig give up
 * their live effects in OnRelease, while machine and seat stop their sound in WhenDestroyed.
 */
#include "outgame/farm/training/FarmTrainingObjects.h"

#include "actors/character/Character.h"
#include "actors/movement/CharacterPhysics.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "combat/bullets/BulletObject.h"
#include "engine/core/Log.h"
#include "engine/core/random/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneObject.h"
#include "ingame/LayerDefine.h"
#include "outgame/farm/FarmCharacterController.h"
#include "outgame/farm/FarmMonsterEmoteAnimationSet.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(FarmTrainingObjectAtkHitArea) {}
VELK_REGISTER(FarmTrainingObjectAtk) {
    VELK_FIELDS(m_AnimationController, m_RoutineWaitTime, m_HitEffectName, m_HitEffectOffset, m_ReactionSeNo);
}
VELK_REGISTER(FarmTrainingObjectDef::HitEffectInfo) {
    VELK_FIELDS(effectName, offset, rotation, playAt);
}
VELK_REGISTER(FarmTrainingObjectDef::SeInfo) {
    VELK_FIELDS(no, playAt);
}
VELK_REGISTER(FarmTrainingObjectDef) {
    VELK_FIELDS(m_AnimationController, m_ActionFx, m_ActionSe, m_GuardSuccess, m_SmokePush, m_AvoidSe1, m_AvoidSe2,
                m_GuardSe, m_MonsterAnimationClip);
}
VELK_REGISTER(FarmTrainingObjectHp) {
    VELK_FIELDS(m_OffsetPosFromCharacter, m_OffsetAngleYFromCharacter, m_AnimationController, m_EffectObj, m_SeNo);
}
VELK_REGISTER(FarmTrainingObjectSp) {
    VELK_FIELDS(m_AnimationController, m_SeNo);
}

namespace {

constexpr const char* IDLE = "idle";
constexpr const char* REACTION = "reaction";
constexpr const char* PLAY = "play";

/// Loads one effect and completes either way, with its holder when it loaded.
Ptr<IFuture<Ptr<Object>>> LoadEffect(const Ptr<Object>& owner, const std::string& name) {
    const auto done = Make<Future<Ptr<Object>>>();
    // No name or no manager counts as a finished load with a null holder, so callers can wait on
    // the result without a special case.
    if (name.empty() || !EffectManager::IsValid()) {
        done->Success(nullptr);
        return done;
    }
    EffectManager::I()->LoadEffect(
        name, Action<Ptr<EffectManager::EffectHolder>>(
                  owner, [done](const Ptr<EffectManager::EffectHolder>& holder) { done->Success(holder); }));
    return done;
}

/// Waits for a preload of the sound manager, which calls back only when it succeeds, and completes either way.
Routine AwaitSound(Routine preload, Ptr<Future<Ptr<Object>>> done) {
    // After a successful preload its callback has already completed `done` with the holder. If
    // `done` is still open here, null closes it, so that a combined wait cannot hang on one
    // missing sound.
    co_await std::move(preload);
    if (!done->Completed())
        done->Success(nullptr);
}

Ptr<IFuture<Ptr<Object>>> PreloadSe(const Ptr<Object>& owner, int32_t soundId) {
    const auto done = Make<Future<Ptr<Object>>>();
    if (soundId < 1 || !SoundManager::IsValid()) {
        done->Success(nullptr);
        return done;
    }
    SoundManager::I()->StartRoutine(AwaitSound(
        SoundManager::I()->PreloadSoundData(
            SoundDef::TYPE::SE, soundId, true,
            {owner, [done](const Ptr<Sound::SoundData>&, const Ptr<SoundHolder>& holder) { done->Success(holder); }}),
        done));
    return done;
}

void PlaySeAt(int32_t soundId, const Handle<Transform>& at) {
    if (soundId > 0 && SoundManager::IsValid())
        SoundManager::PlaySE(soundId, 1, 1, false, at);
}

Handle<Transform> TransformOf(const Handle<SimpleAnimationController>& controller, const Handle<Transform>& fallback) {
    return controller ? controller->GetTransform() : fallback;
}

} // namespace

// The attack target.

void FarmTrainingObjectAtkHitArea::WhenTriggerEntered(Handle<Collider> other) {
    // The owner handle is tested along with the raw handler, since the pointer alone cannot tell
    // that the target has been destroyed.
    if (!other || !m_Handler || !m_Owner)
        return;
    const Handle<SceneObject> obj = other->GetSceneObject();
    if (obj->Layer() == LayerDefine::PlayerAttack)
        m_Handler->OnHit(obj);
}

void FarmTrainingObjectAtk::WhenCreated() {
    // Inactive children are searched too, so the area gets its handler even while it is switched
    // off. The target goes in twice: as the interface to call and as the handle that shows whether
    // it still lives.
    if (const Handle<FarmTrainingObjectAtkHitArea> area =
            GetComponentInChildren<FarmTrainingObjectAtkHitArea>(Inactive::Include))
        area->SetHandler(this, Handle<Component>(this));
}

Ptr<FarmTrainingObjectFuture> FarmTrainingObjectAtk::LoadRequiredAssets(const FarmTrainingInfoSet& /*infoSet*/) {
    // Null means there is nothing to wait for, so a caller has to accept it as well as a future.
    if (m_HitEffectName.empty())
        return nullptr;
    const auto done = Make<Future<Handle<FarmTrainingObjectBase>>>();
    const Handle<FarmTrainingObjectBase> self(this);
    LoadEffect(Ptr<Object>(this), m_HitEffectName)
        ->Observe(Action<Ptr<Object>, Error>(this, [this, done, self](const Ptr<Object>& holder, const Error&) {
            // The holder stays in a member because OnHit later plays the effect by its name and
            // loads nothing itself.
            m_HitEffectHolder = holder;
            done->Success(self);
        }));
    return done;
}

Routine FarmTrainingObjectAtk::TrainingFarmCharacterRoutine() {
    if (m_AnimationController)
        m_AnimationController->Play(IDLE);
    if (!m_FarmCharacter)
        co_return;
    if (const Handle<FarmTrainingObjectAtkHitArea> area =
            GetComponentInChildren<FarmTrainingObjectAtkHitArea>(Inactive::Include))
        area->GetSceneObject()->SetLayer(LayerDefine::Default);
    m_FarmCharacter->ChangeAnimationBySequence();
    // One round resets the flags, waits, attacks, holds until OnReactionEnd clears
    // m_IsCooldownObj, and rests. With the default m_RoutineWaitTime of 0.8, the next attack comes
    // about 0.8 + 0.5 = 1.3 to 0.8 + 3.0 = 3.8 seconds after the reaction ends.
    while (true) {
        m_IsPlayedHitRection = false;
        m_IsCooldownObj = false;
        co_await WaitSeconds(Random::Range(TRAINING_WAIT_TIME_MIN, TRAINING_WAIT_TIME_MAX));
        // The monster may have gone during the wait, so the handle is tested again before it is
        // used.
        if (!m_FarmCharacter)
            co_return;
        m_FarmCharacter->PlayRandomAttackSequence();
        m_IsCooldownObj = true;
        while (m_IsCooldownObj)
            co_await NextFrame();
        co_await WaitSeconds(m_RoutineWaitTime);
    }
}

void FarmTrainingObjectAtk::OnHit(const Handle<SceneObject>& obj) {
    if (!obj)
        return;
    // This comes before the first-hit test so that later bullets of the same round are removed as
    // well. The search goes through the parents because the collider may sit on a child of the
    // bullet; a hit without a bullet still counts for the reaction.
    if (const Handle<BulletObject> bullet = obj->GetComponentInParent<BulletObject>(Inactive::Include))
        bullet->Vanish();
    if (m_IsPlayedHitRection)
        return;
    m_IsPlayedHitRection = true;
    // Without its reaction clip the target lets the round go on at once, so that it never waits for ever.
    const RoutineHandle reaction =
        m_AnimationController
            ? m_AnimationController->Play(REACTION, -1, 1, Action<>(this, &FarmTrainingObjectAtk::OnReactionEnd))
            : RoutineHandle();
    if (!reaction.IsRunning())
        OnReactionEnd();
    if (m_ReactionSeNo > 0)
        PlaySeAt(m_ReactionSeNo, TransformOf(m_AnimationController, GetTransform()));
    if (!m_HitEffectName.empty() && EffectManager::IsValid()) {
        const Handle<Transform> self = GetTransform();
        // The offset is in the target's own space: with an offset of (0, 0, 1), a target turned by
        // 180 degrees about the vertical axis shows the effect at its position plus (0, 0, -1).
        m_HitFxHandler = EffectManager::I()->Play(EffectManager::NameToHash(m_HitEffectName),
                                                  self->Position() + self->Rotation() * m_HitEffectOffset,
                                                  self->Rotation(), Vector3::One());
        if (m_HitFxHandler)
            m_HitFxHandler->OnRelease.Add(this, [this] { m_HitFxHandler = nullptr; });
    }
}

// Reached in two ways: as the end callback of the reaction clip, and directly from OnHit when no
// clip runs. Clearing m_IsCooldownObj is what lets the training routine go on to its rest.
void FarmTrainingObjectAtk::OnReactionEnd() {
    if (m_AnimationController)
        m_AnimationController->Play(IDLE);
    m_IsCooldownObj = false;
}

void FarmTrainingObjectAtk::OnRelease() {
    // The member is emptied before the effect is stopped and released, so a second call finds
    // nothing left to do.
    if (const EffectLease effect = std::exchange(m_HitFxHandler, nullptr)) {
        effect->Stop(true);
        effect->Release();
    }
}

// The guard rig.

void FarmTrainingObjectDef::FxHandler::Play(int hash, const Vector3& position, const Quaternion& rotation) {
    if (!EffectManager::IsValid())
        return;
    m_Handler = EffectManager::I()->Play(hash, position, rotation, Vector3::One());
}

void FarmTrainingObjectDef::FxHandler::PlayFollowing(int hash, const Vector3& offset, const Handle<Transform>& target) {
    if (!EffectManager::IsValid() || !target)
        return;
    // `offset` is added to the target's position as it is, so the caller has to turn it into world
    // space first, as WatchMonster does with the monster's rotation.
    m_Handler = EffectManager::I()->Play(hash, target->Position() + offset, Quaternion::Identity(), Vector3::One());
    if (m_Handler)
        m_Handler->SetupSelectTrackAll(target, offset, Quaternion::Identity(), Vector3::One());
}

void FarmTrainingObjectDef::FxHandler::Release() {
    if (const EffectLease effect = std::exchange(m_Handler, nullptr)) {
        effect->Stop(true);
        effect->Release();
    }
}

Ptr<FarmTrainingObjectFuture> FarmTrainingObjectDef::LoadRequiredAssets(const FarmTrainingInfoSet& /*infoSet*/) {
    const auto done = Make<Future<Handle<FarmTrainingObjectBase>>>();
    const Handle<FarmTrainingObjectBase> self(this);
    const Ptr<Object> owner(this);
    // The seven loads start together. Unset names and numbers give futures that are complete from
    // the start, so a rig with few assets needs no separate path.
    const std::vector<Ptr<IFuture<Ptr<Object>>>> loads{LoadEffect(owner, m_ActionFx.effectName),
                                                       LoadEffect(owner, m_GuardSuccess.effectName),
                                                       LoadEffect(owner, m_SmokePush.effectName),
                                                       PreloadSe(owner, m_ActionSe.no),
                                                       PreloadSe(owner, m_AvoidSe1.no),
                                                       PreloadSe(owner, m_AvoidSe2.no),
                                                       PreloadSe(owner, m_GuardSe.no)};
    // Each load completes whether or not it found its asset, so the rig waits for them all and never fails.
    Future<>::Combine(loads)->Observe(Action<std::vector<Ptr<Object>>, Error>(
        this, [this, done, self](const std::vector<Ptr<Object>>& holders, const Error&) {
            // Nulls from missing assets are dropped, so m_Holders only keeps things alive; its
            // positions do not match the order of `loads`.
            for (const Ptr<Object>& holder : holders)
                if (holder)
                    m_Holders.push_back(holder);
            done->Success(self);
        }));
    return done;
}

Routine FarmTrainingObjectDef::TrainingFarmCharacterRoutine() {
    if (!m_FarmCharacter)
        co_return;
    m_FarmCharacter->PlayExtarnal(m_MonsterAnimationClip, nullptr, true);
    if (m_AnimationController)
        m_AnimationController->Play(PLAY);
    m_ObjectWatcher = StartRoutine(WatchObject());
    m_MonsterWatcher = StartRoutine(WatchMonster());
    // WatchMonster ends when the monster is gone, and this routine ends with it. WatchObject has
    // no end of its own and runs until OnRelease stops it.
    while (m_MonsterWatcher.IsRunning())
        co_await NextFrame();
}

void FarmTrainingObjectDef::PlaySe(const SeInfo& se) const {
    PlaySeAt(se.no, TransformOf(m_AnimationController, GetTransform()));
}

Routine FarmTrainingObjectDef::WatchObject() {
    // A cue plays in the frame in which the clip's time crosses its `playAt`. With playAt 0.5 and
    // frame times 0.48 and 0.52 it plays at 0.52; in the next frame prev is 0.52, so it does not
    // repeat. As prev never drops below 0, a cue needs a playAt above 0.
    float prev = 0;
    while (true) {
        const Handle<SimpleAnimationPlayer> player = m_AnimationController ? m_AnimationController->Player() : nullptr;
        const float t = player ? player->CurrentTime() : 0;
        if (m_ActionSe.ShouldPlay(prev, t))
            PlaySe(m_ActionSe);
        if (m_ActionFx.ShouldPlay(prev, t)) {
            const Handle<Transform> self = GetTransform();
            m_ActionFxHandler.Play(EffectManager::NameToHash(m_ActionFx.effectName),
                                   self->Position() + self->Rotation() * m_ActionFx.offset,
                                   self->Rotation() * m_ActionFx.Rotation());
        }
        // A time that runs backwards is taken as a new pass of the clip. If 0.1 follows 0.9, prev
        // becomes 0, and a cue at 0.05 plays in the next frame, when t is, say, 0.15.
        prev = t < prev ? 0 : t;
        co_await NextFrame();
    }
}

Routine FarmTrainingObjectDef::WatchMonster() {
    float prev = 0;
    while (m_FarmCharacter) {
        const float t =
            m_FarmCharacter->AnimationPlayer().IsValid() ? m_FarmCharacter->AnimationPlayer().CurrentTime() : 0;
        for (const SeInfo* se : {&m_AvoidSe1, &m_AvoidSe2, &m_GuardSe})
            if (se->ShouldPlay(prev, t))
                PlaySe(*se);
        const Handle<Transform> monster = m_FarmCharacter->GetTransform();
        // Each effect is paired with its own slot, so that OnRelease can end both separately.
        const std::pair<const HitEffectInfo*, FxHandler*> effects[] = {{&m_GuardSuccess, &m_GuardSuccessFxHandler},
                                                                       {&m_SmokePush, &m_SmokePushFxHandler}};
        for (const auto& [info, slot] : effects)
            if (info->ShouldPlay(prev, t))
                slot->PlayFollowing(EffectManager::NameToHash(info->effectName), monster->Rotation() * info->offset,
                                    monster);
        prev = t < prev ? 0 : t;
        co_await NextFrame();
    }
}

void FarmTrainingObjectDef::OnRelease() {
    // The watchers stop first: one that still ran could start a new effect after its handler had
    // been released.
    if (m_ObjectWatcher.IsRunning())
        StopRoutine(m_ObjectWatcher);
    if (m_MonsterWatcher.IsRunning())
        StopRoutine(m_MonsterWatcher);
    m_ActionFxHandler.Release();
    m_GuardSuccessFxHandler.Release();
    m_SmokePushFxHandler.Release();
}

// The running machine.

const char* FarmTrainingObjectHp::AnimationNameOf(MountType mountType) {
    // Mount types without a clip of their own fall back to the idle clip, so the result is never
    // null.
    switch (mountType) {
    case MountType::Strike:
        return ANIM_NAME_STRIKE;
    case MountType::Power:
        return ANIM_NAME_POWER;
    case MountType::Wide:
        return ANIM_NAME_WIDE;
    case MountType::HeavyMagic:
        return ANIM_NAME_HEAVY_MAGIC;
    default:
        return ANIM_NAME_IDLE;
    }
}

void FarmTrainingObjectHp::PlaceNode() {
    if (!m_Character || !m_TrainingObjectNode)
        return;
    const Handle<Transform> monster = m_Character->Component::GetTransform();
    // Both offsets are relative to the monster. If it is turned by 90 degrees about Y and the
    // angle offset is 180, the node ends up at 270 degrees, while the position offset turns by the
    // monster's 90 alone.
    const Quaternion rotation = monster->Rotation();
    m_TrainingObjectNode->SetPositionAndRotation(monster->Position() + rotation * m_OffsetPosFromCharacter,
                                                 rotation * Quaternion::Euler(0, m_OffsetAngleYFromCharacter, 0));
}

void FarmTrainingObjectHp::AfterFrameStep() {
    // One placement in the routine would not be enough, as the monster may still move or turn.
    PlaceNode();
}

Routine FarmTrainingObjectHp::TrainingFarmCharacterRoutine() {
    if (!m_FarmCharacter) {
        if (m_EffectObj)
            m_EffectObj->SetActive(false);
        if (m_AnimationController)
            m_AnimationController->Play(ANIM_NAME_IDLE);
        co_return;
    }
    // The node is placed before the sound starts, because the sound is played at that node.
    PlaceNode();
    if (m_AnimationController)
        m_AnimationController->Play(AnimationNameOf(m_FarmCharacter->GetMountType()));
    // A playback that already exists is kept, so running the routine again does not add a second
    // sound.
    if (m_SeNo > 0 && SoundManager::IsValid() && !m_SePlayback)
        m_SePlayback = SoundManager::PlaySE(m_SeNo, 1, 1, true, m_TrainingObjectNode, SoundDef::TYPE::SE, true);
    m_FarmCharacter->RunMotion_IgnoreRootMotion();
    while (true)
        co_await NextFrame();
}

void FarmTrainingObjectHp::WhenDestroyed() {
    // The manager may be gone before the machine is, and then only the reference is dropped.
    if (const Ptr<Sound::SoundPlayback> playback = std::exchange(m_SePlayback, nullptr))
        if (SoundManager::IsValid())
            SoundManager::I()->StopPlayback(playback);
    FarmTrainingObjectBase::WhenDestroyed();
}

// The meditation seat.

void FarmTrainingObjectSp::ResetCharactersPosition() {
    // The pushback capsule is already off when the base class resets the position, so the reset
    // runs without it.
    if (m_Character && m_Character->Physics())
        m_Character->Physics()->SetEnablePushbackCapsule(false);
    FarmTrainingObjectBase::ResetCharactersPosition();
}

Routine FarmTrainingObjectSp::TrainingFarmCharacterRoutine() {
    if (m_FarmCharacter && m_Character) {
        if (const Handle<Engine::CharacterController> collider = m_Character->GetCharacterController())
            collider->SetEnabled(false);
        if (m_FarmCharacterPositionNode)
            m_Character->Component::GetTransform()->SetRotation(m_FarmCharacterPositionNode->Rotation());
        // The set or the clip in it may be missing. The monster then keeps the animation it has,
        // and the seat still runs.
        const Ptr<AnimationClip> meditation = m_MonsterAnimationSet ? m_MonsterAnimationSet->Meditation() : nullptr;
        if (meditation) {
            m_FarmCharacter->SetDefaultExternal(meditation, nullptr);
            m_FarmCharacter->PlayExtarnal(meditation, nullptr, true);
        } else {
            VELK_LOG_WARNING(VelkLog::UI(), "The meditation seat's monster has no meditation clip");
        }
    }
    // No monster is needed from here on: an empty seat still plays its sound and clip, whereas the
    // running machine without a monster starts no sound and plays its idle clip.
    if (m_SeNo > 0 && SoundManager::IsValid() && !m_SePlayback)
        m_SePlayback = SoundManager::PlaySE(m_SeNo, 1, 1, true, GetTransform(), SoundDef::TYPE::SE, true);
    if (m_AnimationController)
        m_AnimationController->Play(PLAY);
    co_return;
}

void FarmTrainingObjectSp::WhenDestroyed() {
    if (const Ptr<Sound::SoundPlayback> playback = std::exchange(m_SePlayback, nullptr))
        if (SoundManager::IsValid())
            SoundManager::I()->StopPlayback(playback);
    FarmTrainingObjectBase::WhenDestroyed();
}

} // namespace Velk
