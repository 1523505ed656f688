/*
 * Supplies the companion-monster part of list sorting: the removal of deleted monsters, the filter
 * by role, and the comparisons. Sort first passes the list through KeptForSort with the flag given
 * at construction, then filters and orders it, while FilterOnly works on a plain copy. The two
 * recommending variants share one comparison and differ only in the evaluation method they hand to
 * it.
 */
#include "outgame/party/recommend/OptionMonsterSortProcessor.h"

#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/units/status/UIGenericStatus.h"

namespace Velk {
namespace {

const UserOptionMonsterModel* MonsterOf(const OptionMonsterInfo& info) {
    return info.UserOptionMonster.Get();
}

int32_t RoleOf(const OptionMonsterInfo& info) {
    const Ptr<OptionMonsterModel> master = info.OptionMonster();
    return master ? static_cast<int32_t>(ToNumber(master->Role)) : 0;
}

// The evaluation is a pointer to a member function, which lets the first-slot and the plain
// variant share this code. It matters for RecommendRoleOrder alone; other keys never call it.
int32_t CompareRecommend(GenericSortType type, const OptionMonsterInfo& a, const OptionMonsterInfo& b,
                         int32_t (UserOptionMonsterModel::*evaluation)() const) {
    if (type == GenericSortType::RecommendRoleOrder) {
        const UserOptionMonsterModel* l = MonsterOf(a);
        const UserOptionMonsterModel* r = MonsterOf(b);
        // A monster that is missing, or has no master, counts as 0 and its evaluation is not
        // called.
        const int32_t left = l && l->OptionMonster() ? (l->*evaluation)() : 0;
        const int32_t right = r && r->OptionMonster() ? (r->*evaluation)() : 0;
        // Evaluations of 40 and 70 give -1. Comparing instead of subtracting cannot overflow.
        return left < right ? -1 : (right < left ? 1 : 0);
    }
    return ModelSortProcessor::CompareStatuses(type, a, b, true);
}

ModelSortProcessor::ModelKeys KeysOf(const OptionMonsterInfo& info) {
    const UserOptionMonsterModel* monster = MonsterOf(info);
    return monster ? ModelSortProcessor::ModelKeys{monster->OptionMonsterId, monster->UserOptionMonsterId}
                   : ModelSortProcessor::ModelKeys{};
}

} // namespace

OptionMonsterSortProcessor::List OptionMonsterSortProcessor::Sort(const List& list) const {
    return SortAndFilterModel(KeptForSort<OptionMonsterSortProcessor>(list, m_IsAutoRemoveDeleteModel),
                              OwnFilter(*this), OwnComparison(*this));
}

OptionMonsterSortProcessor::List OptionMonsterSortProcessor::FilterOnly(const List& list) const {
    return FilterModel(List(list), OwnFilter(*this));
}

void OptionMonsterSortProcessor::RemoveDeleteModel(List& list) {
    // Null entries and infos without a user monster stay in the list, as there is no status to
    // judge them by.
    std::erase_if(list, [](const Ptr<OptionMonsterInfo>& info) {
        const UserOptionMonsterModel* monster = info ? MonsterOf(*info) : nullptr;
        return monster && monster->Status == MonsterStatus::Deleted;
    });
}

void OptionMonsterSortProcessor::FilterLogic(const SortConditionParameter& /*condition*/, List& list) const {
    const std::vector<OptionMonsterRole>& ignored = SortConditionParam.ignoreOptionMonsterRoles;
    if (ignored.empty())
        return;
    // A monster whose master is missing has no role to match and is kept, whatever roles are
    // ignored.
    std::erase_if(list, [&ignored](const Ptr<OptionMonsterInfo>& info) {
        const Ptr<OptionMonsterModel> master = info ? info->OptionMonster() : nullptr;
        return master && std::ranges::find(ignored, master->Role) != ignored.end();
    });
}

int32_t OptionMonsterSortProcessor::CompareNotGenericStatusSort(GenericSortType type, const OptionMonsterInfo& a,
                                                                const OptionMonsterInfo& b) const {
    // RoleOf gives 0 for a missing master, so such a monster compares like one whose role has the
    // number 0.
    if (type == GenericSortType::Role)
        return RoleOf(a) - RoleOf(b);
    return CompareModelKeys(type, KeysOf(a), KeysOf(b), a, b);
}

int32_t OptionMonsterFirstSortProcessorRecommend::CompareNotGenericStatusSort(GenericSortType type,
                                                                              const OptionMonsterInfo& a,
                                                                              const OptionMonsterInfo& b) const {
    return CompareRecommend(type, a, b, &UserOptionMonsterModel::EvaluationForFirst);
}

int32_t OptionMonsterSortProcessorRecommend::CompareNotGenericStatusSort(GenericSortType type,
                                                                         const OptionMonsterInfo& a,
                                                                         const OptionMonsterInfo& b) const {
    return CompareRecommend(type, a, b, &UserOptionMonsterModel::Evaluation);
}

} // namespace Velk
