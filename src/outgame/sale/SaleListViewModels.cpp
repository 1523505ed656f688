/*
 * Feeds the sale screens: the scrolling list of entries, the list of chosen entries, and the
 * preview beside the list. A tap goes from the list's view model to the shared SaleItemList, which
 * holds the selection; the totals and the sale button are then read back from it. The preview
 * listens to the same SaleItemList and fills itself by the concrete type of the selected entry.
 * Set-up has to come first, since it stores the model and attaches the listeners that keep the
 * views current.
 */
#include "outgame/sale/SaleListViewModels.h"

#include "actors/character/Character.h"
#include "assets/AssetPath.h"
#include "combat/status/UnitStatusCalculator.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "outgame/breeding/details/MountMonsterParameterViewModel.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/lists/sortfilter/Strategies.h"
#include "outgame/sale/SaleItemList.h"
#include "outgame/sale/SaleItemSelect.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "outgame/units/status/GenericStatusViewModel.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "outgame/units/unitdetail/UnitDetailTabViewModels.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "presentation/uimodel/UIModelRendererBinding.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

using Category = SaleItemList::Category;

// One full turn about z. As an orientation 360 degrees equals 0, so the tween that uses this
// depends on its FastBeyond360 mode to go all the way round.
constexpr Vector3 WEAPON_TURN{0, 0, 360};

} // namespace

VELK_REGISTER(SaleItemListViewModel) {}
VELK_REGISTER(SaleItemSelectedListViewModel) {}
VELK_REGISTER(SaleItemSelectViewModel) {}

// The sale list passes true for selectable, so its thumbnails react to selection; the list of
// chosen entries passes false.
Ptr<ThumbnailViewModel> CreateSaleThumbnail(const Ptr<ProvidableItemInfo>& entry, bool selectable) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(entry, selectable);
    thumbnail->UpdateFavorite();
    return thumbnail;
}

// The sale list

void SaleItemListViewModel::OnSetup(const Ptr<SaleItemList>& list) {
    // The model is stored first because ApplyMultipleSelection and GetBlankText read it and do
    // nothing useful while it is null.
    m_Model = list;
    ApplyMultipleSelection();
    m_IsDiscard.Set(list->ItemCategory() == Category::LimitBreakMaterials);
    // A kind without a possession limit shows 0 for both numbers, and its current count is not
    // asked for.
    const std::optional<int32_t> most = list->GetMaxPossessionCount();
    m_CurrentPossession.Set(most ? list->GetCurrentPossessionCount() : 0);
    m_MaxPossession.Set(most.value_or(0));
    OnSelectedChange(list);
    m_BlankText.Set(GetBlankText());
    // The same two action objects are captured by both binding lambdas, so that the removal is
    // given exactly what was added.
    const Action<int32_t> onLimit{this, [this](int32_t) { ApplyMultipleSelection(); }};
    const Action<> onSort{this, &SaleItemListViewModel::RefreshSubmit};
    ModelBind(
        list,
        [onLimit, onSort](const Ptr<SaleItemList>& bound) {
            bound->OnChangeSelectableCount.Add(onLimit);
            bound->OnSortCollection.Add(onSort);
        },
        [onLimit, onSort](const Ptr<SaleItemList>& bound) {
            bound->OnChangeSelectableCount.Remove(onLimit);
            bound->OnSortCollection.Remove(onSort);
        });
    // The first text is for the plain sale button, the second for the multiple selection one.
    // Monsters use their own wording, limit-break materials are destroyed instead of sold, and
    // every other category falls to the default pair.
    const auto texts = [&]() -> std::pair<TextIdButton, TextIdButton> {
        switch (list->ItemCategory()) {
        case Category::MountMonsters:
        case Category::OptionMonsters:
            return {TextIdButton::Sell2, TextIdButton::SelectAndSale2};
        case Category::LimitBreakMaterials:
            return {TextIdButton::Destruction, TextIdButton::SelectAndDestruction};
        default:
            return {TextIdButton::Sell, TextIdButton::SelectAndSale};
        }
    }();
    m_SubmitText.Set(TextHolder::ButtonTxt(texts.first));
    m_MultipleSubmitText.Set(TextHolder::ButtonTxt(texts.second));
}

