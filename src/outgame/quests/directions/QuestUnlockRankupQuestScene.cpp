/*
 * Hosts the opening of quests in a list, choosing the layout and the Play form by whether
 * free-walk items were given. The direction reports its end as the scene event Complete, which is
 * routed to OnComplete; that starts the voice, if there is one, and completes the scene.
 * FinishImpl then releases the voice controller and calls the opener back.
 */
#include "outgame/quests/directions/QuestUnlockRankupQuestScene.h"

#include "engine/scene/SceneObject.h"
#include "framework/scene/SceneEvents.h"
#include "outgame/quests/directions/UIUnlockRankupQuestDirection.h"
#include "outgame/quests/freewalk/FreeWalkRandomReleaseVoiceController.h"

namespace Velk {

VELK_REGISTER(QuestUnlockRankupQuestParameter) {}
VELK_REGISTER(QuestUnlockRankupQuestScene) {
    VELK_SCENE_EVENT(QuestUnlockRankupQuestScene::Event::Complete, OnComplete);
}

Routine QuestUnlockRankupQuestScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    const bool freeWalk = param && !param->FreeWalkItemViewModel.empty();
    if (freeWalk) {
        m_VoiceController = Make<FreeWalkRandomReleaseVoiceController>();
        m_VoiceController->Setup({});
    }
    co_await LoadDirectionLayout(freeWalk ? FREE_WALK_LAYOUT : RANKUP_LAYOUT);
    const Handle<UIUnlockRankupQuestDirection> direction = FindDirection<UIUnlockRankupQuestDirection>();
    // Without a direction nothing would dispatch the Complete event, so the scene completes here,
    // with no voice line.
    if (!direction || !param) {
        Complete();
        co_return;
    }
    if (freeWalk)
        direction->Play(param->FreeWalkItemViewModel);
    else
        direction->Play(param->ItemViewModel, param->PopupViewModel);
}

bool QuestUnlockRankupQuestScene::OnComplete() {
    if (m_VoiceController)
        m_VoiceController->Play();
    Complete();
    return true;
}

void QuestUnlockRankupQuestScene::FinishImpl() {
    UnlockDirectionScene::FinishImpl();
    if (m_VoiceController)
        m_VoiceController->Release();
    if (const Ptr<Parameter> param = Param())
        param->OnComplete.Invoke();
}

} // namespace Velk
