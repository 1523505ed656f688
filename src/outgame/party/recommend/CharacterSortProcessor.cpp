/*
 * Supplies the character-specific part of list sorting: the filter by mount type, the keys and the
 * comparisons. Sort and FilterOnly hand a copy of the list to the base's templates, along with
 * callbacks bound to this processor, so the caller's list keeps its content and order. The
 * recommending variant replaces only the comparison and leaves filtering as it is.
 */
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

// A missing master gives the id 0 and a missing user character an empty id, so incomplete infos
// can still be compared.
ModelSortProcessor::ModelKeys KeysOf(const UserCharacterInfo& info) {
    const PlayableCharacterModel* master = MasterOf(info);
    return {master ? master->CharacterId : 0,
            info.UserCharacter ? std::string_view(info.UserCharacter->UserCharacterId) : std::string_view()};
}

} // namespace

CharacterSortProcessor::List CharacterSortProcessor::Sort(const List& list) const {
    return SortAndFilterModel(List(list), OwnFilter(*this), OwnComparison(*this));
}

CharacterSortProcessor::List CharacterSortProcessor::FilterOnly(const List& list) const {
    return FilterModel(List(list), OwnFilter(*this));
}

void CharacterSortProcessor::FilterLogic(const SortConditionParameter& /*condition*/, List& list) const {
    // The processor's own condition decides, as the base hands the one it filters by.
    const std::vector<MountType>& ignored = SortConditionParam.ignoreJobs;
    if (ignored.empty())
        return;
    // Null entries survive this filter. A character without a master counts as MountType::None and
    // goes only if None is among the ignored types.
    std::erase_if(list, [&ignored](const Ptr<UserCharacterInfo>& info) {
        return info && std::ranges::find(ignored, MountTypeOf(*info)) != ignored.end();
    });
}

int32_t CharacterSortProcessor::CompareNotGenericStatusSort(GenericSortType type, const UserCharacterInfo& a,
                                                            const UserCharacterInfo& b) const {
    // The order is that of the enum's numbers: types numbered 1 and 3 give -2, so a sorts first.
    if (type == GenericSortType::MountType)
        return static_cast<int32_t>(ToNumber(MountTypeOf(a)) - ToNumber(MountTypeOf(b)));
    return CompareModelKeys(type, KeysOf(a), KeysOf(b), a, b);
}

int32_t CharacterSortProcessorRecommend::CompareNotGenericStatusSort(GenericSortType type, const UserCharacterInfo& a,
                                                                     const UserCharacterInfo& b) const {
    return CompareStatuses(type, a, b, true);
}

} // namespace Velk
