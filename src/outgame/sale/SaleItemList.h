#pragma once

#include "app/widgets/scrolling/ScrollViewModel.h"
#include "data/items/ItemEnums.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"

namespace Velk {

class SortStrategyBase;
struct UserPartyUnitModel;

/// The model of one bag list that the player sells or discards from: the current user's things of one category, the
/// selection with its limit, the warning counters of what is selected, the total price and the trade tickets that a
/// discard earns. It sends nothing; the sale screen builds the request from its selection.
class SaleItemList final : public Object,
                           public ISelectableListModel<SaleItemList>,
                           public IListChangedEvent<SaleItemList>,
                           public ISortUI<ProvidableItemInfo> {
public:
    VELK_MEMBER_ENUM(Category, Characters = 0, MountMonsters = 1, OptionMonsters = 2, Weapons = 3, Accessories = 4,
                     Materials = 5, UtilityTickets = 6, DungeonTickets = 7, LimitBreakMaterials = 8);
    using Entry = Ptr<ProvidableItemInfo>;
    /// The most that one sale takes in multiple selection.
    static constexpr int32_t MULTIPLE_SELECT_LIMIT = 10;

    /// A count below 1 allows the multiple-selection limit.
    SaleItemList(GeneralItemType type, int32_t maxSelectCount);

    int SelectedCount() const override { return static_cast<int>(m_SelectedItems.size()); }
    int SelectLimitCount() const override { return m_SelectLimitCount; }
    void SetSelectLimitCount(int32_t count) { m_SelectLimitCount = count; }
    GeneralItemType Type() const { return m_Type; }
    Category ItemCategory() const { return m_ItemCategory; }
    const std::vector<Entry>& SelectedItems() const { return m_SelectedItems; }
    bool HasSelectedItem() const { return !m_SelectedItems.empty(); }
    const Entry& LastTapItem() const { return m_LastTapItem; }
    /// The main sort of the last sort applied; none before one.
    const SortStrategyBase* CurrentSortStrategy() const;

    /// Something is selected and all of it can be sold.
    bool CanSellItem() const;
    /// The current user's money; 0 without a user.
    static int32_t Money();
    int32_t GetTotalPrice() const;
    int32_t TotalMoney() const { return Money() + GetTotalPrice(); }

    /// A type without a category reloads the current one.
    void SwitchCategory(GeneralItemType type);
    void SwitchCategory(Category category);
    void LoadList(Category category);
    void TapThumbnail(const Entry& entry);
    void SetMultipleSelection(bool multiple);
    bool EnableMultipleSelect() const;
    void ResetSelect();
    void ReloadSelect();
    void SetEmpty() { OnSelectItem(nullptr); }
    void AddSaleItem(const Entry& entry) { SelectProc(entry); }
    void AddSaleItems(const std::vector<Entry>& entries);
    void ResetAlertCount();
    void CheckAlertSelect();

    /// What the list shows, in display order.
    std::vector<Entry> GetList() const;
    /// The category's entries, neither filtered nor sorted.
    std::vector<Entry> GetBaseList() const;
    std::optional<int32_t> GetCapacity() const;
    std::optional<int32_t> GetMaxPossessionCount() const;
    /// The current user's records of the type that count against the bag.
    int32_t GetCurrentPossessionCount() const;
    int32_t GetEarnTradeTicketCount(int32_t tradeTicketId) const;
    std::string GetSelectTypeString() const;
    std::vector<std::string> GetSaleAlertMessages() const;
    std::optional<std::string> GetSingleSaleAlertMessage() const;

    std::vector<Entry> BaseCollection() const override;
    void UpdateCollection(std::vector<Entry> newCollection, const Ptr<SortFilterDirector>& director) override;

    /// The entry that the preview is to show; none empties it.
    Action<Entry> OnSelectItem;
    Action<int32_t> OnChangeSelectableCount;
    Action<> OnSortCollection;

    // The numbers of selected entries with each warning flag.
    int32_t CountAssigned() const { return m_CountAssigned; }
    int32_t CountLevelOver1() const { return m_CountLevelOver1; }
    int32_t CountLimitBreaked() const { return m_CountLimitBreaked; }
    int32_t CountRarityOver3() const { return m_CountRarityOver3; }
    int32_t CountGradeOver1() const { return m_CountGradeOver1; }
    int32_t CountTrained() const { return m_CountTrained; }
    int32_t CountHasNickname() const { return m_CountHasNickname; }

private:
    /// The shown category's entries, in the sort's order or in the order held.
    std::vector<Entry> CategoryList(bool sorted) const;
    void SelectProc(const Entry& entry);
    void UnSelectProc(const Entry& entry);
    void SelectFirst(const std::vector<Entry>& list);
    void SetSelectLimitMarks(bool limited);
    void CheckAlertCount(const Entry& entry, bool added);
    std::vector<Entry>* SortedListOfCategory();
    void RaiseListChanged();

    int32_t m_SelectLimitCount = 1;
    GeneralItemType m_Type;
    std::vector<Entry> m_SelectedItems;
    std::vector<Entry> m_Characters;
    std::vector<Entry> m_Weapons;
    std::vector<Entry> m_Accessories;
    std::vector<Entry> m_MountMonsters;
    std::vector<Entry> m_OptionMonsters;
    std::vector<Entry> m_Materials;
    std::vector<Entry> m_UpgradeMaterials;
    std::vector<Entry> m_LimitBreakMaterials;
    std::vector<Entry> m_UtilityTickets;
    std::vector<Ptr<UserPartyUnitModel>> m_PartyUnits;
    Entry m_LastTapItem;
    Category m_ItemCategory = Category::Characters;
    int32_t m_CountAssigned = 0;
    int32_t m_CountLevelOver1 = 0;
    int32_t m_CountLimitBreaked = 0;
    int32_t m_CountRarityOver3 = 0;
    int32_t m_CountGradeOver1 = 0;
    int32_t m_CountTrained = 0;
    int32_t m_CountHasNickname = 0;
    Ptr<SortFilterDirector> m_SortDirector;
    std::vector<Entry> m_SortedWeapons;
    std::vector<Entry> m_SortedAccessories;
    std::vector<Entry> m_SortedOptionMonsters;
    std::vector<Entry> m_SortedMountMonsters;
    std::vector<Entry> m_SortedMaterial;
};

} // namespace Velk
