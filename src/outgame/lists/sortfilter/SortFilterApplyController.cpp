/*
 * Keeps the sort and filter settings of list scenes in step with scene transitions. When a scene
 * is pushed or changed to, the start of the transition makes sure that settings are saved for it,
 * and the finish loads them into a director and applies them to the list. On exit, the settings of
 * the closing lists are saved. Scenes without IHasSortFilterApplyCollection pass through
 * untouched.
 */
#include "outgame/lists/sortfilter/SortFilterApplyController.h"

#include "framework/scene/GameScene.h"
#include "outgame/lists/sortfilter/SortFilterConfig.h"
#include "outgame/lists/sortfilter/SortFilterDialogScene.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"

namespace Velk {
namespace {

// Null means that the scene is not a sortable list, and the callers test for it before doing
// anything else.
Ptr<IHasSortFilterApplyCollection> ListOf(const Ptr<SceneManagement::GameScene>& scene) {
    return scene.As<IHasSortFilterApplyCollection>();
}

// The default sort goes first and the option keys follow: "A" with options "B" and "C" gives A, B,
// C. An empty default is skipped, so the list can start with an option key or be empty.
std::vector<std::string> DefaultSorts(const IHasSortFilterApplyCollection& list) {
    std::vector<std::string> sorts;
    if (std::string sort = list.DefaultSort(); !sort.empty())
        sorts.push_back(std::move(sort));
    std::ranges::move(list.OptionSortKeys(), std::back_inserter(sorts));
    return sorts;
}

std::vector<std::string> DefaultFilters(const Ptr<SceneManagement::GameScene>& scene) {
    const auto filtered = scene.As<IHasDefaultFilter>();
    return filtered ? filtered->DefaultFilter() : std::vector<std::string>{};
}

} // namespace

void SortFilterApplyController::AutoDefaultSave(const Ptr<GameScene>& scene) {
    const auto list = ListOf(scene);
    if (!list)
        return;
    // This director is only a means of writing the save data; the list gets its own in
    // AutoApplySort.
    const auto director = Make<SortFilterDirector>();
    // Settings that are already saved win, so the defaults never overwrite a player's choice.
    if (director->TrySetStrategiesFromSaveData(list->KeyName()))
        return;
    std::vector<std::string> sorts = DefaultSorts(*list);
    // Taken now because sorts is moved from on the next line.
    const bool hasSorts = !sorts.empty();
    director->SetStrategies(std::move(sorts), DefaultFilters(scene));
    // Descending is the default order; a scene opts out by having the ISortDefaultAcsendingOrder
    // interface.
    if (hasSorts)
        director->SetOrderByDescending(!scene.As<ISortDefaultAcsendingOrder>());
    director->Save(list->KeyName());
}

void SortFilterApplyController::AutoApplySort(const Ptr<GameScene>& scene) {
    const auto list = ListOf(scene);
    if (!list)
        return;
    // A list that already has a director keeps it, with its current choices, and is only applied
    // again.
    if (!list->Director()) {
        const auto director = Make<SortFilterDirector>();
        if (!director->TrySetStrategiesFromSaveData(list->KeyName())) {
            director->SetStrategies(DefaultSorts(*list), DefaultFilters(scene));
            director->Save(list->KeyName());
        }
        // The director has to be set before ApplySortFilter, which is called on the list without
        // further arguments.
        list->SetDirector(director);
    }
    list->ApplySortFilter();
}

// Runs from the last scene to the first, so of two lists with the same key the one nearer the
// front is saved last.
void SortFilterApplyController::SaveClosing(const GameSceneList& lastScenes) {
    for (auto scene = lastScenes.rbegin(); scene != lastScenes.rend(); ++scene) {
        const auto list = ListOf(*scene);
        if (list && list->Director())
            list->Director()->Save(list->KeyName());
    }
}

// The default is saved before the base call because nextScene is moved into it; the other
// overrides keep the same order.
Routine SortFilterApplyController::OnStartPushTransition(Ptr<GameScene> nextScene, Ptr<GameScene> lastScene) {
    AutoDefaultSave(nextScene);
    return GameSceneManagerComponent::OnStartPushTransition(std::move(nextScene), std::move(lastScene));
}

Routine SortFilterApplyController::OnFinishPushTransition(Ptr<GameScene> nextScene, Ptr<GameScene> lastScene) {
    AutoApplySort(nextScene);
    return GameSceneManagerComponent::OnFinishPushTransition(std::move(nextScene), std::move(lastScene));
}

Routine SortFilterApplyController::OnStartChangeTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes) {
    AutoDefaultSave(nextScene);
    return GameSceneManagerComponent::OnStartChangeTransition(std::move(nextScene), std::move(lastScenes));
}

Routine SortFilterApplyController::OnFinishChangeTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes) {
    AutoApplySort(nextScene);
    return GameSceneManagerComponent::OnFinishChangeTransition(std::move(nextScene), std::move(lastScenes));
}

Routine SortFilterApplyController::OnStartExitTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes) {
    const bool isDialogClosing = std::ranges::any_of(
        lastScenes, [](const Ptr<GameScene>& scene) { return static_cast<bool>(scene.As<SortFilterDialogScene>()); });
    // Closing the dialog returns to a list that is already open, so its sort is applied again
    // here, as no push or change transition would do it.
    if (isDialogClosing)
        AutoApplySort(nextScene);
    // Must come before the return, which moves lastScenes away.
    SaveClosing(lastScenes);
    return GameSceneManagerComponent::OnStartExitTransition(std::move(nextScene), std::move(lastScenes));
}

} // namespace Velk
