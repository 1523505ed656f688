/*
 * Declares the state behind the crafting list in three layers: m_Dict holds the recipes of each
 * tab, m_SelectableRecipe the selected tab's items, and m_Shown the thumbnails left after sorting
 * and filtering. The sort interface reads the second layer through BaseCollection and writes the
 * third through UpdateCollection. Bound properties mirror the selection and its product, and user
 * input arrives through the VELK_EVENT methods. Requests that belong to the surrounding screen
 * leave through the public actions, so their handlers should be attached before input is expected.
 */
#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "assets/AssetPathCategory.h"
#include "data/items/ItemEnums.h"
#include "outgame/crafting/RequireAmountLabeledThumbnailViewModel.h"
#include "outgame/crafting/SelectableItemRecipeItem.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"
#include "outgame/lists/status/StatusLabelViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/status/GenericStatusViewModel.h"

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Velk {

class UIModelRenderData;
class UIModelRendererViewModel;
struct UserItemRecipeModel;

/// The crafting screen's recipes, by weapon type and accessories: the selected tab's recipes as thumbnails marked
/// craftable or not, one selected, and for it the product (its model or picture, status, abilities and the number
/// owned), the materials with the amounts held and needed, and the money needed and held.
class ItemRecipeSelectViewModel final : public VelkViewModel, public ISortUI<SelectableItemRecipeItem> {
public:
    // The numbers are used as indexes into m_Dict and m_IsActiveTab and are stored as they are in
    // m_SelectedTab, so they have to stay contiguous from 0 and match TAB_COUNT.
    VELK_MEMBER_ENUM(TabCategory, Sword = 0, Axe = 1, Spear = 2, Rod = 3, Bow = 4, Accessory = 5);
    static constexpr int32_t TAB_COUNT = 6;
    static constexpr const char* DEFAULT_MATERIAL_ANIMATION = "loop";
    // Number of preview pages that OnClickChangeView steps through.
    static constexpr int32_t VIEW_PAGECOUNT = 3;

    /// Weapon below Accessory, Accessory for it, Undefined for anything else.
    static GeneralItemType ItemTypeOf(TabCategory tab);
    /// The tab of a weapon type; none for a type without one.
    static std::optional<TabCategory> TabOf(WeaponType type);

    ItemRecipeSelectViewModel();

    /// Sorts the user's recipes into the tabs once, shows `visibleTabs` and selects `selectTab`.
    void Setup(const std::vector<Ptr<UserItemRecipeModel>>& models, const std::vector<TabCategory>& visibleTabs,
               TabCategory selectTab);
    /// After a creation or a sale: craftability anew, the tab rebuilt keeping a craftable selection.
    void Refresh();
    // Turns the halo effect off and sets the material animation back to its default. The list and
    // the selection aren't touched.
    void ResetUICondition();
    // Selects the first thumbnail on show; does nothing while the list is empty.
    void ResetSelection();
    void ForceSelect(int64_t recipeId);
    // Returns a copy, so the caller may keep it while the list is rebuilt.
    std::vector<Ptr<ItemRecipeModel>> GetCurrentVisibleRecipes() const;
    void SetSortFilterCondition(const Ptr<SortFilterDirector>& director);
    void SetHideMenuUI(bool hide) { m_HideMenuUI.Set(hide); }

    // The full, unfiltered tab, so each new filter starts from all of its recipes and not from the
    // last result.
    std::vector<Ptr<SelectableItemRecipeItem>> BaseCollection() const override { return m_SelectableRecipe; }
    void UpdateCollection(std::vector<Ptr<SelectableItemRecipeItem>> newCollection,
                          const Ptr<SortFilterDirector>& director) override;

    // The tab's recipes as sorted by Setup, whatever the current filter. An unknown tab gives an
    // empty list.
    const std::vector<Ptr<ItemRecipeModel>>& TabRecipes(TabCategory tab) const;
    // Null while the list is empty. A tab rebuild replaces the item objects, so compare recipe ids
    // and not pointers across a Refresh or a tab change.
    const Ptr<SelectableItemRecipeItem>& CurrentSelection() const { return m_CurrentSelection; }
    TabCategory SelectedTab() const { return static_cast<TabCategory>(m_SelectedTab.Get()); }
    bool IsTabActive(TabCategory tab) const;
    // Counts the thumbnails on show: a tab of 10 recipes filtered down to 3 gives 3.
    int32_t RecipeCount() const { return m_RecipeCount.Get(); }
    const Collection<ThumbnailViewModel>& UserRecipe() const { return m_UserRecipe; }
    const Collection<RequireAmountLabeledThumbnailViewModel>& RequireItems() const { return m_RequireItems; }
    int32_t RequireItemCount() const { return m_RequireItemCount.Get(); }
    bool CanCreate() const { return m_CanCreate.Get(); }
    bool EnoughMoney() const { return m_EnoughMoney.Get(); }
    int32_t RequireMoneyCount() const { return m_RequireMoneyCount.Get(); }
    int32_t PossessionMoneyCount() const { return m_PossessionMoneyCount.Get(); }
    int32_t PossessionCount() const { return m_PossessionCount.Get(); }
    bool ModelActive() const { return m_ModelActive.Get(); }
    bool ImageActive() const { return m_ImageActive.Get(); }
    bool LabelActive() const { return m_LabelActive.Get(); }
    int32_t PreviewIndex() const { return m_PreviewIndex.Get(); }
    int32_t RefreshSelectionIndex() const { return m_RefreshSelectionIndex.Get(); }
    bool HideMenuUI() const { return m_HideMenuUI.Get(); }
    std::string PlayMaterialAnimation() const { return m_PlayMaterialAnimation.Get(); }

    Action<Ptr<ItemRecipeModel>> OnClickDetail;
    Action<Ptr<ItemRecipeModel>> OnClickCreate;
    Action<Ptr<ItemRecipeModel>> OnClickSourceItemList;
    // Passes on the scene object of a weapon product once it has loaded. Accessory products use a
    // picture and don't raise it.
    Action<Handle<SceneObject>> OnLoadCompleteWeapon;
    Action<Ptr<AbilitySummaryViewModel>> OnClickAbility;
    // Raised after the list is rebuilt, by a tab change and also by Refresh, where the tab itself
    // is unchanged. A handler can use it to apply the sort and filter again, since a rebuild
    // starts from the stored order.
    Action<> OnTabChange;

    VELK_EVENT(OnTapThumbnail, const Ptr<ThumbnailViewModel>& thumbnail);
    VELK_EVENT(ShowThumbnailRecipeDetail, const Ptr<ThumbnailViewModel>& thumbnail);
    VELK_EVENT(ClickDetail);
    VELK_EVENT(ClickCreate);
    VELK_EVENT(ClickSourceItemList);
    VELK_EVENT(OnClickTab, int32_t tab);
    // Wraps around with the page count: 0, 1, 2 and then 0 again.
    VELK_EVENT(OnClickChangeView) { m_PreviewIndex.Set((m_PreviewIndex.Get() + 1) % VIEW_PAGECOUNT); }
    VELK_EVENT(ClickAbility, const Ptr<AbilitySummaryViewModel>& ability) { OnClickAbility(ability); }

private:
    void SetSelectedTab(TabCategory tab);
    // Rebuilds the items and thumbnails of a tab; `initSelection` discards the earlier selection
    // instead of trying to keep it.
    void SetupTabContaints(TabCategory tab, bool initSelection);
    Ptr<ThumbnailViewModel> CreateThumbnail(const Ptr<SelectableItemRecipeItem>& item) const;
    // Takes over the new thumbnails and disposes the old ones, so nothing else should go on using
    // a thumbnail from the earlier list.
    void ShowThumbnails(std::vector<Ptr<ThumbnailViewModel>> thumbnails);
    void SetupSelection(const Ptr<SelectableItemRecipeItem>& item);
    void SetupProduct(const ItemRecipeModel& recipe);
    // Clears the bound properties only; m_CurrentSelection is left to the caller.
    void SetupEmptySelection();
    void SetMaterialAnimation(const std::string& name);

    // Indexed by tab number and filled by Setup. Switching tabs only reads it.
    std::array<std::vector<Ptr<ItemRecipeModel>>, TAB_COUNT> m_Dict;
    // Items of the selected tab, including those a filter hides. They carry the selected state and
    // the cost result.
    std::vector<Ptr<SelectableItemRecipeItem>> m_SelectableRecipe;
    // The same thumbnails as m_UserRecipe, kept here so that they can be searched and disposed.
    std::vector<Ptr<ThumbnailViewModel>> m_Shown;
    // Points to one of the items in m_SelectableRecipe, or is null.
    Ptr<SelectableItemRecipeItem> m_CurrentSelection;
    // Keeps the render data of the latest weapon product, whose load handler refers back to this
    // object.
    Ptr<UIModelRenderData> m_RenderData;

    Collection<ThumbnailViewModel> m_UserRecipe{this, "UserRecipe"};
    Property<int32_t> m_RecipeCount{this, "RecipeCount"};
    DisposableProperty<Ptr<SortFilterConditionButtonViewModel>> m_SortFilterConditionButton{
        this, "SortFilterConditionButton"};
    Property<int32_t> m_PossessionCount{this, "PossessionCount"};
    // Position of the selection at the last tab rebuild, in unfiltered order. Taps and
    // UpdateCollection don't change it, so it isn't a running selection index.
    Property<int32_t> m_RefreshSelectionIndex{this, "RefreshSelectionIndex"};
    // The tab number as an integer, so that it can be bound; SelectedTab casts it back.
    Property<int32_t> m_SelectedTab{this, "SelectedTab"};
    Property<bool> m_IsActiveSword{this, "IsActive_Sword"};
    Property<bool> m_IsActiveAxe{this, "IsActive_Axe"};
    Property<bool> m_IsActiveSpear{this, "IsActive_Spear"};
    Property<bool> m_IsActiveRod{this, "IsActive_Rod"};
    Property<bool> m_IsActiveBow{this, "IsActive_Bow"};
    Property<bool> m_IsActiveAccessory{this, "IsActive_Accessory"};
    /// Each tab's shown flag, by its number.
    const std::array<Property<bool>*, TAB_COUNT> m_IsActiveTab{&m_IsActiveSword, &m_IsActiveAxe, &m_IsActiveSpear,
                                                               &m_IsActiveRod,   &m_IsActiveBow, &m_IsActiveAccessory};
    // Turned on once a product has been set up and off when the selection is emptied.
    Property<bool> m_LabelActive{this, "LabelActive"};
    Property<bool> m_ModelActive{this, "ModelActive"};
    Property<bool> m_ImageActive{this, "ImageActive"};
    DisposableProperty<Ptr<StatusLabelViewModel>> m_StatusFrame{this, "StatusFrame"};
    /// A UIModelRendererViewModel.
    DisposableProperty<Ptr<VelkViewModel>> m_SelectionModel{this, "SelectionModel"};
    Property<AssetPath::AssetPathData> m_AccesoryImage{this, "AccesoryImage"};
    DisposableCollection<RequireAmountLabeledThumbnailViewModel> m_RequireItems{this, "RequireItems"};
    // Number of material thumbnails, with money left out.
    Property<int32_t> m_RequireItemCount{this, "RequireItemCount"};
    Property<bool> m_CanCreate{this, "CanCreate"};
    Property<bool> m_PlayHaloEffect{this, "PlayHaloEffect"};
    Property<std::string> m_PlayMaterialAnimation{this, "PlayMaterialAnimation"};
    Property<int32_t> m_RequireMoneyCount{this, "RequireMoneyCount"};
    Property<int32_t> m_PossessionMoneyCount{this, "PossessionMoneyCount"};
    // Set together with the two money amounts, so the three agree with each other for the selected
    // recipe.
    Property<bool> m_EnoughMoney{this, "EnoughMoney"};
    Property<Handle<Transform>> m_CreateItemTransform{this, "CreateItemTransform"};
    DisposableProperty<Ptr<GenericStatusViewModel>> m_Status{this, "Status"};
    DisposableCollection<AbilitySummaryViewModel> m_PassiveSkills{this, "PassiveSkills"};
    Property<int32_t> m_PreviewIndex{this, "PreviewIndex"};
    Property<bool> m_HideMenuUI{this, "HideMenuUI"};
};

} // namespace Velk
