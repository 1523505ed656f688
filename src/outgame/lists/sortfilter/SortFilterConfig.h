#pragma once

namespace Velk {

class AppGameScene;
class SortFilterDirector;

class IHasSortFilterDialogConfig {
public:
    virtual ~IHasSortFilterDialogConfig() = default;

    virtual std::vector<std::string> ActiveSorts() const = 0;
    virtual std::vector<TypeRef> ActiveFilterStrategies() const = 0;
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

class ISortFilterDialogOverridePrefab {
public:
    virtual ~ISortFilterDialogOverridePrefab() = default;
    virtual std::string DialogPrefabPath() const = 0;
};

class SortFilterConfig {
public:
    /// The common preset for that screen, or none.
    static Ptr<IHasSortFilterDialogConfig> CreateConfig(const AppGameScene& /*screen*/) {
        VELK_PENDING("SortFilterConfig::CreateConfig");
        return nullptr;
    }
};

} // namespace Velk
