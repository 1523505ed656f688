#pragma once

#include "engine/math/Vector3.h"
#include "framework/core/Singleton.h"
#include "framework/futures/Future.h"
#include "presentation/sound/SoundHolder.h"
#include "presentation/sound/VolumePrefs.h"
#include "presentation/sound/field/FieldMusicPlayer.h"

namespace Nivora::Sound {
class AudioAttenuator;
class MusicHelper;
class MusicPlayer;
class MusicPlayerFactory;
class ProgressiveMusicPlayer;
class SoundObjectController;
class SoundPlayback;
class SpatialDatabase;
class VoiceHelper;
} // namespace Nivora::Sound

namespace Velk {

class AudioMixerController;
class BossHealthMonitoring;
class Character;
class SoundResourceManager;

/// The game's one door to sound. The static functions do nothing while there is no manager, so callers need no guard.
/// Sounds that are asked for during a frame start together after it.
class SoundManager : public Singleton<SoundManager> {
public:
    /// The range to which the time scale is clamped before it becomes the effects' pitch.
    static constexpr float TimeScaleMix = 0.3f;
    static constexpr float TimeScaleMax = 3;
    static constexpr float TimeScaleDefault = 1;
    static constexpr float DEFAULT_SCENE_TYPE_BLEND = 1.2f;
    static constexpr std::string_view EVENT_CHANGE_PROGRESS = "progress";

    struct EventParam {
        std::string Name;
        float Value = 0;
    };

    // Short sounds. One with a target follows it through the world. A playback is returned only when asked for, and
    // is empty when nothing plays.

    static Ptr<Sound::SoundPlayback> PlaySE(int32_t soundId, float volume = 1, float pitch = 1, bool isLoop = false,
                                            const Handle<Transform>& target = nullptr,
                                            SoundDef::TYPE soundType = SoundDef::TYPE::SE,
                                            bool isRequirePlayback = false);
    /// An interface sound.
    static Ptr<Sound::SoundPlayback> PlaySEforUX(int32_t soundId, float volume = 1, float pitch = 1,
                                                 bool isLoop = false, const Handle<Transform>& target = nullptr,
                                                 bool isRequrePlayback = false);
    static Ptr<Sound::SoundPlayback> PlayJingle(int32_t soundId, float volume = 1, float pitch = 1, bool isLoop = false,
                                                const Handle<Transform>& target = nullptr,
                                                bool isRequrePlayback = false);
    void StopPlayback(const Ptr<Sound::SoundPlayback>& soundPlayback);
    /// Interface sounds, jingles and ambience too.
    void StopAllSE();
    void StopAnbience();
    /// Screens call this before they are created; the pooled objects need nothing done.
    void ResetSoundObjects() {}

    /// Only sound effects follow it.
    static void SetTimeScale(float scale);
    static void ResetTimeScale() { SetTimeScale(TimeScaleDefault); }

    // Field music: see FieldMusicPlayer. The new state always starts at once, with the music prepared for it.

    static bool IsValidFieldSound();
    static void PrepareFieldSound(FieldMusicPlayer::States state, int32_t bgmId);
    static void ChangeFieldSoundState(FieldMusicPlayer::States state, float delay = -1);
    static void PushFieldSoundState(FieldMusicPlayer::States state, float delay = -1);
    static bool TryPushFieldSound(FieldMusicPlayer::States state, int32_t bgmId);
    static void ExitFieldSoundState();
    static void ExitFieldSoundState(FieldMusicPlayer::States state);
    static void StopFIeldSoundCurrent(float fadeoutTime = 0);
    static void StopFieldSoundAll();
    static void UpdateFieldMusicProgress(float progress);
    /// The only event is `EVENT_CHANGE_PROGRESS`.
    void DispatchEvent(std::string_view eventName, float eventValue);
    void DispatchEvent(const EventParam& param) { DispatchEvent(param.Name, param.Value); }

    // The bosses' health drives the progress of the boss music.

    static void StartBossHealthMonitoring(const std::vector<Handle<Character>>& characters);
    static void StopBossHealthMonitoring();
    static void RemoveBossMonitoring(const Handle<Character>& boss);
    bool IsBossMonitoring() const { return m_BossMonitoring && m_BossMonitoringProcess.IsRunning(); }

    // Menu music: see MusicHelper.

