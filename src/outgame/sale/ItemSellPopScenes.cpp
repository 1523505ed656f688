/*
 * Runs the sale pop-ups: choosing how many of one stack to sell, confirming a selection of
 * entries, and reporting the coins earned. In the stack sale, the buttons and the slider change a
 * SaleStackableItem, whose OnChangeCount makes the view model refresh itself. The confirmation
 * goes through the selection's warnings one by one before it sends anything. Both sales work out
 * the price before the request, return to an idle state when it fails, and change to
 * ItemSellDonePopScene with that price when it succeeds.
 */
#include "outgame/sale/ItemSellPopScenes.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/dialogs/CommonDialogScene.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "engine/core/format/Format.h"
#include "engine/math/Math.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/sale/SaleItemList.h"
#include "outgame/sale/SaleItemSelect.h"
#include "outgame/sale/SaleItemSelectScene.h"
#include "outgame/sale/SaleListViewModels.h"
#include "outgame/sale/SalePopViewModels.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;

bool IsMonster(GeneralItemType type) {
    return GeneralItemTypeExtensions::IsMonster(type);
}

std::string HeaderText(GeneralItemType type) {
    return TextHolder::HeadingTxt(IsMonster(type) ? TextIdHeading::SaleAlert2 : TextIdHeading::SaleAlert);
}

std::string SellButtonText(GeneralItemType type) {
    return TextHolder::ButtonTxt(IsMonster(type) ? TextIdButton::Sell2 : TextIdButton::Sell);
}

// A kind without a sentence of its own gets an empty string, so the list pop-up still opens.
std::string ListSentence(GeneralItemType type) {
    switch (type) {
    case GeneralItemType::Weapon:
        return TextHolder::HeadingTxt(TextIdHeading::SaleconfirmWeapon);
    case GeneralItemType::Accessory:
        return TextHolder::HeadingTxt(TextIdHeading::SaleconfirmAccessory);
    case GeneralItemType::MountMonster:
        return TextHolder::HeadingTxt(TextIdHeading::SaleconfirmBuddy);
    case GeneralItemType::OptionMonster:
        return TextHolder::HeadingTxt(TextIdHeading::SaleconfirmMInion);
    case GeneralItemType::Material:
        return TextHolder::HeadingTxt(TextIdHeading::SaleconfirmItem);
    default:
        return {};
    }
}

/// Whether the record behind a unique entry has been made a favourite.
bool IsNowFavorite(const ProvidableItemInfo& entry) {
    // Only these four entry kinds count; an entry of another kind yields false whatever its own
    // IsFavorite says.
    const bool unique = dynamic_cast<const ProvidableWeaponInfo*>(&entry) ||
                        dynamic_cast<const ProvidableAccessoryInfo*>(&entry) ||
                        dynamic_cast<const ProvidableMountMonsterInfo*>(&entry) ||
                        dynamic_cast<const ProvidableOptionMonsterInfo*>(&entry);
    return unique && entry.IsFavorite();
}

} // namespace

VELK_REGISTER(SaleStackableItemPopViewModel) {}
VELK_REGISTER(SaleItemConfirmPopViewModel) {}
VELK_REGISTER(ItemSellPopScene) {}
VELK_REGISTER(ItemSellConfirmPopScene) {}
VELK_REGISTER(ItemSellDonePopScene) {}

// The count of a stack

Ptr<SaleStackableItem> SaleStackableItem::Create(Ptr<ProvidableItemInfo> info) {
    // Both interfaces are checked here because InfoCount and InfoStack cast by reference, which
    // would throw std::bad_cast on an entry lacking one of them. Callers must handle the null
    // result.
    if (!dynamic_cast<IHasSelectItemCountFrame*>(info.Get()) || !dynamic_cast<IHasGetItemModelCount*>(info.Get()))
        return nullptr;
    return Make<SaleStackableItem>(std::move(info));
}

