/*
 * Shows the rank-up popup until it is tapped. Creation loads the layout, fills in the ranks and
 * shows it; a tap hides it and then completes the scene, and the caller's onComplete runs from the
 * scene's destruction. In a tutorial, the current step starts after the show and finishes after
 * the hide.
 */
#include "outgame/quests/rank/QuestRankUpPopupScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "outgame/quests/rank/UIQuestRankUpPopup.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;

Handle<UITutorial> RunningTutorial() {
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    return tutorial && tutorial->IsUITutorialRunning() ? tutorial->GetUITutorial() : nullptr;
}

} // namespace

VELK_REGISTER(QuestRankUpPopupParameter) {}
VELK_REGISTER(QuestRankUpPopupScene) {}

bool QuestRankUpPopupScene::IsTutorialStep() const {
    return Param() && Param()->isTutorial && RunningTutorial();
}

Routine QuestRankUpPopupScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    const Ptr<UIInstance> layout = UI()->Load(param && param->isHard ? HARD_LAYOUT : LAYOUT, false, LAYOUT_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_UI = layout->GetComponent<UIQuestRankUpPopup>();
    if (!m_UI)
        co_return;
    m_UI->onTap = {this, [this] { OnTap(); }};
    // Without a parameter the popup still shows, in the normal layout and with both ranks 0.
    m_UI->Setup(param ? param->beforeRank : 0, param ? param->afterRank : 0);
    if (param)
        param->onCompleteShow.Invoke();
    m_UI->Show();
    if (IsTutorialStep())
        RunningTutorial()->StartCurrentStep();
}

void QuestRankUpPopupScene::OnTap() {
    // Cleared first, so that another tap while the popup is hiding does not start a second Hide.
    m_UI->onTap = {};
    m_UI->Hide({this, [this] {
                    // Checked again here, since the tutorial may have ended while the popup was
                    // up.
                    if (IsTutorialStep())
                        RunningTutorial()->FinishCurrentStep();
                    Complete();
                }});
}

void QuestRankUpPopupScene::OnCompleteDestroyScene() {
    UIScene::OnCompleteDestroyScene();
    if (const Ptr<Parameter> param = Param())
        param->onComplete.Invoke();
}

} // namespace Velk
