// The skill preview: a player skill's attack played on the unit that a UI model renderer shows.
#include "actors/character/Character.h"
#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/Placeholders.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/skills/PowerSkillModules.h"
#include "actors/targeting/Targeting.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "combat/bullets/BulletLauncher.h"
#include "combat/bullets/BulletObject.h"
#include "combat/bullets/ShotEvents.h"
#include "data/skills/PlayerSkillRecords.h"
#include "data/skills/SkillEnums.h"
#include "engine/core/Clock.h"
#include "presentation/sequences/SequenceData.h"
#include "presentation/sequences/SequencePlayer.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/library/objects/SoundPlayback.h"
#include "presentation/uimodel/UIModelRenderer.h"
#include "presentation/uimodel/UIModelRendererBinding.h"

namespace Velk {

VELK_REGISTER(UIModelRendererPlayerSkillBinder) {}

namespace {

// A skill without a module matches no type.
bool IsModule(const PlayerSkillModel& skill, PlayerSkillModuleType type) {
    return skill.Module && skill.Module->ModuleType == type;
}

// Looks through every event of every sequence in the set and stops at the first target shot. A
// missing asset, a missing set and null sequences count as having none.
bool HasTargetShot(const Ptr<SequenceAsset>& asset) {
    const Ptr<SequenceSet> set = asset ? asset->GetSequenceSet() : nullptr;
    if (!set)
        return false;
    for (int index = 0; index < set->Count(); ++index)
        if (const Ptr<MotionSequence> sequence = set->GetSequence(index))
            for (const Ptr<SequenceEvent>& event : sequence->EventList())
                if (event.As<TargetShotEvent>())
                    return true;
    return false;
}

} // namespace

// Without a renderer no callback is registered, so no unit is ever set here and a changed value
// plays nothing.
void UIModelRendererPlayerSkillBinder::OnAwake() {
    m_Renderer = GetComponent<UIModelRenderer>();
    m_CharacterSound = Make<SkillPreviewCharacterSound>();
    if (!m_Renderer)
        return;
    m_Renderer->OnLoadStart.Add(this, &UIModelRendererPlayerSkillBinder::OnLoadStart);
    m_Renderer->OnLoadComplete.Add(this, &UIModelRendererPlayerSkillBinder::OnLoadComplete);
}

void UIModelRendererPlayerSkillBinder::OnLoadStart() {
    ClearTracked();
    StopSounds();
    // Comes before the unit is forgotten: RemoveGuardModule detaches the module from m_Character
    // and would skip that step if the pointer were already null.
    RemoveGuardModule();
    m_Character = nullptr;
    m_IsWaitReset = false;
}

void UIModelRendererPlayerSkillBinder::OnLoadComplete(const Handle<Character>& character) {
    ClearTracked();
    // A failed load leaves nothing to play on; the preview waits for the next unit.
    m_Character = character;
    if (!character)
        return;
    // Kept relative to the parent, so that ReturnToPlace finds the right spot even if the parent
    // has moved since.
    m_Position = character->Component::GetTransform()->LocalPosition();
    character->AttachModule(m_CharacterSound);
    character->onChangeCurrentSequence.Add(this, &UIModelRendererPlayerSkillBinder::OnChangeCurrentSequence);
    // Shots are followed only for a unit whose bullet source is a BulletLauncher; other units
    // still play their motion.
    if (const Ptr<BulletLauncher> launcher = character->Bullet().As<BulletLauncher>())
        launcher->onShot.Add(this, &UIModelRendererPlayerSkillBinder::Track);
    // The skill may be bound before the unit has loaded. Whichever of the two arrives second
    // starts the preview: here the unit, in OnValueChanged the skill.
    if (GetValue())
        Play();
}

void UIModelRendererPlayerSkillBinder::OnValueChanged(const Ptr<UIModelRendererPlayerSkillBindParam>&) {
    if (m_Character)
        Play();
}

void UIModelRendererPlayerSkillBinder::ReturnToPlace() {
    m_IsWaitReset = false;
    const Handle<Transform> unit = m_Character->Component::GetTransform();
    const Handle<Transform> parent = unit->Parent();
    // Turns the stored local place into a world position, which both setters below take. With an
    // unrotated parent at (10, 0, 0) of scale 2, a stored (1, 0, 0) becomes (12, 0, 0).
    const Vector3 place = parent ? parent->TransformPoint(m_Position) : m_Position;
    if (const Ptr<CharacterPhysics>& physics = m_Character->Physics())
        physics->SetPosition(place);
    else
        unit->SetPosition(place);
}

// Restarts the preview from a known state: leftovers of the last skill go first, then the unit
// idles at its place, and only then is the new skill prepared and played. Needs a unit, which both
// callers check.
void UIModelRendererPlayerSkillBinder::Play() {
    if (const Ptr<CharacterEffectPlayer>& effects = m_Character->EffectPlayer())
        effects->Clear();
    ClearTracked();
    StopSounds();
    RemoveGuardModule();
    const Ptr<SequencePlayer>& sequences = m_Character->GetSequencePlayer();
    if (!sequences)
        return;
    // Ends the running motion before the unit is put back. Should this change to idle start a
    // reset wait, ReturnToPlace drops it again.
    sequences->PlayImmediate(MotionKey::Idle, 0, 0, 0);
    ReturnToPlace();

    const Ptr<UIModelRendererPlayerSkillBindParam> param = GetValue();
    const Ptr<PlayerSkillModel> skill = param ? param->Skill : nullptr;
    if (!skill) {
        m_Character->PlayAction(MotionKey::Idle, 0, false, {});
        return;
    }
    const std::string motionName = PrepareSkill(skill);
    // An empty name means that there is nothing to play; the unit stays in the idle started above.
    if (motionName.empty())
        return;
    sequences->Play(MotionKey::Attack, 0, motionName, 0, false, 0);
}

// Returns the motion to play, or an empty string, and on the way gives the unit what that motion
// needs: the current skill, a target and, for a guard, its module. All of it must be in place
// before Play starts the attack.
std::string UIModelRendererPlayerSkillBinder::PrepareSkill(const Ptr<PlayerSkillModel>& skill) {
    const Ptr<SequencePlayer>& sequences = m_Character->GetSequencePlayer();
    if (IsModule(*skill, PlayerSkillModuleType::StepWarp)) {
        // A step warp plays the motion of its third status; a skill without one plays nothing more than idle.
        if (skill->Statuses.size() <= STEP_WARP_STATUS_INDEX || !skill->Statuses[STEP_WARP_STATUS_INDEX]) {
            // Reached when the list is too short or the entry is null. The third status has index
            // 2, so a skill with two statuses lands here and one with three passes if the last is
            // set.
            VELK_LOG_WARNING(VelkLog::UI(), "The step-warp skill {0} has too few statuses to preview",
                             skill->PlayerSkillId);
            m_Character->PlayAction(MotionKey::Idle, 0, false, {});
            return {};
        }
        sequences->SetObject(PropertyId("CurrentActionItem"), Value(Ptr<ISkillModel>(skill)));
        return skill->Statuses[STEP_WARP_STATUS_INDEX]->GetMotionName();
    }
    const Ptr<PlayerSkillStatusModel> status = skill->PlayerSkillStatus();
    const std::string motionName = status ? status->GetMotionName() : std::string();
    // Tested before the guard module is attached, so a skill whose motion this unit lacks starts
    // no guard effect or sound.
    if (motionName.empty() || !sequences->HasMotion(motionName))
        return {};
    if (IsModule(*skill, PlayerSkillModuleType::Guard)) {
        // Play has already removed the previous module, so none is overwritten here. The member is
        // kept so that RemoveGuardModule can stop and detach it later.
        m_GuardModule = Make<PowerGuardLongTapSkillModule>();
        m_Character->AttachModule(m_GuardModule);
        m_GuardModule->PlayGuardEffect();
        SoundManager::PlaySEforUX(GUARD_SOUND_ID, 1, 1);
    }
    ProvideTarget(motionName);
    sequences->SetObject(PropertyId("CurrentActionItem"), Value(Ptr<ISkillModel>(skill)));
    return motionName;
}

// Aims the unit at a dummy, but only for motions that contain a target shot. For others the target
// is unset, so that a dummy from an earlier skill isn't aimed at.
void UIModelRendererPlayerSkillBinder::ProvideTarget(const std::string& motionName) {
    const Ptr<Targeting>& targeting = m_Character->GetTargeting();
    if (!targeting)
        return;
    if (!HasTargetShot(m_Character->GetSequencePlayer()->FindSequence(motionName))) {
        targeting->UnsetTarget();
        return;
    }
    const Handle<Transform> unit = m_Character->Component::GetTransform();
    const Handle<Transform> parent = unit->Parent();
    Handle<SceneObject> dummy;
    // A dummy left beside the unit by an earlier preview is found by name and used again, so
    // repeated previews don't pile up siblings. It is placed anew below.
    if (parent)
        for (const Handle<Transform>& child : parent->Children())
            if (child->GetSceneObject()->Name() == DUMMY_TARGET_NAME)
                dummy = child->GetSceneObject();
    if (!dummy)
        dummy = SceneObject::Create(DUMMY_TARGET_NAME);
    const Handle<Transform> transform = dummy->GetTransform();
    transform->SetParent(parent, KeepPose::Local);
    transform->SetLocalPosition(unit->LocalPosition() + unit->Forward() * DUMMY_TARGET_DISTANCE);
    transform->SetLocalRotation(Quaternion::Identity());
    transform->SetLocalScale(Vector3::One());
    targeting->SetTarget(Handle<ITargetable>(dummy->GetOrAddComponent<DummyTransformTarget>()));
}

// Coming to idle starts the wait after which the unit goes back to its place, and another change
// while idle starts it over. A change in any other state leaves a running wait alone.
void UIModelRendererPlayerSkillBinder::OnChangeCurrentSequence() {
    if (m_Character && m_Character->State() == CharacterState::Idle) {
        m_ResetTime = RESET_WAIT_SECONDS;
        m_IsWaitReset = true;
    }
}

void UIModelRendererPlayerSkillBinder::UpdateStep() {
    if (!m_IsWaitReset)
        return;
    m_ResetTime -= static_cast<float>(Clock::DeltaTime());
    // With 0.01 seconds left, a frame of 0.02 brings the time to -0.01 and the unit returns.
    // ReturnToPlace clears the flag, so this happens once per wait.
    if (m_ResetTime < 0 && m_Character)
        ReturnToPlace();
}

// Follows a bullet and everything it gives rise to, so that ClearTracked can end it all at once.
// Sub-bullets come back through this same method, which covers shots nested to any depth. Effects
// and sounds take themselves off their lists when they end on their own.
void UIModelRendererPlayerSkillBinder::Track(const Handle<BulletObject>& bullet) {
    if (!bullet)
        return;
    m_Bullets.push_back(bullet);
    bullet->onDestroy.Add(this, [this](const Handle<BulletObject>& gone, BulletDestroyReason) { Untrack(gone); });
    bullet->onShotSubBullet.Add(this, &UIModelRendererPlayerSkillBinder::Track);
    bullet->onPlayDestroyEffect.Add(this, [this](EffectLease effect) {
        if (!effect)
            return;
        m_Effects.push_back(effect);
        effect->OnRelease.Add(this, [this, effect] { std::erase(m_Effects, effect); });
    });
    bullet->onPlaySE.Add(this, [this](const Ptr<Nivora::Sound::SoundPlayback>& playback) {
        if (!playback)
            return;
        m_Sounds.push_back(playback);
        playback->OnStop.Add(
            this, [this](const Ptr<Nivora::Sound::SoundPlayback>& stopped) { std::erase(m_Sounds, stopped); });
    });
}

void UIModelRendererPlayerSkillBinder::Untrack(const Handle<BulletObject>& bullet) {
    // Erased before the null test, so that the handle of a bullet already gone leaves the list as
    // well.
    std::erase(m_Bullets, bullet);
    if (!bullet)
        return;
    bullet->onDestroy.RemoveAll(this);
    bullet->onShotSubBullet.RemoveAll(this);
    bullet->onPlayDestroyEffect.RemoveAll(this);
    bullet->onPlaySE.RemoveAll(this);
}

// Bullets go first, because releasing one may play a destroy effect or a sound, which then joins
// the lists emptied afterwards.
void UIModelRendererPlayerSkillBinder::ClearTracked() {
    while (!m_Bullets.empty()) {
        // A copy, not a reference: the destroy callback erases this very element while Release is
        // still running.
        const Handle<BulletObject> bullet = m_Bullets.front();
        if (bullet)
            bullet->Release(true);
        // Its destroy callback has taken it off the list; one already gone is taken off here.
        if (!m_Bullets.empty() && m_Bullets.front() == bullet)
            Untrack(bullet);
    }
    while (!m_Effects.empty()) {
        const EffectLease effect = m_Effects.front();
        if (effect)
            effect->Release();
        if (!m_Effects.empty() && m_Effects.front() == effect)
            m_Effects.erase(m_Effects.begin());
    }
    // The list is emptied and the callback removed before Stop, since OnStop would otherwise erase
    // from m_Sounds while the stopped sounds are being walked through.
    for (const Ptr<Nivora::Sound::SoundPlayback>& playback : std::exchange(m_Sounds, {})) {
        playback->OnStop.RemoveAll(this);
        playback->Stop();
    }
}

void UIModelRendererPlayerSkillBinder::StopSounds() {
    if (m_CharacterSound)
        m_CharacterSound->StopAll();
}

void UIModelRendererPlayerSkillBinder::RemoveGuardModule() {
    if (!m_GuardModule)
        return;
    // The effect is stopped while the module is still attached. Clearing the member at the end
    // makes a second call do nothing.
    m_GuardModule->StopGuardEffect();
    if (m_Character)
        m_Character->DetachModule(m_GuardModule);
    m_GuardModule = nullptr;
}

// The callbacks on bullets, effects and sounds point back to this binder, so what it still follows
// is ended before it goes.
void UIModelRendererPlayerSkillBinder::OnDestroyBinder() {
    ClearTracked();
    StopSounds();
    RemoveGuardModule();
}

} // namespace Velk
