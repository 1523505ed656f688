/*
 * Finds a mount type's joining clip by using the type's number as the index into a list.
 */
#include "outgame/farm/FarmMonsterEmoteAnimationSet.h"

namespace Velk {

VELK_REGISTER(FarmMonsterEmoteAnimationSet) {
    VELK_FIELDS(m_MonsterJoinMotions);
}

VELK_REGISTER(FarmMonsterAnimationSet) {
    VELK_FIELDS(m_MountType, m_Meditation);
}

Ptr<AnimationClip> FarmMonsterEmoteAnimationSet::GetMonsterJoinMotion(MountType mountType) const {
    // A negative number would turn into a huge index here and fail the bounds check as well.
    const auto index = static_cast<std::size_t>(mountType);
    return index < m_MonsterJoinMotions.size() ? m_MonsterJoinMotions[index] : nullptr;
}

} // namespace Velk
