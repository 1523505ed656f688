#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

// The reward row of the result screen: its thumbnails popping in one after another and its counters counting up.

namespace Velk {

class QuestResultRewardSetting;
struct GeneralItemModel;
struct QuestRewardInfo;
struct UserMountMonsterModel;

/// One thumbnail of the reward row, with its show-in clip.
class ResultRewardThumbnailViewModel final : public VelkViewModel {
public:
    static constexpr const char* INITIALIZE_ANIMATION = "initialize";
    static constexpr const char* SHOWIN_ANIMATION = "showin";
    static constexpr const char* EFFECT_ANIM_PLAY = "play";
    static constexpr const char* EFFECT_ANIM_STOP = "stop";

    void Setup(const Ptr<GeneralItemModel>& item);
    void Setup(const Ptr<UserMountMonsterModel>& userMountMonster);
    void Setup(const Ptr<QuestRewardInfo>& reward);
    void PlayInitializeAnimation() { m_PlayAnimation.Set(INITIALIZE_ANIMATION); }
    /// Only the first call plays.
    void PlayAnimation();
    void EndAnimation() { m_EndAnimation.Set(true); }
    VELK_EVENT(OnCompleteAnim) { OnCompleteAnimation(); }
    void OnCompleteAnimation() { m_PlayAnimation.Set(std::string()); }

    bool IsShowed() const { return m_IsShowed; }
    std::string PlayingAnimation() const { return m_PlayAnimation.Get(); }
    std::string EffectGoldAnimation() const { return m_EffectGoldAnimation.Get(); }
    std::string EffectSilverAnimation() const { return m_EffectSilverAnimation.Get(); }

private:
    void InitializeUnlessShowed();
    /// An obtained mount monster's master rarity, else the item's.
    static Rarity RarityOf(const QuestRewardInfo& reward);

    bool m_IsShowed = false;
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<std::string> m_PlayAnimation{this, "PlayAnimation"};
    Property<bool> m_EndAnimation{this, "EndAnimation"};
    Property<std::string> m_EffectSilverAnimation{this, "EffectSilverAnimation", std::string(EFFECT_ANIM_STOP)};
    Property<std::string> m_EffectGoldAnimation{this, "EffectGoldAnimation", std::string(EFFECT_ANIM_STOP)};
    Property<std::string> m_EffectPurppleAnimation{this, "EffectPurppleAnimation", std::string(EFFECT_ANIM_STOP)};
};

/// The reward panel's list and counters, and the performance that shows them.
class QuestResultGetItemViewModel final : public VelkViewModel {
public:
    static constexpr int32_t COIN_START_SE = 3000032;
    static constexpr int32_t EXP_START_SE = 3000033;
    static constexpr int32_t COUNT_UPDATE_SE = 3000036;

    /// Counts one property up from 0 to its total over a time, with ticks.
    class CountupController final : public Object {
    public:
        CountupController(Property<int>& prop, int num, float duration, int32_t startSeId, int32_t updateSeId)
            : m_Prop(&prop), m_Num(num), m_Duration(duration), m_StartSeId(startSeId), m_UpdateSeId(updateSeId) {}

        bool CanPlay() const { return m_Num > 0; }
        bool IsProgress() const { return m_Routine.IsRunning(); }
        void StartCountupRoutine();
        void TerminateCountupRoutine();

    private:
        Routine CountupRoutine();
        void Show(int value);

        // The property belongs to the view model that owns this controller and outlives it.
        Property<int>* m_Prop;
        int m_Num;
        float m_Duration;
        int32_t m_StartSeId;
        int32_t m_UpdateSeId;
        RoutineHandle m_Routine;
    };

    /// With the performance.
    void Setup(std::vector<Ptr<QuestRewardInfo>>& rewardList, int trainedExp, const QuestResultRewardSetting* setting);
    /// The plain list, shown at once with no performance: the mount monsters, then the items, with their coins and
    /// experience counted as they stand, and the training experience as given.
    void Setup(const std::vector<Ptr<UserMountMonsterModel>>& mountMonsters,
               const std::vector<Ptr<GeneralItemModel>>& items, int trainedExp = 0);
    /// Starts the performance; the returned callback ends it at once.
    Action<> PlayPerformance(Handle<QuestResultRewardSetting> setting);
    void SetPerformanceFinished();
    void SetWarningFreeWalkBoostActive(bool active) { m_WarningFreeWalkBoostActivate.Set(active); }

    Action<> onCompletePerformance;

    int ObtainCoin() const { return m_ObtainCoin.Get(); }
    bool IsGetItem() const { return m_IsGetItem.Get(); }
    int ObtainExp() const { return m_ObtainExp.Get(); }
    int ObtainTrainedExp() const { return m_ObtainTrainedExp.Get(); }
    const DisposableCollection<ResultRewardThumbnailViewModel>& RewardItems() const { return m_GetRewardItemList; }
    /// The plain row, without performance.
    const DisposableCollection<ThumbnailViewModel>& PlainItems() const { return m_GetItemList; }
    bool IsPerformancePlaying() const { return m_PerformanceWholeRoutine.IsRunning(); }

private:
    Routine PerformanceRoutine(Handle<QuestResultRewardSetting> setting);
    Routine CountupAfter(float wait, Ptr<CountupController> countup);

    RoutineHandle m_PerformanceWholeRoutine;
    int m_PlayedShowInCount = 0;
    float m_CoinAnimDuration = 1;
    float m_ExpAnimDuration = 1;
    Ptr<CountupController> m_CoinCountup;
    Ptr<CountupController> m_ExpCountup;
    Ptr<CountupController> m_FreeWalkPointCountup;
    Ptr<CountupController> m_TrainedExpCountup;

    Property<std::string> m_RewardTitle{this, "RewardTitle"};
    DisposableCollection<ResultRewardThumbnailViewModel> m_GetRewardItemList{this, "GetRewardItemList"};
    DisposableCollection<ThumbnailViewModel> m_GetItemList{this, "GetItemList"};
    Property<int> m_ScrollMoveToIndex{this, "ScrollMoveToIndex"};
    Property<int> m_ScrollMoveToIndexImmediate{this, "ScrollMoveToIndexImmediate"};
    Property<int> m_ObtainCoin{this, "ObtainCoin"};
    Property<int> m_ObtainExp{this, "ObtainExp"};
    Property<bool> m_IsFreeWalkPoint{this, "IsFreeWalkPoint"};
    Property<int> m_ObtainFreeWalkPoint{this, "ObtainFreeWalkPoint"};
    Property<int> m_ObtainTrainedExp{this, "ObtainTrainedExp"};
    Property<bool> m_IsGetItem{this, "IsGetItem"};
    Property<bool> m_WarningFreeWalkBoostActivate{this, "WarningFreeWalkBoostActivate"};
};

} // namespace Velk
