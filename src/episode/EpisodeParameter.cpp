#include "episode/EpisodeParameter.h"

#include "episode/EpisodeManager.h"

namespace Velk {

Routine EpisodeParameter::InvokeBeforeEpisode() const {
    return OnBeforeEpisode ? OnBeforeEpisode() : Routine();
}

Routine EpisodeParameter::InvokeAfterEpisode(const Ptr<EpisodeAfterParam>& param) const {
    return OnAfterEpisode ? OnAfterEpisode(param) : Routine();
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
    return ResumeCameraFunc ? ResumeCameraFunc(duration) : EpisodeManager::DefaultResumeCameraFunc(duration);
}

} // namespace Velk
