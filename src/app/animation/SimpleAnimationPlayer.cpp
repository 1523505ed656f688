/*
 * Plays clips through a two-input mixer, with the current clip on one input and the clip fading
 * out on the other. Play() starts a routine that waits for a running fade, makes its clip current,
 * fades or cuts to it and waits for its end. Each play and each Set() raises m_PlayCount, and a
 * routine whose number is no longer the latest starts no clip and raises no completion, but still
 * runs its onEnd.
 */
#include "app/animation/SimpleAnimationPlayer.h"

#include "engine/animation/Animator.h"

namespace Velk {
namespace {

constexpr int CURRENT_INPUT = 0;
constexpr int FADING_INPUT = 1;

} // namespace

VELK_REGISTER(SimpleAnimationPlayer) {
    VELK_FIELDS(defaultFadeTime);
    VELK_STORED_EVENT(OnSuccessfulCompletion);
    VELK_METHODS(Stop, Resume, SkipTo);
}

RoutineHandle SimpleAnimationPlayer::Play(const Ptr<AnimationClip>& clip, float fadeTime, float speed,
                                          float startPosition, const Action<>& onEnd) {
    if (!GetSceneObject()->IsActiveInHierarchy()) {
        SetToEnd(clip, speed);
        onEnd();
        return {};
    }

    const auto next = Make<ClipInstance>(clip);
    // With a 3-second clip and a start position of 1, a reversed play begins at 2 and a forward
    // one at 1.
    next->SetTime(IsReverse(speed) ? clip->Length() - startPosition : std::max(startPosition, 0.0f));
    next->SetSpeed(speed);
    m_Coroutine = StartRoutine(PlayRoutine(next, fadeTime < 0 ? defaultFadeTime : fadeTime, onEnd));
    return m_Coroutine;
}

void SimpleAnimationPlayer::Set(const Ptr<AnimationClip>& clip, float time, float speed, bool invokeEvent) {
    const auto next = Make<ClipInstance>(clip);
    if (invokeEvent) {
        next->SetTimeRaisingEvents(time);
    } else {
        next->SetTime(time);
    }
    next->SetSpeed(speed);

    // Stopping the handle cuts off the latest play, while raising the count makes older routines
    // that are still waiting give up.
    std::exchange(m_Coroutine, {}).Stop();
    ++m_PlayCount;
    MakeCurrent(next);
    // Must follow MakeCurrent(), which has just put the replaced clip in m_PrevPlayable; this
    // releases it and gives the new clip full weight.
    EndFade();
    Mixer().Stop();
    // The clock is stopped, so the pose is applied by hand.
    Mixer().Evaluate();
}

void SimpleAnimationPlayer::SetToEnd(const Ptr<AnimationClip>& clip, float speed) {
    Set(clip, IsReverse(speed) ? 0 : clip->Length(), speed);
}

void SimpleAnimationPlayer::Stop() {
    Mixer().Stop();
}

void SimpleAnimationPlayer::Resume() {
    Mixer().Play();
}

void SimpleAnimationPlayer::SkipTo(float position) {
    if (IsPlaying() && m_CurrentPlayable && m_CurrentPlayable->Time() < position) {
        m_CurrentPlayable->SetTimeRaisingEvents(position);
    }
}

Ptr<AnimationClip> SimpleAnimationPlayer::CurrentClip() const {
    return m_CurrentPlayable ? m_CurrentPlayable->Clip() : nullptr;
}

float SimpleAnimationPlayer::CurrentTime() const {
    const float length = m_CurrentPlayable ? m_CurrentPlayable->Clip()->Length() : 0;
    // A looping 2-second clip at time 5 gives 1. The length test keeps a missing or zero-length
    // clip out of the division.
    return length > 0 ? static_cast<float>(std::fmod(m_CurrentPlayable->Time(), length)) : 0;
}

// Deactivating the object ends the play's routine but not the play, which would then never finish or stop fading.
void SimpleAnimationPlayer::WhenEnabled() {
    if (m_Coroutine.IsRunning()) {
        return;
    }
    if (m_Fading) {
        EndFade();
    }
    if (IsPlaying() && m_CurrentPlayable) {
        // Uses the present count, so a later play or Set() still supersedes this wait.
        m_Coroutine = StartRoutine(RunToEnd(m_PlayCount));
    }
}

void SimpleAnimationPlayer::WhenDestroyed() {
    if (m_Mixer) {
        m_Mixer->Destroy();
    }
}

AnimationMixer& SimpleAnimationPlayer::Mixer() {
    if (!m_Mixer) {
        m_Mixer = GetSceneObject()->GetOrAddComponent<Animator>()->CreateMixer();
    }
    return *m_Mixer;
}

Routine SimpleAnimationPlayer::PlayRoutine(Ptr<ClipInstance> next, float fadeTime, Action<> onEnd) {
    const int playId = ++m_PlayCount;
    // The mixer has one fading input, so a new play lets the running fade finish first. It stops
    // waiting at once if an even newer request arrives.
    co_await WaitWhile([&] { return m_Fading && playId == m_PlayCount; });

    if (playId == m_PlayCount) {
        Mixer().Play();
        MakeCurrent(next);
        // With no clip before it, as after a completed play, there is nothing to fade from and the
        // clip cuts in.
        if (fadeTime > 0 && m_PrevPlayable) {
            co_await CrossFade(fadeTime);
        } else {
            EndFade();
        }
        co_await RunToEnd(playId);
    }
    onEnd();
}

// The length is in the new clip's time.
Routine SimpleAnimationPlayer::CrossFade(float length) {
    m_Fading = true;
    Mixer().Connect(FADING_INPUT, m_PrevPlayable);

    const Ptr<ClipInstance> next = m_CurrentPlayable;
    const double start = next->Time();
    while (next == m_CurrentPlayable) {
        // The absolute value lets reversed clips fade too. With a length of 0.5 and 0.2 seconds of
        // clip time passed, progress is 0.4 and the weights are 0.4 and 0.6. At double speed the
        // fade takes half as long.
        const auto progress = static_cast<float>(std::abs(next->Time() - start) / length);
        if (progress >= 1) {
            EndFade();
            break;
        }
        Mixer().SetWeight(CURRENT_INPUT, progress);
        Mixer().SetWeight(FADING_INPUT, 1 - progress);
        co_await NextFrame();
    }
}

Routine SimpleAnimationPlayer::RunToEnd(int playId) {
    // The count is tested first, because IsAtEnd() needs a current clip and a superseded play may
    // no longer have one.
    co_await WaitWhile([&] { return playId == m_PlayCount && !IsAtEnd(); });
    co_await NextFrame();

    if (playId == m_PlayCount) {
        Mixer().Stop();
        Mixer().Disconnect(CURRENT_INPUT);
        // Cleared before the event, so its listeners find no current clip and can start a new
        // play.
        m_CurrentPlayable = nullptr;
        OnSuccessfulCompletion();
    }
}

bool SimpleAnimationPlayer::IsAtEnd() const {
    const ClipInstance& current = *m_CurrentPlayable;
    // A looping clip has no end, so its play lasts until another request replaces it.
    if (current.Clip()->IsLooping()) {
        return false;
    }
    return IsReverse(current.Speed()) ? current.Time() <= 0 : current.Time() >= current.Clip()->Length();
}

void SimpleAnimationPlayer::MakeCurrent(const Ptr<ClipInstance>& next) {
    m_PrevPlayable = std::exchange(m_CurrentPlayable, next);
    Mixer().Connect(CURRENT_INPUT, next);
}

void SimpleAnimationPlayer::EndFade() {
    m_Fading = false;
    m_PrevPlayable = nullptr;
    Mixer().Disconnect(FADING_INPUT);
    Mixer().SetWeight(FADING_INPUT, 0);
    Mixer().SetWeight(CURRENT_INPUT, 1);
}

} // namespace Velk
