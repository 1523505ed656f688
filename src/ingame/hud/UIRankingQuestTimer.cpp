/*
 * Writes a ranking quest's elapsed time into a text field on each update, reading it from the
 * controller handed over in Setup until Deinit drops that controller.
 */
#include "ingame/hud/UIRankingQuestTimer.h"

#include "app/animation/SimpleAnimationController.h"
#include "engine/core/format/Format.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/quests/QuestTimers.h"

#include <algorithm>

namespace Velk {

VELK_REGISTER(UIRankingQuestTimer) {
    VELK_FIELDS(m_AnimationController, m_ElapsedTimeText);
}

namespace {

constexpr int32_t MILLISECONDS_PER_CENTISECOND = 10;
constexpr int32_t MILLISECONDS_PER_SECOND = 1000;
constexpr int32_t SECONDS_PER_MINUTE = 60;
constexpr int32_t MINUTES_PER_HOUR = 60;

} // namespace

// The value is widened to 64 bits before it is multiplied by 10, as a 32-bit product would
// overflow above 214,748,364 hundredths.
std::string UIRankingQuestTimer::GetRankingTimeText(int32_t centiSeconds) {
    // A time before zero (a target or best time the server leaves negative when there is none) shows as zero.
    const int64_t milliseconds = static_cast<int64_t>(std::max(centiSeconds, 0)) * MILLISECONDS_PER_CENTISECOND;
    const int64_t seconds = milliseconds / MILLISECONDS_PER_SECOND;
    // The remainder drops whole hours: 360,000 hundredths are 3,600 seconds or 60 minutes, which
    // shows as "00:00.00".
    const int64_t minutes = seconds / SECONDS_PER_MINUTE % MINUTES_PER_HOUR;
    return Format("{0:00}:{1:00}.{2:00}", minutes, seconds % SECONDS_PER_MINUTE,
                  milliseconds % MILLISECONDS_PER_SECOND / MILLISECONDS_PER_CENTISECOND);
}

void UIRankingQuestTimer::Setup(const Ptr<RankingQuestController>& controller) {
    m_RankingQuestController = controller;
    // Replaces the text of an earlier quest without waiting for the first update.
    ShowTime(0);
}

void UIRankingQuestTimer::ShowUI() {
    if (m_AnimationController)
        m_AnimationController->Play(ANIM_NAME_SHOW);
}

void UIRankingQuestTimer::HideUI() {
    if (m_AnimationController)
        m_AnimationController->Play(ANIM_NAME_HIDE);
}

Routine UIRankingQuestTimer::Deinit() {
    // Released before the wait, so that updates arriving while the base class finishes no longer
    // change the text.
    m_RankingQuestController = nullptr;
    co_await UIWindowBase::Deinit();
}

void UIRankingQuestTimer::UpdateStep() {
    if (m_RankingQuestController)
        ShowTime(m_RankingQuestController->ElapsedTimeCentiSeconds());
}

void UIRankingQuestTimer::ShowTime(int32_t centiSeconds) {
    if (m_ElapsedTimeText)
        m_ElapsedTimeText->SetText(GetRankingTimeText(centiSeconds));
}

} // namespace Velk
