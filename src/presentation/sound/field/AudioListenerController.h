#pragma once

#include "engine/audio/AudioListener.h"
#include "framework/core/Singleton.h"

namespace Velk {

/// Hears the world from the player character's position, facing the way this object does. Without a player character
/// the listener rests at the origin. A listener on this object is switched off meanwhile.
class AudioListenerController : public Singleton<AudioListenerController> {
protected:
    void Init() override;
    void OnRelease() override;

private:
    void AfterFrameStep() override;

    Handle<AudioListener> m_ControlListener;
    Handle<AudioListener> m_OriginalListener;
    Handle<SceneObject> m_ControlListenerObject;
    bool m_IsStatic = true;
};

} // namespace Velk
