/*
 * Turns equipment pairs into selectable rows and decides whether the limit break can be afforded.
 * Both Setup overloads replace the rows and then bind the two money providers, whose updates feed
 * one shared test. A click unselects the other rows, selects its own and then reports it.
 */
#include "outgame/limitbreak/UpgradeLimitBreakEquipmentSelectViewModel.h"

#include "outgame/lists/infos/ModelInfos.h"

namespace Velk {

VELK_REGISTER(UpgradeLimitBreakEquipmentSelectViewModel) {}

template <class TPair>
void UpgradeLimitBreakEquipmentSelectViewModel::ShowRows(const std::vector<Ptr<TPair>>& pairs) {
    // The rows are kept twice in the same order: selection and the money test walk the vector,
    // while the layout is bound to the collection. A row has to be in both.
    m_SelectableThumbnails.clear();
    for (const Ptr<TPair>& pair : pairs) {
        const auto row = Make<SelectableThumbnailSetViewModel>();
        row->Setup(Make<SelectableItem<TPair>>(pair));
        m_SelectableThumbnails.push_back(row);
    }
    m_LimitBreakSetList.Clear();
    for (const Ptr<SelectableThumbnailSetViewModel>& row : m_SelectableThumbnails)
        m_LimitBreakSetList.Add(row);
}

void UpgradeLimitBreakEquipmentSelectViewModel::Setup(const std::vector<Ptr<EquipmentPair<WeaponInfo>>>& pairs,
                                                      const Ptr<IModelProvider<int32_t>>& possessionMoney,
                                                      const Ptr<IModelProvider<int32_t>>& requireMoney) {
    m_LimitBreakSetList.Clear();
    // A first answer from the rows alone, which the next money update replaces with the full test.
    m_CanLimitBreak.Set(!pairs.empty());
    m_HasAnyItems.Set(!pairs.empty());
    ShowRows(pairs);
    FollowMoney(possessionMoney, requireMoney);
}

void UpgradeLimitBreakEquipmentSelectViewModel::Setup(const std::vector<Ptr<EquipmentPair<AccessoryInfo>>>& pairs,
                                                      const Ptr<IModelProvider<int32_t>>& possessionMoney,
                                                      const Ptr<IModelProvider<int32_t>>& requireMoney) {
    m_LimitBreakSetList.Clear();
    m_HasAnyItems.Set(!pairs.empty());
    ShowRows(pairs);
    FollowMoney(possessionMoney, requireMoney);
}

void UpgradeLimitBreakEquipmentSelectViewModel::FollowMoney(const Ptr<IModelProvider<int32_t>>& possessionMoney,
                                                            const Ptr<IModelProvider<int32_t>>& requireMoney) {
    // A null provider is skipped and its amount keeps its last value, 0 at the start.
    if (possessionMoney)
        ModelBind(possessionMoney, {this, &UpgradeLimitBreakEquipmentSelectViewModel::UpdatePossessionMoney});
    if (requireMoney)
        ModelBind(requireMoney, {this, &UpgradeLimitBreakEquipmentSelectViewModel::UpdateRequireMoney});
}

void UpgradeLimitBreakEquipmentSelectViewModel::OnClickUpgradeThumbnail(
    const Ptr<SelectableThumbnailSetViewModel>& row) {
    if (!row)
        return;
    for (const Ptr<SelectableThumbnailSetViewModel>& other : m_SelectableThumbnails)
        if (other != row)
            if (const auto item = other->Model.As<SelectableItemBase>())
                item->UnSelect();
    if (const auto item = row->Model.As<SelectableItemBase>())
        item->Select();
    // Reported last, so that listeners find the selection marks already settled.
    OnChangeCurrentThumbnailSetSelection(row);
}

// Goes through the click path, so listeners hear of this selection too.
void UpgradeLimitBreakEquipmentSelectViewModel::SelectFirst() {
    if (!m_SelectableThumbnails.empty())
        OnClickUpgradeThumbnail(m_SelectableThumbnails.front());
}

void UpgradeLimitBreakEquipmentSelectViewModel::UpdatePossessionMoney(int32_t money) {
    m_PossessionMoney = money;
    UpdateCanLimitBreak();
}

void UpgradeLimitBreakEquipmentSelectViewModel::UpdateRequireMoney(int32_t money) {
    m_RequireMoney = money;
    UpdateCanLimitBreak();
}

void UpgradeLimitBreakEquipmentSelectViewModel::UpdateCanLimitBreak() {
    // Having exactly the price is enough: 500 owned passes against 500, 499 does not. Without rows
    // the answer is false whatever the money.
    m_CanLimitBreak.Set(!m_SelectableThumbnails.empty() && m_PossessionMoney >= m_RequireMoney);
}

} // namespace Velk
