#pragma once

#include "episode/Episode.h"
#include "episode/EpisodeCommandBase.h"

namespace Velk {

class SoundHolder;

/// A world sound effect.
class PlaySoundEpisodeCommand final : public EpisodeCommandBase {
public:
    int32_t SoundId = 0;

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(PlaySoundEpisodeCommand);
};

/// A character's voice, preloaded with the episode, which then pushes the episode's mixer scene.
class PlayVoiceEpisodeCommand final : public EpisodeCommandBase {
public:
    int32_t CharacterId = 0;
    int32_t VoiceNo = 0;

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    Routine DoExit(Ptr<ExitParameter> parameter) override;

private:
    VELK_REFLECT(PlayVoiceEpisodeCommand);
};

/// Pushes a mixer scene; a skip does not.
class PushSoundSceneEpisodeCommand final : public EpisodeCommandBase {
public:
    Episode::SoundSceneTyoe SceneType = Episode::SoundSceneTyoe::Normal;

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(PushSoundSceneEpisodeCommand);
};

/// Leaves a mixer scene, also on a skip.
class ExitSoundSceneEpisodeCommand final : public EpisodeCommandBase {
public:
    Episode::SoundSceneTyoe SceneType = Episode::SoundSceneTyoe::Normal;

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(ExitSoundSceneEpisodeCommand);
};

/// Loads music into a field-music state without playing it, also on a skip.
class SetFieldMusicEpisodeCommand final : public EpisodeCommandBase {
public:
    Episode::FieldMusicType MusicType = Episode::FieldMusicType::Explore;
    int32_t BgmId = 0;

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(SetFieldMusicEpisodeCommand);
};

/// The episode's own music over the paused field music; a skip plays none.
class StartEventBgmEpisodeCommand final : public EpisodeCommandBase {
public:
    int32_t BgmId = 0;
    float FadeInTime = 0;

    /// Whether the music's data came in, so that it can play.
    bool IsLoaded() const { return m_IsLoaded; }

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    Routine DoExit(Ptr<ExitParameter> parameter) override;

private:
    VELK_REFLECT(StartEventBgmEpisodeCommand);

    Ptr<SoundHolder> m_BgmDataHolder;
    bool m_IsLoaded = false;
};

class StopEventBgmEpisodeCommand final : public EpisodeCommandBase {
public:
    float FadeOutTime = 0;

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(StopEventBgmEpisodeCommand);
};

class SuspendEventBgmEpisodeCommand final : public EpisodeCommandBase {
protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(SuspendEventBgmEpisodeCommand);
};

class ResumeEventBgmEpisodeCommand final : public EpisodeCommandBase {
protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(ResumeEventBgmEpisodeCommand);
};

/// Stops the field music and the menu music and leaves only the silent episode state, also on a skip.
class StopAllBgmEpisodeCommand final : public EpisodeCommandBase {
protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(StopAllBgmEpisodeCommand);
};

/// Changes the field music's state by mode; a skip applies only the mute and the boss's music.
class ChangeFieldBgmModeEpisodeCommand final : public EpisodeCommandBase {
public:
    Episode::BgmMode Mode = Episode::BgmMode::Normal;

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(ChangeFieldBgmModeEpisodeCommand);
};

} // namespace Velk
