#include "outgame/quests/directions/QuestRankUnlockDirectionScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/SceneUIEffectLoader.h"
#include "engine/scene/SceneObject.h"
#include "outgame/quests/directions/UIUnlockRankDirection.h"

namespace Velk {

VELK_REGISTER(QuestRankUnlockDirectionParameter) {}
VELK_REGISTER(QuestRankUnlockDirectionScene) {}

bool QuestRankUnlockDirectionScene::IsActiveTapScreen() const {
    return m_Direction && m_Direction->IsActiveTapScreen();
}

Routine QuestRankUnlockDirectionScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    const QuestDifficulty difficulty = param ? param->Difficulty : QuestDifficulty::Easy;
    const char* path = difficulty == QuestDifficulty::Hard ? DIFFICULTY_LAYOUT : RANK_LAYOUT;
    const Ptr<UIInstance> layout = UI()->Load(path, false, DEFAULT_UI_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_EffectLoader = Make<SceneUIEffectLoader>();
    co_await m_EffectLoader->Load(layout);
    m_Direction = layout->Instance() ? layout->Instance()->GetComponentInChildren<UIUnlockRankDirection>() : nullptr;
    if (m_Direction)
        m_Direction->Play(param ? param->Rank : 0, difficulty, {this, [this] { Complete(); }});
    else
        Complete();
}

void QuestRankUnlockDirectionScene::PauseImpl() {
    if (m_EffectLoader)
        m_EffectLoader->Pause();
}

void QuestRankUnlockDirectionScene::ResumeImpl() {
    if (m_EffectLoader)
        m_EffectLoader->Resume();
}

void QuestRankUnlockDirectionScene::FinishImpl() {
    if (m_EffectLoader)
        std::exchange(m_EffectLoader, nullptr)->Dispose();
    if (const Ptr<Parameter> param = Param())
        param->OnComplete.Invoke();
}

bool QuestRankUnlockDirectionScene::Escape() {
    return IsActiveTapScreen() && UIScene::Escape();
}

} // namespace Velk
