#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"
#include "outgame/sale/SaleListViewModels.h"
#include "outgame/thumbnails/FromToIntValueViewModel.h"

namespace Velk {

class SaleItemSelect;
class TradeItem;

/// The discard question: the chosen limit-break materials and, for each kind of trade ticket, the count held now
/// and after the discard.
class LimitBreakMaterialDiscardConfirmViewModel final : public VelkViewModel {
public:
    LimitBreakMaterialDiscardConfirmViewModel();

    void Setup(const Ptr<SaleItemSelect>& model, const Ptr<TradeItem>& tradeItem);

    Ptr<SaleItemSelectedListViewModel> SelectedList() const { return m_SelectedList.Get(); }
    Ptr<FromToIntValueViewModel> Rare2Diff() const { return m_Rare2Diff.Get(); }
    Ptr<FromToIntValueViewModel> Rare3Diff() const { return m_Rare3Diff.Get(); }
    Ptr<FromToIntValueViewModel> Rare4Diff() const { return m_Rare4Diff.Get(); }

    Action<> OnSubmit;
    VELK_EVENT(Submit) { OnSubmit(); }

private:
    Ptr<SaleItemSelect> m_Model;
    Ptr<TradeItem> m_TradeItem;
    DisposableProperty<Ptr<SaleItemSelectedListViewModel>> m_SelectedList{this, "SaleItemSelectedListViewModel"};
    DisposableProperty<Ptr<FromToIntValueViewModel>> m_Rare2Diff{this, "Rare2Diff"};
    DisposableProperty<Ptr<FromToIntValueViewModel>> m_Rare3Diff{this, "Rare3Diff"};
    DisposableProperty<Ptr<FromToIntValueViewModel>> m_Rare4Diff{this, "Rare4Diff"};
};

/// Asks before discarding the chosen limit-break materials, sends the discard and closes with Sold, whatever the
/// server answered: the list below reads what the registry now holds.
class LimitBreakMaterialDiscardConfirmScene : public PopupScene<> {
public:
    VELK_MEMBER_ENUM(SceneEvent, Sold = 0);
    static constexpr const char* LAYOUT = "New/Sale/DialogBase_W920_H626_SaleLimitBreakMaterial";

    const Ptr<LimitBreakMaterialDiscardConfirmViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;

private:
    VELK_REFLECT(LimitBreakMaterialDiscardConfirmScene);

    Ptr<SaleItemSelect> Model() const;
    void Discard();
    Routine SendDiscard(Ptr<SaleItemSelect> model);

    Ptr<TradeItem> m_TradeItem;
    Ptr<LimitBreakMaterialDiscardConfirmViewModel> m_ViewModel;
    RoutineHandle m_Discard;
    bool m_IsDiscarding = false;
};

} // namespace Velk
