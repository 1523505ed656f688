#include "outgame/party/recommend/CharacterSortProcessor.h"

#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/units/status/UIGenericStatus.h"

namespace Velk {
namespace {

const PlayableCharacterModel* MasterOf(const UserCharacterInfo& info) {
    if (info.PlayableCharacter)
        return info.PlayableCharacter.Get();
    return nullptr;
}

MountType MountTypeOf(const UserCharacterInfo& info) {
    const PlayableCharacterModel* master = MasterOf(info);
    return master ? master->MountType : MountType::None;
}

} // namespace

CharacterSortProcessor::List CharacterSortProcessor::Sort(const List& list) const {
    return SortAndFilterModel(
        List(list), [this](const SortConditionParameter& condition, List& shown) { FilterLogic(condition, shown); },
        [this](GenericSortType type, const UserCharacterInfo& a, const UserCharacterInfo& b) {
            return CompareNotGenericStatusSort(type, a, b);
        });
}

CharacterSortProcessor::List CharacterSortProcessor::FilterOnly(const List& list) const {
    return FilterModel(List(list),
                       [this](const SortConditionParameter& condition, List& shown) { FilterLogic(condition, shown); });
}

void CharacterSortProcessor::FilterLogic(const SortConditionParameter& /*condition*/, List& list) const {
    // The processor's own condition decides, as the base hands the one it filters by.
    const std::vector<MountType>& ignored = SortCondition().ignoreJobs;
    if (ignored.empty())
        return;
    std::erase_if(list, [&ignored](const Ptr<UserCharacterInfo>& info) {
        return info && std::ranges::find(ignored, MountTypeOf(*info)) != ignored.end();
    });
}

int32_t CharacterSortProcessor::CompareNotGenericStatusSort(GenericSortType type, const UserCharacterInfo& a,
                                                            const UserCharacterInfo& b) const {
    switch (type) {
    case GenericSortType::GetOrder:
    case GenericSortType::TalentValue:
    case GenericSortType::No:
        return 0;
    case GenericSortType::ID: {
        const PlayableCharacterModel* l = MasterOf(a);
        const PlayableCharacterModel* r = MasterOf(b);
        return CompareLongValue(l ? l->CharacterId : 0, r ? r->CharacterId : 0);
    }
    case GenericSortType::UserModelId: {
        const std::string_view l = a.UserCharacter ? std::string_view(a.UserCharacter->UserCharacterId) : "";
        const std::string_view r = b.UserCharacter ? std::string_view(b.UserCharacter->UserCharacterId) : "";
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

int32_t CharacterSortProcessorRecommend::CompareNotGenericStatusSort(GenericSortType type, const UserCharacterInfo& a,
                                                                     const UserCharacterInfo& b) const {
    const Ptr<UIGenericStatus> l = a.Status();
    const Ptr<UIGenericStatus> r = b.Status();
    return l && r ? CompareGenericStatusSortRecommend(type, *l, *r) : 0;
}

} // namespace Velk
