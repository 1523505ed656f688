/*
 * Opens a quest-clear dialog that pauses the game, sorts the rewards into two totals and a
 * thumbnail row, and resumes the game when it is torn down. The scene passes its parameter to the
 * view model, binds that to the layout and then has the window play its jingle, banner and effect.
 * Pause and resume are paired through one flag in the scene.
 */
#include "outgame/quests/result/QuestClearDialogScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/UISimpleTextPopup.h"
#include "app/shell/GameManager.h"
#include "data/items/GeneralItemModel.h"
#include "data/stages/QuestResultRecords.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "presentation/effects/ui/UIEffectController.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(QuestClearDialogSceneParam) {
    VELK_FIELDS(questName, questRewardModel);
}

VELK_REGISTER(QuestClearDialogScene) {}

// Nothing here assigns the two fields, so StartShow tests each one before use.
VELK_REGISTER(UIQuestClearDialog) {
    VELK_FIELDS(m_ShowPopup, m_EffectController);
    VELK_METHODS(OnClose);
}

void QuestClearDialogViewModel::Setup(std::string questName, const Ptr<QuestRewardModel>& reward) {
    m_QuestName.Set(std::move(questName));
    int32_t money = 0;
    int32_t exp = 0;
    std::vector<Ptr<GeneralItemModel>> items;
    if (reward) {
        // Both lists feed the same totals: Money of 100 in the first and 50 in the second gives
        // 150 and no thumbnail, while other types go on to the row.
        for (const auto* list : {&reward->StageFirstClearRewards, &reward->OtherRewards}) {
            for (const Ptr<GeneralItemModel>& item : *list) {
                if (!item)
                    continue;
                if (item->Type == GeneralItemType::CharacterExp)
                    exp += item->Count;
                else if (item->Type == GeneralItemType::Money)
                    money += item->Count;
                else
                    items.push_back(item);
            }
        }
    }
    m_Money.Set(money);
    m_Exp.Set(exp);
    UpdateRewards(items);
}

// Appends to the row without emptying it, so a second call extends what the first one added.
void QuestClearDialogViewModel::UpdateRewards(const std::vector<Ptr<GeneralItemModel>>& items) {
    for (const Ptr<GeneralItemModel>& item : items) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(item, /*isPossessionLabel=*/false);
        m_RewardThumbnail.Add(thumbnail);
    }
}

void QuestClearDialogScene::StartImpl() {
    UIScene::StartImpl();
    if (GameManager::IsValid()) {
        GameManager::I()->Pause(true);
        // Remembers that this scene made the pause, so that teardown does not resume a game it
        // never paused.
        m_IsPaused = true;
    }
}

Routine QuestClearDialogScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    m_ViewModel = Manage(Make<QuestClearDialogViewModel>());
    if (const Ptr<SceneParam> param = Param())
        m_ViewModel->Setup(param->questName, param->questRewardModel);
    layout->SetViewModel(m_ViewModel);
    // The view model is bound before this request, so the window's show starts after the name and
    // rewards are in place.
    layout->Setup<UIQuestClearDialog>({this, [](const Handle<UIQuestClearDialog>& dialog) {
                                           if (dialog)
                                               dialog->StartShow({});
                                       }});
    co_return;
}

void QuestClearDialogScene::OnStartDestroyScene() {
    // The exchange clears the flag as it reads it, so a repeated call cannot resume twice for one
    // pause.
    if (std::exchange(m_IsPaused, false) && GameManager::IsValid())
        GameManager::I()->Resume();
    UIScene::OnStartDestroyScene();
    // Told last, once the game has been resumed and the base scene has begun its own teardown.
    if (const Ptr<SceneParam> param = Param())
        param->onFinish();
}

void UIQuestClearDialog::StartShow(const Action<>& onComplete) {
    SoundManager::PlayJingle(CLEAR_JINGLE);
    // The popup reports completion itself; without one it is reported at once, so a caller waiting
    // on it is not left hanging.
    if (m_ShowPopup)
        m_ShowPopup->Show("", onComplete);
    else
        onComplete();
    if (m_EffectController)
        m_EffectController->Play();
}

} // namespace Velk
