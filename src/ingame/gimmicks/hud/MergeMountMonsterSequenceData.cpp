/*
 * Registers the merge sequence data for reflection and answers the lookups into its tables by
 * enemy size. Both lookups share one index function, so a given size takes the same slot in the
 * curves and in the button offsets.
 */
#include "ingame/gimmicks/hud/MergeMountMonsterSequenceData.h"

#include <algorithm>

namespace Velk {
namespace {

// Turns a size counted from 1 into an index inside the table. With a count of 5, sizes 0 and 1
// give 0, size 3 gives 2, and 5 or more gives 4. The lower clamp works on the signed value, before
// the cast could make -1 a huge number. `count` must be at least 1.
std::size_t SizeIndex(EnemySize size, std::size_t count) {
    const int index = std::max(0, static_cast<int>(size) - 1);
    return std::min(static_cast<std::size_t>(index), count - 1);
}

} // namespace

VELK_REGISTER(MountTypePopUIOffset) {
    VELK_FIELDS(EnemySizeOffsets);
}

VELK_REGISTER(MergeMountMonsterSequenceData) {
    VELK_FIELDS(m_ScalingTotalTimeSec, m_ScalingTarget, m_ScalingCurves, m_ApplyCharacterMaterialTime,
                m_WaitTimeAfterMergeSuccess, m_WaitTimeAfterMergeFailed, m_WaitTimeAfterBossMerge,
                m_WaitTimeAfterBossMergeCancel, m_MountTypePopUIOffsets);
}

const Curve& MergeMountMonsterSequenceData::GetScalingCurve(EnemySize size) const {
    return m_ScalingCurves[SizeIndex(size, m_ScalingCurves.size())];
}

float MergeMountMonsterSequenceData::GetEnemySizeOffset(const MountTypePopUIOffset& offsets, EnemySize size) {
    return offsets.EnemySizeOffsets[SizeIndex(size, offsets.EnemySizeOffsets.size())];
}

} // namespace Velk
