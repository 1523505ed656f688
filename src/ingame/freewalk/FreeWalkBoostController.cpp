/*
 * Decides whether a quest's boost can still run, asks the scene to open or close its count-down,
 * and finds the time at which the boost ends. Start opens the count-down, which calls StartCount
 * once it is set up. The end comes from the server's response when the boost is first started, and
 * from the stage record afterwards.
 */
#include "ingame/freewalk/FreeWalkBoostController.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/UIInstance.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/questevents/QuestEventClock.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/quests/FreeWalkQuestApis.h"
#include "net/session/NetworkManager.h"

namespace Velk {

namespace {

void DispatchScene(InGameScene::Event event, const Ptr<FreeWalkBoostController>& controller) {
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(event, Value(controller));
}

} // namespace

FreeWalkBoostController::FreeWalkBoostController(Ptr<FreeWalkQuestStageModel> stage)
    : m_FreeWalkQuestStageModel(std::move(stage)) {}

bool FreeWalkBoostController::IsBoostStartReady(const Ptr<FreeWalkQuestStageModel>& stage) {
    if (!stage || stage->BoostTime < 1)
        return false;
    // A boost that is still to be started is judged by this flag alone; its end is not looked at.
    if (stage->IsBoostStartReady)
        return true;
    // The end itself still counts: with an end of 12:30:00 this holds at 12:30:00 and fails just
    // after.
    return QuestEventClock::ServerNow() <= stage->BoostExpireAt;
}

bool FreeWalkBoostController::CanCreate(const QuestManager& quest) {
    return IsBoostStartReady(quest.FreeWalkInfo());
}

int32_t FreeWalkBoostController::BoostTime() const {
    return m_FreeWalkQuestStageModel ? m_FreeWalkQuestStageModel->BoostTime : 0;
}

void FreeWalkBoostController::Start() {
    if (IsBoostStartReady(m_FreeWalkQuestStageModel))
        DispatchScene(InGameScene::Event::OpenFreeWalkBoostUI, this);
}

void FreeWalkBoostController::StartCount(Action<> onComplete) {
    if (m_FreeWalkQuestStageModel && m_FreeWalkQuestStageModel->IsBoostStartReady && NetworkManager::IsValid()) {
        NetworkManager::I()
            ->Request(Make<FreeWalkQuestStartBoostApi>(), true)
            ->ObserveSuccess(Action<Ptr<FreeWalkQuestStartBoostResponse>>(
                this, [this, onComplete](const Ptr<FreeWalkQuestStartBoostResponse>& response) {
                    if (!response)
                        return;
                    // Stored before the callback runs, so that onComplete can already read
                    // EndBoostTime.
                    m_EndBoostTime = response->BoostExpireAt;
                    if (onComplete)
                        onComplete();
                }));
        return;
    }
    if (m_FreeWalkQuestStageModel)
        m_EndBoostTime = m_FreeWalkQuestStageModel->BoostExpireAt;
    if (onComplete)
        onComplete();
}

void FreeWalkBoostController::ReleaseUI() {
    // UIInstance tells whether there is a count-down to close; once the scene has cleared it,
    // further calls send nothing.
    if (IsEnableBoost())
        DispatchScene(InGameScene::Event::CloseFreeWalkBoostUI, this);
}

void FreeWalkBoostController::OnNextFloor(const Ptr<FreeWalkQuestStageModel>& stage) {
    if (!stage)
        return;
    // The two fields belong together: the cleared flag keeps StartCount from starting the boost on
    // the server again, and the copied end is what it reads instead.
    stage->IsBoostStartReady = false;
    stage->BoostExpireAt = m_EndBoostTime;
}

} // namespace Velk
