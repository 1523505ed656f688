/*
 * Gathers an encounter's enemies, options and callbacks into one parameter and queues the opening
 * of its direction through the stacker. StartDirection then passes that parameter to the scene
 * manager, or runs both callbacks itself when there is none.
 */
#include "ingame/boss/UIBossEncountController.h"

#include "app/root/GameCommonScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "ingame/boss/BossEncountDirectionScene.h"

namespace Velk {

void UIBossEncountController::CreateBossDirection(std::vector<Handle<Character>> targets,
                                                  BossBattle::EncountDirectionType type, Action<> onStart,
                                                  Action<> onFinish, bool hideUI,
                                                  std::optional<std::vector<Handle<Character>>> enemies) {
    const auto parameter = Make<UIEncountDirectionSceneParam>();
    parameter->TargetEnemies = std::move(targets);
    parameter->BattleEnemies = std::move(enemies);
    parameter->DirectionType = type;
    parameter->m_ShouldUIHide = hideUI;
    parameter->onStartEncountDirection = std::move(onStart);
    parameter->onFinish = std::move(onFinish);
    // The action keeps its own pointer to the parameter, so the request can wait past the end of
    // this call.
    Execute({parameter.Get(), [parameter] { StartDirection(parameter); }});
}

void UIBossEncountController::StartDirection(const Ptr<UIEncountDirectionSceneParam>& parameter) {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I()) {
        scenes->Dispatch(GameCommonScene::OPEN_ENCOUNT_BOSS_SCEME, Value(parameter));
        return;
    }
    // Start runs before finish, so a caller that sets up in one and tears down in the other still
    // works.
    parameter->onStartEncountDirection();
    parameter->onFinish();
}

} // namespace Velk
