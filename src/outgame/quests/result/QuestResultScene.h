#pragma once

#include "app/scenes/UIScene.h"
#include "engine/math/Vector3.h"

namespace Velk {

class IScreenshotBlurHolder;
class QuestResultData;
struct GeneralItemModel;
struct MountMonsterQuestResultDataSetModel;
struct QuestModel;
struct QuestNewPopEnemyModel;
struct QuestRewardInfo;
struct QuestRewardModel;
struct RankingQuestClearResultModel;
struct UserCurrentQuestModel;

VELK_ENUM(QuestResultState, NotRequired = -2, None = -1, Victory = 0, Ranking = 1, Reward = 2);
/// The scene events that the result screen handles.
VELK_ENUM(QuestResultSceneEvent, Retry = 0, BackHome = 1, DepartureQuest = 2);

/// What the result screen opens with; the server's result is handed over once it has answered.
class QuestResultParameter final : public Object {
public:
    using State = QuestResultState;

    bool hasEpilogue = false;
    /// Always none; kept for the reward snapshot.
    Ptr<QuestModel> retryableQuest;
    Ptr<QuestModel> nextQuest;
    /// Mount monsters first, then first-clear, boss-drop and other rewards, each group's money and experience folded
    /// into one entry apiece at its end.
    std::vector<Ptr<QuestRewardInfo>> rewardList;
    Ptr<MountMonsterQuestResultDataSetModel> mountMonsterResult;
    /// A quest id other than 0 means a quest is to be started next.
    Ptr<UserCurrentQuestModel> userCurrentQuest;
    State defaultState = State::Victory;
    bool isRankingQuest = false;
    /// In hundredths of a second.
    int32_t rankingQuestClearTime = 0;
    int32_t departureQuestId = 0;
    Ptr<QuestNewPopEnemyModel> newPopEnemy;
    Ptr<GeneralItemModel> completeReward;
    Ptr<RankingQuestClearResultModel> rankingQuestClearResult;
    Ptr<GeneralItemModel> rankingQuestReward;
    Action<> m_OnShowRetry;
    Action<> m_OnBackHome;

    bool IsNotified() const { return m_IsNotified; }
    void ShowRetry(Action<> callback) { m_OnShowRetry = std::move(callback); }
    void InvokeRetry() const;
    void BackHome(Action<> callback) { m_OnBackHome = std::move(callback); }
    void InvokeBackHome() const;

    /// Takes the quest manager's result: rewards, next and current quest, mount monsters, ranking. Called once.
    void NotifyQuestResult(const Ptr<QuestResultData>& resultData);

private:
    std::vector<Ptr<QuestRewardInfo>> AsortQuestReward(const Ptr<QuestRewardModel>& reward) const;
    void AsortFirstClearRewards(const std::vector<Ptr<GeneralItemModel>>& items,
                                std::vector<Ptr<QuestRewardInfo>>& list) const;
    void AsortBossDropRewards(const std::vector<Ptr<GeneralItemModel>>& items,
                              std::vector<Ptr<QuestRewardInfo>>& list) const;
    void AsortNormalRewards(const std::vector<Ptr<GeneralItemModel>>& items,
                            std::vector<Ptr<QuestRewardInfo>>& list) const;
    void AsortRewards(const std::vector<Ptr<GeneralItemModel>>& items, std::vector<Ptr<QuestRewardInfo>>& list) const;

    bool m_IsNotified = false;
};

/// The invisible conductor of a quest's end: freezes the field, then shows the rewards once the server has answered,
/// and leads home or to the next quest. It shows no UI of its own.
class QuestResultScene : public UIScene<QuestResultParameter> {
public:
    using State = QuestResultState;
    using Parameter = QuestResultParameter;

    static constexpr const char* VICTORY_PERFORMANCE_DATA_PATH = "UI/New/InGameResult/VictoryPerformanceData";

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    bool HideUIOnPause() const override { return false; }
    bool IsUIPadInputEnable() const override { return false; }
    bool IsEnableEscape() const override { return false; }

    State GetState() const { return m_State; }

protected:
    void OnStartCreateScene() override;
    Routine OnCreateSceneImpl() override;
    void OnStartDestroyScene() override;
    void UpdateStep() override;

private:
    VELK_REFLECT(QuestResultScene);

    void RequestChangeState(State state, Handle<SceneManagement::GameScene> scene);
    void StartVictory();
    /// Every party member not yet in the loop of the victory motion starts it.
    void ResetPlayerVictoryMotions();
    /// The party stands still for the performance, weapons in hand, and gets its own updates back afterwards.
    static void HoldPartyForPerformance();
    static void ReleasePartyAfterPerformance();
    void StartRewards(Handle<SceneManagement::GameScene> scene);
    Routine StartRewardsRoutine(Handle<SceneManagement::GameScene> scene);
    bool BackHome();
    bool DepartureQuest();
    bool Retry();
    bool QuestEnterError(const Value& error);
    void WaitFadeOut(Action<> callback);
    Routine WaitFadeOutRoutine(Action<> callback);
    void Finish();
    void ReleaseBlur();

    Ptr<Asset> m_PerformanceData;
    Ptr<LockHandle> m_InputLockHandler;
    /// The blurred still of the quest's end, behind the reward screen.
    Ptr<IScreenshotBlurHolder> m_BlurHolder;
    State m_State = State::None;
    State m_NextRequiredState = State::NotRequired;
    Handle<SceneManagement::GameScene> m_CurrentScene;
    Vector3 m_FocusHeadPosition;
    RoutineHandle m_WaitFadeRoutine;
    bool m_IsQuestEnterNotificationError = false;
    bool m_IsPaused = false;
};

} // namespace Velk
