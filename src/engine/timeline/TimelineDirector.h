#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/timeline/TimelineAsset.h"

#include <map>

namespace Engine {

class TimelineRun;

/// At the end a director stops, keeps showing the last frame, or starts over.
VELK_ENUM(TimelineWrap, Stop = 0, Hold = 1, Loop = 2);

enum class DirectorState {
    Stopped,
    Playing,
    Paused
};

/// Plays a timeline by scaled time. A run lasts from the first `Play` or `Evaluate` until `Stop`; its clips read the
/// bindings and references when it begins. Disabling the director stops it.
class TimelineDirector : public Component {
public:
    const Ptr<TimelineAsset>& Timeline() const { return m_Timeline; }
    /// Stops first.
    void SetTimeline(Ptr<TimelineAsset> timeline);
    double Duration() const { return m_Timeline ? m_Timeline->Duration() : 0; }

    /// From the present time.
    void Play();
    void Pause();
    /// Does nothing unless paused.
    void Resume();
    /// Ends the run and goes back to the initial time.
    void Stop();
    /// Shows the present time now. It passes no markers.
    void Evaluate();
    DirectorState State() const { return m_State; }

    double Time() const { return m_Time; }
    /// A jump: the markers and clips on the way are left out.
    void SetTime(double time);
    double InitialTime() const { return m_InitialTime; }
    /// Between runs it also sets the time.
    void SetInitialTime(double time);
    double Speed() const { return m_Speed; }
    /// Until the run ends.
    void SetSpeed(double speed) { m_Speed = speed; }

    /// Binds a track's output to a scene object or a component, or to none.
    void SetBinding(const std::string& track, Handle<Object> target) { m_Bindings[track] = std::move(target); }
    /// The bound object, or the one that the bound component is on.
    Handle<SceneObject> BoundObject(const std::string& track) const;

    /// The table keeps data assets alive, but not scene objects.
    void SetReference(const std::string& name, const Handle<Object>& value);
    void ClearReference(const std::string& name);
    Handle<Object> GetReference(const std::string& name) const;
    /// The table's entry for the exposed name, else the default value; none if that is not a T.
    template <class T>
    Handle<T> Resolve(const ExposedReference& reference) const {
        const Handle<Object> entry = GetReference(reference.exposedName);
        return (entry ? entry : Handle<Object>(reference.defaultValue)).template As<T>();
    }

    bool playOnStart = false;
    TimelineWrap wrap = TimelineWrap::Stop;

    /// Raised when a playing or paused director stops, whether by itself or not.
    Action<> onStopped;
    Action<std::string> onSignal;

    void FieldsWritten() override;

protected:
    void WhenStarted() override;
    void WhenDisabled() override;

private:
    VELK_REFLECT(TimelineDirector);

    void AnimationStep() override;
    Ptr<TimelineRun> BegunRun();
    /// False when a clip or a receiver has taken the playhead over.
    bool PlayTo(double time);
    void Tell(const Ptr<TimelineMarker>& marker);

    Ptr<TimelineAsset> m_Timeline;
    double m_InitialTime = 0;
    std::map<std::string, Handle<Object>> m_Bindings;
    std::map<std::string, Handle<Object>> m_References;

    std::map<std::string, Ptr<Asset>> m_ReferencedAssets;
    Ptr<TimelineRun> m_Run;
    DirectorState m_State = DirectorState::Stopped;
    double m_Time = 0;
    double m_Speed = 1;
    /// Playing begins at the present time, so a marker exactly there is still to come.
    bool m_IsAtStart = true;
};

} // namespace Engine
