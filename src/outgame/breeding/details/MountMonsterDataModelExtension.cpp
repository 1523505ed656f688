/*
 * Adds up the cost of single levels to turn a level into total experience, and searches those sums
 * to turn experience back into a level. The gauge value joins both, a whole level plus a fraction.
 * Sums are kept in 64 bits, so they may pass the 32-bit range before being compared or cut back.
 */
#include "outgame/breeding/details/MountMonsterDataModelExtension.h"

#include "data/monsters/MountMonsterModel.h"

namespace Velk::MountMonsterDataModelExtension {
namespace {

constexpr float COEFFICIENT = 1;
/// No curve reaches this level; it bounds the search of a curve whose steps cost nothing.
constexpr int32_t LEVEL_SEARCH_LIMIT = 100000;

int64_t Need(const MountMonsterDataModel& data, int32_t nextLevel, int32_t grade) {
    return data.CalcNeedExpToNextLevel(nextLevel, grade, COEFFICIENT);
}

} // namespace

int32_t CalcNeedExpFromInit(const MountMonsterDataModel& data, int32_t level, int32_t grade) {
    constexpr int64_t LIMIT = std::numeric_limits<int32_t>::max();
    int64_t total = 0;
    for (int32_t next = 2; next <= level && total < LIMIT; ++next)
        total += Need(data, next, grade);
    return static_cast<int32_t>(std::min(total, LIMIT));
}

// With steps of 10 and 20, experience 10 gives level 1, while 11 and 30 both give level 2.
int32_t CalcLevelFromExp(const MountMonsterDataModel& data, int32_t exp, int32_t grade) {
    if (exp < 1)
        return 0;
    int64_t total = 0;
    int32_t level = 1;
    for (; level < LEVEL_SEARCH_LIMIT; ++level) {
        total += Need(data, level + 1, grade);
        if (total >= exp)
            return level;
    }
    return level;
}

float NormalizeExpToLevelRate(const MountMonsterDataModel& data, int32_t exp, int32_t grade, int32_t level) {
    const int32_t reached = level < 0 ? CalcLevelFromExp(data, exp, grade) : level;
    const int64_t next = Need(data, reached + 1, grade);
    if (next == 0)
        return static_cast<float>(reached);
    // With steps of 10 and 20, 15 experience is 5 of 20 into level 2, shown as 2.25.
    const int64_t over = static_cast<int64_t>(exp) - CalcNeedExpFromInit(data, reached, grade);
    return static_cast<float>(reached) + static_cast<float>(static_cast<double>(over) / static_cast<double>(next));
}

} // namespace Velk::MountMonsterDataModelExtension
