#pragma once

namespace Velk {

class SortFilterDirector;

/// What a list's sort-and-filter dialog offers.
class IHasSortFilterDialogConfig {
public:
    virtual ~IHasSortFilterDialogConfig() = default;

    /// The sort buttons in display order, in columns of four; "Brank" is an empty cell. None: no sort tab.
    virtual std::vector<std::string> ActiveSorts() const = 0;
    /// The filter columns, top to bottom, by their filter class. None: no filter tab.
    virtual std::vector<TypeRef> ActiveFilterStrategies() const = 0;
    /// Shown when the chosen filters would empty the list.
    virtual std::string EmptyWarningMessage() const = 0;
};

/// A list screen whose settings the scene stack's sort-and-filter controller keeps: it gives the screen a director
/// when it opens, has it apply the settings then and when the dialog over it closes, and stores them when it closes.
class IHasSortFilterApplyCollection {
public:
    virtual ~IHasSortFilterApplyCollection() = default;

    /// The sorts that always follow the chosen one.
    virtual std::vector<std::string> OptionSortKeys() const = 0;
    /// The sort used while nothing is stored; may be empty.
    virtual std::string DefaultSort() const = 0;
    /// None until the controller gives one.
    virtual Ptr<SortFilterDirector> Director() const = 0;
    /// The key the settings are stored under.
    virtual std::string KeyName() const = 0;
    /// Whether the list run through that director would be empty.
    virtual bool CheckEmpty(const Ptr<SortFilterDirector>& director) = 0;
    virtual void SetDirector(Ptr<SortFilterDirector> director) = 0;
    /// Runs the settings over the list and shows the result.
    virtual void ApplySortFilter() = 0;
    /// Reverses the order and applies it.
    virtual void Toggle() = 0;
};

/// A list screen whose defaults filter by something.
class IHasDefaultFilter {
public:
    virtual ~IHasDefaultFilter() = default;
    virtual std::vector<std::string> DefaultFilter() const = 0;
};

/// A list screen whose defaults are stored in ascending order rather than descending.
class ISortDefaultAcsendingOrder {
public:
    virtual ~ISortDefaultAcsendingOrder() = default;
};

/// A list screen whose dialog has a layout of its own.
class ISortFilterDialogOverridePrefab {
public:
    virtual ~ISortFilterDialogOverridePrefab() = default;
    virtual std::string DialogPrefabPath() const = 0;
};

/// The dialog contents of the common list kinds.
class SortFilterConfig {
public:
#define VELK_SORT_FILTER_PRESET(Name)                                                                                  \
    class Name final : public Object, public IHasSortFilterDialogConfig {                                              \
    public:                                                                                                            \
        std::vector<std::string> ActiveSorts() const override;                                                         \
        std::vector<TypeRef> ActiveFilterStrategies() const override;                                                  \
        std::string EmptyWarningMessage() const override;                                                              \
    }
    VELK_SORT_FILTER_PRESET(Weapon);
    VELK_SORT_FILTER_PRESET(Accessory);
    VELK_SORT_FILTER_PRESET(MountMonster);
    VELK_SORT_FILTER_PRESET(Character);
    VELK_SORT_FILTER_PRESET(OptionMonster);
    VELK_SORT_FILTER_PRESET(ItemRecipe);
#undef VELK_SORT_FILTER_PRESET

    /// A new instance of the preset that the object declares, the first of Character, ItemRecipe, OptionMonster,
    /// MountMonster, Weapon and Accessory; none when it declares none.
    static Ptr<IHasSortFilterDialogConfig> CreateConfig(const Object& config);
};

/// Declares that a list screen's dialog offers the preset T of `SortFilterConfig`.
template <class T>
class IHasCommonSortFilterConfig {
public:
    virtual ~IHasCommonSortFilterConfig() = default;
};

} // namespace Velk
