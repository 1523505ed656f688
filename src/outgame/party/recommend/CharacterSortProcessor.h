#pragma once

#include "outgame/lists/sortfilter/ModelSortProcessor.h"

namespace Velk {

class UserCharacterInfo;

/// Sorts and filters character lists by a sort condition: it filters by mount type besides the base's filters, and
/// orders by the master character, the user id and the mount type itself, by everything else through the status.
class CharacterSortProcessor : public ModelSortProcessor {
public:
    using List = std::vector<Ptr<UserCharacterInfo>>;

    List Sort(const List& list) const;
    /// Filters only, keeping the list's order.
    List FilterOnly(const List& list) const;
    /// Removes the characters of a mount type that the processor's own condition ignores.
    void FilterLogic(const SortConditionParameter& condition, List& list) const;
    /// Negative when a sorts first.
    virtual int32_t CompareNotGenericStatusSort(GenericSortType type, const UserCharacterInfo& a,
                                                const UserCharacterInfo& b) const;
};

/// Orders by the recommendation's measures of every sort type alike, so that no back priority reorders characters.
class CharacterSortProcessorRecommend final : public CharacterSortProcessor {
public:
    int32_t CompareNotGenericStatusSort(GenericSortType type, const UserCharacterInfo& a,
                                        const UserCharacterInfo& b) const override;
};

} // namespace Velk
