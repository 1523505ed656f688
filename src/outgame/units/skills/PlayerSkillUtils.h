#pragma once

#include "data/RecordsFwd.h"

namespace Velk {

/// The rank mark of a skill's total level.
VELK_ENUM(SkillTotalLevelRank, Rank1 = 0, Rank2 = 1, Rank3 = 2);

namespace PlayerSkillUtils {

/// The rank of the last row whose levels hold the total; rank 1 outside every row, and for a rank other than 2 or 3.
SkillTotalLevelRank ConvertTotalLevelToRank(const std::vector<Ptr<PlayerSkillCommonDataModel>>& commonData,
                                            int32_t totalLevel);
/// The same over the registry's rank rows.
SkillTotalLevelRank ConvertTotalLevelToRank(int32_t totalLevel);

} // namespace PlayerSkillUtils

} // namespace Velk
