#pragma once

#include "presentation/sound/library/music/MusicPlayerFactory.h"

namespace Nivora::Sound {

/// The menu music: a stack whose top plays while the rest are suspended. A piece joins the stack once it has loaded,
/// and of several that are loading only the latest survives. `isInternal` takes it from the built-in resources.
class MusicHelper : public Object {
public:
    void Initalize(const Handle<Transform>& rootTransform, const Ptr<Velk::SoundResourceManager>& resourceManager);
    void SetMixerController(Ptr<Velk::AudioMixerController> controller);

    /// 0 for an empty stack.
    int32_t GetStackTopId() const;

    /// Leaves the present top playing.
    void Play(int32_t id, float fadeinTime = 0, bool isInternal = false);
    void Change(int32_t id, float fadeinTime = 0, bool isInternal = false);
    void PushAndPlay(int32_t id, float fadeinTime = 0, bool isInternal = false);
    /// Pops the top, which fades out; over the default time unless one is given.
    void Stop(float fadeoutTime = 0);
    void StopAll();
    void Push() { Suspend(); }
    /// Stops the top and resumes the piece below.
    void Exit();
    void Suspend();
    void Resume();

private:
    Handle<MusicPlayer> Top() const;
    void OnLoaded(const Handle<MusicPlayer>& player, const Ptr<SoundData>& data);
    void DiscardFloatingPlayers();

    std::vector<Handle<MusicPlayer>> m_MusicPlayerStack;
    std::vector<Handle<MusicPlayer>> m_FloatingPlayerQueue;
    Ptr<MusicPlayerFactory> m_MusicPlayerGenerator;
};

/// A marker that scenes may carry.
class MusicStack : public Component {};

} // namespace Nivora::Sound
