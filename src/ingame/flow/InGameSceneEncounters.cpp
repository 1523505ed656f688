// The in-game scene's answers to what the field presents: the pick-up buttons of nearby gimmicks.

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/UIInstance.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/Raycaster.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/hud/GimmickButtonPopInfo.h"
#include "ingame/hud/UIGeneralButtonPop.h"

namespace Velk {

bool InGameScene::ShowPickupButtonPop(const Value& param) {
    if (!m_GeneralButtonPop || !param.Is<Ptr<GimmickButtonPopInfo>>())
        return true;
    m_GeneralButtonPop->AddPop(param.As<Ptr<GimmickButtonPopInfo>>());
    // Under a covering screen the pop is made usable all the same.
    SetPickupButtonsInteractable(true);
    return true;
}

bool InGameScene::TouchPickupButtonPop(const Value& param) {
    if (m_GeneralButtonPop && param.Is<uint64_t>())
        m_GeneralButtonPop->DoTouchPop(param.As<uint64_t>());
    return true;
}

bool InGameScene::HidePickupButtonPop(const Value& param) {
    if (!m_GeneralButtonPop || !param.Is<uint64_t>())
        return true;
    m_GeneralButtonPop->RemovePop(param.As<uint64_t>());
    SetPickupButtonsInteractable(false);
    return true;
}

/// Only while another screen lies over this one: on top, the scene's own state rules.
void InGameScene::SetPickupButtonsInteractable(bool interactable) {
    const Handle<SceneManagement::GameScene> top =
        AppGameSceneManager::I() ? AppGameSceneManager::I()->PeekScene() : nullptr;
    if (!m_GeneralButtonPopInstance || top.Get() == this)
        return;
    m_GeneralButtonPopInstance->SetInteractable(interactable);
    const Handle<SceneObject>& root = m_GeneralButtonPopInstance->Instance();
    if (const Handle<Transform> parent = root ? root->GetTransform()->Parent() : nullptr)
        if (const Handle<GraphicRaycaster> raycaster = parent->GetSceneObject()->GetComponent<GraphicRaycaster>())
            raycaster->SetEnabled(interactable);
}

} // namespace Velk
