/*
 * Routes sound requests to the helpers that do the work: effects, field music, menu music, voices
 * and the mixer. Static calls first check that a manager exists and then reach it through I(),
 * while most instance methods use the helpers directly and so need Init to have run. Init builds
 * one resource manager and one mixer controller and shares them among the helpers. The frame step
 * then drives effects, field music and voices, and the preload routines pass holders back to
 * callers, who decide how long the data stays loaded.
 */
#include "presentation/sound/SoundManager.h"

#include "combat/boss/BossHealthMonitoring.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "presentation/sound/AudioMixerController.h"
#include "presentation/sound/SoundResourceManager.h"
#include "presentation/sound/library/AudioAttenuator.h"
#include "presentation/sound/library/music/MusicHelper.h"
#include "presentation/sound/library/objects/SoundObjectController.h"
#include "presentation/sound/library/objects/SoundPlayback.h"
#include "presentation/sound/library/objects/VoiceHelper.h"

namespace Velk {

using namespace Sound;
using SoundDef::SCENE_TYPE;
using SoundDef::TYPE;

VELK_REGISTER(SoundManager) {}

void SoundManager::Init() {
    m_VolumePrefs.LoadMainVolumes();
    // The effects and the voices share this one database, so it has to exist before either is set
    // up.
    SpatialData = Make<SpatialDatabase>();

    // The mixer controller and the resource manager come before the players, which are handed both
    // during their own setup.
    m_AudioMixerController = Make<AudioMixerController>();
    m_AudioMixerController->Initialize();
    m_SoundResourceManager = Make<SoundResourceManager>();

    m_MusicPlayerFactory = Make<MusicPlayerFactory>();
    m_MusicPlayerFactory->Initialize(GetTransform(), m_SoundResourceManager);
    m_MusicPlayerFactory->SetMixerController(m_AudioMixerController);

    m_SoundObjectController = Make<SoundObjectController>();
    m_SoundObjectController->Initialize(GetTransform(), m_SoundResourceManager, *m_AudioMixerController);
    m_SoundObjectController->SetSpatialDatabase(SpatialData);

    m_FieldMusic = Make<FieldMusicPlayer>();
    m_FieldMusic->Initialize(GetTransform());

    m_MusicHelper = Make<MusicHelper>();
    m_MusicHelper->Initalize(GetTransform(), m_SoundResourceManager);
    m_MusicHelper->SetMixerController(m_AudioMixerController);

    // IsInitialized tests this pointer. The voice helper is made after the other helpers, so its
    // presence shows that those used by the frame step and the release exist too.
    m_VoiceHelper = Make<VoiceHelper>();
    m_VoiceHelper->Initialize(GetTransform(), m_SoundResourceManager);
    m_VoiceHelper->SetAudioMixerController(m_AudioMixerController);
    m_VoiceHelper->SetSpatialDatabase(SpatialData);

    Attenuator = Make<AudioAttenuator>();
    Attenuator->LoadSystemData(MusicSystemData::RESOURCE_PATH);
}

void SoundManager::WhenStarted() {
    // The volumes read in Init reach the mixer only at this step. A manager that never initialised
    // has no controller to receive them.
    if (IsInitialized())
        m_AudioMixerController->SetInitialVolume(m_VolumePrefs);
}

void SoundManager::AfterFrameStep() {
    if (!IsInitialized())
        return;
    // Effects are stepped first, then field music, then voices. The menu music helper is not
    // driven from here.
    m_SoundObjectController->OnLateUpdate();
    m_FieldMusic->OnUpdate();
    m_VoiceHelper->OnLateUpdate();
}

void SoundManager::OnRelease() {
    // An idle second manager has neither of the objects below, so it must leave before they are
    // used.
    if (!IsInitialized())
        return;
    m_SoundObjectController->Dispose();
    m_FieldMusic->Dispose();
}

Ptr<SoundPlayback> SoundManager::PlaySE(int32_t soundId, float volume, float pitch, bool isLoop,
                                        const Handle<Transform>& target, TYPE soundType, bool isRequirePlayback) {
    if (!IsValid())
        return nullptr;
    // The built-in flag comes from the sound effect table whatever soundType is, so a jingle's id
    // is looked up there as well.
    const Handle<SoundObject> object = I()->m_SoundObjectController->Play(soundType, soundId, volume, pitch, isLoop,
                                                                          target, SE_ID::IsInternalSE(soundId));
    // The sound has been requested either way; only the wrapper is optional. An empty handle is
    // wrapped too, so a caller who asked for a playback gets null only when there is no manager.
    return isRequirePlayback ? Make<SoundPlayback>(object) : nullptr;
}

Ptr<SoundPlayback> SoundManager::PlaySEforUX(int32_t soundId, float volume, float pitch, bool isLoop,
                                             const Handle<Transform>& target, bool isRequrePlayback) {
    return PlaySE(soundId, volume, pitch, isLoop, target, TYPE::SystemSE, isRequrePlayback);
}

Ptr<SoundPlayback> SoundManager::PlayJingle(int32_t soundId, float volume, float pitch, bool isLoop,
                                            const Handle<Transform>& target, bool isRequrePlayback) {
    return PlaySE(soundId, volume, pitch, isLoop, target, TYPE::Jingle, isRequrePlayback);
}

void SoundManager::StopPlayback(const Ptr<SoundPlayback>& soundPlayback) {
    m_SoundObjectController->StopSoundPlayback(soundPlayback);
}

void SoundManager::StopAllSE() {
    m_SoundObjectController->StopAllSE();
}

void SoundManager::StopAnbience() {
    m_SoundObjectController->StopAllAnbience();
}

void SoundManager::SetTimeScale(float scale) {
    // A scale of 0 becomes 0.3 and one of 5 becomes 3, while 1.5 passes unchanged. A frozen game
    // therefore still plays its effects, at the lowest pitch.
    if (IsValid())
        I()->m_AudioMixerController->UpdatePitch(AudioMixerController::PitchFloatNames::GroupPitchSE,
                                                 Math::Clamp(scale, TimeScaleMix, TimeScaleMax));
}

bool SoundManager::IsValidFieldSound() {
    return IsValid() && I()->m_FieldMusic;
}

void SoundManager::PrepareFieldSound(FieldMusicPlayer::States state, int32_t bgmId) {
    if (IsValid())
        I()->m_FieldMusic->PrepareState(state, bgmId);
}

void SoundManager::ChangeFieldSoundState(FieldMusicPlayer::States state, float) {
    if (!IsValid())
        return;
    // This asks about the state being left, so it has to run before ChangeState. Asked afterwards,
    // it would judge the new state, and monitoring could outlive the boss music that it drives.
    if (I()->m_FieldMusic->IsCurrentProgressive())
        StopBossHealthMonitoring();
    I()->m_FieldMusic->ChangeState(state);
}

void SoundManager::PushFieldSoundState(FieldMusicPlayer::States state, float) {
    // Unlike a change or an exit, a push leaves any boss monitoring running.
    if (IsValid())
        I()->m_FieldMusic->PushState(state);
}

bool SoundManager::TryPushFieldSound(FieldMusicPlayer::States state, int32_t) {
    PushFieldSoundState(state);
    // The result tells only that field music exists, not what the push did with the state.
    return IsValidFieldSound();
}

void SoundManager::ExitFieldSoundState() {
    if (!IsValid())
        return;
    if (I()->m_FieldMusic->IsCurrentProgressive())
        StopBossHealthMonitoring();
    I()->m_FieldMusic->ExitState();
}

void SoundManager::ExitFieldSoundState(FieldMusicPlayer::States state) {
    if (!IsValid())
        return;
    // The test looks at the state that is named, not at the current one, so monitoring ends even
    // if other music is playing at the time.
    if (FieldMusicPlayer::IsProgressiveState(state))
        StopBossHealthMonitoring();
    I()->m_FieldMusic->ExitState(state);
}

void SoundManager::StopFIeldSoundCurrent(float fadeoutTime) {
    if (IsValid())
        I()->m_FieldMusic->StopCurrent(fadeoutTime);
}

void SoundManager::StopFieldSoundAll() {
    if (IsValid())
        I()->m_FieldMusic->StopAll();
}

void SoundManager::UpdateFieldMusicProgress(float progress) {
    if (IsValid())
        I()->DispatchEvent(EVENT_CHANGE_PROGRESS, progress);
}

void SoundManager::DispatchEvent(std::string_view eventName, float eventValue) {
    // Any other name is logged as undefined and dropped, without reaching the field music.
    if (eventName == EVENT_CHANGE_PROGRESS)
        m_FieldMusic->ConditionChange(eventName, eventValue);
    else
        EngineLog::Error(std::string(eventName) + " イベントは未定義です");
}

void SoundManager::StartBossHealthMonitoring(const std::vector<Handle<Character>>& characters) {
    if (!IsValid())
        return;
    // Starting again replaces the bosses under watch: the earlier routine is stopped before its
    // monitor and handle are overwritten.
    StopBossHealthMonitoring();
    I()->m_BossMonitoring = Make<BossHealthMonitoring>(characters);
    // The routine runs on the manager. Its handle is kept so that StopBossHealthMonitoring can end
    // it and IsBossMonitoring can query it.
    I()->m_BossMonitoringProcess = I()->StartRoutine(I()->m_BossMonitoring->Process());
}

void SoundManager::StopBossHealthMonitoring() {
    if (!IsValid())
        return;
    // The routine works for the monitor, so it is stopped before the manager lets go of that
    // object.
    I()->m_BossMonitoringProcess.Stop();
    I()->m_BossMonitoring = nullptr;
}

void SoundManager::RemoveBossMonitoring(const Handle<Character>& boss) {
    // Ignored while nothing is monitored. Removing a boss leaves the monitor itself in place here,
    // even if that boss was the last.
    if (IsValid() && I()->m_BossMonitoring)
        I()->m_BossMonitoring->RemoveBoss(boss);
}

bool SoundManager::IsValidMusicHelper() {
    return IsValid() && I()->m_MusicHelper;
}

void SoundManager::PlayMusic(int32_t id, float fadeinTime) {
    if (IsValid())
        I()->m_MusicHelper->Play(id, fadeinTime);
}

void SoundManager::ChangeMusic(int32_t id, float fadeinTime) {
    if (IsValid())
        I()->m_MusicHelper->Change(id, fadeinTime);
}

void SoundManager::PushMusic(int32_t id, float fadeinTime) {
    if (IsValid())
        I()->m_MusicHelper->PushAndPlay(id, fadeinTime);
}

void SoundManager::ExitMusic() {
    if (IsValid())
        I()->m_MusicHelper->Exit();
}

void SoundManager::StopMusic(float fadeoutTime) {
    if (IsValid())
        I()->m_MusicHelper->Stop(fadeoutTime);
}

void SoundManager::PauseMusic() {
    if (IsValid())
        I()->m_MusicHelper->Suspend();
}

void SoundManager::UnPauseMusic() {
    if (IsValid())
        I()->m_MusicHelper->Resume();
}

// Without a manager the callback is not called at all, so a caller must not wait for it
// unconditionally.
void SoundManager::PreloadVoice(int32_t cardId, int32_t voiceNo, const SoundLoadCallback& callBack) {
    if (IsValid())
        I()->m_VoiceHelper->Load(cardId, voiceNo, callBack);
}

void SoundManager::PlayVoice(int32_t cardId, int32_t voiceNo, int channel) {
    if (IsValid())
        I()->m_VoiceHelper->PlayVoice(cardId, voiceNo, channel);
}

void SoundManager::PlayVoice(int32_t cardId, int32_t voiceNo, const Vector3& position, int channel) {
    if (IsValid())
        I()->m_VoiceHelper->PlayVoice(cardId, voiceNo, position, channel);
}

void SoundManager::UnLoadVoice(int32_t cardId, int32_t voiceNo) {
    if (IsValid())
        I()->m_VoiceHelper->UnLoad(cardId, voiceNo);
}

void SoundManager::UnLoadVoiceAll() {
    if (IsValid())
        I()->m_VoiceHelper->UnLoadAll();
}

void SoundManager::StopVoiceAll() {
    if (IsValid())
        I()->m_VoiceHelper->StopAll();
}

void SoundManager::InitializeSceneType(SCENE_TYPE sceneType) {
    if (IsValid())
        I()->m_AudioMixerController->InitializeSnapshots(sceneType);
}

void SoundManager::ChangeSceneType(SCENE_TYPE sceneType, float duration) {
    if (IsValid())
        I()->m_AudioMixerController->ChangeSnapshot(sceneType, duration);
}

void SoundManager::PushSceneType(SCENE_TYPE sceneType, float duration) {
    if (IsValid())
        I()->m_AudioMixerController->PushSnapshot(sceneType, duration);
}

void SoundManager::ExitSceneType(SCENE_TYPE sceneType, float duration) {
    if (IsValid())
        I()->m_AudioMixerController->ExitSnapshot(sceneType, duration);
}

SCENE_TYPE SoundManager::CurrentSnapshot() const {
    // Normal is also the answer before Init has made the controller, and on an idle second
    // manager.
    return m_AudioMixerController ? m_AudioMixerController->GetCurrentSnapshot() : SCENE_TYPE::Normal;
}

void SoundManager::UpdatePrefsVolume(SoundDef::PREFS_TYPE prefsType, float newVolume) {
    // Both calls are needed: the first makes the new volume heard now, the second keeps it for the
    // next start, when Init loads the stored volumes.
    m_AudioMixerController->UpdateVolume(prefsType, newVolume);
    m_VolumePrefs.SaveMainVolume(prefsType, newVolume);
}

Routine SoundManager::PreloadSoundData(TYPE type, int32_t soundId, bool isInternal, SoundLoadCallback callback) {
    // With no resource manager the callback still gets an answer, of two nulls, so null data has
    // to be expected by whoever receives it.
    if (!m_SoundResourceManager) {
        callback(nullptr, nullptr);
        co_return;
    }
    // The observer owns a copy of the callback, which therefore remains usable however long the
    // load takes.
    co_await m_SoundResourceManager->Load(type, soundId, true, isInternal)
        ->ObserveSuccess([callback](const LoadedSound& loaded) { callback(loaded.Data, loaded.Holder); });
}

namespace {

/// Gathers the holders of several loads, which may outlast the routine that began them.
struct HolderCollector : Object {
    // Matches SoundLoadCallback, so it can be bound as the answer to a load. The count rises
    // before the holder is tested: three answers, one of them without a holder, give an
    // AnswerCount of 3 and two holders.
    void Take(const Ptr<SoundData>&, const Ptr<SoundHolder>& holder) {
        ++AnswerCount;
        if (holder)
            Holders.push_back(holder);
    }

