#include "app/systemui/FadeTransitions.h"

#include "app/scenes/UIScene.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"

namespace Velk {

Routine AppFadeController::OnRequestFadeIn(float length, Value) {
    return UIManager::IsValid() ? UIManager::I()->Fade()->InCoroutine({}, length) : Routine();
}

Routine AppFadeController::OnRequestFadeOut(float length, Value) {
    return UIManager::IsValid() ? UIManager::I()->Fade()->OutCoroutine(UIFade::FadeOutColor, {}, length) : Routine();
}

Routine SceneSystemUIController::Apply(const ScenePtr& scene) {
    if (UIManager::IsValid() && UIManager::I()->Fade())
        UIManager::I()->Fade()->SetRaycastBlock(scene.Is<UIScene<>>());
    return {};
}

} // namespace Velk
