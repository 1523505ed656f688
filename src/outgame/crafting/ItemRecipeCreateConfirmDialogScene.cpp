/*
 * Asks for confirmation before a recipe is made, showing its materials, its cost and the money
 * held. The scene turns the recipe into the view model's values and listens to its two buttons.
 * Either one completes the scene, and a flag carries the answer over to the teardown, where the
 * caller's action is run.
 */
#include "outgame/crafting/ItemRecipeCreateConfirmDialogScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/account/UserAttributeModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/RecipeRecords.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/core/format/Format.h"
#include "outgame/crafting/RequireAmountLabeledThumbnailViewModel.h"
#include "outgame/thumbnails/GeneralItemModelExtensions.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(ItemConsumptionConfirmDialogViewModel) {}
VELK_REGISTER(ItemRecipeCreateConfirmDialogSceneParameter) {}
VELK_REGISTER(ItemRecipeCreateConfirmDialogScene) {}

void ItemConsumptionConfirmDialogViewModel::Setup(const std::vector<Ptr<GeneralItemModel>>& requireItems,
                                                  int32_t requireMoney, int32_t possessionMoney) {
    m_RequireMoney.Set(requireMoney);
    m_PossessionMoney.Set(possessionMoney);
    // The list is built aside and then replaces the old one, so a repeated Setup does not append
    // to earlier materials.
    std::vector<Ptr<RequireAmountLabeledThumbnailViewModel>> materials;
    for (const Ptr<GeneralItemModel>& item : requireItems) {
        materials.push_back(Make<RequireAmountLabeledThumbnailViewModel>());
        materials.back()->Setup(item, false);
    }
    m_RequireItems.Clear();
    m_RequireItems.AddRange(materials);
}

Routine ItemRecipeCreateConfirmDialogScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    m_ViewModel = Manage(Make<ItemConsumptionConfirmDialogViewModel>());
    const Ptr<Parameter> param = Param();
    if (param && param->ItemRecipe) {
        const ItemRecipeModel& recipe = *param->ItemRecipe;
        // Money is left out of the materials because it has its own field, filled from MoneyCost.
        // Sources of Material, Money and null thus give one thumbnail.
        std::vector<Ptr<GeneralItemModel>> materials;
        for (const Ptr<GeneralItemModel>& source : recipe.SourceItems)
            if (source && source->Type != GeneralItemType::Money)
                materials.push_back(source);
        // Without a user manager, a user or attributes, the money held is shown as 0.
        const Ptr<MyUser> user = UserManager::IsValid() && UserManager::HasMy() ? UserManager::I()->My() : nullptr;
        const Ptr<UserAttributeModel> attribute = user ? user->Attribute() : nullptr;
        m_ViewModel->Setup(materials, recipe.MoneyCost(), attribute ? attribute->Money : 0);
        m_ViewModel->SetDescription(
            Format(TextHolder::SystemTxt(TextIdSystem::CreateItemRecipeCheck),
                   recipe.Item ? GeneralItemModelExtensions::GetName(*recipe.Item) : std::string()));
    }
    m_ViewModel->OnClickOk.Add(this, [this] {
        // Set before Complete, since OnDestroyScene reads it to tell OK from any other way of
        // closing.
        m_IsOk = true;
        Complete();
    });
    m_ViewModel->OnClickCancel.Add(this, [this] { Complete(); });
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

Routine ItemRecipeCreateConfirmDialogScene::OnDestroyScene() {
    co_await PopupScene::OnDestroyScene();
    const Ptr<Parameter> param = Param();
    // A cancel leaves the flag false, so the caller hears nothing of it.
    if (m_IsOk && param)
        param->OnClickOk();
}

} // namespace Velk
