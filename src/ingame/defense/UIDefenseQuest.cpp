/*
 * Shows the defence controller's wave numbers and runs the count-down before each wave. The
 * controller is the source of the values written to the texts; this window keeps just the timer,
 * its interval listener and the completion callback. A count-down runs from StartCountDown through
 * interval ticks to OnCountDownEnd, which plays the start animation and then calls back.
 * StopCountDown undoes a running one, both before a new start and on closing.
 */
#include "ingame/defense/UIDefenseQuest.h"

#include "app/animation/SimpleAnimationController.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/challenge/CountDownAnimationController.h"
#include "ingame/defense/DefenseQuestController.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(UIDefenseQuest) {
    VELK_FIELDS(m_RootCanvas, m_WaveText, m_TotalWaveText, m_WaveEnemyText, m_TotalWaveEnemyText, m_RemainingTimeText,
                m_QuestNameText, m_WaveAnimationController, m_WaitStartCountDownTime, m_CountDownAnimationController);
}

namespace {

void Write(const Handle<Engine::Text>& text, int32_t value) {
    if (text)
        text->SetText(std::to_string(value));
}

} // namespace

void UIDefenseQuest::Setup(Ptr<DefenseQuestController> controller) {
    m_DefenseQuestController = std::move(controller);
    if (m_QuestNameText && QuestManager::IsValid())
        if (const Ptr<QuestStageModel>& stage = QuestManager::I()->QuestStage())
            m_QuestNameText->SetText(stage->QuestName);
    UpdateWaveInfo();
}

void UIDefenseQuest::UpdateWaveInfo() {
    if (!m_DefenseQuestController)
        return;
    const DefenseQuestController& defense = *m_DefenseQuestController;
    Write(m_WaveText, defense.CurrentWave());
    Write(m_TotalWaveText, defense.TotalWaveCount());
    // At a wave's start nobody is defeated yet, so the remaining count and the total show the same
    // number; UpdateEnemyCount lowers the first one later.
    Write(m_WaveEnemyText, defense.TotalWaveEnemyCount());
    Write(m_TotalWaveEnemyText, defense.TotalWaveEnemyCount());
    Write(m_RemainingTimeText, static_cast<int32_t>(defense.CurrentWaveTime()));
}

void UIDefenseQuest::UpdateRemainingTime() {
    // Rounded up, so 12.3 seconds left shows 13 and the text reaches 0 only when the time is
    // really up.
    if (m_DefenseQuestController)
        Write(m_RemainingTimeText, static_cast<int32_t>(std::ceil(m_DefenseQuestController->WaveTimeRemainingTime())));
}

void UIDefenseQuest::UpdateEnemyCount() {
    if (m_DefenseQuestController)
        Write(m_WaveEnemyText, m_DefenseQuestController->RemaingWaveEnemyCount());
}

void UIDefenseQuest::StartCountDown(Action<> onComplete, bool isFirstWave) {
    m_OnCountDownComplete = std::move(onComplete);
    if (isFirstWave)
        PlayWaveAnimation(ANIM_NAME_IN_WAVE, {});
    if (!QuestEventManager::IsValid())
        return;
    // Clears a count-down still running, so its timer cannot fire into the new callback and the
    // interval listener is not added twice.
    StopCountDown();
    if (m_CountDownAnimationController)
        m_CountDownAnimationController->Reset();
    // With the default wait of 0.5 the timer runs 0.5 + 3 = 3.5 seconds.
    QuestEventManager::I()->AddEventTimer(CountDownLength(), {this, [this] { OnCountDownEnd(); }}, m_CountDownTimer);
    QuestEventManager::I()->onTimerInterval().Add(this, &UIDefenseQuest::OnCountDownInterval);
    m_IsOnCountDownInterval = true;
}

void UIDefenseQuest::OnCountDownInterval() {
    if (m_CountDownTimer && m_CountDownAnimationController)
        m_CountDownAnimationController->NotifyCurrentTime(m_CountDownTimer->RemainingTime());
}

void UIDefenseQuest::OnCountDownEnd() {
    // Cleared first, so IsCountingDown is already false while the start animation plays and when
    // the callback runs.
    m_CountDownTimer = nullptr;
    if (m_IsOnCountDownInterval && QuestEventManager::IsValid())
        QuestEventManager::I()->onTimerInterval().Remove(this, &UIDefenseQuest::OnCountDownInterval);
    m_IsOnCountDownInterval = false;
    SoundManager::PlayJingle(DefenseQuestController::START_WAVE_SE_ID, 1, 1, false);
    // The callback is taken out of its field before being called, so it may itself start another
    // count-down and store a new callback without that one being overwritten.
    PlayWaveAnimation(ANIM_NAME_START, {this, [this] { std::exchange(m_OnCountDownComplete, {})(); }});
}

void UIDefenseQuest::ClearWave(Action<> onComplete) {
    PlayWaveAnimation(ANIM_NAME_CLEAR, std::move(onComplete));
}

// The end callback runs on either path, because the wave flow depends on it to continue.
void UIDefenseQuest::PlayWaveAnimation(const std::string& name, Action<> onEnd) {
    // Without the animation the wave goes on at once.
    if (!m_WaveAnimationController || !SimpleAnimationEntry::Find(m_WaveAnimationController->Entries(), name)) {
        onEnd();
        return;
    }
    m_WaveAnimationController->Play(name, 0, 1, onEnd);
}

void UIDefenseQuest::ShowUI() {
    if (m_RootCanvas && !m_RootCanvas->IsEnabled())
        m_RootCanvas->SetEnabled(true);
}

void UIDefenseQuest::HideUI() {
    if (m_RootCanvas && m_RootCanvas->IsEnabled())
        m_RootCanvas->SetEnabled(false);
}

void UIDefenseQuest::StopCountDown() {
    if (QuestEventManager::IsValid()) {
        // The field is emptied before the timer is deleted, so this window no longer reports a
        // count-down while the manager removes it.
        if (const Ptr<QuestEventTimer> timer = std::exchange(m_CountDownTimer, nullptr))
            QuestEventManager::I()->DeleteEventTimer(timer);
        if (m_IsOnCountDownInterval)
            QuestEventManager::I()->onTimerInterval().Remove(this, &UIDefenseQuest::OnCountDownInterval);
    }
    m_CountDownTimer = nullptr;
    m_IsOnCountDownInterval = false;
}

Routine UIDefenseQuest::Deinit() {
    m_DefenseQuestController = nullptr;
    // A timer left on the quest event manager would call back into a closing window, so it goes
    // before the base class tears down.
    StopCountDown();
    co_await UIWindowBase::Deinit();
}

} // namespace Velk
