/*
 * Registers the quest result scene's type, with no scene events.
 */
#include "outgame/quests/QuestResultScene.h"

namespace Velk {

VELK_REGISTER(QuestResultScene) {}

} // namespace Velk
