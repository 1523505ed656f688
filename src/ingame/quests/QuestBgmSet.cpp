/*
 * Registers both music ids of `QuestBgmSet` as reflected fields.
 */
#include "ingame/quests/QuestBgmSet.h"

namespace Velk {

VELK_REGISTER(QuestBgmSet) {
    VELK_FIELDS(m_BattleBgmId, m_ExploreBgmId);
}

} // namespace Velk
