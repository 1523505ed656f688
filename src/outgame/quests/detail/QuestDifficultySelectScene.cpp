/*
 * Runs the popup that picks a difficulty: the view model holds the choice and its two highlight
 * flags, and the scene turns OK into completion with Select and that choice, and cancel into
 * Escape.
 */
#include "outgame/quests/detail/QuestDifficultySelectScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"

namespace Velk {

VELK_REGISTER(QuestDifficultySelectViewModel) {}
VELK_REGISTER(QuestDifficultySelectScene) {}

void QuestDifficultySelectViewModel::SetDifficulty(QuestDifficulty difficulty) {
    m_Difficulty = difficulty;
    // With Easy, the scene's fallback when it was given no difficulty, both flags are false.
    m_IsActiveNormal.Set(difficulty == QuestDifficulty::Normal);
    m_IsActiveHard.Set(difficulty == QuestDifficulty::Hard);
}

void QuestDifficultySelectScene::StartImpl() {
    m_ViewModel = Manage(Make<QuestDifficultySelectViewModel>());
    const Value& param = SceneManagement::GameScene::Param();
    m_ViewModel->Setup(param.AsOr<QuestDifficulty>(QuestDifficulty::Easy));
    m_ViewModel->OnClickOK = {
        this, [this](QuestDifficulty difficulty) { Complete(Value(SceneEvent::Select), Value(difficulty)); }};
    m_ViewModel->OnClickCancel = {this, [this] { Escape(); }};
    UI()->Load(LAYOUT, false, DEFAULT_UI_PRIORITY)->SetViewModel(m_ViewModel);
}

} // namespace Velk
