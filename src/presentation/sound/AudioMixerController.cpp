/*
 * Passes volumes, pitches and scene snapshots on to the main audio mixer. A stack of scene types
 * drives the snapshots: its top is the one in effect, and each change of the top ends in
 * TransitionToTop, so the mixer follows the stack. Initialize sets up the mixer, the groups and
 * the first snapshot, and has to run before the other calls use them.
 */
#include "presentation/sound/AudioMixerController.h"

#include "engine/content/Resources.h"
#include "presentation/sound/SoundUtils.h"

namespace Velk {
namespace {

using SoundDef::PREFS_TYPE;
using SoundDef::SCENE_TYPE;

constexpr float INITIAL_BLEND_TIME = 0.5f;

/// In the order of GroupTypes.
constexpr std::string_view GroupPaths[] = {
    "Master/BGM_Volume/BGM",           "Master/SE_Volume/Ambience", "Master/SE_Volume/SE",
    "Master/SE_Volume/SystemSE",       "Master/Voice_Volume/Voice", "Master/SE_Volume/Jingle",
    "Master/Cutscene_Volume/Cutscene",
};

} // namespace

void AudioMixerController::Initialize() {
    const Ptr<AudioMixer> mixer = Resources::Load<AudioMixer>("Sound/MainMixer");
    // An empty mixer stands in when the asset does not load, so the later calls need no null test.
    m_MainMixer = mixer ? mixer : Make<AudioMixer>();
    m_VolumeMixerGroup.clear();
    // One entry per path, whatever FindGroup returns, keeps the index equal to the GroupTypes
    // value that GetGroup casts.
    for (const std::string_view path : GroupPaths)
        m_VolumeMixerGroup.push_back(m_MainMixer->FindGroup(path));
    InitializeSnapshots(SCENE_TYPE::Normal);
}

Ptr<AudioMixerGroup> AudioMixerController::GetGroup(GroupTypes type) const {
    const auto index = static_cast<size_t>(type);
    return index < m_VolumeMixerGroup.size() ? m_VolumeMixerGroup[index] : nullptr;
}

void AudioMixerController::SetInitialVolume(const VolumePrefs& volumePrefs) {
    for (const PREFS_TYPE type : {PREFS_TYPE::BGM, PREFS_TYPE::SE, PREFS_TYPE::Voice})
        UpdateVolume(type, volumePrefs.GetMainVolume(type));
}

void AudioMixerController::UpdateVolume(PREFS_TYPE prefsType, float volume) {
    // The parameter is addressed by the enumerator's name, so renaming a value of PREFS_TYPE
    // changes which parameter is set.
    m_MainMixer->SetParameter(std::string(MAIN_VOLUME_KEY_PREFIX) + EnumName(prefsType),
                              SoundUtils::VolumeToDecibel(volume));
}

void AudioMixerController::UpdatePitch(PitchFloatNames group, float scale) {
    if (group == PitchFloatNames::GroupPitchSE || group == PitchFloatNames::GroupPitchVoice)
        m_MainMixer->SetParameter(EnumName(group), scale);
}

void AudioMixerController::InitializeSnapshots(SCENE_TYPE type) {
    m_SnapshotStack.clear();
    Enter(type, INITIAL_BLEND_TIME);
}

void AudioMixerController::ChangeSnapshot(SCENE_TYPE type, float time) {
    if (!m_SnapshotStack.empty())
        m_SnapshotStack.pop_back();
    Enter(type, time);
}

void AudioMixerController::PushSnapshot(SCENE_TYPE type, float time) {
    // A type already on top is not pushed again, so two pushes in a row need one exit.
    if (!IsSameSnapshot(type))
        Enter(type, time);
}

void AudioMixerController::ExitSnapshot(SCENE_TYPE type, float time) {
    if (IsSameSnapshot(type))
        ExitSnapshot(time);
}

void AudioMixerController::ExitSnapshot(float time) {
    // The stack is not emptied here: a lone entry other than Normal is replaced by Normal, and a
    // lone Normal stays without a new transition.
    if (m_SnapshotStack.size() > 1) {
        m_SnapshotStack.pop_back();
        TransitionToTop(time);
    } else if (!IsSameSnapshot(SCENE_TYPE::Normal)) {
        ChangeSnapshot(SCENE_TYPE::Normal, time);
    }
}

bool AudioMixerController::IsSameSnapshot(SCENE_TYPE type) const {
    return !m_SnapshotStack.empty() && m_SnapshotStack.back() == type;
}

SCENE_TYPE AudioMixerController::GetCurrentSnapshot() const {
    return m_SnapshotStack.empty() ? SCENE_TYPE::Normal : m_SnapshotStack.back();
}

std::vector<SCENE_TYPE> AudioMixerController::GetStackContents() const {
    return {m_SnapshotStack.rbegin(), m_SnapshotStack.rend()};
}

void AudioMixerController::Enter(SCENE_TYPE type, float time) {
    m_SnapshotStack.push_back(type);
    TransitionToTop(time);
}

void AudioMixerController::TransitionToTop(float time) {
    m_MainMixer->TransitionTo(EnumName(GetCurrentSnapshot()), time);
}

} // namespace Velk