IHasSelectItemCountFrame& SaleStackableItem::InfoCount() const {
    return dynamic_cast<IHasSelectItemCountFrame&>(*m_Info);
}

const IHasGetItemModelCount& SaleStackableItem::InfoStack() const {
    return dynamic_cast<const IHasGetItemModelCount&>(*m_Info);
}

// The chosen count is kept in the entry itself, not in this wrapper, so it outlives the wrapper
// and is seen by whoever else holds the entry.
int32_t SaleStackableItem::SelectCount() const {
    return InfoCount().SelectCount();
}

void SaleStackableItem::SetSelectCount(int32_t count) {
    InfoCount().SetSelectCount(count);
}

int32_t SaleStackableItem::Count() const {
    return InfoStack().Count();
}

// Price of the chosen part of the stack: 3 chosen at 30 each give 90.
int32_t SaleStackableItem::SalePrice() const {
    return m_Info->Price() * SelectCount();
}

// Stops at the stack's size: with 5 of 5 chosen the count stays 5. Listeners are told even when
// nothing changed.
void SaleStackableItem::Increment() {
    SetSelectCount(std::min(SelectCount() + 1, Count()));
    OnChangeCount();
}

// Stops at 1, so stepping down never leads to a sale of nothing.
void SaleStackableItem::Decrement() {
    SetSelectCount(std::max(1, SelectCount() - 1));
    OnChangeCount();
}

// Maps a slider position from 0 to 1 onto the counts from 1 to the stack's size. For a stack of 5,
// 0 gives 1, 0.5 gives round(4 * 0.5) + 1 = 3, and 1 gives 5. The value is not clamped here, so
// callers must keep it in that range.
void SaleStackableItem::SetRatio(float value) {
    SetSelectCount(Math::RoundToInt(static_cast<float>(Count() - 1) * value) + 1);
    OnChangeCount();
}

Ptr<BagSellApi> SaleStackableItem::CreateSellApi() const {
    const auto api = Make<BagSellApi>();
    if (const Ptr<UserGeneralItemModel> item = m_Info->GetUserGeneralItemModel())
        api->Param->UserGeneralItems.push_back(item);
    // The refresh is dispatched through the scene manager, so the screens showing the bag can
    // react without this model knowing them. It is skipped when there is no manager.
    api->OnSuccess.Add(Action<Ptr<BagSellResponse>>([](const Ptr<BagSellResponse>&) {
        if (const auto scenes = AppGameSceneManager::I())
            scenes->Dispatch(SaleItemSelectScene::Event::OnRefresh);
    }));
    return api;
}

// The stackable pop-up's view model

SaleStackableItemPopViewModel::SaleStackableItemPopViewModel() {
    m_Money.Set(Make<FromToIntValueViewModel>());
}

// The model must already hold its starting count, since the closing Refresh derives the money,
// slider and button states from it.
void SaleStackableItemPopViewModel::Setup(const Ptr<SaleStackableItem>& model, int32_t currentMoney) {
    m_Model = model;
    m_CurrentMoney = currentMoney;
    const auto thumbnail = Make<ThumbnailViewModel>();
    model->Info()->SetupThumbnail(*thumbnail);
    m_Thumbnail.Set(thumbnail);
    m_ItemName.Set(model->Info()->Name());
    m_MaxSaleCount.Set(model->Count());
    m_Slider.Observe(this, &SaleStackableItemPopViewModel::OnSlider);
    // One Action serves both Add and Remove below, so that what is taken off the model is the same
    // callback that was put on it.
    const Action<> refresh{this, &SaleStackableItemPopViewModel::Refresh};
    ModelBind(
        model, [refresh](const Ptr<SaleStackableItem>& bound) { bound->OnChangeCount.Add(refresh); },
        [refresh](const Ptr<SaleStackableItem>& bound) { bound->OnChangeCount.Remove(refresh); });
    Refresh();
}

