/*
 * Setup turns the response into day view models, and DoPerformance then plays today's stamp and
 * either marks the next day or turns to a new card. The routine and the layout work by turns: the
 * routine sets an animation name, then waits for a flag that a layout event sets when the clip
 * ends. Finish closes each path by offering OK and telling the screen.
 */
#include "outgame/home/loginbonus/LoginBonusViewModel.h"

#include "assets/resources/ResourceManager.h"
#include "data/account/MenuRecords.h"
#include "data/items/GeneralItemModel.h"
#include "engine/core/Clock.h"
#include "net/endpoints/UserApis.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(LoginBonusPerformanceSetting) {
    VELK_FIELDS(m_TimeUntilNextReward, m_GetStampSE, m_NextRewardSE);
}

void LoginBonusDayRewardViewModel::Setup(const Ptr<LoginBonusRewardModel>& reward, bool isNextReward) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    if (reward && reward->GeneralItem)
        thumbnail->Setup(reward->GeneralItem);
    m_Thumbnail.Set(thumbnail);
    // A missing reward still fills its place on the card, with day 0 and an empty thumbnail.
    m_Day.Set(reward ? reward->Day : 0);
    // Today's stamp shows only once it has played.
    m_IsReceived.Set(reward && reward->IsReceived && !reward->IsToday);
    m_IsNextReward.Set(isNextReward);
}

void LoginBonusDayRewardViewModel::UpdateStatus(bool isReceived, bool isNextReward) {
    m_IsReceived.Set(isReceived);
    m_IsNextReward.Set(isNextReward);
}

// DoPerformance waits after this call for IsCompleteGetAnimation, which the layout's
// OnCompleteGetAnimation event sets.
void LoginBonusDayRewardViewModel::PlayGetAnimation() {
    m_IsReceived.Set(true);
    m_GetAnimation.Set(GET_ANIMATION);
}

void LoginBonusViewModel::Setup(const Ptr<UserLoginBonusResponse>& response) {
    m_Response = response;
    if (!response)
        return;
    // Seven rewards give 5 days and three give 3, so the loop never reads past the response or the
    // card.
    const int32_t count = std::min<int32_t>(static_cast<int32_t>(response->BonusRewards.size()), REWARD_COUNT);
    for (int32_t index = 0; index < count; ++index) {
        const Ptr<LoginBonusRewardModel>& reward = response->BonusRewards[index];
        const auto day = Make<LoginBonusDayRewardViewModel>();
        day->Setup(reward, false);
        day->OnPlayGetSEEvent.Add(this, &LoginBonusViewModel::PlayGetStampSE);
        m_DayRewards.Add(day);
        if (reward && reward->IsToday)
            m_TodayIndex = index;
    }
    // A card that came short has no fifth day, and so no new card.
    m_IsNextPage = count == REWARD_COUNT && response->BonusRewards[REWARD_COUNT - 1] &&
                   response->BonusRewards[REWARD_COUNT - 1]->IsToday;
}

// An index off the card gives null, which lets DoPerformance ask for the day after today
// unchecked: on a card of three with today at index 2, index 3 simply marks nothing.
Ptr<LoginBonusDayRewardViewModel> LoginBonusViewModel::DayReward(int32_t index) const {
    return index >= 0 && index < m_DayRewards.Count() ? m_DayRewards.GetAt(index) : nullptr;
}

void LoginBonusViewModel::PlayGetStampSE() {
    if (m_Setting && m_Setting->GetStampSE() > 0)
        SoundManager::PlaySEforUX(m_Setting->GetStampSE());
}

void LoginBonusViewModel::PlayNextSEEvent() {
    if (m_Setting && m_Setting->NextRewardSE() > 0)
        SoundManager::PlaySEforUX(m_Setting->NextRewardSE());
}

// Reuses the same day view models for the new card: every stamp is cleared and the first day alone
// is marked as next.
void LoginBonusViewModel::OnNextReward() {
    for (int32_t index = 0; index < m_DayRewards.Count(); ++index)
        m_DayRewards.GetAt(index)->UpdateStatus(false, index == 0);
}

// Counts unscaled time, so a changed time scale doesn't stretch the wait. With 0.5 seconds and
// frames of 0.2 it goes 0.3, 0.1, -0.1 and ends after three frames; zero or less returns without
// waiting a frame.
Routine LoginBonusViewModel::WaitSeconds(float seconds) {
    while (seconds > 0) {
        co_await NextFrame();
        seconds -= Clock::UnscaledDeltaTime();
    }
}

void LoginBonusViewModel::Finish() {
    m_IsOk.Set(true);
    OnCompletePerformance.Invoke();
}

void LoginBonusViewModel::StartPerformance(const Handle<LoginBonusPerformanceSetting>& setting) {
    m_PerformanceCoroutine.Stop();
    m_PerformanceCoroutine = ResourceManager::IsValid() ? ResourceManager::I()->StartRoutine(DoPerformance(setting))
                                                        : RoutineHost::Global().Start(DoPerformance(setting), this);
}

Routine LoginBonusViewModel::DoPerformance(Handle<LoginBonusPerformanceSetting> setting) {
    // Stored before the stamp plays, because the sound events raised during the clips read their
    // ids from it.
    m_Setting = setting;
    const Ptr<LoginBonusDayRewardViewModel> today = DayReward(m_TodayIndex);
    // Without its setting, or with no day to stamp, the card only offers OK.
    if (!setting || !today) {
        Finish();
        co_return;
    }
    today->PlayGetAnimation();
    co_await WaitUntil([today] { return today->IsCompleteGetAnimation; });
    if (!m_IsNextPage) {
        // With today at index 1, index 2 is marked as next.
        if (const Ptr<LoginBonusDayRewardViewModel> next = DayReward(m_TodayIndex + 1))
            next->UpdateStatus(false, true);
        Finish();
        co_return;
    }
    co_await WaitSeconds(setting->TimeUntilNextReward());
    m_IsNextReward.Set(true);
    m_NextAnimation.Set(NextAnimationName);
    // The OnCompleteNextAnimation event sets this flag, so OK is offered only after the new card's
    // clip has ended.
    co_await WaitUntil([this] { return m_IsCompleteNextAnimation; });
    Finish();
}

} // namespace Velk
