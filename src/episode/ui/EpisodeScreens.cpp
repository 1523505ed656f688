/*
 * Registers the component classes of the episode screens, each with an empty body that lists no
 * fields.
 */
#include "episode/ui/EpisodeTalkView.h"
#include "episode/ui/UIEpisode.h"
#include "episode/ui/UIEpisodeItemPresenter.h"

namespace Velk {

VELK_REGISTER(UIEpisode) {}
VELK_REGISTER(UIEpisode3D) {}
VELK_REGISTER(UIEpisode2D) {}
VELK_REGISTER(EpisodeTalkView) {}
VELK_REGISTER(UIEpisodeItemPresenter) {}

} // namespace Velk
