#include "episode/EpisodeScene.h"

namespace Velk {

VELK_REGISTER(EpisodeScene) {}

} // namespace Velk
