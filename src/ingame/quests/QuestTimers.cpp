/*
 * Measures a floor's play time through the quest event manager and a ranking quest's time from the
 * real-time clock. The ranking clock keeps just a start time and derives the rest from it: Pause
 * freezes a value, Resume moves the start forward, and Stop stores the result before the HUD timer
 * is closed.
 */
#include "ingame/quests/QuestTimers.h"

#include "app/scenes/AppGameSceneManager.h"
#include "engine/core/Clock.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/questevents/QuestEventManager.h"

namespace Velk {

void QuestElapsedTimer::StartTimer() {
    DeleteTimer();
    // Without the event manager the field stays null, and GetElapsedTime reports 0.
    if (QuestEventManager::IsValid())
        QuestEventManager::I()->AddCountupTimer(m_ElapsedTimer);
}

float QuestElapsedTimer::GetElapsedTime() const {
    if (!m_ElapsedTimer || !QuestEventManager::IsValid())
        return 0;
    return std::max(QuestEventManager::I()->GetProgressTime(m_ElapsedTimer->timerId), 0.0f);
}

void QuestElapsedTimer::DeleteTimer() {
    if (m_ElapsedTimer && QuestEventManager::IsValid())
        QuestEventManager::I()->DeleteCountupTimer(m_ElapsedTimer);
    m_ElapsedTimer = nullptr;
}

void RankingQuestController::Start() {
    m_StartTime = Engine::Clock::RealTime();
    m_ElapsedTimeCentiSeconds = 0;
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(InGameScene::Event::OpenRankingQuestUI, Ptr<RankingQuestController>(this));
}

int32_t RankingQuestController::Running() const {
    // Single precision, as the time has always been counted, truncated toward zero.
    const float seconds = static_cast<float>(Engine::Clock::RealTime() - m_StartTime);
    const float centiseconds = seconds * 100.0f;
    // The limit as a float rounds up to 2147483648, so each value that passes the test fits the
    // cast. For example, 12.345 seconds give 1234.
    return centiseconds >= static_cast<float>(MAX_CENTISECONDS) ? MAX_CENTISECONDS : static_cast<int32_t>(centiseconds);
}

int32_t RankingQuestController::GetElapsedTimeCentiSeconds() const {
    return m_IsPause ? m_PauseElapsedTime : Running();
}

void RankingQuestController::Stop() {
    // Read through the getter, so stopping during a pause keeps the frozen time.
    m_ElapsedTimeCentiSeconds = GetElapsedTimeCentiSeconds();
    Release();
}

int32_t RankingQuestController::ElapsedTimeCentiSeconds() const {
    // A stored 0 means that no time has been kept yet.
    return m_ElapsedTimeCentiSeconds >= 1 ? m_ElapsedTimeCentiSeconds : GetElapsedTimeCentiSeconds();
}

void RankingQuestController::Pause() {
    // A start time of 0 means the clock hasn't been started. A second Pause must not overwrite the
    // first one's times.
    if (m_StartTime == 0 || m_IsPause)
        return;
    m_PauseElapsedTime = Running();
    m_PauseTime = Engine::Clock::RealTime();
    m_IsPause = true;
}

void RankingQuestController::Resume() {
    if (!m_IsPause)
        return;
    // Shifts the start by the length of the pause. Started at 100, paused at 110 and resumed at
    // 115, the start becomes 105, so at 120 the clock reads 15 seconds.
    m_StartTime += Engine::Clock::RealTime() - m_PauseTime;
    m_IsPause = false;
}

void RankingQuestController::Release() {
    if (!UIInstance)
        return;
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(InGameScene::Event::CloseRankingQuestUI, Ptr<RankingQuestController>(this));
}

} // namespace Velk
