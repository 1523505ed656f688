#pragma once

#include "engine/core/Enum.h"

namespace Velk {

class Episode;
class EpisodeStatus;

/// How the screen goes into and out of an episode.
VELK_ENUM(EpisodeTransitionType, None = 0, Fade = 1, Tips = 2, WhiteFade = 3);

struct EpisodeTransitionParam {
    EpisodeTransitionType StartTransitionType = EpisodeTransitionType::Fade;
    EpisodeTransitionType EndTransitionType = EpisodeTransitionType::Fade;
};

/// What an episode's after-episode step may change of how the episode ends.
struct EpisodeEndState {
    /// The episode ends without fading the screen back in.
    bool ImmediateKeepFade = false;
};

/// Handed to the before-episode step.
class EpisodeBeforeParam final : public Object {
public:
    std::string AssetName;
};

/// Handed to the after-episode step of an episode: the last episode that played, and what the step may change of its
/// end.
class EpisodeAfterParam final : public Object {
public:
    std::string AssetName;
    EpisodeEndState Episode;
    /// None when no episode played.
    Ptr<Velk::Episode> PlayedEpisode;
};

/// An episode to play: its full name (attribute, part, chapter and story joined by underscores, "1_001_001_001"),
/// whether it counts as read, its transitions and the steps run around it. Unset steps do what the player does by
/// default: the skip asks the player first, and the camera goes back to following the player.
class EpisodeParameter final : public Object {
public:
    /// Starts and ends without a transition until one is set.
    EpisodeParameter(std::string assetName, bool isAlreadyRead);

    const std::string& EpisodeName() const { return AssetName; }
    EpisodeParameter& SetName(std::string name) {
        AssetName = std::move(name);
        return *this;
    }
    EpisodeParameter& SetTransition(EpisodeTransitionType start, EpisodeTransitionType end) {
        Transition = {.StartTransitionType = start, .EndTransitionType = end};
        return *this;
    }
    EpisodeParameter& SetTransition(EpisodeTransitionType both) { return SetTransition(both, both); }
    /// Run once its assets have loaded, or at once when they were loaded before.
    EpisodeParameter& OnCompleteLoad(Action<> action) {
        m_OnCompleteLoad = std::move(action);
        return *this;
    }
    /// Run as its first command is about to execute.
    EpisodeParameter& OnJustPlay(Action<> action) {
        m_OnJustPlay = std::move(action);
        return *this;
    }
    /// Run with the episode's status when the player asks to skip, in place of the question.
    EpisodeParameter& SkipAction(Action<Ptr<EpisodeStatus>> action) {
        m_SkipAction = std::move(action);
        return *this;
    }
    /// Waited for after the start transition, before the episode's screen opens.
    EpisodeParameter& OnBeforeEpisode(Func<Routine(Ptr<EpisodeBeforeParam>)> hook) {
        m_OnBeforeEpisode = std::move(hook);
        return *this;
    }
    /// Waited for after the last screen of the episode (and the episodes it chains) has closed, before the end
    /// transition.
    EpisodeParameter& OnAfterEpisode(Func<Routine(Ptr<EpisodeAfterParam>)> hook) {
        m_OnAfterEpisode = std::move(hook);
        return *this;
    }
    /// Puts the game camera back as the screen closes, over the seconds the episode asks for. The camera's return to
    /// following the player until replaced; cleared, the camera stays as the episode left it.
    EpisodeParameter& ResumeCameraFunc(Func<Routine(float)> hook) {
        m_ResumeCameraFunc = std::move(hook);
        return *this;
    }
    const Action<>& CompleteLoadAction() const { return m_OnCompleteLoad; }

    /// The before-episode step's routine, or none without one.
    Routine InvokeBeforeEpisode() const;
    /// The after-episode step's routine for the last episode played, or none without one.
    Routine InvokeAfterEpisode(const Ptr<EpisodeAfterParam>& param) const;
    void InvokeOnJustPlay() const;
    /// The skip step, or else the question whether to skip.
    void InvokeSkipAction(const Ptr<EpisodeStatus>& status) const;
    /// The resume-camera step's routine over that many seconds, or else the camera's return to following the player.
    Routine InvokeResumeCameraFunc(float duration) const;

    /// The scene event that ends the episode on the screen.
    static constexpr const char* COMPLETE_EPISODE_EVENT = "CompleteEpisode";

    std::string AssetName;
    bool IsAlreadyRead = false;
    /// Whether the player may skip it: the header sets it, to whether it is read when the header forbids skipping.
    bool CanSkip = true;
    EpisodeTransitionParam Transition;

private:
    Func<Routine(Ptr<EpisodeBeforeParam>)> m_OnBeforeEpisode;
    Func<Routine(Ptr<EpisodeAfterParam>)> m_OnAfterEpisode;
    Func<Routine(float)> m_ResumeCameraFunc;
    Action<> m_OnCompleteLoad;
    Action<> m_OnJustPlay;
    Action<Ptr<EpisodeStatus>> m_SkipAction;
};

} // namespace Velk
