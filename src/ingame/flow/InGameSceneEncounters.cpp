// The in-game scene's answers to what the field presents: the banner of notable enemies met and the pick-up buttons
// of nearby gimmicks.

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/UIInstance.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/Raycaster.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/gimmicks/hud/GimmickButtonPopInfo.h"
#include "ingame/hud/UIGeneralButtonPop.h"
#include "ingame/hud/UIRankedEnemyEncount.h"

namespace Velk {

bool InGameScene::SetupEnemySizeEncountUI(const Value&) {
    const std::string path = UIRankedEnemyEncount::ASSETPATH;
    if (m_TemporalyUIInstance.contains(path))
        return true;
    const Ptr<UIInstance> instance = UI()->Load(path, false, static_cast<int>(UIPriority::UIEnemySizeEncount));
    instance->Setup<UIRankedEnemyEncount>({this, [instance](const Handle<UIRankedEnemyEncount>& banner) {
                                               if (!banner)
                                                   return;
                                               instance->SetVisible(false);
                                               banner->Setup();
                                           }});
    m_TemporalyUIInstance[path] = instance;
    onFinishScene.Add(this, [this, path] { m_TemporalyUIInstance.erase(path); });
    return true;
}

bool InGameScene::ShowEnemyEncountUI(const Value& param) {
    const auto found = m_TemporalyUIInstance.find(UIRankedEnemyEncount::ASSETPATH);
    if (found == m_TemporalyUIInstance.end() || !param.Is<Ptr<EnemyUnitModel>>())
        return true;
    const Ptr<UIInstance>& instance = found->second;
    instance->SetVisible(true);
    if (InGameManager::IsValid())
        InGameManager::I()->Situation()->Activate(InGameSituation::RankedEnemyEncount);
    if (const Handle<UIRankedEnemyEncount> banner = instance->GetComponent<UIRankedEnemyEncount>())
        banner->Queueing(param.As<Ptr<EnemyUnitModel>>());
    return true;
}

bool InGameScene::ReleaseEnemySizeEncountUI(const Value&) {
    const auto found = m_TemporalyUIInstance.find(UIRankedEnemyEncount::ASSETPATH);
    if (found == m_TemporalyUIInstance.end())
        return true;
    const Ptr<UIInstance> instance = found->second;
    m_TemporalyUIInstance.erase(found);
    if (const Handle<UIRankedEnemyEncount> banner = instance->GetComponent<UIRankedEnemyEncount>())
        banner->Dispose();
    StartRoutine(RemoveUIInstanceRoutine(instance));
    return true;
}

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
