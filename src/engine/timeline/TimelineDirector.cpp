/*
 * Advances a playhead each animation step and passes its movement on to a run, which calls the
 * clips, and to the marker receivers. Play() and Evaluate() create the run when there is none, and
 * Stop() ends it. Clips, receivers and event handlers may call back into the director at any
 * point, so state is updated before they are called and checked again afterwards.
 */
#include "engine/timeline/TimelineDirector.h"

#include "engine/core/Clock.h"
#include "engine/scene/Notify.h"
#include "engine/timeline/TimelineRun.h"

#include <algorithm>
#include <cmath>

namespace Engine {

VELK_REGISTER(TimelineDirector) {
    VELK_FIELDS(m_Timeline, m_InitialTime, m_Bindings, m_References, playOnStart, wrap);
}

void TimelineDirector::FieldsWritten() {
    Component::FieldsWritten();
    // The present time is not a stored field, so it has to be brought in line with the initial
    // time just read.
    SetInitialTime(m_InitialTime);
}

void TimelineDirector::WhenStarted() {
    if (playOnStart) {
        Play();
    }
}

void TimelineDirector::WhenDisabled() {
    Stop();
}

void TimelineDirector::SetTimeline(Ptr<TimelineAsset> timeline) {
    Stop();
    m_Timeline = std::move(timeline);
}

Ptr<TimelineRun> TimelineDirector::BegunRun() {
    if (m_Run || !m_Timeline) {
        return m_Run;
    }
    const auto run = Make<TimelineRun>();
    run->CreateBehaviours(*this, *m_Timeline);
    return m_Run = run;
}

void TimelineDirector::Play() {
    if (BegunRun()) {
        m_State = DirectorState::Playing;
    }
}

void TimelineDirector::Pause() {
    if (m_State != DirectorState::Playing) {
        return;
    }
    m_State = DirectorState::Paused;
    // The extra pointer keeps the run alive if a clip's hook calls Stop(), which clears `m_Run`.
    Ptr(m_Run)->StopClips(m_Time);
}

void TimelineDirector::Resume() {
    if (m_State == DirectorState::Paused) {
        m_State = DirectorState::Playing;
    }
}

void TimelineDirector::Stop() {
    // State, run and time are all reset before any hook or handler is called, so one that calls
    // Stop() again finds nothing left to end, and one that calls Play() begins a new run.
    const bool wasRunning = std::exchange(m_State, DirectorState::Stopped) != DirectorState::Stopped;
    const Ptr<TimelineRun> run = std::exchange(m_Run, nullptr);
    const double time = m_Time;
    SetTime(m_InitialTime);
    m_Speed = 1;
    if (run) {
        run->End(time);
    }
    // A run begun by Evaluate() alone was never playing, so it ends without the event.
    if (wasRunning) {
        onStopped();
    }
}

void TimelineDirector::Evaluate() {
    if (const Ptr<TimelineRun> run = BegunRun()) {
        run->MovePlayhead(m_Time, m_Time, false);
    }
}

void TimelineDirector::SetTime(double time) {
    m_Time = time > 0 ? time : 0;
    // Besides letting a marker at this time pass, this tells a PlayTo() still on the stack that
    // the playhead was moved.
    m_IsAtStart = true;
}

void TimelineDirector::SetInitialTime(double time) {
    m_InitialTime = time;
    if (!m_Run) {
        SetTime(time);
    }
}

void TimelineDirector::AnimationStep() {
    if (m_State != DirectorState::Playing) {
        return;
    }

    const double duration = Duration();
    // A negative speed plays backwards, as far as 0.
    const double time = std::max(m_Time + Clock::DeltaTime() * m_Speed, 0.0);
    if (!PlayTo(std::min(time, duration)) || time < duration) {
        return;
    }

    // Hold needs no branch: the director remains in the playing state and shows the last frame
    // again at each step. A loop of no length does the same.
    if (wrap == TimelineWrap::Stop) {
        Stop();
    } else if (wrap == TimelineWrap::Loop && duration > 0) {
        // Jumping to 0 lets markers at 0 pass again, and stopping the clips gives each a new start
        // in the next round. A hook may stop or pause the director meanwhile, hence the check.
        // With a duration of 4, a time of 4.5 continues at 0.5.
        SetTime(0);
        Ptr(m_Run)->StopClips(duration);
        if (m_State == DirectorState::Playing) {
            PlayTo(std::fmod(time, duration));
        }
    }
}

bool TimelineDirector::PlayTo(double time) {
    const double from = std::exchange(m_Time, time);
    const bool includesStart = std::exchange(m_IsAtStart, false);
    std::vector<Ptr<TimelineMarker>> passed;
    for (const Ptr<TimelineMarker>& marker : m_Timeline->markers) {
        // The start is left out and the end included, so that consecutive steps pass a marker
        // once: one at 1.5 belongs to the step from 1 to 1.5, not to the next. Playing backwards
        // passes none.
        if (marker->time <= time && (marker->time > from || (includesStart && marker->time == from))) {
            passed.push_back(marker);
        }
    }
    std::ranges::stable_sort(passed, {}, [](const auto& marker) { return marker->time; });

    const Ptr<TimelineRun> run = m_Run;
    // A new run or a jump makes the remaining markers obsolete. A pause does not: they are still
    // told, but the result is false.
    const auto isUndisturbed = [&] { return m_Run == run && !m_IsAtStart; };
    run->MovePlayhead(from, time, true);
    for (const Ptr<TimelineMarker>& marker : passed) {
        if (isUndisturbed()) {
            Tell(marker);
        }
    }
    return isUndisturbed() && m_State == DirectorState::Playing;
}

void TimelineDirector::Tell(const Ptr<TimelineMarker>& marker) {
    NotifyComponents<IMarkerReceiver>(
        GetSceneObject(), [&](IMarkerReceiver& receiver, Component&) { receiver.WhenMarkerPassed(marker); });
    if (const auto signal = marker.As<SignalMarker>()) {
        onSignal(signal->signal);
    }
}

Handle<SceneObject> TimelineDirector::BoundObject(const std::string& track) const {
    const auto binding = m_Bindings.find(track);
    if (binding == m_Bindings.end()) {
        return nullptr;
    }
    const auto component = binding->second.As<Component>();
    return component ? component->GetSceneObject() : binding->second.As<SceneObject>();
}

void TimelineDirector::SetReference(const std::string& name, const Handle<Object>& value) {
    m_References[name] = value;
    // This second entry is what owns an asset. For anything else it becomes null, which also
    // releases an asset formerly set under the same name.
    m_ReferencedAssets[name] = value.Is<SceneObject>() ? nullptr : value.Pin().As<Asset>();
}

void TimelineDirector::ClearReference(const std::string& name) {
    m_References.erase(name);
    m_ReferencedAssets.erase(name);
}

Handle<Object> TimelineDirector::GetReference(const std::string& name) const {
    const auto entry = m_References.find(name);
    return entry == m_References.end() ? nullptr : entry->second;
}

} // namespace Engine
