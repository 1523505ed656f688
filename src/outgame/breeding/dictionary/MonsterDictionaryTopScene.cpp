#include "outgame/breeding/dictionary/MonsterDictionaryTopScene.h"

namespace Velk {

VELK_REGISTER(MonsterDictionaryTopScene) {}

} // namespace Velk
