#pragma once

#include "engine/audio/AudioMixer.h"
#include "presentation/sound/VolumePrefs.h"

namespace Velk {

/// The main mixer: its output groups, the player's volumes, and a stack of scene types whose top names the snapshot
/// in effect. Times are blend times in seconds.
class AudioMixerController : public Object {
public:
    static constexpr std::string_view MAIN_VOLUME_KEY_PREFIX = "MainVolume";
    static constexpr std::string_view PITCH_FLOAT_PREFIX = "GroupPitch";

    VELK_MEMBER_ENUM(GroupTypes, Music = 0, Ambience = 1, Fx = 2, SystemFx = 3, Voice = 4, Jingle = 5, Cutscene = 6);
    VELK_MEMBER_ENUM(PitchFloatNames, GroupPitchBGM = 0, GroupPitchAmbience = 1, GroupPitchSE = 2,
                     GroupPitchSystemSE = 3, GroupPitchVoice = 4, GroupPitchJingle = 5, GroupPitchCutscene = 6);

    void Initialize();
    /// None for a group that the mixer lacks.
    Ptr<AudioMixerGroup> GetGroup(GroupTypes type) const;

    /// The cutscene volume is left out.
    void SetInitialVolume(const VolumePrefs& volumePrefs);
    void UpdateVolume(SoundDef::PREFS_TYPE prefsType, float volume);
    /// Only effects and voices can be pitched.
    void UpdatePitch(PitchFloatNames group, float scale);

    void InitializeSnapshots(SoundDef::SCENE_TYPE type);
    void ChangeSnapshot(SoundDef::SCENE_TYPE type, float time);
    /// Does nothing when the type is on top already.
    void PushSnapshot(SoundDef::SCENE_TYPE type, float time);
    /// Only when the type is on top.
    void ExitSnapshot(SoundDef::SCENE_TYPE type, float time);
    /// Leaves `Normal` rather than an empty stack.
    void ExitSnapshot(float time);
    bool IsSameSnapshot(SoundDef::SCENE_TYPE type) const;
    SoundDef::SCENE_TYPE GetCurrentSnapshot() const;
    /// Top first.
    std::vector<SoundDef::SCENE_TYPE> GetStackContents() const;

private:
    void Enter(SoundDef::SCENE_TYPE type, float time);
    void TransitionToTop(float time);

    Ptr<AudioMixer> m_MainMixer;
    std::vector<Ptr<AudioMixerGroup>> m_VolumeMixerGroup;
    std::vector<SoundDef::SCENE_TYPE> m_SnapshotStack;
};

} // namespace Velk
