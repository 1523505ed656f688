/*
 * Runs the sale screen: it creates the model and view model, loads the layout and turns the view
 * model's callbacks into popups, skill views and favorite requests. A sale comes back as the
 * OnRefresh event, upon which the model gets a new list and the view model is set up again.
 * Derived screens supply the item type, limit and layout, and can add work after a sale through
 * OnCompleteSale. The sorted variant uses that hook to bind its sort handler to the new list.
 */
#include "outgame/sale/SaleItemSelectScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/skills/PassiveSkillRecords.h"
#include "net/endpoints/farm/MountMonsterApis.h"
#include "net/endpoints/units/EquipmentApis.h"
#include "net/endpoints/units/UnitApis.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/sale/ItemSellPopScenes.h"
#include "outgame/sale/SaleItemList.h"
#include "outgame/sale/SaleItemSelect.h"
#include "outgame/sale/SaleListViewModels.h"

namespace Velk {
namespace {

constexpr int BACKGROUND_PRIORITY = -2;
constexpr int HEADER_PRIORITY = 100;

} // namespace

VELK_REGISTER(SaleItemSelectScene) {
    // SaleItemSelect dispatches this event once a sale has succeeded.
    VELK_SCENE_EVENT(SaleItemSelectScene::Event::OnRefresh, OnRefresh);
    VELK_SCENE_EVENT(SaleItemSelectScene::Event::OnOpenBulkSale, OnOpenBulkSale);
    VELK_SCENE_EVENT("ClickBack", Back);
}

bool SaleItemSelectScene::IsRequire(SharedUIType type) const {
    return SharedUIExtensions::IsMatchAny(type, SharedUIType::UICommonBlurBg, SharedUIType::UIOutGameHeader);
}

std::string SaleItemSelectScene::Title() const {
    // The model may not exist until OnCreateSceneImpl has run, and the title is empty until then.
    return m_Model ? m_Model->GetSelectTypeString() : std::string();
}

bool SaleItemSelectScene::IsActiveHeaderFrame(UIOutGameHeaderViewModel::FrameType type) const {
    using FrameType = UIOutGameHeaderViewModel::FrameType;
    return type == FrameType::Title || type == FrameType::Money;
}

Routine SaleItemSelectScene::OnCreateSceneImpl() {
    // A model set beforehand is kept; only without one is a default built, and that one also
    // updates the home motions after a sale.
    if (!m_Model)
        m_Model = Make<SaleItemSelect>(ItemType(), DefaultMaxSelectCount(), true);
    const Ptr<UIInstance> background = GetSharedUI(SharedUIType::UICommonBlurBg, BACKGROUND_PRIORITY);
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    m_ViewModel = Manage(Make<SaleItemSelectViewModel>());
    m_ViewModel->OnSubmit.Add(this, &SaleItemSelectScene::Submit);
    m_ViewModel->OnClickAbility.Add(this, &SaleItemSelectScene::OnShowPassiveSkill);
    m_ViewModel->OnShowDetail.Add(this, &SaleItemSelectScene::OnShowDetail);
    m_ViewModel->OnToggleFavorite.Add(this, &SaleItemSelectScene::OnToggleFavorite);
    m_ViewModel->Setup(m_Model);
    const Ptr<UIInstance> layout = UI()->Load(LayoutName(), false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    // The captured pointers are copies, so the instances stay alive while the routine waits. The
    // header and background may be null and then count as loaded; the layout must exist.
    co_await WaitUntil([layout, header, background] {
        return layout->IsLoaded() && (!header || header->IsLoaded()) && (!background || background->IsLoaded());
    });
}

void SaleItemSelectScene::ResumeImpl() {
    ReloadSelect();
}

void SaleItemSelectScene::Submit() {
    // Nothing opens on an empty selection or when part of it can't be sold. The popup receives the
    // model itself, so it works on the same selection as this screen.
    if (m_Model && m_Model->GetSaleItemList()->CanSellItem())
        Push<ItemSellConfirmPopScene>(Value(m_Model));
}

void SaleItemSelectScene::OnShowPassiveSkill(const Ptr<ProvidableItemInfo>& /*entry*/, const Ptr<Object>& skill,
                                             int32_t /*index*/) {
    // An object that isn't a model is ignored.
    if (const auto model = skill.As<Velk::Model>())
        OnClickPassiveSkill(model);
}

// The position in the given list wins over the index passed in: if the second of three skills was
// tapped, the result is 1 even when the index says 0. The passed index is used only when the skill
// isn't in the list.
int32_t SaleItemSelectScene::IndexOfTappedSkill(const std::vector<Ptr<PassiveSkillModel>>& skills,
                                                const Ptr<Object>& skill, int32_t index) {
    const auto found = std::ranges::find(skills, skill.As<PassiveSkillModel>());
    return found != skills.end() ? static_cast<int32_t>(found - skills.begin()) : index;
}

// Walks the list in display order and taps only the first entry that the predicate accepts. The
// result is true in every case, also without a model or a match, so it doesn't tell whether
// something was tapped.
bool SaleItemSelectScene::TapLastShown(const std::function<bool(const ProvidableItemInfo&)>& isShownLast) {
    if (!m_Model)
        return true;
    const Ptr<SaleItemList> list = m_Model->GetSaleItemList();
    for (const Ptr<ProvidableItemInfo>& entry : list->GetList()) {
        if (!entry || !isShownLast(*entry))
            continue;
        list->TapThumbnail(entry);
        // With a limit above 1 the same entry is tapped a second time; with a limit of 1 a single
        // tap is enough.
        if (list->SelectLimitCount() > 1)
            list->TapThumbnail(entry);
        break;
    }
    return true;
}

void SaleItemSelectScene::ReloadSelect() {
    // The scene can be resumed or asked to reload before its view model has been created.
    if (!m_ViewModel)
        return;
    m_ViewModel->ReloadSelect();
    m_ViewModel->RefreshFavorite();
}

void SaleItemSelectScene::Refresh() {
    if (!m_Model || !m_ViewModel)
        return;
    // The list must be fetched after this call, since the call replaces it. The view model then
    // needs Setup to leave the old list, and OnCompleteSale comes last so that derived screens
    // find both model and view model on the new one.
    m_Model->CompleteSale();
    const Ptr<SaleItemList> list = m_Model->GetSaleItemList();
    if (list->EnableMultipleSelect())
        list->SetMultipleSelection(false);
    m_ViewModel->Setup(m_Model);
    OnCompleteSale();
}

bool SaleItemSelectScene::OnRefresh() {
    Refresh();
    return false;
}

bool SaleItemSelectScene::OnOpenBulkSale(const Value& param) {
    // A parameter that holds no entry opens nothing, yet the event still returns true.
    if (const Ptr<ProvidableItemInfo> entry = param.As<Ptr<ProvidableItemInfo>>())
        Push<ItemSellPopScene>(Value(entry));
    return true;
}

bool SaleItemSelectScene::Back() {
    Complete();
    return true;
}

void SaleItemSelectScene::OnToggleFavorite(const Ptr<ProvidableItemInfo>& entry) {
    if (!entry || !m_Model)
        return;
    // The routine is kept in a member, so a later toggle replaces the one stored here.
    m_Favorite = StartRoutine(SendFavorite(entry));
}

// Picks the request by the model's kind, as each kind has its own endpoint and id field. The
// result is null for kinds without a favorite request, which the caller has to check. The model
// must exist.
Ptr<IFuture<>> SaleItemSelectScene::RequestFavorite(const std::string& id) {
    switch (m_Model->Type()) {
    case GeneralItemType::Weapon: {
        const auto api = Make<WeaponFavoriteApi>();
        api->Param->UserWeaponId = id;
        return Request(api);
    }
    case GeneralItemType::Accessory: {
        const auto api = Make<AccessoryFavoriteApi>();
        api->Param->UserAccessoryId = id;
        return Request(api);
    }
    case GeneralItemType::MountMonster: {
        const auto api = Make<MountMonsterFavoriteApi>();
        api->Param->UserMountMonsterId = id;
        return Request(api);
    }
    case GeneralItemType::OptionMonster: {
        const auto api = Make<OptionMonsterFavoriteApi>();
        api->Param->UserOptionMonsterId = id;
        return Request(api);
    }
    default:
        return nullptr;
    }
}

// Takes the entry by value so that it outlives the wait for the answer. An entry without a user
// record, or of a kind without a favorite request, ends the routine with nothing sent and no
// display update.
Routine SaleItemSelectScene::SendFavorite(Ptr<ProvidableItemInfo> entry) {
    const Ptr<UserGeneralItemModel> item = entry->GetUserGeneralItemModel();
    const Ptr<IFuture<>> request = item ? RequestFavorite(std::string(item->Id)) : nullptr;
    if (!request)
        co_return;
    co_await request;
    // The answer, when there is one, has updated the record: the entry reads the new mark from it.
    OnUpdateFavorite(entry);
}

void SaleItemSelectScene::OnUpdateFavorite(const Ptr<ProvidableItemInfo>& entry) {
    const Ptr<SaleItemList> list = m_Model->GetSaleItemList();
    // The new mark can make a selected entry unsellable. Tapping it again takes it out of the
    // selection, which would otherwise keep failing CanSellItem and block Submit.
    if (!entry->CanSale() && entry->IsSelect)
        list->TapThumbnail(entry);
    m_ViewModel->RefreshFavorite();
}

// Sorted screens

bool SortedSaleItemSelectScene::CheckEmpty(const Ptr<SortFilterDirector>& director) {
    // Uses a temporary handler, so a director can be tested without replacing the one in use.
    return Model() && Make<SortFilterApplyHandler<ProvidableItemInfo>>(
                          director, Ptr<ISortUI<ProvidableItemInfo>>(Model()->GetSaleItemList()))
                          ->CheckEmpty();
}

void SortedSaleItemSelectScene::ApplySortFilter() {
    if (!Model() || !m_Director)
        return;
    // The handler is tied to one list object and is made on the first apply for that list. The
    // selection is reset only then; later applies reuse the handler and skip the reset.
    if (!m_ApplyHandler) {
        m_ApplyHandler = Make<SortFilterApplyHandler<ProvidableItemInfo>>(
            m_Director, Ptr<ISortUI<ProvidableItemInfo>>(Model()->GetSaleItemList()));
        Model()->GetSaleItemList()->ResetSelect();
    }
    m_ApplyHandler->Apply();
    ViewModel()->SetSortFilterCondition(m_Director);
}

void SortedSaleItemSelectScene::Toggle() {
    // Before the first apply there is no handler and so no order to reverse.
    if (!m_ApplyHandler)
        return;
    m_ApplyHandler->ToggleSortOrder(true);
    ViewModel()->SetSortFilterCondition(m_ApplyHandler->Director());
}

void SortedSaleItemSelectScene::OnCompleteSale() {
    // The old handler still points to the list from before the sale. Dropping it makes
    // ApplySortFilter build one for the new list, with the director and its conditions kept.
    m_ApplyHandler = nullptr;
    ApplySortFilter();
}

} // namespace Velk
