/*
 * Keeps a list of the scenes that show 3D models and, as transitions end, passes the role of
 * current scene between them. Push and change register the incoming scene; change and exit drop
 * the outgoing ones, and exit then hands over to the last scene still listed. Scenes without the
 * model renderer interface never enter the list.
 */
#include "presentation/uimodel/UIModelRendererActivator.h"

#include "app/scenes/ScreenInterfaces.h"
#include "framework/scene/GameScene.h"

namespace Velk {

namespace {

IHasModelRendererListScene* RenderersOf(const UIModelRendererActivator::ScenePtr& scene) {
    return dynamic_cast<IHasModelRendererListScene*>(scene.Get());
}

} // namespace

void UIModelRendererActivator::OnFinishPushTransition(const ScenePtr& nextScene, const ScenePtr&) {
    RegisterNextScene(nextScene);
}

void UIModelRendererActivator::OnFinishChangeTransition(const ScenePtr& nextScene, const SceneList& lastScenes) {
    RegisterNextScene(nextScene);
    RemoveScenes(lastScenes);
}

void UIModelRendererActivator::OnFinishExitTransition(const ScenePtr&, const SceneList& lastScenes) {
    RemoveScenes(lastScenes);
    ActivateTopScene();
}

void UIModelRendererActivator::RegisterNextScene(const ScenePtr& nextScene) {
    IHasModelRendererListScene* next = RenderersOf(nextScene);
    // A scene that has no renderer yet still registers if it is an IHasModelRendererUIScene.
    if (!next || !(next->IsExistModelRenderer() || dynamic_cast<IHasModelRendererUIScene*>(nextScene.Get())))
        return;
    if (!next->IsPreventDeactivatePrevSceneModelRenderer())
        SwitchCurrentOff();
    // A scene already listed keeps its place instead of moving to the top.
    if (std::ranges::find(m_ModelRendererSceneStack, nextScene) == m_ModelRendererSceneStack.end())
        m_ModelRendererSceneStack.push_back(nextScene);
    m_CurrentUsingScene = nextScene;
    next->SetActiveModelRenderers(true);
}

// Leaves m_CurrentUsingScene as it is, even when that scene is removed, so that ActivateTopScene
// can still switch it off.
void UIModelRendererActivator::RemoveScenes(const SceneList& lastScenes) {
    for (const ScenePtr& scene : lastScenes)
        if (RenderersOf(scene))
            std::erase(m_ModelRendererSceneStack, scene);
}

void UIModelRendererActivator::ActivateTopScene() {
    if (m_ModelRendererSceneStack.empty() || m_ModelRendererSceneStack.back() == m_CurrentUsingScene)
        return;
    SwitchCurrentOff();
    // Stays null if the top scene has no renderer now, so a later exit tries that scene again.
    m_CurrentUsingScene = nullptr;
    const ScenePtr& top = m_ModelRendererSceneStack.back();
    if (IHasModelRendererListScene* renderers = RenderersOf(top); renderers && renderers->IsExistModelRenderer()) {
        renderers->SetActiveModelRenderers(true);
        m_CurrentUsingScene = top;
    }
}

void UIModelRendererActivator::SwitchCurrentOff() {
    if (IHasModelRendererListScene* current = RenderersOf(m_CurrentUsingScene))
        current->SetActiveModelRenderers(false);
}

} // namespace Velk