// Brings every shown value in line with the model; runs once at set-up and again after each
// OnChangeCount.
void SaleStackableItemPopViewModel::Refresh() {
    const int32_t count = m_Model->SelectCount();
    const int32_t stack = m_Model->Count();
    m_CurrentSaleCount.Set(count);
    // Shows the money before and after the sale: 100 held and 3 sold at 30 each run from 100 to
    // 190.
    m_Money.Get()->Set(m_CurrentMoney, m_CurrentMoney + m_Model->SalePrice());
    // Moving the slider from code would come back through OnSlider, set the count again and start
    // another Refresh. The flag must therefore enclose the Set call.
    m_Refreshing = true;
    // The inverse of SetRatio: 3 of 5 gives 2 / 4 = 0.5. A stack of one has no range to divide by,
    // so its slider rests at 0.
    m_Slider.Set(stack > 1 ? static_cast<float>(count - 1) / static_cast<float>(stack - 1) : 0.0f);
    m_Refreshing = false;
    const bool decrement = count > 1;
    const bool increment = count < stack;
    // Compared before the two values are overwritten. Going from 1 to 2 in a stack of 5 turns
    // decrement on and notifies; going from 2 to 3 changes neither button and stays silent.
    const bool changed = decrement != m_EnableDecrement.Get() || increment != m_EnableIncrement.Get();
    m_EnableDecrement.Set(decrement);
    m_EnableIncrement.Set(increment);
    if (changed)
        OnChangeGuideButtonInteractable();
}

// Only a move that did not come from Refresh reaches the model.
void SaleStackableItemPopViewModel::OnSlider(float value) {
    if (!m_Refreshing && m_Model)
        m_Model->SetRatio(value);
}

void SaleStackableItemPopViewModel::Decrement() {
    m_Model->Decrement();
}

void SaleStackableItemPopViewModel::Increment() {
    m_Model->Increment();
}

// A ratio of 1 selects the whole stack, through the same path as the slider.
void SaleStackableItemPopViewModel::ClickMax() {
    m_Model->SetRatio(1.0f);
}

void SaleItemConfirmPopViewModel::Setup(std::string header, std::string sentence, std::string submitText,
                                        Ptr<SaleItemSelectedListViewModel> list) {
    m_HeaderText.Set(std::move(header));
    m_Sentence.Set(std::move(sentence));
    m_SubmitText.Set(std::move(submitText));
    m_List.Set(std::move(list));
}

// The stackable sale

void ItemSellPopScene::StartImpl() {
    const Ptr<ProvidableItemInfo> entry = Param().As<Ptr<ProvidableItemInfo>>();
    m_Model = entry ? SaleStackableItem::Create(entry) : nullptr;
    if (!m_Model) {
        // A stack without a count to choose is not sold here.
        VELK_LOG_WARNING(VelkLog::UI(), "The stackable sale was opened for an entry without a count");
        UI()->Load(NOT_SELL_LAYOUT, false, LAYOUT_PRIORITY);
        return;
    }
    // The entry may still carry a count from an earlier choice, so it is reset before the view
    // model reads it.
    m_Model->SetSelectCount(1);
    m_ViewModel = Manage(Make<SaleStackableItemPopViewModel>());
    m_ViewModel->Setup(m_Model, SaleItemList::Money());
    m_ViewModel->OnSubmit.Add(this, &ItemSellPopScene::Sell);
    // The cursor skips a button that has just turned off, and comes back to one that has turned on.
    m_PadInputController = UIPadInputController::Find();
    // Hooked up after Setup, so the first Refresh does not reach the pad controller while the
    // layout is not yet loaded.
    m_ViewModel->OnChangeGuideButtonInteractable.Add(this, [this] {
        if (m_PadInputController)
            m_PadInputController->InitalizeUIPadInput(*this, Inactive::Skip);
    });
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(m_ViewModel);
}

// The flag is raised before the routine starts, so a second press while the request is running
// sends nothing.
void ItemSellPopScene::Sell() {
    if (m_IsSelling)
        return;
    m_IsSelling = true;
    m_Sale = StartRoutine(SendSale());
}

