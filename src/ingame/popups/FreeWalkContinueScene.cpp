/*
 * Asks whether to go on or return home, and keeps the choice in two flags that later scene
 * callbacks read. Continue completes the scene, but the caller's callback waits for
 * OnCompleteDestroyScene. ReturnHome pushes a confirmation, and ResumeImpl asks again if that ends
 * unconfirmed.
 */
#include "ingame/popups/FreeWalkContinueScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "ingame/popups/DropItemGetters.h"
#include "ingame/popups/QuestRetire.h"
#include "ingame/popups/QuestRetireScenes.h"
#include "ingame/quests/QuestManager.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(FreeWalkContinueSceneParameter) {}
VELK_REGISTER(FreeWalkContinueScene) {}

void FreeWalkContinueScene::StartImpl() {
    m_ObtainItem = Make<QuestDropItem>();
    ShowContinueDialog();
}

void FreeWalkContinueScene::ShowContinueDialog() {
    CommonDialogParam::YesNo(
        TextHolder::HeadingTxt(TextIdHeading::Continue), TextHolder::SystemTxt(TextIdSystem::ReturnToTheStartingPoint),
        TextHolder::ButtonTxt(TextIdButton::Continue), TextHolder::ButtonTxt(TextIdButton::ReturnHome))
        ->OnSubmit({this, [this] { Continue(); }})
        ->OnCancel({this, [this] { ReturnHome(); }})
        ->Show();
}

void FreeWalkContinueScene::Continue() {
    m_IsContinue = true;
    Complete();
}

void FreeWalkContinueScene::ReturnHome() {
    // Assumes a cancel until onRetire says otherwise. The callback clears the flag before
    // Complete, so a resume on the way out does not reopen the question.
    m_IsReturnHomeCancel = true;
    // Dereferences the getter made in StartImpl, which must have run first.
    const auto retire = Make<QuestRetire>(*m_ObtainItem);
    retire->onRetire.Add(this, [this] {
        m_IsReturnHomeCancel = false;
        Complete();
        if (QuestManager::IsValid())
            QuestManager::I()->CompleteQuest(0, 0);
    });
    Push<QuestReturnHomeConfirmScene>(retire);
}

void FreeWalkContinueScene::ResumeImpl() {
    // The confirmation was closed without returning home.
    if (std::exchange(m_IsReturnHomeCancel, false))
        ShowContinueDialog();
}

void FreeWalkContinueScene::OnCompleteDestroyScene() {
    UIScene::OnCompleteDestroyScene();
    // Returning home leaves this flag false, so OnContinue does not run on that path.
    if (m_IsContinue)
        if (const Ptr<Parameter> param = Param())
            param->OnContinue();
}

} // namespace Velk
