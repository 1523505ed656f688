/*
 * Plays the arrival in a town: for a home town a run-up scene with the unit, then the dismount,
 * then a blend back to the follow camera. SetupCharacter has to come before Ready, which places
 * the characters and creates the anchor of the home cuts, and Ready before Start, which launches
 * the routine. m_State tells how far the scene has come, and some of its changes are timed from a
 * schedule built when the dismount begins. EndImmediate jumps to the final picture, and Release
 * lifts the root motion override and lets go of the characters.
 */
#include "ingame/map/town/TownArrivalController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/motions/CharacterAnimationClipPlayer.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/LookDirection.h"
#include "actors/movement/RootMotion.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/Targeting.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "engine/core/Clock.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/flow/InGameManager.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/library/objects/SoundPlayback.h"

namespace Velk::TownArrivalPerformance {
namespace {

/// The dismount can no longer be cut short this long before its camera clip ends.
constexpr float CANNOT_SKIP_BEFORE_END = 1;
constexpr int VOICE_CHANNEL = 0;

void SetShown(const Handle<Character>& character, bool shown) {
    if (character)
        character->GetSceneObject()->SetActive(shown);
}

/// The node at the character's height, its x and z kept.
void LevelWith(const Handle<Transform>& node, const Handle<Character>& character) {
    if (!node || !character)
        return;
    Vector3 position = node->Position();
    position.y = character->RootTransform()->Position().y;
    node->SetPosition(position);
}

void ForceRootMotion(const Handle<Character>& character, const Ptr<IgnoreRootMotion>& ignore) {
    // The handler is passed as a weak reference, so the controller has to keep its own
    // m_IgnoreRootMotion alive while it applies.
    if (character && character->GetRootMotion())
        character->GetRootMotion()->SetForceRootMotionHandler(Weak<IRootMotionApplyModule>(ignore));
}

void UnsetForceRootMotion(const Handle<Character>& character) {
    if (character && character->GetRootMotion())
        character->GetRootMotion()->UnsetForceRootMotionHandler();
}

float LengthOf(const Ptr<AnimationClip>& clip) {
    return clip ? clip->Length() : 0;
}

/// Poses the character as its clip leaves it.
void PoseAtEnd(const Ptr<CharacterAnimationClipPlayer>& player, const Ptr<AnimationClip>& clip) {
    if (player && clip)
        player->Evaluate(clip->Length(), clip, nullptr, 0);
}

} // namespace

Ptr<Sound::SoundPlayback> PerformanceController::PlaySE(MountType mountType) {
    return TownPerformanceClips::PlaySE(TownPerformanceClips::ArrivalSeId(mountType));
}

// Lists the dismount's timed steps as clock times, earliest first. With t0 10, a camera length of
// 6, a fade-out at 4 and a player voice at 1, it gives the voice at 11, Terminate at 14 and
// CannotSkip at 15.
std::vector<RideOffStep> PerformanceController::RideOffSchedule(const TownArrivalSettingData::TownTypeSetting& setting,
                                                                double t0, float cameraLength) {
    std::vector<RideOffStep> steps;
    // For a clip shorter than one second this lies before t0, so it is already due on the first
    // check.
    steps.push_back({t0 + cameraLength - CANNOT_SKIP_BEFORE_END, RideOffStep::Kind::CannotSkip});
    // Zero or less means no fade-out step.
    if (setting.RideOffFadeOutAt() > 0)
        steps.push_back({t0 + setting.RideOffFadeOutAt(), RideOffStep::Kind::Terminate});
    for (const TownArrivalSettingData::CharaVoice& voice : setting.CharaVoices())
        if (voice.type == TownArrivalSettingData::CharaType::Player)
            steps.push_back({t0 + voice.time, RideOffStep::Kind::Voice, voice.voiceId});
    // Stable, so that steps due at the same time keep the order above, and voices keep that of the
    // settings.
    std::ranges::stable_sort(steps, {}, &RideOffStep::at);
    return steps;
}

// The fade time is read from the stored setting, since the parameter has been moved from;
// m_TownSetting therefore has to be declared before m_FinishFadeTime. The skip fade time holds
// until the dismount starts, which puts its own in place.
PerformanceController::PerformanceController(TownArrivalSettingData::TownTypeSetting townSetting,
                                             AnimationSet animationSet, Ptr<TownArrivalSettingData> settingData,
                                             Handle<Transform> start, Handle<Transform> end)
    : m_TownSetting(std::move(townSetting)), m_AnimationSet(std::move(animationSet)),
      m_ArrivalSettingData(std::move(settingData)), m_ArrivalStartPositionNode(std::move(start)),
      m_ArrivalEndPositionNode(std::move(end)), m_FinishFadeTime(m_TownSetting.SkipFadeTime()) {}

void PerformanceController::SetupCharacter(Handle<Character> player, Handle<Character> moumon, Handle<Character> unit,
                                           MountType mountType, Action<> release) {
    m_Player = std::move(player);
    m_Moumon = std::move(moumon);
    m_Unit = std::move(unit);
    m_MountType = mountType;
    m_ReleaseMoumon = std::move(release);
}

// Puts mount and player on the end node ahead of time, because the home scene takes the player's
// height from there to level the start node.
void PerformanceController::Ready() {
    for (const Handle<Character>& character : {m_Moumon, m_Player}) {
        if (!character)
            continue;
        SetUpdateWhenOffscreen(character->GetSceneObject(), true);
        ResetCharacterPosition(character, m_ArrivalEndPositionNode);
    }
    m_OriginNode = SceneObject::Create("TownArrivalOrigin")->GetTransform();
}

void PerformanceController::Start() {
    // Without an InGameManager nothing runs and m_State stays as it was. The handle is kept so
    // that EndImmediate can stop the routine.
    if (InGameManager::IsValid())
        m_Routine = InGameManager::I()->StartRoutine(WholeRoutine());
}

Routine PerformanceController::WholeRoutine() {
    if (m_TownSetting.townType == TownType::Home)
        co_await PlayHomeBuddyCameraRoutine();
    co_await PlayRideOffRoutine();
    const float blendTime = m_ArrivalSettingData ? m_ArrivalSettingData->CameraBlendTime() : 0;
    if (CameraManager::IsValid()) {
        CameraManager::I()->ChangeTargetCharacter(m_Player);
        CameraManager::I()->ChangeFollowCamera(
            blendTime, m_ArrivalSettingData ? &m_ArrivalSettingData->CameraBlendCurve() : nullptr);
    }
    // Finished is reported only once the camera blend has had its time.
    co_await WaitSeconds(blendTime);
    m_State = State::Finished;
}

// Shows only the unit, running from the start node with the end node as its target, while the
// camera cuts play one after another.
Routine PerformanceController::PlayHomeBuddyCameraRoutine() {
    m_State = State::HomeBuddyCamera;
    SetShown(m_Player, false);
    SetShown(m_Moumon, false);
    SetShown(m_Unit, true);
    LevelWith(m_ArrivalStartPositionNode, m_Player);
    if (m_Unit) {
        ResetCharacterPosition(m_Unit, m_ArrivalStartPositionNode);
        if (const Ptr<Targeting> targeting = m_Unit->GetTargeting(); targeting && m_ArrivalEndPositionNode)
            targeting->SetTarget(m_ArrivalEndPositionNode->Position());
        if (m_Unit->Look())
            m_Unit->Look()->UseTarget = true;
        m_Unit->PlayAnimationImmediate(MotionKey::Run, -1, 0, 0, nullptr, nullptr);
    }
    for (const Ptr<AnimationClip>& cut : m_AnimationSet.cameraHomeStart) {
        if (!cut || !CameraManager::IsValid())
            continue;
        // Each cut gets its own future, which the camera's callback completes; the lambda holds it
        // too, so it still exists whenever the callback comes.
        const auto ended = Make<Future<>>();
        CameraManager::I()->ChangeAnimationCamera(cut, m_OriginNode, [ended] { ended->Success(); });
        co_await ended;
    }
    if (m_Unit) {
        m_Unit->MoveEnd();
        SetShown(m_Unit, false);
    }
}

Routine PerformanceController::PlayRideOffRoutine() {
    // Taken before anything else, because the schedule and the end of the loop are both counted
    // from it.
    const double t0 = Clock::Time();
    m_State = State::RideOff;
    SetShown(m_Unit, false);
    SetShown(m_Player, true);
    SetShown(m_Moumon, true);
    LevelWith(m_ArrivalEndPositionNode, m_Player);
    ResetCharacterPosition(m_Player, m_ArrivalEndPositionNode);

    ForceRootMotion(m_Moumon, m_IgnoreRootMotion);
    ForceRootMotion(m_Player, m_IgnoreRootMotion);
    if (m_Moumon) {
        m_MoumonAnimationPlayer = Make<CharacterAnimationClipPlayer>(m_Moumon);
        m_MoumonAnimationPlayer->OnPlayCompleteEvent.Add(this, [this] { SetShown(m_Moumon, false); });
        m_MoumonAnimationPlayer->PlayImmediate(m_AnimationSet.monsterRideOff);
    }
    if (m_Player) {
        m_PlayerAnimationPlayer = Make<CharacterAnimationClipPlayer>(m_Player);
        m_PlayerAnimationPlayer->PlayImmediate(m_AnimationSet.charaRideOff);
    }
    if (CameraManager::IsValid() && m_AnimationSet.cameraRideOff)
        CameraManager::I()->ChangeAnimationCamera(m_AnimationSet.cameraRideOff, m_ArrivalEndPositionNode, {});
    m_RideOffSePlayback = PlaySE(m_MountType);

    const float cameraLength = LengthOf(m_AnimationSet.cameraRideOff);
    std::vector<TimeAction> actions;
    for (const RideOffStep& step : RideOffSchedule(m_TownSetting, t0, cameraLength)) {
        switch (step.kind) {
        case RideOffStep::Kind::CannotSkip:
            actions.push_back({step.at, {this, [this] { m_State = State::RideOffCannotSkip; }}});
            break;
        case RideOffStep::Kind::Terminate:
            actions.push_back({step.at, {this, [this] { m_State = State::RequestTernimated; }}});
            break;
        case RideOffStep::Kind::Voice:
            // The id is copied, since step is gone by the time the call runs.
            actions.push_back({step.at, {this, [this, id = step.voiceId] { PlayVoice(id); }}});
            break;
        }
    }
    // Latest first: what is due is taken off the end.
    std::ranges::reverse(actions);
    m_FinishFadeTime = m_TownSetting.RideOffFadeOutTime();

    // The loop ends before the clip by the blend time, so the follow camera blends in over the
    // clip's last moments. With a 6 second clip and a 0.5 second blend it runs for 5.5 seconds.
    const double end = t0 + cameraLength - (m_ArrivalSettingData ? m_ArrivalSettingData->CameraBlendTime() : 0);
    while (Clock::Time() < end) {
        RunDueActions(actions);
        co_await NextFrame();
    }
}

// Runs what is due in order of time. With steps left at 15, 14 and 11 and the clock at 14.2, the
// ones at 11 and 14 run in one pass and 15 stays.
void PerformanceController::RunDueActions(std::vector<TimeAction>& actions) const {
    const double now = Clock::Time();
    while (!actions.empty() && actions.back().timeAt <= now) {
        // Moved out first, because pop_back destroys the element and the action still has to be
        // called.
        const Action<> action = std::move(actions.back().action);
        actions.pop_back();
        action.Invoke();
    }
}

void PerformanceController::PlayVoice(int32_t voiceId) const {
    const Ptr<PlayerParameter> parameter = m_Player ? m_Player->Parameter().As<PlayerParameter>() : nullptr;
    if (!parameter || !parameter->UserCharacterModel)
        return;
    if (const Ptr<PlayableCharacterModel> character = parameter->UserCharacterModel->PlayableCharacter())
        SoundManager::PlayVoice(character->CharacterId, voiceId, VOICE_CHANNEL);
}

void PerformanceController::EndImmediate() {
    SetShown(m_Player, true);
    SetShown(m_Moumon, true);
    if (m_RideOffSePlayback)
        m_RideOffSePlayback->Stop();
    // No clip player exists before the dismount, and then the pose is left alone.
    PoseAtEnd(m_MoumonAnimationPlayer, m_AnimationSet.monsterRideOff);
    PoseAtEnd(m_PlayerAnimationPlayer, m_AnimationSet.charaRideOff);
    if (m_Unit) {
        m_Unit->MoveEnd();
        SetShown(m_Unit, false);
    }
    SetShown(m_Moumon, false);
    // Stopped before the final position and state are set, so that the routine cannot change them
    // afterwards.
    m_Routine.Stop();
    ResetCharacterPosition(m_Player, m_ArrivalEndPositionNode);
    ResetCameraPosition(m_Player);
    m_State = State::Finished;
}

// Each member is cleared as it is given up, so a second call finds nothing left to do.
void PerformanceController::Release() {
    if (m_OriginNode)
        Destroy(m_OriginNode->GetSceneObject());
    m_OriginNode = nullptr;
    for (Ptr<CharacterAnimationClipPlayer>* player : {&m_MoumonAnimationPlayer, &m_PlayerAnimationPlayer})
        if (const Ptr<CharacterAnimationClipPlayer> taken = std::exchange(*player, nullptr))
            taken->Dispose();
    if (m_Player) {
        SetUpdateWhenOffscreen(m_Player->GetSceneObject(), false);
        if (m_Player->GetCharacterRenderer())
            m_Player->GetCharacterRenderer()->SetFace(CharacterFaceType::BlinkEye);
    }
    UnsetForceRootMotion(m_Player);
    UnsetForceRootMotion(m_Moumon);
    if (const Action<> release = std::exchange(m_ReleaseMoumon, {}))
        release.Invoke();
    // Last, because the steps above still need the characters.
    m_Player = m_Moumon = m_Unit = nullptr;
}

void PerformanceController::ResetCharacterPosition(const Handle<Character>& character, const Handle<Transform>& node) {
    if (!character || !node)
        return;
    if (character->Physics())
        character->Physics()->SetPosition(node->Position());
    character->LookDirectionImmediately(node->Forward(), true);
    character->RootTransform()->SetPositionAndRotation(node->Position(), node->Rotation());
}

void PerformanceController::ResetCameraPosition(const Handle<Character>& target) {
    if (!target || !CameraManager::IsValid())
        return;
    const Handle<CameraManager> camera = CameraManager::I();
    camera->ChangeTargetCharacter(target);
    // A blend time of 0 and the immediate calls below make this a cut, not a glide.
    camera->ChangeFollowCamera(0);
    camera->MoveImmediate();
    camera->LookDirection(target->RootTransform()->Forward(), true);
    camera->ReflectPropertyImmediate();
}

void PerformanceController::SetUpdateWhenOffscreen(const Handle<SceneObject>& root, bool update) {
    if (!root)
        return;
    // Inactive children count too, because a hidden part's meshes need the setting as well.
    for (const Handle<SkinnedMeshRenderer>& mesh :
         root->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include))
        mesh->updateWhenOffscreen = update;
}

} // namespace Velk::TownArrivalPerformance
