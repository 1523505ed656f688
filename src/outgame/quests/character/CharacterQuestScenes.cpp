/*
 * Registers the two character quest scenes and the select scene's parameter.
 */
#include "outgame/quests/character/CharacterQuestScenes.h"

namespace Velk {

VELK_REGISTER(CharacterQuestGroupListScene) {}
VELK_REGISTER(CharacterQuestSelectScene) {}
VELK_REGISTER(CharacterQuestSelectSceneParam) {}

} // namespace Velk
