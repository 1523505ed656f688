#pragma once

#include "presentation/sound/library/objects/SoundObject.h"

namespace Nivora::Sound {

/// A caller's hold on one playing sound. Once the sound has ended or been stopped it is empty and does nothing.
/// Dropping it leaves the sound playing.
class SoundPlayback : public Engine::Object {
public:
    /// Over no object, or one that is back in its pool, it is empty from the start.
    explicit SoundPlayback(const Handle<SoundObject>& object = nullptr);

    Handle<SoundObject> Object() const { return m_SoundObject.Get(); }

    /// Fades the sound out.
    void Stop();
    void Pause();
    void UnPause();
    void SetMute(bool doMute);
    void SetPosition(const Vector3& position);

    /// Raised once: at the start of a stop's fade, or when the sound ends in any other way.
    Action<Ptr<SoundPlayback>> OnStop;

private:
    friend class SoundObject;

    void Detach();

    SoundLease m_SoundObject;
    bool m_IsAttached = false;
};

} // namespace Nivora::Sound
