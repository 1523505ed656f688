/*
 * Lists the source items of a recipe with the quests linked to each, and leads from a quest to its
 * departure. The scene requests the summaries by recipe id, and the list view model makes one
 * entry for each item worth showing. A tapped quest comes back through the list's link event and
 * is sent on as a home scene event. When that quest is entered, a Departure event follows, which
 * this scene handles too.
 */
#include "outgame/crafting/ItemRecipeItemDetailScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/RecipeRecords.h"
#include "net/endpoints/items/ItemRecipeApis.h"
#include "outgame/breeding/dictionary/MonsterDictionaryEntryViewModels.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/thumbnails/GeneralItemModelExtensions.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

VELK_REGISTER(RecipeSourceItemDetailViewModel) {}
VELK_REGISTER(RecipeSourceItemListDialogViewModel) {}
VELK_REGISTER(ItemRecipeItemDetailSceneParameter) {
    VELK_FIELDS(ItemRecipeId);
}
VELK_REGISTER(ItemRecipeItemDetailScene) {
    VELK_SCENE_EVENT(HomeTopScene::Event::Departure, OnStartDeparture);
}

namespace {

/// A description for the kinds that have one: equipment and materials.
std::string DescriptionOf(const GeneralItemModel& item) {
    using enum GeneralItemType;
    switch (item.Type) {
    case Weapon:
    case Accessory:
    case Material:
        return GeneralItemModelExtensions::GetDescription(item);
    default:
        return {};
    }
}

} // namespace

// Fills one entry from a summary. The quests are set even if the source item is missing; the name
// and amounts are then left untouched and the thumbnail is set up as unset.
void RecipeSourceItemDetailViewModel::Setup(const ItemRecipeSourceItemQuestSummaryModel& summary) {
    std::vector<Ptr<MonsterDictionaryAppearanceQuestViewModel>> quests;
    // Null quests are skipped, so the list can be shorter than the summary's.
    for (const Ptr<ItemRecipeSourceItemQuestModel>& quest : summary.Quests) {
        if (!quest)
            continue;
        quests.push_back(Make<MonsterDictionaryAppearanceQuestViewModel>());
        quests.back()->Setup(*quest);
    }
    m_Quests.Clear();
    m_Quests.AddRange(quests);
    const auto thumbnail = Make<ThumbnailViewModel>();
    if (const Ptr<GeneralItemModel>& item = summary.SourceItem) {
        m_Name.Set(GeneralItemModelExtensions::GetName(*item));
        // Two different amounts: the first is what the player holds, the second, the item's Count,
        // is what the recipe requires.
        m_Possession.Set(static_cast<int32_t>(GeneralItemModelExtensions::Possession(*item)));
        m_RequireAmount.Set(item->Count);
        m_Description = DescriptionOf(*item);
        thumbnail->SetupItemThumbnail(*item);
    } else {
        thumbnail->SetupUnset();
    }
    m_Thumbnail.Set(thumbnail);
}

void RecipeSourceItemListDialogViewModel::Setup(
    const std::vector<Ptr<ItemRecipeSourceItemQuestSummaryModel>>& summaries) {
    std::vector<Ptr<RecipeSourceItemDetailViewModel>> items;
    // Drops null summaries, those without a source item, and character experience and money.
    // Summaries of Material, Money, null and Weapon leave two entries, in their original order.
    for (const Ptr<ItemRecipeSourceItemQuestSummaryModel>& summary : summaries) {
        const Ptr<GeneralItemModel> source = summary ? summary->SourceItem : nullptr;
        if (!source || source->Type == GeneralItemType::CharacterExp || source->Type == GeneralItemType::Money)
            continue;
        items.push_back(Make<RecipeSourceItemDetailViewModel>());
        items.back()->Setup(*summary);
    }
    // Cleared first, so that setting up again replaces the entries.
    m_Items.Clear();
    m_Items.AddRange(items);
}

Routine ItemRecipeItemDetailScene::OnCreateSceneImpl() {
    const auto api = Make<ItemRecipeQuestListApi>();
    // Without a parameter the request goes out with recipe id 0.
    api->Param->ItemRecipeId = Param() ? Param()->ItemRecipeId : 0;
    const auto answer = Request(api);
    co_await answer;
    // A failed request does not stop the scene: the response stays unset, Setup is skipped and the
    // dialog opens with no entries.
    if (answer->Succeeded())
        m_Response = answer->GetValue();
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    m_ViewModel = Manage(Make<RecipeSourceItemListDialogViewModel>());
    if (m_Response)
        m_ViewModel->Setup(m_Response->Summaries);
    m_ViewModel->OnClickClose.Add(this, [this] { Complete(); });
    m_ViewModel->OnClickLink.Add(this, [this](const Ptr<MonsterDictionaryAppearanceQuestViewModel>& quest) {
        if (quest)
            OnClickQuest(quest->Model);
    });
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

// Sends the quest to the home scene's departure handling. The callback in the parameter runs
// later, on entering the quest, and dispatches the Departure event that OnStartDeparture is
// registered for.
void ItemRecipeItemDetailScene::OnClickQuest(const Ptr<ModifiedQuestModel>& modifiedQuest) {
    if (!modifiedQuest)
        return;
    const auto param = Make<HomeTopScene::DepartureModifiedQuestParam>();
    param->ModifiedQuest = modifiedQuest;
    // The lambda captures nothing and looks the scene manager up when it runs, so it does not rely
    // on the one used below.
    param->OnEnterQuest = {this, [] {
                               if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
                                   scenes->Dispatch(HomeTopScene::Event::Departure);
                           }};
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(HomeTopScene::Event::DepartureModifiedQuest, Value(param));
}

// Reached through the Departure event, so the flag changes only when a departure really starts,
// not when a quest is merely tapped.
bool ItemRecipeItemDetailScene::OnStartDeparture() {
    m_WaitUIClose = false;
    return false;
}

} // namespace Velk
