#pragma once

#include "engine/animation/AnimationMixer.h"
#include "engine/ui/events/StoredEvent.h"

namespace Velk {

/// Plays one clip at a time on its object's animator, which it adds if there is none. The newest request wins.
class SimpleAnimationPlayer : public Component {
public:
    /// As a fade time, stands for `defaultFadeTime`.
    static constexpr float DEFAULT_FADE = -1;

    static bool IsReverse(float speed) { return speed < 0; }

    /// Waits for a cross-fade that is under way, then starts the clip. `startPosition` is in seconds, from the end when
    /// the speed is negative. `onEnd` also runs when a later play replaces this one. On an inactive object the clip is
    /// at its end, and `onEnd` has run, when the call returns.
    RoutineHandle Play(const Ptr<AnimationClip>& clip, float fadeTime = 0, float speed = 1, float startPosition = 0,
                       const Action<>& onEnd = {});
    /// Freezes on that moment of the clip. The latest play is cut off without its `onEnd`.
    void Set(const Ptr<AnimationClip>& clip, float time, float speed = 1, bool invokeEvent = false);
    /// Freezes where a play at that speed would end.
    void SetToEnd(const Ptr<AnimationClip>& clip, float speed);

    /// Stops the clock; a play goes on waiting for its end.
    void Stop();
    void Resume();
    /// Only forwards, and only while playing.
    void SkipTo(float position);

    bool IsPlaying() const { return m_Mixer && m_Mixer->IsPlaying(); }
    bool GraphIsValid() const { return m_Mixer && m_Mixer->IsValid(); }
    /// A play is cross-fading from the clip before it.
    bool IsFading() const { return m_Fading; }
    /// None once a play has completed.
    const Ptr<ClipInstance>& CurrentPlayable() const { return m_CurrentPlayable; }
    Ptr<AnimationClip> CurrentClip() const;
    /// Modulo the clip's length.
    float CurrentTime() const;

    float defaultFadeTime = 0.1f;
    /// A play reached its end without being replaced.
    StoredEvent<> OnSuccessfulCompletion;

protected:
    void WhenCreated() override { Mixer(); }
    void WhenEnabled() override;
    void WhenDestroyed() override;

private:
    AnimationMixer& Mixer();
    Routine PlayRoutine(Ptr<ClipInstance> next, float fadeTime, Action<> onEnd);
    Routine CrossFade(float length);
    Routine RunToEnd(int playId);
    bool IsAtEnd() const;
    void MakeCurrent(const Ptr<ClipInstance>& next);
    void EndFade();

    Ptr<AnimationMixer> m_Mixer;
    Ptr<ClipInstance> m_CurrentPlayable;
    Ptr<ClipInstance> m_PrevPlayable;
    RoutineHandle m_Coroutine;
    bool m_Fading = false;
    int m_PlayCount = 0;
};

} // namespace Velk