std::vector<Ptr<ThumbnailViewModel>> SaleItemListViewModel::CreateList(const Ptr<SaleItemList>& list) {
    std::vector<Ptr<ThumbnailViewModel>> thumbnails;
    // There may be no current sort strategy; the thumbnails then keep the text from their own
    // set-up.
    const SortStrategyBase* strategy = list->CurrentSortStrategy();
    for (const Ptr<ProvidableItemInfo>& entry : list->GetList()) {
        thumbnails.push_back(CreateSaleThumbnail(entry, true));
        if (strategy)
            strategy->SetThumbnailText(*thumbnails.back());
    }
    // The count is taken before filtering, so that a filter does not hide an over-full bag.
    m_ListItemCount.Set(static_cast<int32_t>(list->GetBaseList().size()));
    // A bag filled exactly to capacity is not over: 100 entries of 100 give false, 101 give true.
    if (const std::optional<int32_t> capacity = list->GetCapacity()) {
        m_ListItemCapacity.Set(*capacity);
        m_IsCapacityOver.Set(*capacity < m_ListItemCount.Get());
    }
    // Emptiness is judged on the entries that are shown, so a filter that hides everything sets
    // this even while the item count above is positive.
    m_IsEmpty.Set(thumbnails.empty());
    return thumbnails;
}

std::vector<Ptr<ThumbnailViewModel>> SaleItemListViewModel::Thumbnails() const {
    std::vector<Ptr<ThumbnailViewModel>> thumbnails;
    for (const Ptr<ThumbnailViewModel>& thumbnail : m_ScrollItem)
        thumbnails.push_back(thumbnail);
    return thumbnails;
}

void SaleItemListViewModel::TapItemEvent(const Ptr<ThumbnailViewModel>& thumbnail) {
    if (!m_Model)
        return;
    // A null thumbnail is passed on as a null entry, so TapThumbnail has to accept one. The totals
    // are read only after the tap has changed the selection.
    m_Model->TapThumbnail(thumbnail ? thumbnail->Model.As<ProvidableItemInfo>() : nullptr);
    OnSelectedChange(m_Model);
}

void SaleItemListViewModel::Reset() {
    if (!m_Model)
        return;
    m_Model->ResetSelect();
    OnSelectedChange(m_Model);
}

// Brings the price, the sale button and the selection marks in line with the list. It has to
// follow every change of the selection made here, as the tap, the reset and the mode switch do.
void SaleItemListViewModel::OnSelectedChange(const Ptr<SaleItemList>& list) {
    m_TotalSalePrice.Set(list->GetTotalPrice());
    m_SubmitInteractive.Set(list->CanSellItem());
    if (m_SelectableModel)
        UpdateSelect();
}

void SaleItemListViewModel::ApplyMultipleSelection() {
    if (!m_Model)
        return;
    const bool enabled = m_Model->EnableMultipleSelect();
    // The limit tells the mode: when multiple selection is allowed, a limit of 10 turns the mode
    // on and hides its button, while a limit of 1 leaves it off and shows the button. When it is
    // not allowed, both are false. The button's line reads the flag just set, so the order
    // matters.
    m_IsMultipleSelection.Set(enabled && m_Model->SelectLimitCount() > 1);
    m_IsActiveMultipleSelectButton.Set(enabled && !m_IsMultipleSelection.Get());
}

void SaleItemListViewModel::SwitchMultipleSelection() {
    if (!m_Model || !m_Model->EnableMultipleSelect())
        return;
    // Only the opposite mode is requested here. The flag itself changes in ApplyMultipleSelection,
    // which runs when the list raises OnChangeSelectableCount.
    m_Model->SetMultipleSelection(!m_IsMultipleSelection.Get());
    OnSelectedChange(m_Model);
}

std::string SaleItemListViewModel::GetBlankText() const {
    if (!m_Model)
        return {};
    switch (m_Model->ItemCategory()) {
    case Category::MountMonsters:
        return TextHolder::SystemTxt(TextIdSystem::BlankTextBuddyList);
    case Category::OptionMonsters:
        return TextHolder::SystemTxt(TextIdSystem::BlankTextMinionList);
    case Category::Weapons:
        return TextHolder::SystemTxt(TextIdSystem::BlankTextWeaponList);
    case Category::Accessories:
        return TextHolder::SystemTxt(TextIdSystem::BlankTextAccessoryList);
    case Category::Materials:
    case Category::UtilityTickets:
    case Category::DungeonTickets:
        return TextHolder::SystemTxt(TextIdSystem::BlankTextItemList);
    // These two categories have no text for an empty list, so the blank label stays empty.
    case Category::Characters:
    case Category::LimitBreakMaterials:
        return {};
    }
    return {};
}

