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

class IHasSortFilterApplyCollection {
public:
    virtual ~IHasSortFilterApplyCollection() = default;

    virtual std::vector<std::string> OptionSortKeys() const = 0;
    virtual Ptr<SortFilterDirector> Director() const = 0;
    virtual std::string KeyName() const = 0;
    virtual bool CheckEmpty(const Ptr<SortFilterDirector>& director) = 0;
    virtual void Toggle() = 0;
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
