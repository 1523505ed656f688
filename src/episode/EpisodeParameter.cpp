/*
 * Runs the optional steps around an episode: unset before, after and camera steps give an empty
 * routine, and an unset skip step falls back to EpisodeManager.
 */
#include "episode/EpisodeParameter.h"

#include "episode/EpisodeManager.h"

namespace Velk {

// Both transitions are set explicitly because EpisodeTransitionParam would otherwise default to
// Fade. The camera step starts filled, so it is empty only after ResumeCameraFunc was given an
// empty hook.
EpisodeParameter::EpisodeParameter(std::string assetName, bool isAlreadyRead)
    : AssetName(std::move(assetName)), IsAlreadyRead(isAlreadyRead),
      Transition{EpisodeTransitionType::None, EpisodeTransitionType::None},
      m_ResumeCameraFunc(&EpisodeManager::DefaultResumeCameraFunc) {}

Routine EpisodeParameter::InvokeBeforeEpisode() const {
    if (!m_OnBeforeEpisode)
        return {};
    const auto before = Make<EpisodeBeforeParam>();
    before->AssetName = AssetName;
    return m_OnBeforeEpisode(before);
}

Routine EpisodeParameter::InvokeAfterEpisode(const Ptr<EpisodeAfterParam>& param) const {
    return m_OnAfterEpisode ? m_OnAfterEpisode(param) : Routine();
}

void EpisodeParameter::InvokeOnJustPlay() const {
    m_OnJustPlay();
}

void EpisodeParameter::InvokeSkipAction(const Ptr<EpisodeStatus>& status) const {
    if (m_SkipAction)
        m_SkipAction(status);
    else
        EpisodeManager::DefaultSkipAction(status);
}

Routine EpisodeParameter::InvokeResumeCameraFunc(float duration) const {
    return m_ResumeCameraFunc ? m_ResumeCameraFunc(duration) : Routine();
}

} // namespace Velk
