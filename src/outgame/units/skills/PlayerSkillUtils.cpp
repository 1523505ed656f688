/*
 * Turns a skill's total level into a rank by searching the level ranges of the common data rows,
 * either given or from the registry.
 */
#include "outgame/units/skills/PlayerSkillUtils.h"

#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"

namespace Velk {
namespace {

// A template, so that a plain vector and the registry's own collection share one search. Both ends
// of a range count: with rows 1-5 for rank 1 and 6-10 for rank 2, a total of 6 gives Rank2 and 11
// falls back to Rank1.
template <class Rows>
SkillTotalLevelRank RankOf(const Rows& rows, int32_t totalLevel) {
    int32_t rank = 1;
    for (const Ptr<PlayerSkillCommonDataModel>& row : rows) {
        if (row->MinSkillLevel <= totalLevel && totalLevel <= row->MaxSkillLevel)
            rank = row->SkillRank;
    }
    switch (rank) {
    case 3:
        return SkillTotalLevelRank::Rank3;
    case 2:
        return SkillTotalLevelRank::Rank2;
    default:
        return SkillTotalLevelRank::Rank1;
    }
}

} // namespace

SkillTotalLevelRank PlayerSkillUtils::ConvertTotalLevelToRank(
    const std::vector<Ptr<PlayerSkillCommonDataModel>>& commonData, int32_t totalLevel) {
    return RankOf(commonData, totalLevel);
}

SkillTotalLevelRank PlayerSkillUtils::ConvertTotalLevelToRank(int32_t totalLevel) {
    return RankOf(Database::I().PlayerSkillCommonDatas(), totalLevel);
}

} // namespace Velk
