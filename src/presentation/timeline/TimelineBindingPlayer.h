#pragma once

#include "presentation/timeline/TimelineBindingController.h"

namespace Velk {

/// Plays one or more timelines together, with a controller's bindings written into the first.
class TimelineBindingPlayer : public Component {
public:
    /// Plays its own asset, on a director beside it.
    void SetBinder(Handle<TimelineBindingController> binder);
    void SetDirectors(std::vector<Handle<TimelineDirector>> directors) { m_Director = std::move(directors); }

    /// From the start time. When the last director has stopped, OnFinish runs and then the callback.
    void AllPlay(Action<> onComplete = {});
    void BindAllAndPlay(Action<> onComplete = {});
    /// Stops, which completes a play, and clears the clips' references.
    void Refresh();
    void Pause();
    void Resume();
    /// Until the play ends.
    void SetSpeed(double speed);
    bool IsPlayingBreedingDirection() const;

    /// These three bind, and show that frame now.
    void GotoStartTime(bool refresh);
    void Goto(double time);
    void Evaluate(double normalizedTime);
    /// A running play completes in the next frame.
    void ImmediateEnd();

    void SetInitialTime(double time);
    void SetStartTime(float time) { m_StartTime = time; }
    /// To the present time.
    void SetStartTime();

    /// By the name of its signal.
    Ptr<SignalMarker> GetTimelineSignalEmitter(std::string_view signal) const;
    /// By the marker's own name.
    std::optional<double> GetTimelineSignalEmitterTime(std::string_view name) const;

    void ReplaceStreamBindReplaceObject(std::string_view key, const Handle<Object>& object);
    void ReplaceTargetPlayableAssetBindReplaceObject(std::string_view key, const Handle<SceneObject>& object);
    void ReplacePlayableExposuredClip(std::string_view key, std::string_view defineKey, const Handle<Object>& object);

    Action<> OnFinish;

private:
    VELK_REFLECT(TimelineBindingPlayer);

    /// The directors that have not been destroyed.
    std::vector<Handle<TimelineDirector>> Directors() const;
    void AllBind();
    void CountStopped();
    Ptr<SignalMarker> FindSignalMarker(std::string SignalMarker::* field, std::string_view text) const;

    std::vector<Handle<TimelineDirector>> m_Director;
    Ptr<TimelineAsset> m_Asset;
    Handle<TimelineBindingController> m_Binder;
    float m_StartTime = 0;

    int m_RunningCount = 0;
    std::vector<Subscription> m_StopObservers;
    Action<> m_OnComplete;
};

} // namespace Velk
