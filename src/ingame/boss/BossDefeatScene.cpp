/*
 * Runs a boss's defeat as a scene of its own. The camera setting and the layout load
 * independently, and Direction waits for both before it hides the HUD and hands over to the
 * controller. Afterwards the HUD is shown, onFinished is called if there is a parameter, and
 * Complete comes last.
 */
#include "ingame/boss/BossDefeatScene.h"

#include "actors/character/Character.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "ingame/boss/BossDefeatDirectionController.h"
#include "ingame/boss/UIBossDefeat.h"
#include "ingame/flow/InGameScene.h"

namespace Velk {

VELK_REGISTER(BossDefeatSceneParameter) {}
VELK_REGISTER(BossDefeatScene) {}

namespace {

constexpr int LAYOUT_PRIORITY = 50;

void DispatchScene(const Value& event) {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(event);
}

} // namespace

BossDefeatScene::BossDefeatScene() : m_Ctrl(Make<BossDefeatDirectionController>()) {}

BossDefeatScene::~BossDefeatScene() = default;

Routine BossDefeatScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    // Without a parameter there is no target, and the kind comes from a default Parameter, which
    // is Boss.
    co_await m_Ctrl->LoadController(param ? param->Target : nullptr,
                                    param ? param->DefeatAnimType : Parameter().DefeatAnimType);
    m_IsControllerLoaded = true;
}

void BossDefeatScene::StartImpl() {
    m_Layout = UI()->Load(DIRECTION_UI, false, LAYOUT_PRIORITY);
    m_Layout->Setup<UIBossDefeat>({this, [this](const Handle<UIBossDefeat>& ui) { m_Ui = ui; }});
    StartRoutine(Direction());
}

Routine BossDefeatScene::Direction() {
    co_await m_Layout->WaitForLoad();
    // ShowDirection would return at once if it ran before the setting was loaded.
    co_await WaitUntil([this] { return m_IsControllerLoaded; });
    const Ptr<Parameter> param = Param();
    DispatchScene(InGameScene::Event::HideUI);
    m_Ctrl->Initialize(m_Ui, param ? param->Target : nullptr,
                       param ? param->DefeatAnimType : Parameter().DefeatAnimType);
    co_await m_Ctrl->ShowDirection();
    DispatchScene(InGameScene::Event::ShowUI);
    if (param)
        param->onFinished();
    Complete();
}

} // namespace Velk
