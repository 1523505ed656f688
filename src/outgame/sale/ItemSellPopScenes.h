#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"
#include "net/endpoints/items/BagApis.h"
#include "outgame/thumbnails/FromToIntValueViewModel.h"

namespace Velk {

class CommonDialogHandle;
class IHasGetItemModelCount;
class IHasSelectItemCountFrame;
class ProvidableItemInfo;
class SaleItemSelect;
class SaleItemSelectedListViewModel;
class ThumbnailViewModel;
class UIPadInputController;

/// How many of one stack to sell: at least one, at most the stack.
class SaleStackableItem final : public Object {
public:
    /// None when the entry has no count frame.
    static Ptr<SaleStackableItem> Create(Ptr<ProvidableItemInfo> info);

    void Increment();
    void Decrement();
    /// A point of the slider from 0 to 1, to the nearest count, halves to the even one.
    void SetRatio(float value);
    int32_t SelectCount() const;
    void SetSelectCount(int32_t count);
    int32_t Count() const;
    int32_t SalePrice() const;
    const Ptr<ProvidableItemInfo>& Info() const { return m_Info; }
    /// The entry's selected-count frame and its owned count.
    IHasSelectItemCountFrame& InfoCount() const;
    const IHasGetItemModelCount& InfoStack() const;
    /// The sale of the chosen count; it is not sent here.
    Ptr<BagSellApi> CreateSellApi() const;

    Action<> OnChangeCount;

    /// Use Create, which checks the entry.
    explicit SaleStackableItem(Ptr<ProvidableItemInfo> info) : m_Info(std::move(info)) {}

private:
    Ptr<ProvidableItemInfo> m_Info;
};

/// The stackable sale pop-up: the stack, the count with minus, plus, slider and maximum, and the money before and
/// after.
class SaleStackableItemPopViewModel final : public VelkViewModel {
public:
    SaleStackableItemPopViewModel();
    void Setup(const Ptr<SaleStackableItem>& model, int32_t currentMoney);

    int32_t CurrentSaleCount() const { return m_CurrentSaleCount.Get(); }
    int32_t MaxSaleCount() const { return m_MaxSaleCount.Get(); }
    /// The money now, and after the sale of the chosen count.
    Ptr<FromToIntValueViewModel> Money() const { return m_Money.Get(); }
    float Slider() const { return m_Slider.Get(); }
    void SetSlider(float value) { m_Slider.Set(value); }
    bool EnableDecrement() const { return m_EnableDecrement.Get(); }
    bool EnableIncrement() const { return m_EnableIncrement.Get(); }

    Action<> OnSubmit;
    Action<> OnChangeGuideButtonInteractable;

    VELK_EVENT(Decrement);
    VELK_EVENT(Increment);
    VELK_EVENT(ClickMax);
    VELK_EVENT(Submit) { OnSubmit(); }

private:
    void Refresh();
    void OnSlider(float value);

    Ptr<SaleStackableItem> m_Model;
    int32_t m_CurrentMoney = 0;
    bool m_Refreshing = false;
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<std::string> m_ItemName{this, "ItemName"};
    Property<int32_t> m_CurrentSaleCount{this, "CurrentSaleCount"};
    Property<int32_t> m_MaxSaleCount{this, "MaxSaleCount"};
    DisposableProperty<Ptr<FromToIntValueViewModel>> m_Money{this, "Money"};
    Property<float> m_Slider{this, "Slider"};
    Property<bool> m_EnableDecrement{this, "EnableDecrement"};
    Property<bool> m_EnableIncrement{this, "EnableIncrement"};
};

/// The list form of the sell confirmation: the selected entries and the money before and after.
class SaleItemConfirmPopViewModel final : public VelkViewModel {
public:
    void Setup(std::string header, std::string sentence, std::string submitText,
               Ptr<SaleItemSelectedListViewModel> list);

    Action<> OnSubmit;
    VELK_EVENT(Submit) { OnSubmit(); }

private:
    Property<std::string> m_HeaderText{this, "HeaderText"};
    Property<std::string> m_Sentence{this, "Sentence"};
    Property<std::string> m_SubmitText{this, "SubmitText"};
    DisposableProperty<Ptr<SaleItemSelectedListViewModel>> m_List{this, "SaleItemSelectedListViewModel"};
};

/// Sells part of one stack: the player picks the count, and the sale follows.
class ItemSellPopScene : public PopupScene<> {
public:
    static constexpr const char* LAYOUT = "New/ChangeItem/DialogBase_W920_H626_Sale";
    static constexpr const char* NOT_SELL_LAYOUT = "New/Sale/UIItemNotSellPopWindow";

    const Ptr<SaleStackableItemPopViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;

private:
    VELK_REFLECT(ItemSellPopScene);

    void Sell();
    Routine SendSale();

    Ptr<SaleStackableItem> m_Model;
    Ptr<SaleStackableItemPopViewModel> m_ViewModel;
    Ptr<UIPadInputController> m_PadInputController;
    RoutineHandle m_Sale;
    bool m_IsSelling = false;
};

/// The sell confirmation of a sale screen's selection: one entry or the list, the list's warnings one dialog over
/// another, then the sale. It drops an entry that was made a favourite meanwhile.
class ItemSellConfirmPopScene : public PopupScene<> {
public:
    static constexpr const char* SINGLE_LAYOUT = "New/Sale/UISaleSingleItemConfirmDialog";
    static constexpr const char* LIST_LAYOUT = "New/Sale/UIItemSellConfirmPopWindow";

protected:
    void StartImpl() override;
    void ResumeImpl() override;

private:
    VELK_REFLECT(ItemSellConfirmPopScene);

    Ptr<SaleItemSelect> Model() const;
    void SetupList();
    void SingleWarningStep();
    void WarningChain(size_t index);
    void ShowWarning(const std::string& message, const Action<>& onYes, bool isFirst);
    void CloseWarnings();
    void Sell();
    Routine SendSale(Ptr<SaleItemSelect> model);

    int32_t m_EarnCoin = 0;
    Ptr<CommonDialogHandle> m_DialogHandle;
    std::vector<Ptr<CommonDialogHandle>> m_StackedDialogs;
    std::vector<std::string> m_Warnings;
    Ptr<SaleItemConfirmPopViewModel> m_ListViewModel;
    RoutineHandle m_Sale;
    bool m_IsSelling = false;
};

/// Tells the money that a sale brought, and closes on OK.
class ItemSellDonePopScene : public PopupScene<> {
protected:
    void StartImpl() override;

private:
    VELK_REFLECT(ItemSellDonePopScene);
};

} // namespace Velk
