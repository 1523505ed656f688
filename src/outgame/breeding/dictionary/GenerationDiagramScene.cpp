/*
 * Registers the ancestor scene with no events of its own.
 */
#include "outgame/breeding/dictionary/GenerationDiagramScene.h"

#include "data/monsters/UserMountMonsterModel.h"

namespace Velk {

VELK_REGISTER(GenerationDiagramScene) {}

} // namespace Velk
