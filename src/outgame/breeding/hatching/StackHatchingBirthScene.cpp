#include "outgame/breeding/hatching/StackHatchingBirthScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "engine/scene/SceneObject.h"
#include "framework/scene/SceneEvents.h"
#include "outgame/home/HomeHatchingDialogViewModel.h"

namespace Velk {

VELK_REGISTER(StackHatchingBirthSceneParam) {}
VELK_REGISTER(StackHatchingBirthScene) {
    VELK_SCENE_EVENT(StackHatchingBirthScene::Events::ClickSkip, OnClickSkip);
}

Routine StackHatchingBirthScene::OnCreateSceneImpl() {
    const Ptr<SceneParam> param = Param();
    m_Dialog = UI()->Load(DIALOG_PREFAB_PATH, false, DIALOG_PRIORITY);
    co_await WaitUntil([this] { return m_Dialog->IsLoaded(); });
    m_DialogViewModel = Manage(Make<HomeHatchingDialogViewModel>());
    m_DialogViewModel->OnHideCompleted.Add(this, [this] { StartHatching(); });
    m_DialogViewModel->Setup(param && param->Models.size() > 1);
    m_Dialog->SetViewModel(m_DialogViewModel);
}

void StackHatchingBirthScene::StartHatching() {
    if (m_Dialog && m_Dialog->Instance())
        m_Dialog->Instance()->SetActive(false);
    Present();
}

void StackHatchingBirthScene::Present() {
    const Ptr<SceneParam> param = Param();
    if (!param || m_CurrentIndex >= static_cast<int>(param->Models.size())) {
        Complete();
        return;
    }
    // The birth presentation of each monster and the result list are still to come: the stack ends here, as a skip
    // past every birth would.
    VELK_PENDING("NewHatchingBirthScene");
    m_CurrentIndex = static_cast<int>(param->Models.size());
    Complete();
}

bool StackHatchingBirthScene::OnClickSkip() {
    m_IsSkip = true;
    return true;
}

void StackHatchingBirthScene::FinishImpl() {
    if (const Ptr<SceneParam> param = Param())
        param->OnComplete.Invoke();
}

} // namespace Velk
