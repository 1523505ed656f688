#pragma once

#include "app/binding/VelkViewModel.h"
#include "engine/scene/Component.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

struct LoginBonusRewardModel;
struct UserLoginBonusResponse;

/// The login bonus layout's timing and sounds: how long after today's stamp a new card turns, and the two sounds.
class LoginBonusPerformanceSetting final : public Component {
public:
    float TimeUntilNextReward() const { return m_TimeUntilNextReward; }
    int32_t GetStampSE() const { return m_GetStampSE; }
    int32_t NextRewardSE() const { return m_NextRewardSE; }

private:
    VELK_REFLECT(LoginBonusPerformanceSetting);

    float m_TimeUntilNextReward = 0.5f;
    int32_t m_GetStampSE = 0;
    int32_t m_NextRewardSE = 0;
};

/// One day of the card: its reward, whether it is stamped and whether it is the next to come. Its stamp plays by the
/// layout's "get" clip, whose events come back here.
class LoginBonusDayRewardViewModel final : public VelkViewModel {
public:
    static constexpr const char* GET_ANIMATION = "get";

    void Setup(const Ptr<LoginBonusRewardModel>& reward, bool isNextReward);
    void UpdateStatus(bool isReceived, bool isNextReward);
    /// Stamps the day by the "get" clip.
    void PlayGetAnimation();

    /// The reward's day of the card, 1 to 5.
    int32_t Day() const { return m_Day.Get(); }
    bool IsReceived() const { return m_IsReceived.Get(); }
    bool IsNextReward() const { return m_IsNextReward.Get(); }
    bool IsPlayGetEffect() const { return m_IsPlayGetEffect.Get(); }
    std::string GetAnimation() const { return m_GetAnimation.Get(); }
    Ptr<ThumbnailViewModel> Thumbnail() const { return m_Thumbnail.Get(); }

    bool IsCompleteGetAnimation = false;
    Action<> OnPlayGetSEEvent;

    VELK_EVENT(PlayGetSEEvent) { OnPlayGetSEEvent.Invoke(); }
    VELK_EVENT(PlayGetEffectEvent) { m_IsPlayGetEffect.Set(true); }
    VELK_EVENT(OnCompleteGetAnimation) { IsCompleteGetAnimation = true; }

private:
    Property<int32_t> m_Day{this, "Day"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<bool> m_IsReceived{this, "IsReceived"};
    Property<bool> m_IsNextReward{this, "IsNextReward"};
    Property<std::string> m_GetAnimation{this, "GetAnimation"};
    Property<bool> m_IsPlayGetEffect{this, "IsPlayGetEffect"};
};

/// The login bonus's card of five days: today's stamp, then the next day marked, or after the fifth a new card; OK
/// only once that has played.
class LoginBonusViewModel final : public VelkViewModel {
public:
    static constexpr int32_t REWARD_COUNT = 5;
    static constexpr const char* NextAnimationName = "next";

    /// The first five rewards; today is the last marked so, or else the first.
    void Setup(const Ptr<UserLoginBonusResponse>& response);
    /// Starts `DoPerformance` on the resource manager, apart from the screen's own routines, which keeps the card
    /// until it ends; a performance already running is stopped first.
    void StartPerformance(const Handle<LoginBonusPerformanceSetting>& setting);
    bool IsPerforming() const { return m_PerformanceCoroutine.IsRunning(); }
    /// Plays the stamp and what follows it; without a setting only OK is offered.
    Routine DoPerformance(Handle<LoginBonusPerformanceSetting> setting);
    Routine WaitSeconds(float seconds);
    void PlayGetStampSE();

    Ptr<LoginBonusDayRewardViewModel> DayReward(int32_t index) const;
    int32_t DayRewardCount() const { return m_DayRewards.Count(); }
    int32_t TodayIndex() const { return m_TodayIndex; }
    bool IsNextPage() const { return m_IsNextPage; }
    bool IsOk() const { return m_IsOk.Get(); }
    bool IsNextReward() const { return m_IsNextReward.Get(); }
    std::string NextAnimation() const { return m_NextAnimation.Get(); }

    Action<> OnClickOk;
    Action<> OnCompletePerformance;

    VELK_EVENT(OnClickOkEvent) {
        m_IsOk.Set(false);
        OnClickOk.Invoke();
    }
    VELK_EVENT(PlayNextSEEvent);
    VELK_EVENT(OnNextReward);
    VELK_EVENT(OnCompleteNextAnimation) { m_IsCompleteNextAnimation = true; }

private:
    void Finish();

    Ptr<UserLoginBonusResponse> m_Response;
    Handle<LoginBonusPerformanceSetting> m_Setting;
    RoutineHandle m_PerformanceCoroutine;
    int32_t m_TodayIndex = 0;
    bool m_IsNextPage = false;
    bool m_IsCompleteNextAnimation = false;
    Collection<LoginBonusDayRewardViewModel> m_DayRewards{this, "DayRewards"};
    Property<bool> m_IsNextReward{this, "IsNextReward"};
    Property<bool> m_IsOk{this, "IsOk"};
    Property<std::string> m_NextAnimation{this, "NextAnimation"};
};

} // namespace Velk
