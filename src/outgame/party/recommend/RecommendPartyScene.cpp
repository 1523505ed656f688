#include "outgame/party/recommend/RecommendPartyScene.h"

namespace Velk {

VELK_REGISTER(RecommendPartyScene) {}
VELK_REGISTER(RecommendPartySceneParameter) {}

} // namespace Velk
