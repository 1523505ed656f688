/*
 * Runs a set of timeline directors as one play: binds a controller's objects into the first, moves
 * them to the start time, starts them and waits until the last has stopped. AllPlay and
 * CountStopped share the running count, the stop subscriptions and the stored callback. Refresh
 * clears the clips' references, so Goto, Evaluate and ImmediateEnd bind again before they show a
 * frame. Loops go through Directors(), which drops destroyed entries, while binding goes by the
 * first slot of m_Director.
 */
#include "presentation/timeline/TimelineBindingPlayer.h"

#include "engine/scene/SceneObject.h"

namespace Velk {

VELK_REGISTER(TimelineBindingPlayer) {
    VELK_FIELDS(m_Director, m_Asset, m_Binder, m_StartTime);
}

void TimelineBindingPlayer::SetBinder(Handle<TimelineBindingController> binder) {
    m_Binder = std::move(binder);
    const Handle<TimelineDirector> director = GetSceneObject()->GetOrAddComponent<TimelineDirector>();
    // Off, so the director waits for a call to AllPlay and does not start by itself.
    director->playOnStart = false;
    director->SetTimeline(m_Asset);
    m_Director = {director};
}

std::vector<Handle<TimelineDirector>> TimelineBindingPlayer::Directors() const {
    std::vector<Handle<TimelineDirector>> directors = m_Director;
    // Only the copy is thinned. m_Director keeps its slots, so front() still means the director
    // that takes the bindings.
    std::erase(directors, nullptr);
    return directors;
}

void TimelineBindingPlayer::AllBind() {
    if (m_Binder && !m_Director.empty())
        m_Binder->AllBind(m_Director.front());
}

void TimelineBindingPlayer::Refresh() {
    for (const auto& director : Directors())
        director->Stop();
    if (m_Binder && !m_Director.empty() && m_Director.front())
        m_Binder->Refresh(m_Director.front());
}

void TimelineBindingPlayer::BindAllAndPlay(Action<> onComplete) {
    AllBind();
    AllPlay(std::move(onComplete));
}

void TimelineBindingPlayer::AllPlay(Action<> onComplete) {
    // Comes first because the Stop inside it ends a play already under way, and that play must
    // still find its own callback in m_OnComplete.
    GotoStartTime(/*refresh=*/true);
    const auto directors = Directors();
    m_OnComplete = std::move(onComplete);
    // Set in full before the first Play: with two directors, one that stops at once takes the
    // count from 2 to 1, which does not end the play.
    m_RunningCount = static_cast<int>(directors.size());
    m_StopObservers.clear();
    for (const auto& director : directors) {
        m_StopObservers.push_back(director->onStopped.Subscribe(this, &TimelineBindingPlayer::CountStopped));
        director->Play();
    }
}

void TimelineBindingPlayer::CountStopped() {
    if (--m_RunningCount > 0)
        return;
    // Dropped before the Refresh below, so that its Stop calls are not counted.
    m_StopObservers.clear();
    // Taken out before it runs, so a callback that calls AllPlay can store a new one in
    // m_OnComplete.
    const Action<> onComplete = std::exchange(m_OnComplete, nullptr);
    OnFinish();
    onComplete();
    // Unless one of those has begun the next play.
    if (m_RunningCount == 0)
        Refresh();
}

void TimelineBindingPlayer::GotoStartTime(bool refresh) {
    if (refresh)
        Refresh();
    Goto(m_StartTime);
}

void TimelineBindingPlayer::Goto(double time) {
    AllBind();
    for (const auto& director : Directors()) {
        director->SetTime(time);
        director->Evaluate();
    }
}

void TimelineBindingPlayer::Evaluate(double normalizedTime) {
    AllBind();
    for (const auto& director : Directors()) {
        // Each director is scaled by its own length: 0.25 puts a 4-second timeline at 1 and an
        // 8-second one at 2.
        director->SetTime(director->Duration() * normalizedTime);
        director->Evaluate();
    }
}

void TimelineBindingPlayer::ImmediateEnd() {
    AllBind();
    for (const auto& director : Directors()) {
        // Evaluated before the jump, so the end itself is left to the director's next update.
        director->Evaluate();
        director->SetTime(director->Duration());
    }
}

void TimelineBindingPlayer::SetInitialTime(double time) {
    for (const auto& director : Directors())
        director->SetInitialTime(time);
}

void TimelineBindingPlayer::SetStartTime() {
    // With no live director the old start time stays.
    if (const auto directors = Directors(); !directors.empty())
        m_StartTime = static_cast<float>(directors.back()->Time());
}

void TimelineBindingPlayer::Pause() {
    for (const auto& director : Directors())
        director->Pause();
}

void TimelineBindingPlayer::Resume() {
    for (const auto& director : Directors())
        director->Resume();
}

void TimelineBindingPlayer::SetSpeed(double speed) {
    for (const auto& director : Directors())
        director->SetSpeed(speed);
}

bool TimelineBindingPlayer::IsPlayingBreedingDirection() const {
    return std::ranges::count(Directors(), DirectorState::Playing, &TimelineDirector::State) > 0;
}

// The member pointer picks the text to compare, so one search serves both lookups. The first match
// in the asset's order wins.
Ptr<SignalMarker> TimelineBindingPlayer::FindSignalMarker(std::string SignalMarker::* field,
                                                          std::string_view text) const {
    if (!m_Asset)
        return nullptr;
    for (const Ptr<TimelineMarker>& marker : m_Asset->markers) {
        if (const auto signal = marker.As<SignalMarker>(); signal && (*signal).*field == text)
            return signal;
    }
    return nullptr;
}

Ptr<SignalMarker> TimelineBindingPlayer::GetTimelineSignalEmitter(std::string_view signal) const {
    return FindSignalMarker(&SignalMarker::signal, signal);
}

std::optional<double> TimelineBindingPlayer::GetTimelineSignalEmitterTime(std::string_view name) const {
    const Ptr<SignalMarker> marker = FindSignalMarker(&SignalMarker::name, name);
    // An empty result keeps a missing marker apart from one at time 0.
    return marker ? std::optional(marker->time) : std::nullopt;
}

void TimelineBindingPlayer::ReplaceStreamBindReplaceObject(std::string_view key, const Handle<Object>& object) {
    m_Binder->ReplaceStreamBindReplaceObject(key, object);
}

void TimelineBindingPlayer::ReplaceTargetPlayableAssetBindReplaceObject(std::string_view key,
                                                                        const Handle<SceneObject>& object) {
    m_Binder->ReplaceTargetPlayableAssetBindReplaceObject(key, object);
}

void TimelineBindingPlayer::ReplacePlayableExposuredClip(std::string_view key, std::string_view defineKey,
                                                         const Handle<Object>& object) {
    m_Binder->ReplacePlayableExposuredClip(key, defineKey, object);
}

} // namespace Velk