void SaleItemListViewModel::SetSortFilterCondition(const Ptr<SortFilterDirector>& director) {
    // The director is dereferenced below and must not be null. Each call builds a new button view
    // model from the director's present state, so call it again once the conditions have changed.
    m_SortFilterActive.Set(true);
    const auto button = Make<SortFilterConditionButtonViewModel>();
    button->Setup(*director);
    m_SortFilterConditionButton.Set(button);
}

void SaleItemListViewModel::ReloadSelect() {
    if (m_Model)
        m_Model->ReloadSelect();
}

// Also runs after each sort of the list, through the action bound in OnSetup.
void SaleItemListViewModel::RefreshSubmit() {
    if (m_Model)
        OnSelectedChange(m_Model);
}

// The selected entries

void SaleItemSelectedListViewModel::OnSetup(const Ptr<SaleItemList>& list) {
    // No listener is attached here, unlike in the sale list, so a later change of the selection
    // needs a new set-up to show.
    m_Model = list;
    m_TotalSalePrice.Set(list->GetTotalPrice());
    m_CurrentPrice.Set(SaleItemList::Money());
    m_NextPrice.Set(list->TotalMoney());
}

std::vector<Ptr<ThumbnailViewModel>> SaleItemSelectedListViewModel::CreateList(const Ptr<SaleItemList>& list) {
    std::vector<Ptr<ThumbnailViewModel>> thumbnails;
    for (const Ptr<ProvidableItemInfo>& entry : list->SelectedItems())
        thumbnails.push_back(CreateSaleThumbnail(entry, false));
    return thumbnails;
}

// The preview

SaleItemSelectViewModel::SaleItemSelectViewModel() : m_RenderData(Make<UIModelRenderData>()) {
    // The render data is made once and reused for each model shown, so this handler stays attached
    // from one entry to the next.
    m_RenderData->OnLoadCompleteSceneObject.Add(this, &SaleItemSelectViewModel::OnLoadWeapon);
    m_AbilityViewModel.Set(Make<AbilityListViewModel>());
    m_OpmonSkill.Set(Make<OpmonSkillViewModel>());
    m_StatusViewModel.Set(Make<StatusLabelViewModel>());
    // The entry is read when the click comes, not when the handler is added, so this one handler
    // serves whichever entry the preview shows at that time.
    m_AbilityViewModel.Get()->OnClickAbility.Add(this, [this](const Ptr<Object>& skill, int32_t index) {
        OnClickAbility(m_CurrentDetailViewItem, skill, index);
    });
}

void SaleItemSelectViewModel::Setup(const Ptr<SaleItemSelect>& model) {
    m_Model = model;
    const Ptr<SaleItemList> list = model->GetSaleItemList();
    const auto listViewModel = Make<SaleItemListViewModel>();
    listViewModel->Setup(list);
    m_ListViewModel.Set(listViewModel);
    // Cleared before the switch because only the mount monster case sets it.
    m_IsMountMonster.Set(false);
    // The kind decides which detail pages can be reached and whether the favourite mark is
    // offered. Stackable kinds take the default: a single page and no favourites.
    switch (model->Type()) {
    case GeneralItemType::Weapon:
    case GeneralItemType::Accessory:
        m_AvailableDetailViewPages = PARAMETER_DETAIL_VIEW_PAGES;
        m_IsActiveFavorite.Set(true);
        m_IsArts.Set(true);
        break;
    case GeneralItemType::OptionMonster:
        m_AvailableDetailViewPages = OPMON_DETAIL_VIEW_PAGES;
        m_IsActiveFavorite.Set(true);
        break;
    case GeneralItemType::MountMonster:
        m_AvailableDetailViewPages = MOUMON_DETAIL_VIEW_PAGES;
        m_IsActiveFavorite.Set(true);
        m_IsMountMonster.Set(true);
        break;
    default:
        m_AvailableDetailViewPages = NO_DETAIL_VIEW_PAGES;
        m_IsActiveFavorite.Set(false);
        break;
    }
    m_CanSwitchDetail.Set(m_AvailableDetailViewPages.size() > 1);
    if (!list->HasSelectedItem())
        HidePreview();
    // The position may come from an earlier set-up with more pages, so it is clamped: position 4
    // of the mount monster's five pages becomes 1 for an option monster's two. Each page table has
    // at least one entry, so the subtraction cannot wrap below zero.
    SetDetailPage(std::min(m_CurrentDetailViewPageIndex, m_AvailableDetailViewPages.size() - 1));
    const Action<Ptr<ProvidableItemInfo>> onSelect{this, &SaleItemSelectViewModel::UpdateDetail};
    ModelBind(
        list, [onSelect](const Ptr<SaleItemList>& bound) { bound->OnSelectItem.Add(onSelect); },
        [onSelect](const Ptr<SaleItemList>& bound) { bound->OnSelectItem.Remove(onSelect); });
    // OnSelectItem was bound only just now, so a selection that already exists is shown by hand,
    // starting with its first entry.
    if (list->HasSelectedItem())
        UpdateDetail(list->SelectedItems().front());
}

