#pragma once

#include "app/widgets/scrolling/ScrollViewModel.h"
#include "assets/AssetPathCategory.h"
#include "outgame/lists/abilities/AbilityListViewModel.h"
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"
#include "outgame/lists/status/StatusLabelViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/skills/SkillFrameViewModel.h"

namespace Engine {
class SceneObject;
class Tween;
} // namespace Engine

namespace Velk {

class OpmonSkillViewModel;
class PlayerSkillInfo;
class SkillFrameViewModel;
class ProvidableItemInfo;
class SaleItemList;
class SaleItemSelect;
class SortFilterDirector;
class UIModelRenderData;
class UIModelRendererViewModel;
struct UserAccessoryModel;
struct UserMountMonsterModel;
struct UserOptionMonsterModel;
struct UserWeaponModel;

/// A sale list's thumbnail of one entry: the entry's own set-up, then its selection, number and grey cover as they
/// change.
Ptr<ThumbnailViewModel> CreateSaleThumbnail(const Ptr<ProvidableItemInfo>& entry, bool selectable);

/// The list of a sale screen: the entries' thumbnails, the count against the bag, the owned count, the total price
/// of the selection, the sale button and the switch to multiple selection.
class SaleItemListViewModel final : public ScrollViewModel<ThumbnailViewModel, SaleItemList> {
public:
    void OnSelectedChange(const Ptr<SaleItemList>& list);
    void ApplyMultipleSelection();
    void SwitchMultipleSelection();
    std::string GetBlankText() const;
    void SetSortFilterCondition(const Ptr<SortFilterDirector>& director);
    void ReloadSelect();
    void RefreshSubmit();

    int32_t ListItemCount() const { return m_ListItemCount.Get(); }
    int32_t ListItemCapacity() const { return m_ListItemCapacity.Get(); }
    bool IsCapacityOver() const { return m_IsCapacityOver.Get(); }
    int32_t TotalSalePrice() const { return m_TotalSalePrice.Get(); }
    int32_t CurrentPossession() const { return m_CurrentPossession.Get(); }
    int32_t MaxPossession() const { return m_MaxPossession.Get(); }
    bool SubmitInteractive() const { return m_SubmitInteractive.Get(); }
    bool IsActiveMultipleSelectButton() const { return m_IsActiveMultipleSelectButton.Get(); }
    bool IsMultipleSelection() const { return m_IsMultipleSelection.Get(); }
    bool IsDiscard() const { return m_IsDiscard.Get(); }
    std::string SubmitText() const { return m_SubmitText.Get(); }
    std::vector<Ptr<ThumbnailViewModel>> Thumbnails() const;

