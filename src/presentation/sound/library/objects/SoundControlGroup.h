#pragma once

#include "presentation/sound/library/objects/PlayingSoundList.h"

namespace Nivora::Sound {

/// The short sounds of one category: a playing list for each sound id, and the mixer group that they play into.
class SoundControlGroup : public Object {
public:
    static Ptr<SoundControlGroup> Create(SoundData::CullingTypes type, int32_t limitNum,
                                         Ptr<AudioMixerGroup> mixerGroup);

    bool CanPlay(uint32_t id) const;
    /// Files a request to start after the frame. False when the group's or the sound's rules refuse it.
    bool Play(const Ptr<SoundData>& data, const Handle<SoundObject>& soundObj, float volume, float pitch, bool isLoop);
    void OnLateUpdate();

    /// At once if this group knows the sound's id, else with a fade.
    void StopPlayback(const Ptr<SoundPlayback>& soundPlayback);
    void StopAll();

    /// Only `Reject` has an effect.
    SoundData::CullingTypes CullingType = SoundData::CullingTypes::None;
    int32_t PlayingLimitNum = 0;

private:
    int PlayingSoundNum() const;
    void UpdatePlayingList();
    void UpdateRequestList();

    std::unordered_map<uint32_t, PlayingSoundList> m_PlayingSoundListDict;
    // Stopping a sound runs its listeners, which may add to these: walk them by index.
    std::vector<uint32_t> m_PlayedIds;
    std::vector<uint32_t> m_RequestIdList;
    Ptr<AudioMixerGroup> m_OutputMixer;
};

} // namespace Nivora::Sound
