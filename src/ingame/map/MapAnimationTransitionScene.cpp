/*
 * Opens the transition layout through the system UI and holds up scene creation until it has
 * finished opening. SetupUI subscribes the scene to the layout's two timeline events, and the
 * handlers pass them on to the shared info as flags. The loop clip is started once creation
 * completes, the Close event completes the scene, and destruction closes the layout.
 */
#include "ingame/map/MapAnimationTransitionScene.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/systemui/SystemUI.h"
#include "ingame/map/MapAnimationTransitionInfo.h"

namespace Velk {

VELK_REGISTER(MapAnimationTransitionScene) {
    VELK_SCENE_EVENT(MapAnimationTransitionScene::Event::Close, Close);
}

VELK_REGISTER(UIMapAnimationTransition) {
    VELK_FIELDS(m_FadeOutOverrideTime, m_AnimationController);
    VELK_METHODS(OnExceedChangeMapTime, OnExceedMinimumShowingTime);
}

Routine MapAnimationTransitionScene::OnCreateSceneImpl() {
    co_await AppGameScene::OnCreateSceneImpl();
    const Handle<SystemUI> systemUI = GetSystemUI();
    if (!systemUI)
        co_return;
    const Ptr<UIInstance> instance = systemUI->LoadAndOpen(LAYOUT, SystemUI::Priority::MapAnimationTransition);
    // SetupUI stores m_UI here, and StartLoopAnimation is later reached through that handle, so
    // without it no clip plays.
    instance->Setup<UIMapAnimationTransition>(
        Action<Handle<UIMapAnimationTransition>>(this, &MapAnimationTransitionScene::SetupUI));
    while (instance->State() != UIState::FinishOpen)
        co_await NextFrame();
}

void MapAnimationTransitionScene::SetupUI(const Handle<UIMapAnimationTransition>& ui) {
    m_UI = ui;
    if (!ui)
        return;
    ui->onExceedMinimumShowingTime.Add(this, &MapAnimationTransitionScene::OnExceedMinimumShowingTime);
    ui->onExceedChangeMapTime.Add(this, &MapAnimationTransitionScene::OnExceedChangeMapTime);
    const Ptr<Parameter> parameter = Param();
    // The layout's default of -1 means no override, which leaves the info's own 0.5 in place.
    if (ui->FadeOutOverrideTime() > 0 && parameter && parameter->info)
        parameter->info->SetFadeOutOverrideTime(ui->FadeOutOverrideTime());
}

void MapAnimationTransitionScene::OnExceedChangeMapTime() {
    // The handler removes itself on its first call, so a looping clip that passes this point again
    // does not report it twice.
    if (m_UI)
        m_UI->onExceedChangeMapTime.Remove(this, &MapAnimationTransitionScene::OnExceedChangeMapTime);
    if (const Ptr<Parameter> parameter = Param(); parameter && parameter->info)
        parameter->info->ExceedUIChangeMapTime();
}

void MapAnimationTransitionScene::OnExceedMinimumShowingTime() {
    if (m_UI)
        m_UI->onExceedMinimumShowingTime.Remove(this, &MapAnimationTransitionScene::OnExceedMinimumShowingTime);
    if (const Ptr<Parameter> parameter = Param(); parameter && parameter->info)
        parameter->info->ExceededUIMinimumShowingTime();
}

void MapAnimationTransitionScene::OnCompleteCreateScene() {
    AppGameScene::OnCompleteCreateScene();
    if (m_UI)
        m_UI->StartLoopAnimation();
}

Routine MapAnimationTransitionScene::OnDestroyScene() {
    if (const Handle<SystemUI> systemUI = GetSystemUI()) {
        // The instance is looked up by its UI type, as the scene keeps just the component and not
        // the instance it opened.
        if (const Ptr<UIInstance> instance = systemUI->FindUIInstance<UIMapAnimationTransition>())
            systemUI->Close(instance);
    }
    return AppGameScene::OnDestroyScene();
}

bool MapAnimationTransitionScene::Close(const Value&) {
    Complete();
    return true;
}

void UIMapAnimationTransition::StartLoopAnimation() {
    if (m_AnimationController)
        m_AnimationController->Play(LOOP_ANIM_NAME);
}

void UIMapAnimationTransition::OnExceedChangeMapTime() {
    // The clip may reach this point again after the scene has unsubscribed, and the count check
    // then skips the call.
    if (onExceedChangeMapTime.Count() > 0)
        onExceedChangeMapTime();
}

void UIMapAnimationTransition::OnExceedMinimumShowingTime() {
    if (onExceedMinimumShowingTime.Count() > 0)
        onExceedMinimumShowingTime();
}

} // namespace Velk
