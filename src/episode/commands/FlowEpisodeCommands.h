#pragma once

#include "episode/Episode.h"
#include "episode/EpisodeCommandBase.h"

namespace Velk {

class IEpisodeCommandUnpacker;

/// The header, which every script begins with: the episode's settings, read by the record, the director, the screen
/// and other commands through EpisodeStatus::EpisodeSetting.
class EpisodeTypeEpisodeCommand final : public EpisodeCommandBase {
public:
    Episode::EpisodeType EpisodeType = Episode::EpisodeType::Episode2D;
    /// The screen stays faded out at the end: no end transition.
    bool IsExitKeepFade = false;
    /// Seconds for the request's resume-camera step as the screen closes.
    float ExitCameraDuration = 0;
    std::string Title;
    /// The preset placements take their positions from the registered 3D location.
    bool AutoLocation = false;
    /// The player may skip only an episode already read.
    bool IsDisableSkip = false;
    Episode::EpisodeShadowResolution ShadowSetting = Episode::EpisodeShadowResolution::None;

protected:
    /// A 3D episode switches the main camera on.
    Routine DoEnter(Ptr<EnterParameter> parameter) override;

private:
    VELK_REFLECT(EpisodeTypeEpisodeCommand);
};

/// Chains a next episode, which the director plays right after this one. The last one of a script counts, as all
/// enter in script order; a skip before it has executed chains nothing.
class GoToNextEpisodeEpisodeCommand final : public EpisodeCommandBase {
public:
    std::string EpisodeName;
    bool IsOverrideTransitionNextEpisodeStart = false;
    Episode::TransitionType TransitionNextEpisodeStart = Episode::TransitionType::None;
    bool IsOverrideTransitionNextEpisodeEnd = false;
    Episode::TransitionType TransitionNextEpisodeEnd = Episode::TransitionType::None;

    /// The next request: named after the request that started the chain and read as it was, starting with the start
    /// override or else this episode's end transition, ending with the end override or else a fade, with the default
    /// skip and camera steps and no others.
    Ptr<EpisodeParameter> CreateParameter() const;
    /// The next script's source; one that fails to load for a name that is not an episode's.
    Ptr<IEpisodeCommandUnpacker> CreateUnpacker() const;

protected:
    Routine DoEnter(Ptr<EnterParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(GoToNextEpisodeEpisodeCommand);

    Weak<EpisodeStatus> m_Status;
    std::string m_EpisodeName;
    bool m_IsAlreadyRead = false;
};

/// Keeps the episode's summary in its status.
class SummaryEpisodeCommand final : public EpisodeCommandBase {
public:
    std::string Message;

protected:
    Routine DoEnter(Ptr<EnterParameter> parameter) override;

private:
    VELK_REFLECT(SummaryEpisodeCommand);
};

/// Holds the script back for Time seconds of real time, whatever the game's time scale.
class WaitEpisodeCommand final : public EpisodeCommandBase {
public:
    float Time = 0;

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(WaitEpisodeCommand);
};

/// A placeholder.
class DummyEpisodeCommand final : public EpisodeCommandBase {
public:
    std::string Message;

private:
    VELK_REFLECT(DummyEpisodeCommand);
};

} // namespace Velk