void SaleItemSelectViewModel::SwitchDetailView() {
    // Wraps round after the last page. With the option monster's pages {0, 3} the position goes 0,
    // 1, 0 and the page shown 0, 3, 0; with a single page it stays at 0.
    SetDetailPage((m_CurrentDetailViewPageIndex + 1) % m_AvailableDetailViewPages.size());
}

// Takes a position in the available pages, not a page number. In the mount monster's {0, 1, 2, 4,
// 5}, position 3 shows page 4. A position past the end makes at() throw.
void SaleItemSelectViewModel::SetDetailPage(size_t position) {
    m_CurrentDetailViewPageIndex = position;
    m_CurrentDetailPage.Set(m_AvailableDetailViewPages.at(position));
    m_IsActiveItemView.Set(position == 0);
}

void SaleItemSelectViewModel::ReloadSelect() {
    if (const Ptr<SaleItemListViewModel> list = m_ListViewModel.Get())
        list->ReloadSelect();
}

void SaleItemSelectViewModel::RefreshFavorite() {
    // Running the whole detail update again reads the favourite mark afresh from the entry. The
    // entry then refreshes its own selection state, and last the list reads again whether the
    // selection can be sold.
    if (m_CurrentDetailViewItem) {
        UpdateDetail(m_CurrentDetailViewItem);
        m_CurrentDetailViewItem->ReloadSelect();
    }
    if (const Ptr<SaleItemListViewModel> list = m_ListViewModel.Get())
        list->RefreshSubmit();
}

void SaleItemSelectViewModel::SetSortFilterCondition(const Ptr<SortFilterDirector>& director) {
    if (const Ptr<SaleItemListViewModel> list = m_ListViewModel.Get())
        list->SetSortFilterCondition(director);
}

void SaleItemSelectViewModel::HidePreview() {
    // With no current entry, the detail and favourite commands pass null to their listeners, which
    // have to allow for it.
    m_CurrentDetailViewItem = nullptr;
    m_ItemName.Set("");
    m_ItemPrice.Set(0);
    m_FavoriteToggle.Set(false);
    m_StatusViewModel.Get()->SetupEmpty();
    SetPreviewType(false, false, false);
    // Position 0 exists in every page table, so this holds for each kind.
    SetDetailPage(0);
}

void SaleItemSelectViewModel::SetPreviewType(bool model, bool image, bool thumbnail) {
    m_ModelActive.Set(model);
    m_ImageActive.Set(image);
    m_ThumbnailImageActive.Set(thumbnail);
    // A renderer or thumbnail that exists is kept while another preview shows, and is used again
    // later.
    if (model && !m_ModelRenderer.Get()) {
        const auto renderer = Make<UIModelRendererViewModel>();
        renderer->EnableImage(true);
        m_ModelRenderer.Set(renderer);
    }
    if (thumbnail && !m_ItemThumbnail.Get())
        m_ItemThumbnail.Set(Make<ThumbnailViewModel>());
}

void SaleItemSelectViewModel::SetModel(const Ptr<UIModelRenderData>& renderData) {
    // This comes first because it creates the renderer; before the first model is shown,
    // ItemModel() would return null on the next line.
    SetPreviewType(true, false, false);
    ItemModel()->Setup(renderData);
}

