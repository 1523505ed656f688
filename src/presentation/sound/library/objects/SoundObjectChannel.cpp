/*
 * Starts sounds at once on pooled objects and keeps their leases in order of age. `Play` makes
 * room first, and `OnLateUpdate` updates what still plays and then drops the ended leases.
 * `Initialize` must come first, as it supplies the pool.
 */
#include "presentation/sound/library/objects/SoundObjectChannel.h"

#include "presentation/sound/SoundHolder.h"
#include "presentation/sound/library/SoundData.h"

namespace Nivora::Sound {

void SoundObjectChannel::Initialize(Handle<Transform> parentTransform, Ptr<SoundObjectPool> soundObjectPool) {
    m_ParentTransform = std::move(parentTransform);
    m_SoundObjectPool = std::move(soundObjectPool);
    m_SoundObjectList.reserve(LIST_CAPACITY);
}

void SoundObjectChannel::Play(const Ptr<SoundData>& data, const Ptr<Velk::SoundHolder>& holder, const Vector3& pos) {
    // Ended sounds must not count: with a limit of 2 and one of two ended, nothing is cut off.
    DropEnded();
    if (!m_SoundObjectList.empty() && std::ssize(m_SoundObjectList) >= LimitCount)
        StopOldest();

    const Handle<SoundObject> object = m_SoundObjectPool->Rend();
    object->GetTransform()->SetPosition(pos);
    object->SetSoundData(data);
    if (holder) {
        // The object takes its hold before the holder gives up its own, so the data stays held
        // throughout.
        object->HoldData(data);
        holder->Release();
    }
    object->SetVolume(data->VolumeScale);
    object->SetMixerGroup(OutputMixerGroup);
    object->Play();
    m_SoundObjectList.emplace_back(object);
}

void SoundObjectChannel::OnLateUpdate() {
    for (const SoundLease& playing : m_SoundObjectList) {
        if (playing)
            playing->OnUpdate();
    }
    DropEnded();
}

void SoundObjectChannel::StopAll() {
    while (!m_SoundObjectList.empty())
        StopOldest();
}

void SoundObjectChannel::StopOldest() {
    const Handle<SoundObject> oldest = m_SoundObjectList.front().Get();
    // The entry goes first, because `Return` runs listeners that may use this list.
    m_SoundObjectList.erase(m_SoundObjectList.begin());
    if (oldest)
        m_SoundObjectPool->Return(oldest);
}

void SoundObjectChannel::DropEnded() {
    std::erase_if(m_SoundObjectList, [](const SoundLease& lease) { return !lease; });
}

} // namespace Nivora::Sound
