/*
 * Plays a belt's text performance and, beside it, a routine that dispatches scene events at their
 * delays. The two run independently: both callbacks go to PlayText, and the event routine reports
 * to neither.
 */
#include "outgame/quests/directions/UIUnlockBeltDirection.h"

#include "app/scenes/AppGameSceneManager.h"
#include "engine/core/Clock.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {
namespace {

/// Delays closer than this are the same delay.
constexpr float DELAY_TOLERANCE = 1e-5f;

} // namespace

VELK_REGISTER(UIUnlockBeltDirection::DelayCallSceneEvent) {
    VELK_FIELDS(m_EventName, m_Delay);
}
VELK_REGISTER(UIUnlockBeltDirection) {
    VELK_FIELDS(m_TargetText, m_DelayCallEvents);
}

void UIUnlockBeltDirection::SetText(const std::string& text) {
    if (m_TargetText)
        m_TargetText->SetText(text);
}

void UIUnlockBeltDirection::Play(const Action<>& onComplete, const Action<>& onTapEnabled) {
    if (!m_DelayCallEvents.empty())
        StartRoutine(DelayCall(m_DelayCallEvents));
    PlayText(onComplete, onTapEnabled);
}

std::vector<UIUnlockBeltDirection::DelayCallSceneEvent> UIUnlockBeltDirection::SortedByDelay(
    std::vector<DelayCallSceneEvent> events) {
    std::ranges::stable_sort(events, [](const DelayCallSceneEvent& a, const DelayCallSceneEvent& b) {
        // Delays of 0.5 and 0.500001 count as equal here, and the stable sort keeps them in their
        // given order.
        return a.DelayTime() < b.DelayTime() - DELAY_TOLERANCE;
    });
    return events;
}

Routine UIUnlockBeltDirection::DelayCall(std::vector<DelayCallSceneEvent> events) {
    std::vector<DelayCallSceneEvent> pending = SortedByDelay(std::move(events));
    const double start = Engine::Clock::Time();
    std::size_t next = 0;
    // Checks just the head of the list, which is why it must be sorted by delay. Three events with
    // a delay of 1 go out over three successive frames.
    while (next < pending.size()) {
        // One event a frame at most.
        if (pending[next].DelayTime() < Engine::Clock::Time() - start) {
            if (const auto scenes = AppGameSceneManager::I())
                scenes->Dispatch(Value(pending[next].m_EventName));
            // Moves on even when there is no scene manager, which drops the event.
            ++next;
        }
        co_await NextFrame();
    }
}

} // namespace Velk
