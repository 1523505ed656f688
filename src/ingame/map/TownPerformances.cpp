#include "ingame/map/TownPerformances.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "engine/core/Clock.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/town/TownPerformanceSettings.h"

namespace Velk {
namespace {

constexpr float FADE_IN_TIME = 0.5f;

void Dispatch(const Value& event) {
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(event, {});
}

Handle<Transform> PositionNode(int32_t no) {
    if (!MapManager::IsValid() || !MapManager::I()->GetGimmickController())
        return nullptr;
    const Handle<PositionNodeGimmickSetting> node =
        MapManager::I()->GetGimmickController()->GetPositionNode(PositionNodeGroup::ArrivalPerformance, no);
    return node ? node->GetTransform() : nullptr;
}

void FadeInWhenFadedOut() {
    const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
    if (fade && fade->IsFadeOut() && !fade->IsFadeOutKeep())
        fade->In({}, FADE_IN_TIME);
}

/// The ride-in and dismount, on the party buddy or a mount monster built for it, with the town's camera cuts.
Routine PlayArrival(Handle<Transform> /*start*/, Handle<Transform> /*end*/) {
    VELK_PENDING("TownArrivalPerformance::PlayArrival");
    co_return;
}

/// The mounting at the departure point.
Routine PlayDeparture(Handle<Transform> /*node*/, Action<> onStartFadeOut, bool /*isObserveCompleteFadeOut*/) {
    VELK_PENDING("TownDeparturePerformance::PlayDeparture");
    onStartFadeOut.Invoke();
    co_return;
}

} // namespace

Routine TownArrivalPerformance::Run() {
    const Handle<Transform> start = PositionNode(POSITION_NODE_NO_START);
    const Handle<Transform> end = PositionNode(POSITION_NODE_NO_END);
    if (!start || !end) {
        Dispatch(InGameScene::Event::ShowUI);
        Dispatch(Event::OnFinish);
        FadeInWhenFadedOut();
        co_return;
    }
    Dispatch(InGameScene::Event::HideUI);
    Dispatch(Event::OnStart);
    co_await PlayArrival(start, end);
    Dispatch(Event::OnFinish);
    Dispatch(InGameScene::Event::ShowUI);
}

Routine TownDeparturePerformance::PlayAnimationRoutine(Ptr<TownDepartureSettingData> setting,
                                                       Handle<Character> /*character*/, float animationLength,
                                                       Action<> onComplete) {
    const double end = Clock::Time() + static_cast<double>(animationLength) + (setting ? setting->FadeStartTime() : 0);
    while (Clock::Time() < end)
        co_await NextFrame();
    onComplete.Invoke();
}

Routine TownDeparturePerformance::Run(Action<> onStartFadeOut, bool isObserveCompleteFadeOut) {
    const Handle<Transform> node = PositionNode(POSITION_NODE_NO_DEPARTURE);
    if (!node) {
        // Nothing to play: the end state may fade out at once.
        onStartFadeOut.Invoke();
        co_return;
    }
    Dispatch(Event::OnStart);
    Dispatch(InGameScene::Event::HideUI);
    co_await PlayDeparture(node, onStartFadeOut, isObserveCompleteFadeOut);
}

} // namespace Velk
