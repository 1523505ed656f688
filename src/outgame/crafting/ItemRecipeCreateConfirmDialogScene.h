#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"

namespace Velk {

class RequireAmountLabeledThumbnailViewModel;
struct GeneralItemModel;
struct ItemRecipeModel;

/// The materials that a creation consumes with the amounts held, the money it costs and holds, and the sentence that
/// names the product.
class ItemConsumptionConfirmDialogViewModel final : public VelkViewModel {
public:
    void Setup(const std::vector<Ptr<GeneralItemModel>>& requireItems, int32_t requireMoney, int32_t possessionMoney);
    void SetDescription(const std::string& description) { m_Description.Set(description); }

    const Collection<RequireAmountLabeledThumbnailViewModel>& RequireItems() const { return m_RequireItems; }
    int32_t RequireMoney() const { return m_RequireMoney.Get(); }
    int32_t PossessionMoney() const { return m_PossessionMoney.Get(); }
    std::string Description() const { return m_Description.Get(); }

    Action<> OnClickOk;
    Action<> OnClickCancel;
    VELK_EVENT(ClickOk) { OnClickOk(); }
    VELK_EVENT(ClickCancel) { OnClickCancel(); }

private:
    DisposableCollection<RequireAmountLabeledThumbnailViewModel> m_RequireItems{this, "RequireItems"};
    Property<int32_t> m_RequireMoney{this, "RequireMoney"};
    Property<int32_t> m_PossessionMoney{this, "PossessionMoney"};
    Property<std::string> m_Description{this, "Description"};
};

/// What a creation is asked with: the recipe, and what runs after an OK once the pop-up is gone.
class ItemRecipeCreateConfirmDialogSceneParameter final : public Object {
public:
    Ptr<ItemRecipeModel> ItemRecipe;
    Action<> OnClickOk;
};

/// The question before a recipe is made. It closes on either answer; only after OK, and only once it has been
/// destroyed, does it run the caller's action, so that the creation starts when the pop-up is gone.
class ItemRecipeCreateConfirmDialogScene : public PopupScene<ItemRecipeCreateConfirmDialogSceneParameter> {
public:
    using Parameter = ItemRecipeCreateConfirmDialogSceneParameter;
    static constexpr const char* LAYOUT = "New/ItemRecipe/DialogBase_W920_H626_ItemRecipeConsumption";
    static constexpr int LAYOUT_PRIORITY = 50;

    const Ptr<ItemConsumptionConfirmDialogViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    Routine OnDestroyScene() override;

private:
    VELK_REFLECT(ItemRecipeCreateConfirmDialogScene);

    Ptr<ItemConsumptionConfirmDialogViewModel> m_ViewModel;
    bool m_IsOk = false;
};

} // namespace Velk
