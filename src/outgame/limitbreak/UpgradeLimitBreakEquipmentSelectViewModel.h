/*
 * Offers a limit break's rows and its availability to a layout through named properties, and
 * passes the layout's clicks to the owner through actions. An owner calls one of the Setup
 * overloads and may then preselect a row with SelectFirst. Later money updates refresh the
 * availability without touching the rows.
 */
#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/lists/selection/SelectableThumbnailSetViewModel.h"

namespace Velk {

/// The pairs of a weapon or accessory limit break, the equipment and what it becomes, one row each; whether the money
/// owned covers the selection.
class UpgradeLimitBreakEquipmentSelectViewModel final : public VelkViewModel {
public:
    using WeaponPair = SelectableItem<EquipmentPair<WeaponInfo>>;
    using AccessoryPair = SelectableItem<EquipmentPair<AccessoryInfo>>;

    // Replaces the rows of an earlier call; either provider may be null.
    void Setup(const std::vector<Ptr<EquipmentPair<WeaponInfo>>>& pairs,
               const Ptr<IModelProvider<int32_t>>& possessionMoney, const Ptr<IModelProvider<int32_t>>& requireMoney);
    void Setup(const std::vector<Ptr<EquipmentPair<AccessoryInfo>>>& pairs,
               const Ptr<IModelProvider<int32_t>>& possessionMoney, const Ptr<IModelProvider<int32_t>>& requireMoney);
    /// Selects that row alone.
    void OnClickUpgradeThumbnail(const Ptr<SelectableThumbnailSetViewModel>& row);
    // Does nothing and reports nothing when there are no rows.
    void SelectFirst();
    int32_t CurrentListCount() const { return m_LimitBreakSetList.Count(); }
    void UpdatePossessionMoney(int32_t money);
    void UpdateRequireMoney(int32_t money);

    bool CanLimitBreak() const { return m_CanLimitBreak.Get(); }
    bool HasAnyItems() const { return m_HasAnyItems.Get(); }
    const Collection<SelectableThumbnailSetViewModel>& LimitBreakSetList() const { return m_LimitBreakSetList; }

    Action<> OnClickLimitBreak;
    Action<> OnClickHelp;
    // Also called when the row that is already selected is clicked again.
    Action<Ptr<SelectableThumbnailSetViewModel>> OnChangeCurrentThumbnailSetSelection;
    VELK_EVENT(ClickLimitBreak) { OnClickLimitBreak(); }
    VELK_EVENT(ClickHelp) { OnClickHelp(); }

private:
    // Its definition is in the source file, so only code there can instantiate it for a new kind
    // of pair.
    template <class TPair>
    void ShowRows(const std::vector<Ptr<TPair>>& pairs);
    void FollowMoney(const Ptr<IModelProvider<int32_t>>& possessionMoney,
                     const Ptr<IModelProvider<int32_t>>& requireMoney);
    void UpdateCanLimitBreak();

    EventMethod m_OnClickLimitBreakThumbnailSet{this, "OnClickLimitBreakThumbnailSet",
                                                &UpgradeLimitBreakEquipmentSelectViewModel::OnClickUpgradeThumbnail};
    DisposableCollection<SelectableThumbnailSetViewModel> m_LimitBreakSetList{this, "LimitBreakSetList"};
    Property<bool> m_CanLimitBreak{this, "CanLimitBreak"};
    Property<bool> m_HasAnyItems{this, "HasAnyItems"};
    // The same rows as m_LimitBreakSetList, in the same order.
    std::vector<Ptr<SelectableThumbnailSetViewModel>> m_SelectableThumbnails;
    // Both amounts are kept because their updates arrive separately, and each one is tested
    // against the latest value of the other.
    int32_t m_PossessionMoney = 0;
    int32_t m_RequireMoney = 0;
};

} // namespace Velk
