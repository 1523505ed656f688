#pragma once

#include <cstdint>

namespace Velk {

struct MountMonsterModel;
struct UserMountMonsterModel;

/// A mount monster's six parameter values from its kind's base values and per-level coefficients and its training
/// levels. A fresh calculator stands at training level 1 everywhere, which gives the base values.
class MountMonsterStatusCalculator {
public:
    struct StatusFactor {
        int32_t BaseStats = 0;
        int32_t TrainingLevel = 1;
        float TrainingLevelCoefficient = 0;
    };

    /// The kind's base values and coefficients; the training levels stay.
    void SetMountMonster(const MountMonsterModel& master);
    /// Its kind's, when the registry has it, and its own training levels.
    void SetUserMountMonster(const UserMountMonsterModel& monster);
    void ApplyBaseStats(const MountMonsterModel& master);
    void ApplyTrainingCoefficient(const MountMonsterModel& master);
    void ApplyTraining(const UserMountMonsterModel& monster);

    int32_t Hp() const { return CalcStatus(HpFactor); }
    int32_t Sp() const { return CalcStatus(SpFactor); }
    int32_t Attack() const { return CalcStatus(AtkFactor); }
    int32_t PhysicalDefense() const { return CalcStatus(PhysicalDefFactor); }
    int32_t MagicalDefense() const { return CalcStatus(MagicalDefFactor); }
    int32_t ElementPoint() const { return CalcStatus(ElementPointFactor); }

    static int32_t CalcStatus(const StatusFactor& factor);
    /// The base plus the coefficient for each level above 1, in single precision, rounded down.
    static int32_t CalcStatus(int32_t base, int32_t trainingLevel, float coefficient);

    StatusFactor HpFactor;
    StatusFactor SpFactor;
    StatusFactor AtkFactor;
    StatusFactor PhysicalDefFactor;
    StatusFactor MagicalDefFactor;
    StatusFactor ElementPointFactor;
};

} // namespace Velk
