#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"
#include "outgame/breeding/dictionary/MonsterDictionaryEntryViewModels.h"

namespace Velk {

class ThumbnailViewModel;
struct ItemRecipeQuestListResponse;
struct ItemRecipeSourceItemQuestSummaryModel;
struct ModifiedQuestModel;

/// One material of a recipe: its thumbnail, name, the amount held and needed, and the quests that give it.
class RecipeSourceItemDetailViewModel final : public VelkViewModel {
public:
    void Setup(const ItemRecipeSourceItemQuestSummaryModel& summary);

    std::string Name() const { return m_Name.Get(); }
    int32_t Possession() const { return m_Possession.Get(); }
    int32_t RequireAmount() const { return m_RequireAmount.Get(); }
    std::string Description() const { return m_Description; }
    const Collection<MonsterDictionaryAppearanceQuestViewModel>& Quests() const { return m_Quests; }

private:
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<std::string> m_Name{this, "Name"};
    Property<int32_t> m_Possession{this, "Possession"};
    Property<int32_t> m_RequireAmount{this, "RequireAmount"};
    DisposableCollection<MonsterDictionaryAppearanceQuestViewModel> m_Quests{this, "Quests"};
    std::string m_Description;
};

/// The materials of a recipe, money and experience aside, each with its quests.
class RecipeSourceItemListDialogViewModel final : public VelkViewModel {
public:
    void Setup(const std::vector<Ptr<ItemRecipeSourceItemQuestSummaryModel>>& summaries);

    const Collection<RecipeSourceItemDetailViewModel>& Items() const { return m_Items; }

    Action<> OnClickClose;
    Action<Ptr<MonsterDictionaryAppearanceQuestViewModel>> OnClickLink;
    VELK_EVENT(ClickClose) { OnClickClose(); }
    VELK_EVENT(ClickQuest, const Ptr<MonsterDictionaryAppearanceQuestViewModel>& quest) { OnClickLink(quest); }

private:
    DisposableCollection<RecipeSourceItemDetailViewModel> m_Items{this, "Items"};
};

/// What the materials' pop-up is opened with.
class ItemRecipeItemDetailSceneParameter final : public Object {
public:
    int64_t ItemRecipeId = 0;
};

/// Where a recipe's materials are found: the quests of each, from the server; a quest tapped sets out for it from
/// the home.
class ItemRecipeItemDetailScene : public PopupScene<ItemRecipeItemDetailSceneParameter> {
public:
    using Parameter = ItemRecipeItemDetailSceneParameter;
    static constexpr const char* LAYOUT = "New/ItemRecipe/DialogBase_W1204_H640_GetItems";
    static constexpr int LAYOUT_PRIORITY = 50;

    bool WaitUIClose() const override { return m_WaitUIClose; }
    const Ptr<RecipeSourceItemListDialogViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(ItemRecipeItemDetailScene);

    bool OnStartDeparture();
    void OnClickQuest(const Ptr<ModifiedQuestModel>& modifiedQuest);

    Ptr<ItemRecipeQuestListResponse> m_Response;
    Ptr<RecipeSourceItemListDialogViewModel> m_ViewModel;
    bool m_WaitUIClose = true;
};

} // namespace Velk
