/*
 * Loads the dialog's layout, fills its view model from the quest group given as the scene's
 * parameter, and ties the close and scout buttons to the scene's completion.
 */
#include "outgame/quests/character/CharacterQuestReleaseConditionDialogSceneScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/quests/QuestGroupRecords.h"
#include "outgame/quests/character/CharacterQuestReleaseConditionViewModels.h"

namespace Velk {

VELK_REGISTER(CharacterQuestReleaseConditionDialogSceneScene) {}

Routine CharacterQuestReleaseConditionDialogSceneScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, DEFAULT_UI_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    const Ptr<CharacterQuestGroupModel> group = Param();
    const auto viewModel = Manage(Make<CharacterQuestReleaseConditionDialogViewModel>());
    // Without a group the dialog still opens, with neither block active.
    if (group)
        viewModel->Setup({group->TriggerGroups.begin(), group->TriggerGroups.end()});
    viewModel->OnClickClose = {this, [this] { Complete(); }};
    // The group is captured so that the result carries it with the event; closing completes with
    // no value.
    viewModel->OnClickScout = {this, [this, group] { Complete(Value(Event::ClickScout), Value(group)); }};
    layout->SetViewModel(viewModel);
}

} // namespace Velk