    VELK_EVENT(TapItemEvent, const Ptr<ThumbnailViewModel>& thumbnail);
    VELK_EVENT(Reset);

protected:
    std::vector<Ptr<ThumbnailViewModel>> CreateList(const Ptr<SaleItemList>& list) override;
    void OnSetup(const Ptr<SaleItemList>& list) override;

private:
    Ptr<SaleItemList> m_Model;
    Property<int32_t> m_ListItemCount{this, "ListItemCount"};
    Property<int32_t> m_ListItemCapacity{this, "ListItemCapacity", -1};
    Property<bool> m_IsCapacityOver{this, "IsCapacityOver"};
    Property<int32_t> m_TotalSalePrice{this, "TotalSalePrice"};
    Property<int32_t> m_CurrentPossession{this, "CurrentPossession"};
    Property<int32_t> m_MaxPossession{this, "MaxPossession"};
    Property<bool> m_SubmitInteractive{this, "SubmitInteractive"};
    Property<bool> m_IsActiveMultipleSelectButton{this, "IsActiveMultipleSelectButton"};
    Property<bool> m_IsDiscard{this, "IsDiscard"};
    Property<bool> m_IsMultipleSelection{this, "IsMultipleSelection"};
    Property<std::string> m_SubmitText{this, "SubmitText"};
    Property<std::string> m_MultipleSubmitText{this, "MultipleSubmitText"};
    Property<std::string> m_BlankText{this, "BlankText"};
    Property<bool> m_IsEmpty{this, "IsEmpty"};
    DisposableProperty<Ptr<SortFilterConditionButtonViewModel>> m_SortFilterConditionButton{
        this, "SortFilterConditionButton"};
    Property<bool> m_SortFilterActive{this, "SortFilterActive"};
    EventMethod m_SwitchMultipleSelection{this, "SwitchMultipleSelection",
                                          &SaleItemListViewModel::SwitchMultipleSelection};
};

/// The selected entries only, with the money before and after the sale, as they stood when it was set up.
class SaleItemSelectedListViewModel final : public ScrollViewModel<ThumbnailViewModel, SaleItemList> {
public:
    int32_t TotalSalePrice() const { return m_TotalSalePrice.Get(); }
    int32_t CurrentPrice() const { return m_CurrentPrice.Get(); }
    int32_t NextPrice() const { return m_NextPrice.Get(); }

protected:
    std::vector<Ptr<ThumbnailViewModel>> CreateList(const Ptr<SaleItemList>& list) override;
    void OnSetup(const Ptr<SaleItemList>& list) override;

private:
    Property<int32_t> m_TotalSalePrice{this, "TotalSalePrice"};
    Property<int32_t> m_CurrentPrice{this, "CurrentPrice"};
    Property<int32_t> m_NextPrice{this, "NextPrice"};
    Ptr<SaleItemList> m_Model;
};

/// A sale screen's layout: the list, and beside it the preview of the entry tapped last (its 3D model, icon or
/// thumbnail, its name and status label, its numbers, abilities and skills, and its favourite mark) with its detail
/// pages. Its commands reach the screen as events.
class SaleItemSelectViewModel final : public VelkViewModel {
public:
    static inline const std::vector<int32_t> NO_DETAIL_VIEW_PAGES{0};
    static inline const std::vector<int32_t> MOUMON_DETAIL_VIEW_PAGES{0, 1, 2, 4, 5};
    static inline const std::vector<int32_t> OPMON_DETAIL_VIEW_PAGES{0, 3};
    static inline const std::vector<int32_t> PARAMETER_DETAIL_VIEW_PAGES{0, 1, 2};
    /// A weapon's model turns about its z axis, once in this time, for as long as it is shown.
    static constexpr float WEAPON_TURN_SECONDS = 7;

    SaleItemSelectViewModel();

    void Setup(const Ptr<SaleItemSelect>& model);
    void SwitchDetailView();
    void SetDetailPage(size_t position);
    void ReloadSelect();
    void RefreshFavorite();
    void SetSortFilterCondition(const Ptr<SortFilterDirector>& director);
    void HidePreview();
    /// Which of the three previews shows; the model renderer and the thumbnail are made when first shown.
    void SetPreviewType(bool model, bool image, bool thumbnail);
    void SetModel(const Ptr<UIModelRenderData>& renderData);
    void SetIcon(const AssetPath::AssetPathData& path);
    /// Starts the turn of the loaded weapon's first child, unless it already turns; an earlier weapon's turn stops.
    void OnLoadWeapon(const Handle<SceneObject>& loaded);

    Ptr<SaleItemListViewModel> ListViewModel() const { return m_ListViewModel.Get(); }
    const Ptr<ProvidableItemInfo>& CurrentDetailViewItem() const { return m_CurrentDetailViewItem; }
    int32_t CurrentDetailPage() const { return m_CurrentDetailPage.Get(); }
    bool IsActiveItemView() const { return m_IsActiveItemView.Get(); }
    bool IsActiveFavorite() const { return m_IsActiveFavorite.Get(); }
    bool FavoriteToggle() const { return m_FavoriteToggle.Get(); }
    bool CanSwitchDetail() const { return m_CanSwitchDetail.Get(); }
    bool ModelActive() const { return m_ModelActive.Get(); }
    bool ImageActive() const { return m_ImageActive.Get(); }
    bool ThumbnailImageActive() const { return m_ThumbnailImageActive.Get(); }
    AssetPath::AssetPathData ItemImage() const { return m_ItemImage.Get(); }
    Ptr<UIModelRendererViewModel> ItemModel() const;
    const Ptr<UIModelRenderData>& RenderData() const { return m_RenderData; }
    Ptr<StatusLabelViewModel> Status() const { return m_StatusViewModel.Get(); }
    Ptr<AbilityListViewModel> Ability() const { return m_AbilityViewModel.Get(); }
    Ptr<OpmonSkillViewModel> OpmonSkill() const;
    Ptr<VelkViewModel> Parameter() const { return m_Parameter.Get(); }
    int32_t BattlePower() const { return m_BattlePower.Get(); }
    const Ptr<Tween>& CurrentTween() const { return m_CurrentTween; }
    std::string ItemName() const { return m_ItemName.Get(); }

