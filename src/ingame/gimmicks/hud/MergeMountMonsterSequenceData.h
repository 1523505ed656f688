#pragma once

#include "data/enemies/EnemyEnums.h"
#include "engine/math/Curve.h"
#include "engine/scene/Asset.h"

#include <array>

namespace Velk {

/// The button offsets of one mount type, one for each enemy size.
struct MountTypePopUIOffset {
    std::array<float, 5> EnemySizeOffsets{};
};

/// The timings of the merge performance of a defeated mount monster, and its tables by enemy size.
class MergeMountMonsterSequenceData : public Asset {
public:
    static constexpr const char* ASSET_PATH = "Gimmick/MergeMountMonsterSequenceData";
    static constexpr std::size_t ENEMY_SIZE_COUNT = 5;

    float ScalingTotalTimeSec() const { return m_ScalingTotalTimeSec; }
    float ScalingTarget() const { return m_ScalingTarget; }
    float ApplyCharacterMaterialTime() const { return m_ApplyCharacterMaterialTime; }
    float WaitTimeAfterMergeSuccess() const { return m_WaitTimeAfterMergeSuccess; }
    float WaitTimeAfterMergeFailed() const { return m_WaitTimeAfterMergeFailed; }
    float WaitTimeAfterBossMerge() const { return m_WaitTimeAfterBossMerge; }
    float WaitTimeAfterBossMergeCancel() const { return m_WaitTimeAfterBossMergeCancel; }
    const std::vector<MountTypePopUIOffset>& MountTypePopUIOffsets() const { return m_MountTypePopUIOffsets; }

    /// Sizes start at 1: a size of 0 takes the first curve, as size 1 does.
    const Curve& GetScalingCurve(EnemySize size) const;
    /// Of one mount type's entry, as `GetScalingCurve` picks.
    static float GetEnemySizeOffset(const MountTypePopUIOffset& offsets, EnemySize size);

private:
    VELK_REFLECT(MergeMountMonsterSequenceData);

    float m_ScalingTotalTimeSec = 1;
    float m_ScalingTarget = 1.2f;
    std::array<Curve, ENEMY_SIZE_COUNT> m_ScalingCurves{};
    float m_ApplyCharacterMaterialTime = 0.5f;
    float m_WaitTimeAfterMergeSuccess = 0.2f;
    float m_WaitTimeAfterMergeFailed = 0.2f;
    float m_WaitTimeAfterBossMerge = 0.2f;
    float m_WaitTimeAfterBossMergeCancel = 0;
    std::vector<MountTypePopUIOffset> m_MountTypePopUIOffsets = std::vector<MountTypePopUIOffset>(4);
};

} // namespace Velk
