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
    if (!freeWalk) {
        // The rank-up form, with the quest's frame and detail panel, waits on the rank quest list's frames.
        VELK_PENDING("UIUnlockRankupQuestDirection::PlayRankup");
        Complete();
        co_return;
    }
    m_VoiceController = Make<FreeWalkRandomReleaseVoiceController>();
    m_VoiceController->Setup({});
    co_await LoadDirectionLayout(FREE_WALK_LAYOUT);
    const Handle<UIUnlockRankupQuestDirection> direction = FindDirection<UIUnlockRankupQuestDirection>();
    if (!direction) {
        Complete();
        co_return;
    }
    direction->Play(param->FreeWalkItemViewModel);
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