    std::vector<Ptr<SoundHolder>> Holders;
    size_t AnswerCount = 0;
};

} // namespace

// The ids are taken by value because the coroutine keeps that copy across its awaits, where a
// reference to the caller's vector could dangle.
Routine SoundManager::PreloadSoundDataSet(TYPE type, std::vector<int32_t> soundIds, bool isInternal,
                                          Action<std::vector<Ptr<SoundHolder>>> callback) {
    const auto collector = Make<HolderCollector>();
    for (const int32_t soundId : soundIds)
        co_await PreloadSoundData(type, soundId, isInternal, {collector, &HolderCollector::Take});
    // Sounds without a holder leave no gap, so positions need not match soundIds: for ids A, B and
    // C where B is built in, the callback gets the holders of A and C. An empty list yields an
    // empty vector.
    callback(collector->Holders);
}

Routine SoundManager::PreloadVoices(std::vector<VoiceId> request, Action<std::vector<Ptr<SoundHolder>>> callback) {
    const auto collector = Make<HolderCollector>();
    for (const VoiceId& voice : request)
        m_VoiceHelper->Load(voice.CardId, voice.VoiceNo, {collector, &HolderCollector::Take});
    // Counts answers rather than holders, since a voice may answer without one. An empty request
    // passes with 0 equal to 0. The lambda may capture by reference because collector and request
    // live in the coroutine's frame during the wait.
    co_await WaitUntil([&] { return collector->AnswerCount == request.size(); });
    // Holders stand in the order in which the loads answered, which may differ from the order of
    // the request.
    callback(collector->Holders);
}

void SoundManager::PreloadCommonSE() {
    // Each id gets its own routine, so this returns without waiting for the data. The load is
    // marked internal by default, and built-in data has no holder to keep, so no callback is
    // passed.
    for (const int32_t soundId : SoundDef::COMMON_SE_IDS)
        StartRoutine(PreloadSoundData(TYPE::SE, soundId));
}

void SoundManager::ReleaseAll(bool) {
    m_SoundResourceManager->ReleaseAll();
}

Handle<MusicPlayer> SoundManager::GenerateMusicPlayer(int32_t bgmId) {
    return m_MusicPlayerFactory->Generate(TYPE::BGM, bgmId);
}

// Unlike the plain player above, this one arrives through a future, so the caller has to wait for
// the handle.
Ptr<Future<Handle<ProgressiveMusicPlayer>>> SoundManager::LoadProgressivePlayer(int32_t bgmId) {
    return m_MusicPlayerFactory->GenerateProgressibiPlayer(bgmId);
}

} // namespace Velk
