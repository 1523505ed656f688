/*
 * Files requests for short sounds under their sound id and starts them once a frame. `Play` checks
 * the limits, puts the settings on the object and adds it to the list of its id, and
 * `OnLateUpdate` later updates the lists before it starts what was requested. Lists are made on
 * first use and not removed, so an id in `m_PlayedIds` or `m_RequestIdList` has its entry in the
 * dictionary, which the calls of `at` rely on.
 */
#include "presentation/sound/library/objects/SoundControlGroup.h"

#include "presentation/sound/library/objects/SoundPlayback.h"

namespace Nivora::Sound {

Ptr<SoundControlGroup> SoundControlGroup::Create(SoundData::CullingTypes type, int32_t limitNum,
                                                 Ptr<AudioMixerGroup> mixerGroup) {
    const Ptr<SoundControlGroup> group = Make<SoundControlGroup>();
    group->CullingType = type;
    group->PlayingLimitNum = limitNum;
    group->m_OutputMixer = std::move(mixerGroup);
    return group;
}

int SoundControlGroup::PlayingSoundNum() const {
    int count = 0;
    for (const auto& [id, list] : m_PlayingSoundListDict)
        count += list.PlayingCount();
    return count;
}

bool SoundControlGroup::CanPlay(uint32_t id) const {
    // Requests count too: with a limit of 4, three playing sounds and one filed this frame refuse
    // a fifth.
    if (CullingType == SoundData::CullingTypes::Reject && PlayingSoundNum() >= PlayingLimitNum)
        return false;
    const auto list = m_PlayingSoundListDict.find(id);
    return list == m_PlayingSoundListDict.end() || list->second.CanPlay();
}

bool SoundControlGroup::Play(const Ptr<SoundData>& data, const Handle<SoundObject>& soundObj, float volume, float pitch,
                             bool isLoop) {
    if (!CanPlay(data->ID))
        return false;
    soundObj->SetSoundData(data);
    soundObj->SetVolume(volume);
    soundObj->SetPitch(pitch);
    soundObj->SetLoop(isLoop);

    // The list takes its rules from the data of the first play; later plays of the id reuse it
    // unchanged.
    const auto [list, isNew] = m_PlayingSoundListDict.try_emplace(data->ID, *data);
    if (isNew)
        m_PlayedIds.push_back(data->ID);
    if (std::ranges::find(m_RequestIdList, data->ID) == m_RequestIdList.end())
        m_RequestIdList.push_back(data->ID);
    list->second.Request(soundObj);
    return true;
}

void SoundControlGroup::OnLateUpdate() {
    UpdatePlayingList();
    UpdateRequestList();
}

void SoundControlGroup::UpdatePlayingList() {
    for (size_t i = 0; i < m_PlayedIds.size(); ++i)
        m_PlayingSoundListDict.at(m_PlayedIds[i]).OnLateUpdate();
}

void SoundControlGroup::UpdateRequestList() {
    // The count is fixed before the loop, so an id that a listener adds meanwhile waits for the
    // next frame. Each id leaves the queue before its sounds start, so that a new request for it
    // can queue it again.
    for (size_t due = m_RequestIdList.size(); due > 0; --due) {
        const uint32_t id = m_RequestIdList.front();
        m_RequestIdList.erase(m_RequestIdList.begin());
        m_PlayingSoundListDict.at(id).PlayRequestSounds(m_OutputMixer);
    }
}

void SoundControlGroup::StopPlayback(const Ptr<SoundPlayback>& soundPlayback) {
    const Handle<SoundObject> object = soundPlayback ? soundPlayback->Object() : nullptr;
    if (!object)
        return;
    const auto list = m_PlayingSoundListDict.find(object->GetDataID());
    if (list != m_PlayingSoundListDict.end())
        list->second.Stop(object);
    else
        object->Stop();
}

void SoundControlGroup::StopAll() {
    for (size_t i = 0; i < m_PlayedIds.size(); ++i)
        m_PlayingSoundListDict.at(m_PlayedIds[i]).StopAll();
}

} // namespace Nivora::Sound
