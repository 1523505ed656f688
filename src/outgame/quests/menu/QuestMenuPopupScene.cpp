/*
 * Runs a popup that offers one quest and passes the player's answer to the callbacks in its
 * parameter. Creation waits for the layout, binds a view model and adds the click handlers; with
 * isPauseResume set, play is paused at the start and resumed at the finish. The detail response is
 * kept in m_QuestDetailResponse, so a later tap opens it without asking again. Confirming either
 * calls back directly or first has the server accept the quest.
 */
#include "outgame/quests/menu/QuestMenuPopupScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "net/endpoints/quests/FreeWalkQuestApis.h"
#include "net/endpoints/quests/QuestApis.h"
#include "outgame/quests/detail/QuestDetailPopupScene.h"
#include "outgame/quests/list/QuestListViewModels.h"

namespace Velk {

VELK_REGISTER(QuestMenuPopupParameter) {}
VELK_REGISTER(QuestMenuPopupScene) {}

bool QuestMenuPopupScene::IsPauseResume() const {
    const Ptr<Parameter> param = Param();
    return param && param->isPauseResume;
}

UIBGConfig QuestMenuPopupScene::GetUIBGConfig() const {
    return IsPauseResume() ? UIBGConfig::PATTERN : UIBGConfig::NONE;
}

void QuestMenuPopupScene::StartImpl() {
    if (IsPauseResume() && GameManager::IsValid())
        GameManager::I()->Pause(true);
}

// Tests the same flag as StartImpl, so a popup that did not pause play does not resume a pause
// that belongs to something else.
void QuestMenuPopupScene::FinishImpl() {
    if (IsPauseResume() && GameManager::IsValid())
        GameManager::I()->Resume();
}

Routine QuestMenuPopupScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_ViewModel = Manage(Make<QuestPopupViewModel>());
    m_ViewModel->Setup(param ? param->questModel : nullptr);
    layout->SetViewModel(m_ViewModel);
    m_ViewModel->OnClickDetail.Add(this, [this](const Ptr<QuestPopupViewModel>&) { OnClickDetail(); });
    m_ViewModel->OnClickConfirmOk.Add(this, [this](const Ptr<QuestPopupViewModel>&) { OnClickConfirmOk(); });
    m_ViewModel->OnClickCancel.Add(this, [this] { OnClickCancel(); });
}

void QuestMenuPopupScene::OnClickDetail() {
    if (m_QuestDetailResponse) {
        OpenDetail();
        return;
    }
    const Ptr<Parameter> param = Param();
    if (!param || !param->questModel)
        return;
    const auto api = Make<QuestDetailApi>();
    api->Param->QuestId = param->questModel->QuestId;
    Request(api)->ObserveSuccess(Action<Ptr<QuestDetailResponse>>(this, [this](const Ptr<QuestDetailResponse>& detail) {
        // Stored before OpenDetail, which builds the detail scene's parameter from this member.
        m_QuestDetailResponse = detail;
        OpenDetail();
    }));
}

void QuestMenuPopupScene::OpenDetail() {
    const auto detail = Make<QuestDetailPopupScene::SceneParam>(m_QuestDetailResponse, false, Param()->questModel);
    Push<QuestDetailPopupScene>(Value(detail));
}

void QuestMenuPopupScene::OnClickConfirmOk() {
    // Input goes off before the answer is passed on, so that a second tap does not send it again.
    SetUIInteractable(false);
    const Ptr<Parameter> param = Param();
    if (!param)
        return;
    // With no quest, or one no longer before its order, there is nothing to accept on the server:
    // the callback runs directly and the popup stays open.
    if (!param->questModel || !param->questModel->IsBeforeOrder) {
        param->onConfirmOk.Invoke();
        return;
    }
    const auto api = Make<FreeWalkQuestAcceptNpcQuestApi>();
    api->Param->NpcGimmickId = param->npcGimmickId;
    Request(api)->ObserveSuccess(Action<Ptr<FreeWalkQuestAcceptNpcQuestResponse>>(
        this, [this, param](const Ptr<FreeWalkQuestAcceptNpcQuestResponse>&) {
            // The captured param keeps the callback alive during the request, and it runs before
            // Complete ends the popup.
            param->onConfirmOk.Invoke();
            Complete();
        }));
}

void QuestMenuPopupScene::OnClickCancel() {
    SetUIInteractable(false);
    if (const Ptr<Parameter> param = Param())
        param->onCancel.Invoke();
}

} // namespace Velk
