/*
 * Fills and drives the recipe list. Setup sorts the user's recipes into m_Dict by tab,
 * SetupTabContaints wraps the selected tab's recipes as selectable items with costs worked out,
 * and ShowThumbnails publishes a thumbnail for each. A sort or filter comes back through
 * UpdateCollection, which replaces the thumbnails but not the items, so the selection lives in the
 * items and in m_CurrentSelection. A new selection passes through SetupSelection, which fills the
 * material, money and product properties. Costs are worked out when a tab is built, so Refresh has
 * to follow a change in what the user holds.
 */
#include "outgame/crafting/ItemRecipeSelectViewModel.h"

#include "actors/character/Character.h"
#include "assets/AssetPath.h"
#include "data/account/UserAttributeModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "outgame/crafting/RequireAmountLabeledThumbnailViewModel.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/lists/sortfilter/Strategies.h"
#include "outgame/lists/status/StatusLabelViewModel.h"
#include "outgame/thumbnails/GeneralItemModelExtensions.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/status/GenericStatusViewModel.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "presentation/uimodel/UIModelRendererBinding.h"

namespace Velk {

VELK_REGISTER(ItemRecipeSelectViewModel) {}

namespace {

// Falls back to 0 when there is no user manager, user or attribute model, so a cost above 0 then
// counts as unaffordable.
int32_t UserMoney() {
    const Ptr<MyUser> user = UserManager::IsValid() && UserManager::HasMy() ? UserManager::I()->My() : nullptr;
    const Ptr<UserAttributeModel> attribute = user ? user->Attribute() : nullptr;
    return attribute ? attribute->Money : 0;
}

// A negative tab number turns into a very large index, so the single upper-bound check made by the
// callers rejects numbers on both sides of the range.
std::size_t IndexOf(ItemRecipeSelectViewModel::TabCategory tab) {
    return static_cast<std::size_t>(tab);
}

} // namespace

GeneralItemType ItemRecipeSelectViewModel::ItemTypeOf(TabCategory tab) {
    const auto number = static_cast<int32_t>(tab);
    // Relies on the weapon tabs being numbered 0 to 4 with Accessory straight after them. A weapon
    // tab numbered above Accessory would come out as Undefined.
    if (number >= 0 && number < static_cast<int32_t>(TabCategory::Accessory))
        return GeneralItemType::Weapon;
    return tab == TabCategory::Accessory ? GeneralItemType::Accessory : GeneralItemType::Undefined;
}

std::optional<ItemRecipeSelectViewModel::TabCategory> ItemRecipeSelectViewModel::TabOf(WeaponType type) {
    switch (type) {
    case WeaponType::Sword:
        return TabCategory::Sword;
    case WeaponType::Axe:
        return TabCategory::Axe;
    case WeaponType::Spear:
        return TabCategory::Spear;
    case WeaponType::Rod:
        return TabCategory::Rod;
    case WeaponType::Bow:
        return TabCategory::Bow;
    default:
        // Setup leaves out a weapon recipe whose type ends up here, so a new weapon type needs a
        // case above, a tab number and an entry in m_IsActiveTab.
        return std::nullopt;
    }
}

ItemRecipeSelectViewModel::ItemRecipeSelectViewModel() {
    // Both view models are made once and reused for each product. SetupProduct calls them without
    // a null check, so they have to exist before the first selection.
    m_StatusFrame.Set(Make<StatusLabelViewModel>());
    m_Status.Set(Make<GenericStatusViewModel>());
}

const std::vector<Ptr<ItemRecipeModel>>& ItemRecipeSelectViewModel::TabRecipes(TabCategory tab) const {
    // Gives the reference return something that outlives the call when the tab number is out of
    // range.
    static const std::vector<Ptr<ItemRecipeModel>> NONE;
    const std::size_t index = IndexOf(tab);
    return index < m_Dict.size() ? m_Dict[index] : NONE;
}

bool ItemRecipeSelectViewModel::IsTabActive(TabCategory tab) const {
    const std::size_t index = IndexOf(tab);
    return index < m_IsActiveTab.size() && m_IsActiveTab[index]->Get();
}

// Meant for one call per instance: the flags are only ever turned on and m_Dict is appended to, so
// a second call would list the same recipes twice.
void ItemRecipeSelectViewModel::Setup(const std::vector<Ptr<UserItemRecipeModel>>& models,
                                      const std::vector<TabCategory>& visibleTabs, TabCategory selectTab) {
    // One visible weapon tab is enough for the recipes of all weapon tabs to be sorted. With only
    // Sword visible, an axe recipe still goes into m_Dict[1], while IsTabActive(Axe) stays as it
    // was.
    bool weapons = false;
    bool accessories = false;
    for (const TabCategory tab : visibleTabs) {
        if (IndexOf(tab) < m_IsActiveTab.size())
            m_IsActiveTab[IndexOf(tab)]->Set(true);
        weapons = weapons || ItemTypeOf(tab) == GeneralItemType::Weapon;
        accessories = accessories || ItemTypeOf(tab) == GeneralItemType::Accessory;
    }
    for (const Ptr<UserItemRecipeModel>& owned : models) {
        const Ptr<ItemRecipeModel> recipe = owned ? owned->ItemRecipe() : nullptr;
        // A recipe without a product can't be assigned to a tab, so it is left out along with null
        // entries.
        if (!recipe || !recipe->Item)
            continue;
        if (recipe->Item->Type == GeneralItemType::Weapon && weapons) {
            const Ptr<WeaponModel> weapon = recipe->GetWeapon();
            if (const std::optional<TabCategory> tab = weapon ? TabOf(weapon->WeaponType) : std::nullopt)
                m_Dict[IndexOf(*tab)].push_back(recipe);
        } else if (recipe->Item->Type == GeneralItemType::Accessory && accessories) {
            m_Dict[IndexOf(TabCategory::Accessory)].push_back(recipe);
        }
    }
    // Sets the property directly instead of going through SetSelectedTab, which would return early
    // if selectTab were already the stored value and leave the list unbuilt. It also means that
    // OnTabChange isn't raised during setup.
    m_SelectedTab.Set(static_cast<int32_t>(selectTab));
    SetupTabContaints(selectTab, true);
}

void ItemRecipeSelectViewModel::OnClickTab(int32_t tab) {
    SetSelectedTab(static_cast<TabCategory>(tab));
}

// Choosing the current tab again does nothing, which keeps the user's selection and any filtered
// list. OnTabChange comes last, so its handlers find the new tab's items and selection in place.
void ItemRecipeSelectViewModel::SetSelectedTab(TabCategory tab) {
    if (static_cast<int32_t>(tab) == m_SelectedTab.Get())
        return;
    m_SelectedTab.Set(static_cast<int32_t>(tab));
    SetupTabContaints(tab, true);
    OnTabChange();
}

// The badge takes the item's cost result as it stands, so UpdateCostInfo has to run on the item
// first, as SetupTabContaints does. A later change in holdings shows up once the thumbnail is
// built again. The extra text is the recipe's rarity as a number.
Ptr<ThumbnailViewModel> ItemRecipeSelectViewModel::CreateThumbnail(const Ptr<SelectableItemRecipeItem>& item) const {
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->SetupSelectable(Ptr<SelectableItem<ItemRecipeModel>>(item), [&](const Ptr<ItemRecipeModel>& recipe) {
        thumbnail->SetupItemThumbnail(*recipe);
        thumbnail->SetAvailableRecipeBadge(item->HasEnoughCost());
        thumbnail->SetAdditonalText(std::to_string(static_cast<int32_t>(recipe->Rarity)), false, true);
    });
    return thumbnail;
}

void ItemRecipeSelectViewModel::ShowThumbnails(std::vector<Ptr<ThumbnailViewModel>> thumbnails) {
    // m_UserRecipe is a plain Collection, unlike m_RequireItems, so the outgoing thumbnails are
    // disposed here. The callers pass newly made thumbnails, so none of the incoming ones is
    // affected.
    for (const Ptr<ThumbnailViewModel>& old : m_Shown)
        old->Dispose();
    m_Shown = std::move(thumbnails);
    m_UserRecipe.Clear();
    m_UserRecipe.AddRange(m_Shown);
}

// Rebuilds the tab from m_Dict in its stored order, without a sort or filter. With initSelection
// the first recipe gets selected. Without it the earlier recipe stays selected if it is still
// craftable and in this tab, and otherwise the first one takes over.
void ItemRecipeSelectViewModel::SetupTabContaints(TabCategory tab, bool initSelection) {
    if (initSelection)
        SetupEmptySelection();
    // Has to be read before m_CurrentSelection is cleared. An earlier selection that can no longer
    // be paid for is dropped on purpose, which moves the selection to the first recipe.
    const Ptr<ItemRecipeModel> remembered =
        m_CurrentSelection && m_CurrentSelection->HasEnoughCost() ? m_CurrentSelection->Model : nullptr;
    m_CurrentSelection = nullptr;
    m_SelectableRecipe.clear();
    for (const Ptr<ItemRecipeModel>& recipe : TabRecipes(tab)) {
        const auto item = Make<SelectableItemRecipeItem>(recipe);
        item->UpdateCostInfo();
        m_SelectableRecipe.push_back(item);
        // The items are new objects on each rebuild, so the earlier selection is found by recipe
        // id and not by pointer.
        if (!initSelection && remembered && recipe->ItemRecipeId == remembered->ItemRecipeId) {
            m_CurrentSelection = item;
            item->Select();
        }
    }
    std::vector<Ptr<ThumbnailViewModel>> thumbnails;
    int32_t selectedIndex = 0;
    for (const Ptr<SelectableItemRecipeItem>& item : m_SelectableRecipe) {
        // True at most for the first item, and only if no earlier selection was kept. The kept one
        // doesn't go through SetupSelection here; Refresh does that after the rebuild.
        if (!m_CurrentSelection) {
            m_CurrentSelection = item;
            item->Select();
            SetupSelection(item);
        } else if (item == m_CurrentSelection) {
            // The size before the push is the item's own position: with recipes 11, 12 and 13 and
            // 12 kept, one thumbnail is already in the list, so the index is 1.
            selectedIndex = static_cast<int32_t>(thumbnails.size());
        }
        thumbnails.push_back(CreateThumbnail(item));
    }
    ShowThumbnails(std::move(thumbnails));
    m_RefreshSelectionIndex.Set(selectedIndex);
    m_RecipeCount.Set(static_cast<int32_t>(m_Shown.size()));
}

// Receives the sorted or filtered items and makes new thumbnails for them. The selection survives
// if its item is still among them, moves to the first thumbnail if it was filtered out, and is
// cleared if nothing is left. Without a director the thumbnails keep the text from
// CreateThumbnail.
void ItemRecipeSelectViewModel::UpdateCollection(std::vector<Ptr<SelectableItemRecipeItem>> newCollection,
                                                 const Ptr<SortFilterDirector>& director) {
    const SortStrategyBase* main = director ? director->GetMainSortStrategyDescription() : nullptr;
    std::vector<Ptr<ThumbnailViewModel>> thumbnails;
    bool selectionShown = false;
    for (const Ptr<SelectableItemRecipeItem>& item : newCollection) {
        thumbnails.push_back(CreateThumbnail(item));
        if (main)
            main->SetThumbnailText(*thumbnails.back());
        // Compared by pointer, so the collection has to carry the same item objects that
        // BaseCollection handed out.
        selectionShown = selectionShown || item == m_CurrentSelection;
    }
    ShowThumbnails(std::move(thumbnails));
    m_RecipeCount.Set(static_cast<int32_t>(m_Shown.size()));
    if (m_Shown.empty()) {
        SetupEmptySelection();
        m_CurrentSelection = nullptr;
    } else if (!selectionShown) {
        ResetSelection();
    }
}

// The common way to change the selection, also used by ResetSelection and ForceSelect. Tapping the
// recipe that is already selected returns early, so its product model isn't loaded again.
void ItemRecipeSelectViewModel::OnTapThumbnail(const Ptr<ThumbnailViewModel>& thumbnail) {
    const Ptr<SelectableItemRecipeItem> item = thumbnail ? thumbnail->Model.As<SelectableItemRecipeItem>() : nullptr;
    if (!item || !item->Model)
        return;
    if (m_CurrentSelection && m_CurrentSelection->Model &&
        m_CurrentSelection->Model->ItemRecipeId == item->Model->ItemRecipeId)
        return;
    // Goes through m_SelectableRecipe and not m_Shown, so an item hidden by a filter is unselected
    // as well.
    for (auto other = m_SelectableRecipe.rbegin(); other != m_SelectableRecipe.rend(); ++other)
        if ((*other)->Model && (*other)->Model->ItemRecipeId != item->Model->ItemRecipeId)
            (*other)->UnSelect();
    item->Select();
    m_CurrentSelection = item;
    SetupSelection(item);
}

void ItemRecipeSelectViewModel::ResetSelection() {
    if (!m_Shown.empty())
        OnTapThumbnail(m_Shown.front());
}

// Searches only the thumbnails on show. A recipe on another tab, or one removed by a filter, isn't
// found and the selection stays as it is.
void ItemRecipeSelectViewModel::ForceSelect(int64_t recipeId) {
    for (const Ptr<ThumbnailViewModel>& thumbnail : m_Shown) {
        const Ptr<SelectableItemRecipeItem> item = thumbnail->Model.As<SelectableItemRecipeItem>();
        if (item && item->Model && item->Model->ItemRecipeId == recipeId) {
            OnTapThumbnail(thumbnail);
            return;
        }
    }
}

// Follows the order on screen, after sorting and filtering, which can differ from TabRecipes.
std::vector<Ptr<ItemRecipeModel>> ItemRecipeSelectViewModel::GetCurrentVisibleRecipes() const {
    std::vector<Ptr<ItemRecipeModel>> recipes;
    for (const Ptr<ThumbnailViewModel>& thumbnail : m_Shown)
        if (const Ptr<SelectableItemRecipeItem> item = thumbnail->Model.As<SelectableItemRecipeItem>())
            recipes.push_back(item->Model);
    return recipes;
}

// Publishes the cost side first and then the product. It reads the item's stored cost result
// instead of working it out, so callers have to pass an item whose UpdateCostInfo has run since
// holdings last changed.
void ItemRecipeSelectViewModel::SetupSelection(const Ptr<SelectableItemRecipeItem>& item) {
    if (!item || !item->Model)
        return;
    const ItemRecipeModel& recipe = *item->Model;
    std::vector<Ptr<RequireAmountLabeledThumbnailViewModel>> materials;
    for (const Ptr<GeneralItemModel>& source : recipe.SourceItems) {
        // Money is shown through its own properties below, so it gets no material thumbnail and
        // isn't counted in m_RequireItemCount.
        if (!source || source->Type == GeneralItemType::Money)
            continue;
        materials.push_back(Make<RequireAmountLabeledThumbnailViewModel>());
        materials.back()->Setup(source, true);
    }
    m_RequireItems.Clear();
    m_RequireItems.AddRange(materials);
    m_RequireItemCount.Set(static_cast<int32_t>(materials.size()));
    const int32_t money = UserMoney();
    m_RequireMoneyCount.Set(recipe.MoneyCost());
    m_PossessionMoneyCount.Set(money);
    // Covers money alone: holding 300 against a cost of 500 gives false, and exactly 500 gives
    // true. m_CanCreate takes its value from the whole source list.
    m_EnoughMoney.Set(money >= recipe.MoneyCost());
    m_CanCreate.Set(item->HasEnoughCost());
    SetupProduct(recipe);
    SetMaterialAnimation(DEFAULT_MATERIAL_ANIMATION);
}

// Returns before changing any property if the product is missing or is neither a weapon nor an
// accessory. Otherwise exactly one of m_ModelActive and m_ImageActive ends up true.
void ItemRecipeSelectViewModel::SetupProduct(const ItemRecipeModel& recipe) {
    if (!recipe.Item)
        return;
    const Ptr<StatusLabelViewModel> label = m_StatusFrame.Get();
    std::vector<Ptr<PassiveSkillModel>> skills;
    if (recipe.Item->Type == GeneralItemType::Weapon) {
        const Ptr<WeaponModel> weapon = recipe.GetWeapon();
        if (!weapon)
            return;
        m_PossessionCount.Set(static_cast<int32_t>(GeneralItemModelExtensions::Possession(*recipe.Item)));
        m_Status.Get()->Setup(*weapon);
        skills = weapon->PassiveSkills();
        label->Setup(*weapon);
        m_ImageActive.Set(false);
        m_ModelActive.Set(true);
        m_RenderData = Make<UIModelRenderData>();
        // Added before SetRenderData starts the load, so a completion raised during that call is
        // still passed on.
        m_RenderData->OnLoadCompleteSceneObject.Add(
            this, [this](const Handle<SceneObject>& loaded) { OnLoadCompleteWeapon(loaded); });
        m_RenderData->SetRenderData(weapon);
        const auto renderer = Make<UIModelRendererViewModel>();
        renderer->Setup(m_RenderData);
        renderer->EnableImage(true);
        m_SelectionModel.Set(renderer);
    } else if (recipe.Item->Type == GeneralItemType::Accessory) {
        const Ptr<AccessoryModel> accessory = recipe.GetAccessory();
        if (!accessory)
            return;
        m_PossessionCount.Set(static_cast<int32_t>(GeneralItemModelExtensions::Possession(*recipe.Item)));
        m_Status.Get()->Setup(*accessory);
        skills = accessory->PassiveSkills();
        label->Setup(*accessory);
        // The previous weapon's renderer stays in m_SelectionModel; this flag is what marks it as
        // not in use.
        m_ModelActive.Set(false);
        m_ImageActive.Set(true);
        m_AccesoryImage.Set(AssetPath::AccessoryIcon_L::NameData(static_cast<uint64_t>(accessory->AccessoryId)));
    } else {
        return;
    }
    m_LabelActive.Set(true);
    std::vector<Ptr<AbilitySummaryViewModel>> summaries;
    for (const Ptr<PassiveSkillModel>& skill : skills) {
        summaries.push_back(Make<AbilitySummaryViewModel>());
        summaries.back()->Setup(skill);
    }
    m_PassiveSkills.Clear();
    m_PassiveSkills.AddRange(summaries);
}

// Besides clearing the panel, this returns the preview to page 0. It runs on a tab change or an
// empty result, so moving between recipes within a tab keeps the page the user chose.
void ItemRecipeSelectViewModel::SetupEmptySelection() {
    m_RequireItemCount.Set(0);
    m_RequireItems.Clear();
    m_LabelActive.Set(false);
    m_ModelActive.Set(false);
    m_CanCreate.Set(false);
    m_ImageActive.Set(false);
    m_PreviewIndex.Set(0);
}

void ItemRecipeSelectViewModel::SetMaterialAnimation(const std::string& name) {
    m_PlayMaterialAnimation.Set(name);
    // Announces the name even when it equals the stored one, so selecting another recipe can start
    // the same animation again.
    m_PlayMaterialAnimation.Notify();
}

void ItemRecipeSelectViewModel::Refresh() {
    // Has to come before the rebuild, which asks this item whether it is still craftable. With an
    // old result, a recipe whose materials were just used up would stay selected.
    if (m_CurrentSelection)
        m_CurrentSelection->UpdateCostInfo();
    SetupTabContaints(SelectedTab(), false);
    OnTabChange();
    // Runs after OnTabChange because a handler may sort or filter and so move the selection. It
    // also brings the amounts of a kept selection up to date, which the rebuild leaves alone.
    if (m_CurrentSelection)
        SetupSelection(m_CurrentSelection);
    if (const Ptr<UIModelRendererViewModel> model = m_SelectionModel.Get().As<UIModelRendererViewModel>())
        model->EnableImage(true);
}

void ItemRecipeSelectViewModel::ResetUICondition() {
    m_PlayHaloEffect.Set(false);
    m_PlayHaloEffect.Notify();
    SetMaterialAnimation(DEFAULT_MATERIAL_ANIMATION);
}

// Makes a new button for each condition. A null director leaves the current button in place.
void ItemRecipeSelectViewModel::SetSortFilterCondition(const Ptr<SortFilterDirector>& director) {
    if (!director)
        return;
    const auto button = Make<SortFilterConditionButtonViewModel>();
    button->Setup(*director);
    m_SortFilterConditionButton.Set(button);
}

void ItemRecipeSelectViewModel::ClickDetail() {
    if (m_CurrentSelection)
        OnClickDetail(m_CurrentSelection->Model);
}

// Raised for the selected recipe whatever m_CanCreate says, so the handler can't take the call as
// proof that the cost is met.
void ItemRecipeSelectViewModel::ClickCreate() {
    if (m_CurrentSelection)
        OnClickCreate(m_CurrentSelection->Model);
}

void ItemRecipeSelectViewModel::ClickSourceItemList() {
    if (m_CurrentSelection)
        OnClickSourceItemList(m_CurrentSelection->Model);
}

// Opens the details of the given thumbnail's recipe without selecting it, unlike ClickDetail,
// which uses the selection.
void ItemRecipeSelectViewModel::ShowThumbnailRecipeDetail(const Ptr<ThumbnailViewModel>& thumbnail) {
    if (const Ptr<SelectableItemRecipeItem> item =
            thumbnail ? thumbnail->Model.As<SelectableItemRecipeItem>() : nullptr)
        OnClickDetail(item->Model);
}

} // namespace Velk
