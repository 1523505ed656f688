#include "outgame/quests/directions/UnlockBeltDirectionScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/SceneUIEffectLoader.h"
#include "engine/scene/SceneObject.h"
#include "outgame/quests/directions/UIUnlockBeltDirection.h"

namespace Velk {

VELK_REGISTER(UnlockBeltDirectionParameter) {}
VELK_REGISTER(UnlockBeltDirectionScene) {}

Routine UnlockBeltDirectionScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, DEFAULT_UI_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_EffectLoader = Make<SceneUIEffectLoader>();
    co_await m_EffectLoader->Load(layout);
    const Handle<UIUnlockBeltDirection> belt =
        layout->Instance() ? layout->Instance()->GetComponentInChildren<UIUnlockBeltDirection>() : nullptr;
    if (!belt) {
        Complete();
        co_return;
    }
    const Ptr<Parameter> param = Param();
    belt->SetText(param ? param->Message : std::string());
    belt->Play({this, [this] { Complete(); }}, {});
}

void UnlockBeltDirectionScene::PauseImpl() {
    if (m_EffectLoader)
        m_EffectLoader->Pause();
}

void UnlockBeltDirectionScene::ResumeImpl() {
    if (m_EffectLoader)
        m_EffectLoader->Resume();
}

void UnlockBeltDirectionScene::FinishImpl() {
    if (m_EffectLoader)
        std::exchange(m_EffectLoader, nullptr)->Dispose();
    if (const Ptr<Parameter> param = Param())
        param->OnComplete.Invoke();
}

} // namespace Velk
