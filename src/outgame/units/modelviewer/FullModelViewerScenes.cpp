#include "outgame/units/modelviewer/FullModelViewerScenes.h"

#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"

namespace Velk {

VELK_REGISTER(FullModelViewerSceneUnit) {}
VELK_REGISTER(FullModelViewerSceneMountMonsterDefault) {}
VELK_REGISTER(FullModelViewerSceneOptionMonsterDefault) {}

} // namespace Velk
