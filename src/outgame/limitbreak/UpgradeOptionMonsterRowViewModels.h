#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

class UpgradeOptionMonsterDetail;
struct GeneralItemModel;

/// One change of a companion's skill on one line: what changes, and the number before and after when it has one.
class UpgradeOptionMonsterSkillDetailViewModel final : public VelkViewModel {
public:
    void Setup(const UpgradeOptionMonsterDetail& line);

    std::string Description() const { return m_Description.Get(); }
    bool HasValueUpdate() const { return m_HasValueUpdate.Get(); }
    int32_t CurrentValue() const { return m_CurrentValue.Get(); }
    int32_t NextValue() const { return m_NextValue.Get(); }

private:
    Property<std::string> m_Description{this, "Description"};
    Property<bool> m_HasValueUpdate{this, "HasValueUpdate"};
    Property<int32_t> m_CurrentValue{this, "CurrentValue"};
    Property<int32_t> m_NextValue{this, "NextValue"};
};

/// A row of what something yields, before and after: a new yield names only itself, a kept one its counts (or the
/// texts given in their place), every other row tinted.
class UpgradeOptionMonsterProductionFrameViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<GeneralItemModel>& before, const Ptr<GeneralItemModel>& after, int32_t index,
               const std::string& beforeText = {}, const std::string& afterText = {});

    std::string ProductionName() const { return m_ProductionName.Get(); }
    std::string BeforePerformance() const { return m_BeforePerformance.Get(); }
    std::string AfterPerformance() const { return m_AfterPerformance.Get(); }
    bool IsNewProductionItem() const { return m_IsNewProductionItem.Get(); }
    bool IsValueChanged() const { return m_IsValueChanged.Get(); }
    bool IsFrameColorActive() const { return m_IsFrameColorActive.Get(); }

private:
    Property<std::string> m_ProductionName{this, "ProductionName"};
    Property<std::string> m_BeforePerformance{this, "BeforeProductionPerformance"};
    Property<std::string> m_AfterPerformance{this, "AfterProductionPerformance"};
    Property<bool> m_IsNewProductionItem{this, "IsNewProductionItem"};
    Property<bool> m_IsValueChanged{this, "IsValueChanged"};
    Property<bool> m_IsFrameColorActive{this, "IsFrameColorActive"};
};

} // namespace Velk
