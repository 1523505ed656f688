#pragma once

#include "data/GameEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "outgame/lists/sortfilter/Strategies.h"

namespace Velk {

/// A filter of one option of a group: it removes the elements whose attribute is its option, unless every option
/// of the group is switched off, when the group hides nothing.
template <class V>
class GroupFilterStrategy : public NamedStrategy<FilterStrategyBase>, public IFilterStrategyCondition {
public:
    struct Option {
        const char* name;
        V value;
    };

    bool CanApply(const std::vector<IFilterStrategy*>& applyedFilters) const override {
        return std::ranges::any_of(m_Group, [&](const Option& option) {
            return std::ranges::none_of(applyedFilters, [&](IFilterStrategy* filter) {
                const auto* sameGroup = dynamic_cast<const GroupFilterStrategy*>(filter);
                return sameGroup && sameGroup->m_Group.data() == m_Group.data() && sameGroup->IsMatchName(option.name);
            });
        });
    }

    /// The option that the filter's name stands for.
    V Parameter() const { return m_Parameter; }

protected:
    GroupFilterStrategy(std::string uniqueName, std::span<const Option> group, V otherwise)
        : NamedStrategy(uniqueName), m_Group(group), m_Parameter(otherwise) {
        for (const Option& option : group)
            if (option.name == UniqueName())
                m_Parameter = option.value;
    }

    /// The element's attribute, or none when it has none of its own.
    virtual std::optional<V> Attribute(const Object& element) const = 0;

    std::optional<bool> IsRemoveValue(const Object& val) const final {
        const std::optional<V> attribute = Attribute(val);
        return attribute ? std::optional(*attribute == m_Parameter) : std::nullopt;
    }

private:
    std::span<const Option> m_Group;
    V m_Parameter;
};

#define VELK_GROUP_FILTER(Class, Value)                                                                                \
    class Class final : public GroupFilterStrategy<Value> {                                                            \
    public:                                                                                                            \
        explicit Class(std::string uniqueName);                                                                        \
                                                                                                                       \
    private:                                                                                                           \
        std::optional<Value> Attribute(const Object& element) const override;                                          \
    }

/// Of a farm entry, the mount type of its character or monster; of an owned unit, that of its master record.
VELK_GROUP_FILTER(FilterStrategyMountType, MountType);
VELK_GROUP_FILTER(FilterStrategyRarity, Rarity);
VELK_GROUP_FILTER(FilterStrategyGrade, int32_t);
VELK_GROUP_FILTER(FilterStrategyRole, OptionMonsterRole);
VELK_GROUP_FILTER(FilterStrategyElemental, ElementalType);
VELK_GROUP_FILTER(FilterStrategyGender, Gender);
/// A new entry counts as what it is: newly identified as identified, newly obtained as obtained.
VELK_GROUP_FILTER(FilterStrategyMonsterIndexStatus, MonsterIndexStatus);

#undef VELK_GROUP_FILTER

/// Keeps favourites only.
class FilterStrategyFavorite final : public NamedStrategy<FilterStrategyBase> {
public:
    using NamedStrategy::NamedStrategy;

private:
    std::optional<bool> IsRemoveValue(const Object& val) const override;
};

/// Keeps what can be played only.
class FilterStrategyPlayable final : public NamedStrategy<FilterStrategyBase> {
public:
    using NamedStrategy::NamedStrategy;

private:
    std::optional<bool> IsRemoveValue(const Object& val) const override;
};

/// Keeps what can be crafted only.
class FilterStrategyAvailableItemCreate final : public NamedStrategy<FilterStrategyBase> {
public:
    using NamedStrategy::NamedStrategy;

private:
    std::optional<bool> IsRemoveValue(const Object& val) const override;
};

} // namespace Velk
