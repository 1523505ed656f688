// The in-game scene's handlers of the quest timer HUDs: the free-walk boost, the field challenge and the ranking
// quest timer, each opened for its controller, shown in front or behind on the header layer, and closed again.
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/LayeredUIController.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/freewalk/FreeWalkBoostController.h"
#include "ingame/freewalk/FreeWalkChallengeController.h"
#include "ingame/hud/UIFreeWalkBoost.h"
#include "ingame/hud/UIFreeWalkChallenge.h"
#include "ingame/hud/UIRankingQuestTimer.h"
#include "ingame/popups/InGamePopupUIController.h"
#include "ingame/quests/QuestTimers.h"

namespace Velk {

namespace {

constexpr int LAYOUT_PRIORITY = 15;
/// On the header layer the challenge, at 1, sends the timers at 0 and the quest goal behind.
constexpr int TIMER_HEADER_PRIORITY = 0;
constexpr int CHALLENGE_HEADER_PRIORITY = 1;

constexpr const char* BOOST_LAYOUT = "New/InGameMain/UIInGameAdventureBoostTimeCount";
constexpr const char* CHALLENGE_LAYOUT = "New/InGameMain/UIAdventureChallenge";
constexpr const char* RANKING_LAYOUT = "New/InGameMain/UIRankingQuestCountTimer";

Ptr<LayeredUIController> HeaderLayer() {
    if (!InGameManager::IsValid() || !InGameManager::I()->UI())
        return nullptr;
    const Ptr<InGamePopupUIController>& popups = InGameManager::I()->UI()->PopupUIController();
    return popups ? popups->HeaderLayered : nullptr;
}

/// Shows `hud` in front and behind on the header layer until the instance goes.
template <class Hud>
void Attach(const Ptr<UIInstance>& instance, int priority, const Handle<Hud>& hud, void (Hud::*front)(),
            void (Hud::*behind)()) {
    const Ptr<LayeredUIController> header = HeaderLayer();
    if (!header)
        return;
    const Ptr<LayeredUIHandler> handler = header->CreateHandler(priority, {hud, [hud, front] { (*hud.*front)(); }},
                                                                {hud, [hud, behind] { (*hud.*behind)(); }});
    handler->Activate();
    instance->onDispose.Add(handler, [handler, weakInstance = Weak<UIInstance>(instance)] {
        if (const Ptr<UIInstance> owner = weakInstance.Pin())
            owner->onDispose.RemoveAll(handler);
        handler->Deactivate();
        handler->Dispose();
    });
}

/// Opens the controller's HUD: the instance is the controller's at once, and the HUD once it has loaded, set up
/// for the controller and attached to the header layer.
template <class Hud, class Controller>
void OpenTimerHud(SceneUI& ui, const char* layout, int priority, const Ptr<Controller>& controller,
                  Handle<Hud> Controller::* hudField, void (Hud::*front)(), void (Hud::*behind)()) {
    if (!controller)
        return;
    const Ptr<UIInstance> instance = ui.LoadAndOpen(layout, LAYOUT_PRIORITY);
    if (!instance)
        return;
    controller->UIInstance = instance;
    instance->Setup<Hud>({controller, [controller, hudField, front, behind, priority,
                                       weakInstance = Weak<UIInstance>(instance)](const Handle<Hud>& hud) {
                              const Ptr<UIInstance> owner = weakInstance.Pin();
                              if (!hud || !owner || controller->UIInstance != owner)
                                  return;
                              (*controller).*hudField = hud;
                              hud->Setup(controller);
                              Attach(owner, priority, hud, front, behind);
                          }});
}

/// Takes the controller's open instance and clears its HUD; none when no HUD is open.
template <class Hud, class Controller>
Ptr<UIInstance> CloseTimerHud(const Ptr<Controller>& controller, Handle<Hud> Controller::* hudField) {
    if (!controller || !controller->UIInstance)
        return nullptr;
    (*controller).*hudField = nullptr;
    return std::exchange(controller->UIInstance, nullptr);
}

} // namespace

bool InGameScene::OnOpenFreeWalkBoostUI(const Value& param) {
    OpenTimerHud(*UI(), BOOST_LAYOUT, TIMER_HEADER_PRIORITY, param.As<Ptr<FreeWalkBoostController>>(),
                 &FreeWalkBoostController::UIFreeWalkBoost, &UIFreeWalkBoost::ShowUI, &UIFreeWalkBoost::HideUI);
    return true;
}

bool InGameScene::OnCloseFreeWalkBoostUI(const Value& param) {
    if (Ptr<UIInstance> instance =
            CloseTimerHud(param.As<Ptr<FreeWalkBoostController>>(), &FreeWalkBoostController::UIFreeWalkBoost))
        StartRoutine(RemoveUIInstanceRoutine(std::move(instance)));
    return true;
}

bool InGameScene::OnOpenFreeWalkChallengeUI(const Value& param) {
    OpenTimerHud(*UI(), CHALLENGE_LAYOUT, CHALLENGE_HEADER_PRIORITY, param.As<Ptr<FreeWalkChallengeController>>(),
                 &FreeWalkChallengeController::UIFreeWalkChallenge, &UIFreeWalkChallenge::OnFront,
                 &UIFreeWalkChallenge::OnBehind);
    return true;
}

bool InGameScene::OnCloseFreeWalkChallengeUI(const Value& param) {
    if (Ptr<UIInstance> instance = CloseTimerHud(param.As<Ptr<FreeWalkChallengeController>>(),
                                                 &FreeWalkChallengeController::UIFreeWalkChallenge))
        StartRoutine(RemoveUIInstanceRoutine(std::move(instance)));
    return true;
}

bool InGameScene::OnOpenRankingQuestUI(const Value& param) {
    OpenTimerHud(*UI(), RANKING_LAYOUT, TIMER_HEADER_PRIORITY, param.As<Ptr<RankingQuestController>>(),
                 &RankingQuestController::UIRankingQuestTimer, &UIRankingQuestTimer::ShowUI,
                 &UIRankingQuestTimer::HideUI);
    return true;
}

bool InGameScene::OnCloseRankingQuestUI(const Value& param) {
    if (Ptr<UIInstance> instance =
            CloseTimerHud(param.As<Ptr<RankingQuestController>>(), &RankingQuestController::UIRankingQuestTimer))
        StartRoutine(RemoveUIInstanceRoutine(std::move(instance)));
    return true;
}

} // namespace Velk