Routine ItemSellPopScene::SendSale() {
    const int32_t price = m_Model->SalePrice();
    const auto answer = Request(m_Model->CreateSellApi());
    co_await answer;
    // Cleared before the failure check, so that after a failed request the pop-up can be submitted
    // again.
    m_IsSelling = false;
    if (answer->Failed())
        co_return;
    SaleItemSelect::UpdateHomeMotions(answer->GetValue());
    // The result scene reads its parameter as int32_t, so the value passed here must keep that
    // type.
    Change<ItemSellDonePopScene>(Value(price));
}

// The sell confirmation

Ptr<SaleItemSelect> ItemSellConfirmPopScene::Model() const {
    return Param().As<Ptr<SaleItemSelect>>();
}

// Closes at once when there is no model or nothing is selected. One selected entry gets the
// single-item dialog; two or more get the list. The choice is made only here, so a list that later
// shrinks to one entry remains a list.
void ItemSellConfirmPopScene::StartImpl() {
    const Ptr<SaleItemSelect> model = Model();
    if (!model || !model->GetSaleItemList()->HasSelectedItem()) {
        Complete();
        return;
    }
    const Ptr<SaleItemList> list = model->GetSaleItemList();
    m_EarnCoin = list->GetTotalPrice();
    if (list->SelectedCount() == 1) {
        const Ptr<ProvidableItemInfo>& first = list->SelectedItems().front();
        const auto viewModel = Manage(Make<SaleSingleItemConfirmDialogViewModel>());
        viewModel->Setup(SaleSingleItem(first->Name(), first->Price(), model->Type()));
        viewModel->OnSubmit.Add(this, &ItemSellConfirmPopScene::SingleWarningStep);
        viewModel->OnCancel.Add(this, [this] { Complete(); });
        UI()->Load(SINGLE_LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(viewModel);
        return;
    }
    // Set only on the list path; ResumeImpl uses it to tell whether there is a list to rebuild.
    m_ListViewModel = Manage(Make<SaleItemConfirmPopViewModel>());
    SetupList();
    m_ListViewModel->OnSubmit.Add(this, [this] {
        // Collected at each submit rather than at the start, because the selection may have
        // changed on a resume in between.
        m_Warnings = Model()->GetSaleItemList()->GetSaleAlertMessages();
        WarningChain(0);
    });
    UI()->Load(LIST_LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(m_ListViewModel);
}

void ItemSellConfirmPopScene::SetupList() {
    const Ptr<SaleItemSelect> model = Model();
    const auto selected = Make<SaleItemSelectedListViewModel>();
    selected->Setup(model->GetSaleItemList());
    m_ListViewModel->Setup(HeaderText(model->Type()), ListSentence(model->Type()), SellButtonText(model->Type()),
                           selected);
}

// The single-item path has at most one warning; without one the sale starts straight away.
void ItemSellConfirmPopScene::SingleWarningStep() {
    const std::optional<std::string> warning = Model()->GetSaleItemList()->GetSingleSaleAlertMessage();
    if (!warning) {
        Sell();
        return;
    }
    ShowWarning(*warning, {this, &ItemSellConfirmPopScene::Sell}, true);
}

// Each Yes moves on to the next index. With two warnings, index 0 and index 1 open dialogs, and
// index 2 reaches the end and sells; with none, the first call sells. A dialog counts as the first
// while no handle is held, which CloseWarnings makes true again.
void ItemSellConfirmPopScene::WarningChain(size_t index) {
    if (index >= m_Warnings.size()) {
        Sell();
        return;
    }
    ShowWarning(m_Warnings[index], {this, [this, index] { WarningChain(index + 1); }}, !m_DialogHandle);
}

// Each warning opens over the one before; No on any of them closes them all and leaves the confirmation open.
void ItemSellConfirmPopScene::ShowWarning(const std::string& message, const Action<>& onYes, bool isFirst) {
    const GeneralItemType type = Model()->Type();
    // The first dialog stays open on Yes but may close itself on No. Later ones are held open on
    // both answers and wait for CloseWarnings.
    CommonDialogParam::YesNo(HeaderText(type), message, SellButtonText(type), {})
        ->Small()
        ->SetEarlyCallback()
        ->RestrictAutoClose(isFirst ? RestrictAutoCloseType::Submit
                                    : RestrictAutoCloseType::Submit | RestrictAutoCloseType::Cancel)
        ->OnOpen({this,
                  [this, isFirst](const Ptr<CommonDialogHandle>& handle) {
                      if (isFirst)
                          m_DialogHandle = handle;
                      else
                          m_StackedDialogs.push_back(handle);
                  }})
        ->OnSubmit(onYes)
        ->OnCancel({this,
                    [this, isFirst] {
                        // On No the first dialog closes by itself, so its handle is dropped before
                        // CloseWarnings could complete it a second time.
                        if (isFirst)
                            m_DialogHandle = nullptr;
                        CloseWarnings();
                    }})
        ->Show();
}

// Both members are emptied before any dialog is completed, so a callback that leads back here
// finds nothing left to close. Dialogs close from the top down: with A first and B and C stacked,
// the order is C, B, A.
void ItemSellConfirmPopScene::CloseWarnings() {
    std::vector<Ptr<CommonDialogHandle>> open = std::exchange(m_StackedDialogs, {});
    if (const Ptr<CommonDialogHandle> first = std::exchange(m_DialogHandle, nullptr))
        open.insert(open.begin(), first);
    for (auto dialog = open.rbegin(); dialog != open.rend(); ++dialog)
        (*dialog)->ForceComplete();
}

void ItemSellConfirmPopScene::Sell() {
    CloseWarnings();
    if (m_IsSelling)
        return;
    m_IsSelling = true;
    m_Sale = StartRoutine(SendSale(Model()));
}

// The model is taken by value, so the routine keeps its own reference across the wait.
Routine ItemSellConfirmPopScene::SendSale(Ptr<SaleItemSelect> model) {
    // Summed again, since a resume may have removed an entry after StartImpl took its total, and
    // taken before SuccessSell touches the model.
    m_EarnCoin = model->GetSaleItemList()->GetTotalPrice();
    const auto answer = Request(model->CreateSellApi());
    co_await answer;
    m_IsSelling = false;
    if (answer->Failed())
        co_return;
    model->SuccessSell();
    Change<ItemSellDonePopScene>(Value(m_EarnCoin));
}

// An entry may have become a favourite while another scene was on top. It is tapped in the list to
// take it out of the selection, the shown list is rebuilt, and the pop-up leaves if nothing
// remains selected.
void ItemSellConfirmPopScene::ResumeImpl() {
    const Ptr<SaleItemSelect> model = Model();
    if (!model)
        return;
    const Ptr<SaleItemList> list = model->GetSaleItemList();
    const auto favorite = std::ranges::find_if(
        list->SelectedItems(), [](const Ptr<ProvidableItemInfo>& entry) { return IsNowFavorite(*entry); });
    if (favorite == list->SelectedItems().end())
        return;
    list->TapThumbnail(*favorite);
    if (m_ListViewModel)
        SetupList();
    if (!list->HasSelectedItem())
        Escape();
}

// The sale's result

void ItemSellDonePopScene::StartImpl() {
    // The parameter is the amount earned, as handed over by either sale; the scene completes
    // together with its dialog.
    const int32_t money = Param().As<int32_t>();
    const std::string amount = TextHolder::AmountWithUnit(std::to_string(money), TextHolder::Get(TextIdItem::Coin));
    CommonDialogParam::Ok(TextHolder::ButtonTxt(TextIdButton::OK3),
                          Format(TextHolder::SystemTxt(TextIdSystem::Won), amount))
        ->Small()
        ->OnComplete({this, [this] { Complete(); }})
        ->Show();
}

} // namespace Velk
