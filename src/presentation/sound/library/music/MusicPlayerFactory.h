#pragma once

#include "framework/futures/Future.h"
#include "presentation/sound/SoundDef.h"
#include "presentation/sound/library/music/MusicPlayer.h"

namespace Velk {
class AudioMixerController;
}

namespace Nivora::Sound {

class CompositeSoundData;
class ProgressiveMusicPlayer;

/// Makes music players under one parent, wired to the shared fades, the sound resources and the music group.
class MusicPlayerFactory : public Object {
public:
    void Initialize(Handle<Transform> parent, Ptr<Velk::SoundResourceManager> resourceManager);
    void SetMixerController(Ptr<Velk::AudioMixerController> controller);

    /// None for a negative id. The type plays no part.
    Handle<MusicPlayer> Generate(Velk::SoundDef::TYPE type, int32_t bgmId);
    /// None for a negative id. When the load fails the future never completes.
    Ptr<Future<Handle<ProgressiveMusicPlayer>>> GenerateProgressibiPlayer(int32_t bgmId);
    /// Stops and destroys every player that `Generate` made.
    void ForceStopAll() { OnForceStopEvent(); }

    Action<> OnForceStopEvent;

private:
    Handle<ProgressiveMusicPlayer> CreateProgressivePlayer(int32_t bgmId, const Ptr<CompositeSoundData>& data) const;

    Handle<Transform> m_PlayerParent;
    Ptr<Velk::SoundResourceManager> m_ResourceManager;
    Ptr<Velk::AudioMixerController> m_AudioMixerController;
    Ptr<MusicSystemData> m_MusicSystemData;
};

} // namespace Nivora::Sound
