/*
 * Holds the chosen count of one upgrade material and decides whether its plus and minus buttons
 * respond. The remaining money and experience arrive through two providers, and each delivery
 * re-evaluates the buttons, as does each change of the count.
 */
#include "outgame/upgrade/materials/UpgradeMaterialSelectViewModel.h"

#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"

namespace Velk {

VELK_REGISTER(UpgradeMaterialSelectViewModel) {}

void UpgradeMaterialSelectViewModel::Setup(const Ptr<UpgradeMaterialModel>& item, int32_t possessionCount, int32_t cost,
                                           const Ptr<IModelProvider<int32_t>>& remainCost,
                                           const Ptr<IModelProvider<int32_t>>& remainRequireExp, int32_t count) {
    m_Model = item;
    const auto thumbnail = Make<ThumbnailViewModel>();
    if (item)
        thumbnail->Setup(GeneralItemModel::CreateWithModel(item, possessionCount));
    m_Thumbnail.Set(thumbnail);
    m_ItemName.Set(item ? std::string(item->Name) : std::string());
    m_PossesionValue.Set(possessionCount);
    m_Cost = cost;
    m_CountValue = count;
    m_Count.Set(count);
    // Cost and count are stored before the binds, because both handlers call UpdateButtons, which
    // reads them.
    ModelBind(remainCost, {this, [this](int32_t remain) {
                               m_RemainCost = remain;
                               UpdateButtons();
                           }});
    ModelBind(remainRequireExp, {this, [this](int32_t remain) {
                                     m_RemainRequireExp = remain;
                                     UpdateButtons();
                                 }});
    UpdateButtons();
}

void UpgradeMaterialSelectViewModel::ChangeCount(int32_t count) {
    m_CountValue = count;
    m_Count.Set(count);
}

void UpgradeMaterialSelectViewModel::SetCount(int32_t count) {
    ChangeCount(count);
    UpdateButtons();
}

void UpgradeMaterialSelectViewModel::ClickPlus(const Ptr<UpgradeMaterialSelectViewModel>& viewModel) {
    ChangeCount(m_CountValue + 1);
    // The listener runs between the two steps: it already sees the new count, and any remaining
    // amounts it updates are in place when the buttons are evaluated.
    OnClickPlus(viewModel);
    UpdateButtons();
}

void UpgradeMaterialSelectViewModel::ClickMinus(const Ptr<UpgradeMaterialSelectViewModel>& viewModel) {
    ChangeCount(m_CountValue - 1);
    OnClickMinus(viewModel);
    UpdateButtons();
}

void UpgradeMaterialSelectViewModel::UpdateButtons() {
    m_MinusButtonInteractable.Set(m_CountValue > 0);
    // With 5 owned, 2 chosen and a cost of 100, plus stays enabled at 100 money left and goes off
    // at 99, or once no experience is needed.
    m_PlusButtonInteractable.Set(m_CountValue < m_PossesionValue.Get() && m_RemainRequireExp > 0 &&
                                 m_RemainCost >= m_Cost);
}

} // namespace Velk
