/*
 * Carries a layout's effects and its own resources through the window's life. LoadEffect gathers
 * the effect controllers under the given roots and waits for them to load, Show and Hide resume
 * and pause the same set, and Deinit releases it along with the resources. Parts made by
 * CreateInstance join that set until they are destroyed.
 */
#include "app/sceneui/UIWindowBase.h"

#include "app/scenes/UIScene.h"
#include "app/sceneui/UIResourceContainer.h"
#include "app/transitions/UITransitionAnimationController.h"
#include "app/utility/hierarchy/ComponentUtility.h"
#include "engine/scene/Instantiate.h"
#include "framework/scene/GameSceneManager.h"

namespace Velk {

VELK_REGISTER(UIWindowBase) {
    VELK_METHODS(Close);
}

UIWindowBase::UIWindowBase() : m_Resource(Make<UIResourceContainer>()) {}

Routine UIWindowBase::LoadEffect() {
    return LoadEffect({GetSceneObject()});
}

Routine UIWindowBase::LoadEffect(std::vector<Handle<SceneObject>> roots) {
    // The roots are all added first, so that one Load covers them together.
    for (const Handle<SceneObject>& root : roots)
        m_Effects->Add(UIEffectSet::Under(root));
    co_await m_Effects->Load();
}

Routine UIWindowBase::Show() {
    m_Effects->Resume();
    co_return;
}

Routine UIWindowBase::Hide() {
    m_Effects->Pause();
    co_return;
}

Routine UIWindowBase::Deinit() {
    m_Resource->Dispose();
    m_Effects->ReleaseEffects();
    co_return;
}

void UIWindowBase::Close() {
    Dispatch(UIScene<>::UI_WINDOW_CLOSE);
}

Handle<SceneObject> UIWindowBase::CreateInstance(const Handle<SceneObject>& original, const Handle<Transform>& parent) {
    const Handle<SceneObject> part = Instantiate(original, parent);
    // The effects are gathered once, here; controllers put under the part later do not join the
    // set.
    const UIEffectSet::Controllers effects = UIEffectSet::Under(part);
    m_Effects->Add(effects);
    // The callback holds the list gathered above, so it removes exactly what was added and need
    // not search a part that is being destroyed.
    part->GetOrAddComponent<OnDestroyCallbackComponent>()->OnDestroyAction.Add(
        this, [this, effects] { m_Effects->Remove(effects); });
    return part;
}

void UIWindowBase::Dispatch(const Value& eventValue, const Value& param) {
    if (const auto manager = SceneManagement::GameSceneManagerBase::I())
        manager->Dispatch(eventValue, param);
}

Handle<UITransitionAnimationController> UIWindowBase::WindowAnimation() {
    // Looked up on first use, and again on later calls for as long as none has been found.
    if (!m_WindowAnimation)
        m_WindowAnimation = GetComponent<UITransitionAnimationController>();
    return m_WindowAnimation;
}

} // namespace Velk
