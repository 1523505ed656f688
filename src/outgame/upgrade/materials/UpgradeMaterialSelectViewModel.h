#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

struct UpgradeMaterialModel;

/// One upgrade material of a list, with the count to use. The count rises no higher than what is owned, and only while
/// experience is still needed and the money left pays for one more.
class UpgradeMaterialSelectViewModel final : public VelkViewModel {
public:
    /// The owner of the list updates both providers as the counts change, which re-evaluates every entry.
    void Setup(const Ptr<UpgradeMaterialModel>& item, int32_t possessionCount, int32_t cost,
               const Ptr<IModelProvider<int32_t>>& remainCost, const Ptr<IModelProvider<int32_t>>& remainRequireExp,
               int32_t count);
    void SetCount(int32_t count);

    const Ptr<UpgradeMaterialModel>& Model() const { return m_Model; }
    int32_t Count() const { return m_CountValue; }
    int32_t PossesionValue() const { return m_PossesionValue.Get(); }
    bool PlusButtonInteractable() const { return m_PlusButtonInteractable.Get(); }
    bool MinusButtonInteractable() const { return m_MinusButtonInteractable.Get(); }

    Action<Ptr<UpgradeMaterialSelectViewModel>> OnClickPlus;
    Action<Ptr<UpgradeMaterialSelectViewModel>> OnClickMinus;

    void ClickPlus(const Ptr<UpgradeMaterialSelectViewModel>& viewModel);
    void ClickMinus(const Ptr<UpgradeMaterialSelectViewModel>& viewModel);

private:
    void PressPlus() { ClickPlus(Ptr<UpgradeMaterialSelectViewModel>(this)); }
    void PressMinus() { ClickMinus(Ptr<UpgradeMaterialSelectViewModel>(this)); }
    void ChangeCount(int32_t count);
    void UpdateButtons();

    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<int32_t> m_PossesionValue{this, "PossesionValue"};
    Property<std::string> m_ItemName{this, "ItemName"};
    Property<int32_t> m_Count{this, "Count"};
    Property<bool> m_PlusButtonInteractable{this, "PlusButtonInteractable"};
    Property<bool> m_MinusButtonInteractable{this, "MinusButtonInteractable"};
    EventMethod m_ClickPlus{this, "ClickPlus", &UpgradeMaterialSelectViewModel::PressPlus};
    EventMethod m_ClickMinus{this, "ClickMinus", &UpgradeMaterialSelectViewModel::PressMinus};
    Ptr<UpgradeMaterialModel> m_Model;
    int32_t m_CountValue = 0;
    int32_t m_Cost = 0;
    int32_t m_RemainCost = 0;
    int32_t m_RemainRequireExp = 0;
};

} // namespace Velk