    static bool IsValidMusicHelper();
    static void PlayMusic(int32_t id, float fadeinTime = 0);
    static void ChangeMusic(int32_t id, float fadeinTime = 0);
    static void PushMusic(int32_t id, float fadeinTime = 0);
    static void ExitMusic();
    static void StopMusic(float fadeoutTime = 0);
    static void PauseMusic();
    static void UnPauseMusic();

    // Voices: see VoiceHelper.

    static void PreloadVoice(int32_t cardId, int32_t voiceNo, const SoundLoadCallback& callBack = nullptr);
    static void PlayVoice(int32_t cardId, int32_t voiceNo, int channel = 0);
    static void PlayVoice(int32_t cardId, int32_t voiceNo, const Vector3& position, int channel = 0);
    static void UnLoadVoice(int32_t cardId, int32_t voiceNo);
    static void UnLoadVoiceAll();
    static void StopVoiceAll();

    // The mixer: see AudioMixerController.

    static void InitializeSceneType(SoundDef::SCENE_TYPE sceneType);
    static void ChangeSceneType(SoundDef::SCENE_TYPE sceneType, float duration = DEFAULT_SCENE_TYPE_BLEND);
    static void PushSceneType(SoundDef::SCENE_TYPE sceneType, float duration = DEFAULT_SCENE_TYPE_BLEND);
    static void ExitSceneType(SoundDef::SCENE_TYPE sceneType, float duration = DEFAULT_SCENE_TYPE_BLEND);
    SoundDef::SCENE_TYPE CurrentSnapshot() const;
    float GetPrefsVolume(SoundDef::PREFS_TYPE prefsType) const { return m_VolumePrefs.GetMainVolume(prefsType); }
    /// Applies and stores it.
    void UpdatePrefsVolume(SoundDef::PREFS_TYPE prefsType, float newVolume);

    // Preloading. Data stays loaded while its holder is kept; built-in data has no holder, and failed loads have none.

    /// A failed load does not call back.
    Routine PreloadSoundData(SoundDef::TYPE type, int32_t soundId, bool isInternal = true,
                             SoundLoadCallback callback = nullptr);
    /// One after another.
    Routine PreloadSoundDataSet(SoundDef::TYPE type, std::vector<int32_t> soundIds, bool isInternal = true,
                                Action<std::vector<Ptr<SoundHolder>>> callback = nullptr);
    /// All at once.
    Routine PreloadVoices(std::vector<VoiceId> request, Action<std::vector<Ptr<SoundHolder>>> callback = nullptr);
    void PreloadCommonSE();
    /// The argument plays no part.
    void ReleaseAll(bool forceRelease = false);

    Handle<Sound::MusicPlayer> GenerateMusicPlayer(int32_t bgmId);
    Ptr<Future<Handle<Sound::ProgressiveMusicPlayer>>> LoadProgressivePlayer(int32_t bgmId);

    const Ptr<AudioMixerController>& GetAudioMixerController() const { return m_AudioMixerController; }
    const Ptr<SoundResourceManager>& GetResourceManager() const { return m_SoundResourceManager; }
    const Ptr<FieldMusicPlayer>& FieldSound() const { return m_FieldMusic; }

    Ptr<Sound::SpatialDatabase> SpatialData;
    Ptr<Sound::AudioAttenuator> Attenuator;

protected:
    void Init() override;
    void WhenStarted() override;
    void OnRelease() override;

private:
    void AfterFrameStep() override;
    /// A second manager never initialises, and stays idle.
    bool IsInitialized() const { return m_VoiceHelper != nullptr; }

    VolumePrefs m_VolumePrefs;
    Ptr<AudioMixerController> m_AudioMixerController;
    Ptr<SoundResourceManager> m_SoundResourceManager;
    Ptr<Sound::MusicPlayerFactory> m_MusicPlayerFactory;
    Ptr<Sound::SoundObjectController> m_SoundObjectController;
    Ptr<FieldMusicPlayer> m_FieldMusic;
    Ptr<Sound::MusicHelper> m_MusicHelper;
    Ptr<Sound::VoiceHelper> m_VoiceHelper;
    RoutineHandle m_BossMonitoringProcess;
    Ptr<BossHealthMonitoring> m_BossMonitoring;
};

} // namespace Velk