    std::vector<Ptr<SkillFrameViewModel>> FlickSkills() const { return m_FlickSkills.ToArray(); }
    std::vector<Ptr<SkillFrameViewModel>> LongTapSkills() const { return m_LongTapSkills.ToArray(); }

    Action<Ptr<ProvidableItemInfo>, Ptr<Object>, int32_t> OnClickAbility;
    Action<Ptr<ProvidableItemInfo>, Ptr<PlayerSkillInfo>> OnClickSkill;
    Action<Ptr<ProvidableItemInfo>> OnToggleFavorite;
    Action<Ptr<ProvidableItemInfo>> OnShowDetail;
    Action<> OnSubmit;

    VELK_EVENT(Submit) { OnSubmit(); }
    VELK_EVENT(ShowDetail) { OnShowDetail(m_CurrentDetailViewItem); }
    VELK_EVENT(ToggleFavorite) { OnToggleFavorite(m_CurrentDetailViewItem); }

private:
    void UpdateDetail(const Ptr<ProvidableItemInfo>& entry);
    void ShowWeapon(const Ptr<UserWeaponModel>& weapon);
    void ShowAccessory(const Ptr<UserAccessoryModel>& accessory);
    void ShowMountMonster(const Ptr<UserMountMonsterModel>& monster);
    void ShowOptionMonster(const Ptr<UserOptionMonsterModel>& monster);
    /// Each player skill of the monster at its level, and its master's long-tap skill at level 1.
    void ShowSkills(const Ptr<UserMountMonsterModel>& monster);
    void ShowStack(const ProvidableItemInfo& entry);
    /// The renderer shows that record's model.
    void ShowModel(Ptr<Object> record);
    void OnSwitchDetailView() { SwitchDetailView(); }

    DisposableProperty<Ptr<SaleItemListViewModel>> m_ListViewModel{this, "SaleItemListViewModel"};
    Property<bool> m_IsActiveItemView{this, "IsActiveItemView", true};
    Property<bool> m_ModelActive{this, "ModelActive"};
    Property<bool> m_ImageActive{this, "ImageActive"};
    Property<bool> m_ThumbnailImageActive{this, "ThumbnailImageActive"};
    /// A UIModelRendererViewModel.
    DisposableProperty<Ptr<VelkViewModel>> m_ModelRenderer{this, "ItemModel"};
    Property<AssetPath::AssetPathData> m_ItemImage{this, "ItemImage"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_ItemThumbnail{this, "ItemThumbnail"};
    DisposableProperty<Ptr<VelkViewModel>> m_Parameter{this, "Parameter"};
    DisposableProperty<Ptr<AbilityListViewModel>> m_AbilityViewModel{this, "Ability"};
    /// An OpmonSkillViewModel.
    DisposableProperty<Ptr<VelkViewModel>> m_OpmonSkill{this, "OpmonSkill"};
    DisposableCollection<SkillFrameViewModel> m_FlickSkills{this, "FlickSkills"};
    DisposableCollection<SkillFrameViewModel> m_LongTapSkills{this, "LongTapSkills"};
    Property<std::string> m_ItemName{this, "ItemName"};
    Property<int32_t> m_ItemPrice{this, "ItemPrice"};
    Property<bool> m_IsMountMonster{this, "IsMountMonster"};
    Property<bool> m_IsArts{this, "IsArts"};
    Property<int32_t> m_BattlePower{this, "BattlePower"};
    DisposableProperty<Ptr<StatusLabelViewModel>> m_StatusViewModel{this, "Status"};
    Property<bool> m_IsActiveFavorite{this, "IsActiveFavorite"};
    Property<bool> m_FavoriteToggle{this, "FavoriteToggle"};
    Property<bool> m_CanSwitchDetail{this, "CanSwitchDetail"};
    Property<int32_t> m_CurrentDetailPage{this, "CurrentDetailPage"};
    EventMethod m_SwitchDetailView{this, "SwitchDetailView", &SaleItemSelectViewModel::OnSwitchDetailView};
    std::vector<int32_t> m_AvailableDetailViewPages = NO_DETAIL_VIEW_PAGES;
    size_t m_CurrentDetailViewPageIndex = 0;
    Ptr<SaleItemSelect> m_Model;
    Ptr<ProvidableItemInfo> m_CurrentDetailViewItem;
    Ptr<UIModelRenderData> m_RenderData;
    Ptr<Tween> m_CurrentTween;
};

} // namespace Velk
