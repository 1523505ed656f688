/*
 * Forwards a caller's controls to the sound object it leases, and drops them silently once the
 * lease is empty. A playback made over a live object enters itself in that object's list; Detach
 * empties the lease and raises OnStop.
 */
#include "presentation/sound/library/objects/SoundPlayback.h"

namespace Nivora::Sound {

SoundPlayback::SoundPlayback(const Handle<SoundObject>& object)
    : m_SoundObject(object), m_IsAttached(static_cast<bool>(m_SoundObject)) {
    if (m_IsAttached)
        object->m_Playbacks.push_back(this);
}

void SoundPlayback::Stop() {
    if (m_SoundObject)
        m_SoundObject->Stop();
    Detach();
}

void SoundPlayback::Pause() {
    if (m_SoundObject)
        m_SoundObject->Pause();
}

void SoundPlayback::UnPause() {
    if (m_SoundObject)
        m_SoundObject->UnPause();
}

void SoundPlayback::SetMute(bool doMute) {
    if (m_SoundObject)
        m_SoundObject->SetMute(doMute);
}

void SoundPlayback::SetPosition(const Vector3& position) {
    if (m_SoundObject)
        m_SoundObject->GetTransform()->SetPosition(position);
}

void SoundPlayback::Detach() {
    m_SoundObject = {};
    // The flag is cleared before the handlers run, so a second Detach, even one made from inside a
    // handler, raises nothing.
    if (std::exchange(m_IsAttached, false))
        OnStop(this);
}

} // namespace Nivora::Sound
