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

} // namespace

MountMonsterSortProcessor::List MountMonsterSortProcessor::Sort(const List& list) const {
    List copy = list;
    if (m_IsAutoRemoveDeleteModel)
        RemoveDeleteModel(copy);
    return SortAndFilterModel(
        std::move(copy),
        [this](const SortConditionParameter& condition, List& shown) { FilterLogic(condition, shown); },
        [this](GenericSortType type, const MountMonsterInfo& a, const MountMonsterInfo& b) {
            return CompareNotGenericStatusSort(type, a, b);
        });
}

MountMonsterSortProcessor::List MountMonsterSortProcessor::FilterOnly(const List& list) const {
    return FilterModel(List(list),
                       [this](const SortConditionParameter& condition, List& shown) { FilterLogic(condition, shown); });
}

void MountMonsterSortProcessor::RemoveDeleteModel(List& list) {
    std::erase_if(list, IsDeleted);
}

void MountMonsterSortProcessor::FilterLogic(const SortConditionParameter& /*condition*/, List& list) const {
    // The processor's own condition decides, as the base hands the one it filters by.
    const std::vector<MountType>& ignored = SortCondition().ignoreJobs;
    if (ignored.empty())
        return;
    std::erase_if(list, [&ignored](const Ptr<MountMonsterInfo>& info) {
        return info && std::ranges::find(ignored, MountTypeOf(*info)) != ignored.end();
    });
}

int32_t MountMonsterSortProcessor::CompareNotGenericStatusSort(GenericSortType type, const MountMonsterInfo& a,
                                                               const MountMonsterInfo& b) const {
    const UserMountMonsterModel* left = MonsterOf(a);
    const UserMountMonsterModel* right = MonsterOf(b);
    switch (type) {
    case GenericSortType::GetOrder:
    case GenericSortType::TalentValue:
    case GenericSortType::No:
        return 0;
    case GenericSortType::ID:
        return CompareLongValue(left ? left->MountMonsterId : 0, right ? right->MountMonsterId : 0);
    case GenericSortType::UserModelId: {
        const std::string_view l = left ? std::string_view(left->UserMountMonsterId) : std::string_view();
        const std::string_view r = right ? std::string_view(right->UserMountMonsterId) : std::string_view();
        return l < r ? -1 : (r < l ? 1 : 0);
    }
    case GenericSortType::MountType:
        return static_cast<int32_t>(ToNumber(MountTypeOf(a)) - ToNumber(MountTypeOf(b)));
    default: {
        const Ptr<UIGenericStatus> l = a.Status();
        const Ptr<UIGenericStatus> r = b.Status();
        return l && r ? CompareGenericStatusSort(type, *l, *r) : 0;
    }
    }
}

int32_t MountMonsterSortProcessorRecommend::CompareNotGenericStatusSort(GenericSortType type, const MountMonsterInfo& a,
                                                                        const MountMonsterInfo& b) const {
    const Ptr<UIGenericStatus> l = a.Status();
    const Ptr<UIGenericStatus> r = b.Status();
    return l && r ? CompareGenericStatusSortRecommend(type, *l, *r) : 0;
}

} // namespace Velk
