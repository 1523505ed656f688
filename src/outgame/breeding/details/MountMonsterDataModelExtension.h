#pragma once

namespace Velk {

struct MountMonsterDataModel;

/// The experience arithmetic of a mount monster's grade curve, which every level gauge of a mount monster uses.
namespace MountMonsterDataModelExtension {

/// The experience from level 1 to the level; 0 below level 2. It saturates at the largest integer.
int32_t CalcNeedExpFromInit(const MountMonsterDataModel& data, int32_t level, int32_t grade);
/// 0 below 1 experience; else the smallest level of at least 1 whose next level's total reaches the experience, so
/// that an experience exactly on a level's threshold still counts as the level below. A curve that stops rising
/// ends the search at the level it reached.
int32_t CalcLevelFromExp(const MountMonsterDataModel& data, int32_t exp, int32_t grade);
/// The level and the fraction of the way to the next; a negative level is read from the experience. A next level
/// that costs nothing adds no fraction.
float NormalizeExpToLevelRate(const MountMonsterDataModel& data, int32_t exp, int32_t grade, int32_t level);

} // namespace MountMonsterDataModelExtension

} // namespace Velk
