#include "outgame/quests/freewalk/QuestUnlockFreeWalkPlaceDirectionScene.h"

#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/SceneUIEffectLoader.h"
#include "engine/scene/SceneObject.h"
#include "outgame/quests/directions/UIUnlockRankDirection.h"

namespace Velk {

VELK_REGISTER(QuestUnlockFreeWalkPlaceDirectionParameter) {}
VELK_REGISTER(QuestUnlockFreeWalkPlaceDirectionScene) {}

bool QuestUnlockFreeWalkPlaceDirectionScene::IsActiveTapScreen() const {
    return m_Direction && m_Direction->IsActiveTapScreen();
}

Routine QuestUnlockFreeWalkPlaceDirectionScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, DEFAULT_UI_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_EffectLoader = Make<SceneUIEffectLoader>();
    co_await m_EffectLoader->Load(layout);
    m_Direction = layout->Instance() ? layout->Instance()->GetComponentInChildren<UIUnlockRankDirection>() : nullptr;
    const Ptr<Parameter> param = Param();
    const std::string name = param ? param->Name : std::string();
    if (m_Direction)
        m_Direction->PlayNewFleeWalkPlace(name, {this, [this] { Complete(); }});
    else
        Complete();
}

void QuestUnlockFreeWalkPlaceDirectionScene::PauseImpl() {
    if (m_EffectLoader)
        m_EffectLoader->Pause();
}

void QuestUnlockFreeWalkPlaceDirectionScene::ResumeImpl() {
    if (m_EffectLoader)
        m_EffectLoader->Resume();
}

void QuestUnlockFreeWalkPlaceDirectionScene::FinishImpl() {
    if (m_EffectLoader)
        std::exchange(m_EffectLoader, nullptr)->Dispose();
    if (const Ptr<Parameter> param = Param())
        param->OnComplete.Invoke();
}

bool QuestUnlockFreeWalkPlaceDirectionScene::Escape() {
    return IsActiveTapScreen() && UIScene::Escape();
}

} // namespace Velk