void SaleItemSelectViewModel::ShowModel(Ptr<Object> record) {
    // The record is exchanged inside the same render data object, which is then handed to the
    // renderer again, so the load handler from the constructor still applies.
    m_RenderData->SetRenderData(std::move(record));
    SetModel(m_RenderData);
}

void SaleItemSelectViewModel::SetIcon(const AssetPath::AssetPathData& path) {
    SetPreviewType(false, true, false);
    m_ItemImage.Set(path);
}

void SaleItemSelectViewModel::OnLoadWeapon(const Handle<SceneObject>& loaded) {
    // The turn is applied to the first child, so a loaded object without children is left alone.
    if (!loaded || loaded->GetTransform()->ChildCount() == 0)
        return;
    const Handle<Transform> turned = loaded->GetTransform()->GetChild(0);
    // A child that is already turning keeps its tween; starting again would make it jump back to
    // the beginning.
    if (Tweens::IsTweening(turned))
        return;
    // The turn loops without end, so it would not finish by itself and the previous one has to be
    // stopped before its handle is replaced.
    if (m_CurrentTween)
        m_CurrentTween->Kill();
    // Linear easing keeps the speed even across the point where one loop ends and the next begins.
    m_CurrentTween = Tweens::LocalRotate(turned, WEAPON_TURN, WEAPON_TURN_SECONDS, Tweens::RotateMode::FastBeyond360)
                         ->SetEase(TweenEase::Linear)
                         ->SetLoops(Tween::FOREVER, LoopType::Restart)
                         ->SetId(turned);
}

Ptr<UIModelRendererViewModel> SaleItemSelectViewModel::ItemModel() const {
    // The property holds the base type, so callers get the renderer through this cast; the result
    // is null until a model preview has been shown.
    return m_ModelRenderer.Get().As<UIModelRendererViewModel>();
}

Ptr<OpmonSkillViewModel> SaleItemSelectViewModel::OpmonSkill() const {
    return m_OpmonSkill.Get().As<OpmonSkillViewModel>();
}

void SaleItemSelectViewModel::UpdateDetail(const Ptr<ProvidableItemInfo>& entry) {
    if (!entry) {
        HidePreview();
        return;
    }
    // The current entry is stored before the type-specific part because the click handlers and
    // commands send it along as their subject.
    m_CurrentDetailViewItem = entry;
    m_ItemName.Set(entry->Name());
    m_ItemPrice.Set(entry->Price());
    m_FavoriteToggle.Set(entry->IsFavorite());
    // The concrete type of the entry picks the preview, and whatever matches none of the four is
    // shown as a stack. A new kind with a preview of its own needs its branch before that last
    // case.
    if (const auto* weapon = dynamic_cast<const ProvidableWeaponInfo*>(entry.Get()))
        ShowWeapon(weapon->Info()->UserWeapon);
    else if (const auto* accessory = dynamic_cast<const ProvidableAccessoryInfo*>(entry.Get()))
        ShowAccessory(accessory->Info()->UserAccessory);
    else if (const auto* mountMonster = dynamic_cast<const ProvidableMountMonsterInfo*>(entry.Get()))
        ShowMountMonster(mountMonster->Info()->UserMountMonster);
    else if (const auto* optionMonster = dynamic_cast<const ProvidableOptionMonsterInfo*>(entry.Get()))
        ShowOptionMonster(optionMonster->Info()->UserOptionMonster);
    else
        ShowStack(*entry);
}

void SaleItemSelectViewModel::ShowWeapon(const Ptr<UserWeaponModel>& weapon) {
    const Ptr<WeaponModel> master = weapon ? weapon->Weapon() : nullptr;
    if (!master)
        return;
    m_StatusViewModel.Get()->Setup(*weapon);
    // The numbers come from the master record, whereas the status label and the abilities come
    // from the player's own weapon.
    const auto status = Make<GenericStatusViewModel>();
    status->Setup(*master);
    m_Parameter.Set(status);
    m_AbilityViewModel.Get()->Setup(weapon->PassiveSkills());
    ShowModel(master);
}

