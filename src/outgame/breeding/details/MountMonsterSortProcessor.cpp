/*
 * Turns a list of mount monsters into a filtered and ordered copy. Sort hands the list to
 * KeptForSort with the auto-remove flag, then filters and orders what is left through the base's
 * helpers, which get this processor as both filter and comparison; FilterOnly takes the filter
 * step alone. An entry without an owned monster has mount type None and default keys, and does not
 * count as deleted.
 */
#include "outgame/breeding/details/MountMonsterSortProcessor.h"

#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/units/status/UIGenericStatus.h"

namespace Velk {
namespace {

const UserMountMonsterModel* MonsterOf(const MountMonsterInfo& info) {
    return info.UserMountMonster.Get();
}

MountType MountTypeOf(const MountMonsterInfo& info) {
    const UserMountMonsterModel* monster = MonsterOf(info);
    const Ptr<MountMonsterModel> master = monster ? monster->MountMonster() : nullptr;
    return master ? master->MountType : MountType::None;
}

bool IsDeleted(const Ptr<MountMonsterInfo>& info) {
    const UserMountMonsterModel* monster = info ? MonsterOf(*info) : nullptr;
    return monster && monster->Status == MonsterStatus::Deleted;
}

// The kind's id comes first and the owned monster's id second.
ModelSortProcessor::ModelKeys KeysOf(const MountMonsterInfo& info) {
    const UserMountMonsterModel* monster = MonsterOf(info);
    return monster ? ModelSortProcessor::ModelKeys{monster->MountMonsterId, monster->UserMountMonsterId}
                   : ModelSortProcessor::ModelKeys{};
}

} // namespace

MountMonsterSortProcessor::List MountMonsterSortProcessor::Sort(const List& list) const {
    return SortAndFilterModel(KeptForSort<MountMonsterSortProcessor>(list, m_IsAutoRemoveDeleteModel), OwnFilter(*this),
                              OwnComparison(*this));
}

// Filters a copy, so the caller's list keeps its entries.
MountMonsterSortProcessor::List MountMonsterSortProcessor::FilterOnly(const List& list) const {
    return FilterModel(List(list), OwnFilter(*this));
}

void MountMonsterSortProcessor::RemoveDeleteModel(List& list) {
    std::erase_if(list, IsDeleted);
}

// Null entries stay. An info without an owned monster or a known kind counts as MountType::None,
// so it goes only when None is itself ignored.
void MountMonsterSortProcessor::FilterLogic(const SortConditionParameter& /*condition*/, List& list) const {
    // The processor's own condition decides, as the base hands the one it filters by.
    const std::vector<MountType>& ignored = SortConditionParam.ignoreJobs;
    if (ignored.empty())
        return;
    std::erase_if(list, [&ignored](const Ptr<MountMonsterInfo>& info) {
        return info && std::ranges::find(ignored, MountTypeOf(*info)) != ignored.end();
    });
}

// For mount types the sign of the difference decides: numbers 2 and 5 give -3, so a sorts first.
// Other types go to the key comparison.
int32_t MountMonsterSortProcessor::CompareNotGenericStatusSort(GenericSortType type, const MountMonsterInfo& a,
                                                               const MountMonsterInfo& b) const {
    if (type == GenericSortType::MountType)
        return static_cast<int32_t>(ToNumber(MountTypeOf(a)) - ToNumber(MountTypeOf(b)));
    return CompareModelKeys(type, KeysOf(a), KeysOf(b), a, b);
}

// Replaces the mount type and key comparisons too, so every type that arrives here goes to
// CompareStatuses.
int32_t MountMonsterSortProcessorRecommend::CompareNotGenericStatusSort(GenericSortType type, const MountMonsterInfo& a,
                                                                        const MountMonsterInfo& b) const {
    return CompareStatuses(type, a, b, true);
}

} // namespace Velk