void SaleItemSelectViewModel::ShowAccessory(const Ptr<UserAccessoryModel>& accessory) {
    const Ptr<AccessoryModel> master = accessory ? accessory->Accessory() : nullptr;
    if (!master)
        return;
    m_StatusViewModel.Get()->Setup(*accessory);
    const auto status = Make<GenericStatusViewModel>();
    status->Setup(*master);
    m_Parameter.Set(status);
    m_AbilityViewModel.Get()->Setup(accessory->PassiveSkills());
    // An accessory is shown as a large icon found by its master id, where weapons and monsters
    // show a model.
    SetIcon(AssetPath::AccessoryIcon_L::NameData(static_cast<uint64_t>(master->AccessoryId)));
}

void SaleItemSelectViewModel::ShowMountMonster(const Ptr<UserMountMonsterModel>& monster) {
    if (!monster)
        return;
    m_StatusViewModel.Get()->Setup(monster, false, true, false, true);
    // Builds a separate vector of the status type that Setup is given, leaving the monster's own
    // list untouched.
    m_AbilityViewModel.Get()->Setup(std::vector<Ptr<PassiveSkillStatusModel>>(monster->PassiveSkills));
    const auto parameter = Make<MountMonsterParameterViewModel>();
    parameter->Setup(monster);
    m_Parameter.Set(parameter);
    // Only mount monsters set this number; the other kinds leave it as it was.
    m_BattlePower.Set(BattlePowerCalculator::BattlePower(*monster));
    ShowSkills(monster);
    // The player's own record is passed for the model here, while weapons and option monsters pass
    // their master.
    ShowModel(monster);
}

void SaleItemSelectViewModel::ShowSkills(const Ptr<UserMountMonsterModel>& monster) {
    // Emptied first, since the same monster is shown again after a favourite change and its skills
    // would otherwise appear twice.
    m_FlickSkills.Clear();
    m_LongTapSkills.Clear();
    const auto frameOf = [this](const Ptr<PlayerSkillModel>& skill, int32_t level) {
        const auto info = Make<PlayerSkillInfo>(skill, nullptr, level, false);
        const auto frame = Make<SkillFrameViewModel>();
        frame->Setup(*skill, level, 0);
        frame->Model = info;
        // Each frame keeps its own skill info for the click, but the entry is looked up at the
        // time of the click.
        frame->OnClick = {this, [this, info] { OnClickSkill(m_CurrentDetailViewItem, info); }};
        return frame;
    };
    for (const Ptr<MonsterPlayerSkillModel>& entry : monster->PlayerSkills)
        if (const Ptr<PlayerSkillModel> skill = entry ? entry->GetPlayerSkill() : nullptr)
            m_FlickSkills.Add(frameOf(skill, entry->Level));
    const Ptr<MountMonsterModel> master = monster->MountMonster();
    if (const Ptr<PlayerSkillModel> longTap = master ? master->LongTapSkill() : nullptr)
        m_LongTapSkills.Add(frameOf(longTap, 1));
}

void SaleItemSelectViewModel::ShowOptionMonster(const Ptr<UserOptionMonsterModel>& monster) {
    const Ptr<OptionMonsterModel> master = monster ? monster->OptionMonster() : nullptr;
    if (!master)
        return;
    m_StatusViewModel.Get()->Setup(*monster);
    const auto status = Make<GenericStatusViewModel>();
    // The numbers are worked out from the player's own monster, not from its master as for a
    // weapon or an accessory.
    status->Setup(Make<UIGenericStatus>(*monster));
    m_Parameter.Set(status);
    OpmonSkill()->Setup(monster);
    ShowModel(master);
}

// A stack shows its thumbnail; a limit-break material's is its master's, with "-" in place of a count.
void SaleItemSelectViewModel::ShowStack(const ProvidableItemInfo& entry) {
    m_StatusViewModel.Get()->Setup(entry.Name(), entry.Rarity());
    // Has to precede the next line, as it makes the thumbnail that is then dereferenced.
    SetPreviewType(false, false, true);
    entry.SetupThumbnail(*m_ItemThumbnail.Get());
    // The text is replaced after SetupThumbnail, so that the entry's own set-up does not overwrite
    // it.
    if (dynamic_cast<const ProvidableLimitBreakMaterialInfo*>(&entry))
        m_ItemThumbnail.Get()->SetAdditonalText(ThumbnailViewModel::ADDITIONAL_INFO_EMPTY, false, true);
}

} // namespace Velk
