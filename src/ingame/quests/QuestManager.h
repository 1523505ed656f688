#pragma once

#include "data/RecordsFwd.h"
#include "data/account/AccountEnums.h"
#include "data/quests/QuestEnums.h"
#include "data/record/WireTypes.h"
#include "data/stages/StageEnums.h"
#include "engine/math/Vector3.h"
#include "episode/EpisodeManager.h"
#include "framework/core/Singleton.h"
#include "framework/futures/Future.h"
#include "net/endpoints/quests/FreeWalkQuestApis.h"

namespace Velk {

class Character;
class PlayerUnit;

class DefenseQuestController;
class DungeonReviveInfo;
class InGamePauseTempData;
class FreeWalkBoostController;
class FreeWalkChallengeController;
class ISituationCondition;
class MapIconInfo;
class MapTransitionInfo;
class Character;
class PlayerUnit;
class PlayerActionRecord;
class QuestElapsedTimer;
class QuestResultData;
class RankingQuestController;
class BossBattleSituation;
struct QuestClearResponse;
struct QuestEnterResponse;
struct QuestNextFloorResponse;
struct QuestRetireResponse;

/// A value that the server assigns to an object that the client builds in a dungeon.
VELK_ENUM(DungeonClientAssignedType, RecoveryPot = 1, Lava = 2);

struct DungeonClientAssignedData {
    DungeonClientAssignedType type{};
    int32_t value = 0;

    /// The stage's client-assigned text, {"vs": [{"type": 2, "value": 30}, ...]}; text of another form gives none,
    /// with a warning.
    static std::vector<DungeonClientAssignedData> ParseList(const std::string& text);
};

/// The quest that the player is running: it enters it through the server, keeps the server's description while the
/// quest lasts, starts the play part each time a quest map is set up, asks for the next floor, completes the quest and
/// sends the clear or retire request. It lives on the common engine scene, since the start-up calls it before play.
class QuestManager : public Singleton<QuestManager> {
public:
    static constexpr const char* QUEST_ENTER_NOTIFICATION_ERROR = "QUEST_ENTER_NOTIFICATION_ERROR";
    static constexpr int32_t LAST_QUEST_ID = 100010102;

    QuestManager();
    ~QuestManager() override;

    // Entering and leaving.

    /// Enters the quest through the server, then changes map to its stage. `onEnterApiComplete` runs once the
    /// request has succeeded, or after a notification error.
    void StartQuest(int32_t questId, Action<> onEnterApiComplete = {}, bool isNextQuest = false, bool isFadeOut = true,
                    Ptr<QuestEnterOptionModel> optionModel = nullptr, bool isTutorialEnter = false);
    /// Sets the running quest up from an enter response and starts the first map change.
    void StartQuest(Ptr<QuestStageModel> stage, Ptr<QuestCurrentFloorModel> floor, Ptr<QuestProgressModel> progress,
                    Ptr<QuestOtherDataModel> otherData, bool isNextQuest);
    /// The set-up alone; any running quest is stopped first.
    void InitalizeQuest(Ptr<QuestStageModel> stage, Ptr<QuestCurrentFloorModel> floor, Ptr<QuestProgressModel> progress,
                        Ptr<QuestOtherDataModel> otherData);
    /// Re-enters the quest in progress at application start and calls back with the map to open, unless it cannot
    /// go on.
    Routine ContinueQuest(int32_t questId, Action<Ptr<MapTransitionInfo>> onComplete);

    // A quest that cannot be loaded must not hold the account: the start-up offers to give it up.

    /// Whether this quest, the player's quest in progress, went back to the title the last time it was set up,
    /// before play began on its map: its map, a bundle or its set-up failed, or the connection did. Kept on the
    /// device until play starts on the quest or it is given up.
    static bool FailedToLoadLastTime(int32_t questId);
    /// On the way back to the title: a quest being set up that has not reached play is kept as failed to load.
    void OnBackToTitle();
    /// Gives the quest in progress up as the pause menu's retire does, without a map: enters it again on the server,
    /// sends the retire with nothing picked up, which keeps what a retire keeps, and stops it. `onComplete` hears
    /// whether the server took the retire; the caller then goes home.
    Routine RetireQuestThatFailedToLoad(int32_t questId, Action<bool> onComplete);

    /// From the in-game Play state, each time play starts on a map.
    void OnInGameStart();
    /// From the in-game End state, while it releases a map.
    void OnInGameEnd();
    /// From the End state, before it builds the next set-up.
    void OnInGameEndEnterMap();

    /// Sends the next-floor request with the floor's pick-ups, the reserved event ids and the log.
    Ptr<IFuture<Ptr<QuestNextFloorResponse>>> ProceedNextQuestFloor(Ptr<QuestResultLogModel> log);
    /// Takes the next floor over; a dungeon changes map to it.
    void StartQuestNextFloor(Ptr<QuestCurrentFloorModel> floor, Ptr<QuestProgressModel> progress);

    /// Completes the quest: pause, enemies gone, pick-ups hidden, the clear talk, then the result.
    void CompleteQuest(int32_t departureQuestId, uint64_t shrineGimmickId);
    /// Enters the completion state once: pauses the quest, vanishes the enemies, hides the pick-ups.
    void SetCompleteQuestStatus();
    /// Sends the clear request; `onComplete` hears whether a valid answer came.
    Routine ExecuteQuestClear(Action<bool> onComplete, uint64_t shrineGimmickId);
    /// Sends the retire request; `onComplete` gets the answer, and is not called without a valid one.
    Routine ExecuteQuestRetire(Action<Ptr<QuestRetireResponse>> onComplete, bool isCreateResultData);
    /// Ends the running quest.
    void StopQuest();

    // The running quest.

    const Ptr<QuestStageModel>& QuestStage() const { return m_QuestStage; }
    const Ptr<QuestCurrentFloorModel>& QuestFloor() const { return m_QuestFloor; }
    const Ptr<QuestProgressModel>& QuestProgress() const { return m_QuestProgress; }
    const Ptr<QuestOtherDataModel>& QuestOtherData() const { return m_QuestOtherData; }
    const Ptr<FreeWalkQuestStageModel>& FreeWalkInfo() const { return m_FreeWalkInfo; }
    const Ptr<PlayerActionRecord>& GetPlayerActionRecord() const { return m_PlayerActionRecord; }
    const Ptr<DungeonReviveInfo>& ReviveInfo() const { return m_ReviveInfo; }
    /// What the pause menu last showed in this quest; made on first use, dropped when the next quest starts.
    const Ptr<InGamePauseTempData>& QuestPauseTempData();
    /// The free-walk boost of the running quest; none where it has none.
    const Ptr<FreeWalkBoostController>& GetFreeWalkBoostController() const { return m_FreeWalkBoostController; }
    const Ptr<QuestResultData>& ResultData() const { return m_QuestResultData; }
    const Ptr<DefenseQuestController>& GetDefenseQuestController() const { return m_DefenseQuestController; }
    const Ptr<RankingQuestController>& GetRankingQuestController() const { return m_RankingQuestController; }
    /// 0 without a running quest.
    int32_t QuestId() const;
    /// The running stage has a free-walk field challenge.
    bool HasFreeWalkChallenge() const { return static_cast<bool>(m_FreeWalkChallengeController); }
    /// The mount monsters that the stage lists as met for the first time.
    std::vector<Ptr<NewMountMonsterEncounterModel>> NewMountMonsterEncounters() const;
    /// The quest's own party: the one numbered 0 of the party that its other data designates.
    Ptr<UserPartyModel> DesignatedParty() const;
    /// The action record follows the enemies created from now on, and a new party unit.
    void RegisterEnemyCreateEvent();
    void RegisterPlayerAction(const Ptr<PlayerUnit>& unit);

    bool IsQuestStart() const { return static_cast<bool>(m_QuestStage); }
    bool IsQuestCleared() const;
    bool IsFreeWalkQuest() const;
    bool IsFreeWalkField() const;
    bool IsFinalFloor() const;
    bool IsDefenseQuest() const { return static_cast<bool>(m_DefenseQuestController); }
    bool IsCompleteQuest() const { return m_IsSetCompleteQuestStatus; }
    bool IsSetCompleteQuestStatus() const { return m_IsSetCompleteQuestStatus; }
    bool IsShowStartQuestEffect() const { return m_IsShowStartQuestEffect; }
    bool IsPause() const { return m_IsPause; }
    bool IsIgnorePerformance(QuestIgnorePerformance type) const;
    void ResetIgnorePerformance() { m_IgnorePerformances.clear(); }
    bool HasTutorial(TutorialType type) const;
    void SetTutorialTypes(std::vector<TutorialType> types) { m_TutorialTypeList = std::move(types); }
    /// The clear action's enemy ids of a DefeatEnemies quest; none otherwise.
    std::vector<int64_t> DefeatTargetEnemyIds() const;
    int32_t GetQuestProgressTotal() const;
    int32_t GetQuestProgressCount();
    /// None on a dungeon floor or without a floor.
    std::optional<Vector3> GetDestinationPosition() const;
    void UpdateDestination();
    /// The play part may show a popup now.
    bool IsReadyInGameUI() const;
    /// The first value of that type, or 0.
    DungeonClientAssignedData GetAssignData(DungeonClientAssignedType type) const;
    int32_t EncountRareMountMonsterCount = 0;

    /// Called with the stage when play starts, and after the quest has stopped.
    Action<Ptr<QuestStageModel>> OnStartQuest;
    Action<> OnStopQuest;
    /// Items that a gimmick dropped.
    Action<std::vector<Ptr<GeneralItemModel>>> onDropItem;

    // The time limit, pause and timers.

    bool IsTimeLimitQuest() const { return m_QuestTimeLimit != 0; }
    float TimeLimitRemainingTime() const;
    bool IsTimeLimitCountEnable = false;
    void StartTimeLimitTimer();
    void PauseQuest(bool forMulti = false);
    /// `updateEndTime` below 0 keeps the quest's end time.
    void ResumeQuest(float updateEndTime = -1);
    void StopQuestEventTimer();
    float GetQuestElapesedTime() const;
    void DeleteQuestElapesedTimer();
    /// The ranking time in centiseconds, 0 outside a ranking quest.
    int32_t RankingQuestClearTimeCentiseconds() const;

    // What was obtained.

    /// Records an interaction and what it gave; an empty array is kept as none.
    void AddGetItemList(QuestInGameInteractionType type, int64_t id, const WireArray<Ptr<GeneralItemModel>>& items);
    /// A gimmick's drop: tells the drop listeners, then records the treasure, even when nothing dropped.
    void OnDropItemGimmick(uint64_t gimmickId, const WireArray<Ptr<GeneralItemModel>>& dropItems);
    void ClearGetItemList();
    WireArray<Ptr<QuestInGameInteractionModel>> GetItemInteractions() const;
    std::vector<Ptr<GeneralItemModel>> GetCurrentObtainGeneralItemList() const;
    int32_t GetObtainItemListCount(const GeneralItemModel& targetItem, bool isQuestProgress) const;
    static int32_t GetObtainItemContentsCount(const std::vector<Ptr<GeneralItemModel>>& items, GeneralItemType itemType,
                                              int64_t itemId);
    int32_t GetCurrentObtainFreeWalkPoint() const;
    std::vector<Ptr<UserMountMonsterModel>> GetCurrentObtainMoumonList() const;
    void AddGetMountMonsterList(const std::string& userMountMonsterId);
    void SaleMergeMountMonster(const std::string& userMountMonsterId);
    Ptr<FreeWalkQuestObtainRewardsApi> CreateFreeQuestPayoffApi() const;
    Ptr<FreeWalkQuestPairingApi> CreateFreeQuestMergePayoffApi() const;
    Ptr<FreeWalkQuestNextFieldBonusChallengeApi> CreateFreeWalkChallengePayoffApi(int32_t bonusChallengeId) const;
    Ptr<FreeWalkQuestRepopRandomTreasureGimmickApi> CreateFreeWalkRepopTreasureGimmickPayoffApi(
        uint64_t gimmickId) const;
    Ptr<FreeWalkQuestRepopEnemyGroupsApi> CreateFreeWalkRepopEnemyPayoffApi(const std::vector<int32_t>& groupNos) const;
    /// Settles the recorded gains into the progress, so that they are not sent again.
    void UpdateFreeWalkQuestObtainRewards(const std::vector<Ptr<GeneralItemModel>>& fieldBonusChallengeRewards = {});

    // Retire tips.

    /// The dialog of the tip that the retire screens show, chosen for the party and the user's possessions; none
    /// without tips. A tip of the kind returned last is passed over while another one holds.
    std::string GetQuestRetireTipAssetName();
    Ptr<QuestTipModel> InnerGetQuestRetireTipAssetName() const;

    // Talks, the quest-start effect and the tutorial dialogs.

    Ptr<QuestEpisodeModel> GetEpisodeModel(int64_t questEpisodeId) const;
    void SetBossTalkCutIn();
    Routine StartBattleQuestEffect();
    void StartBattleQuest();
    void StartTutorialDialog(Action<> onComplete);
    void EndTutorialDialog(TutorialType type, Action<> onComplete);
    void AddFreeWalkCutInTargetEnemy(const WireArray<Ptr<EnemyUnitModel>>& enemyUnits);
    void SetupFreeWalkCutInManySameEnemyPop(const std::vector<Ptr<EnemyUnitModel>>& enemyUnitModelList);
    void ShowRepopTargetEnemyTalkCutIn(const Ptr<MapEnemyGroupModel>& enemyGroupModel);
    void ShowTargetEnemyTalkCutIn();
    /// Watches the targeting of the unit in the lead, so that locking onto a listed enemy shows its battle-start talk
    /// once; only for a stage with free-walk talks.
    void SetupBattleStartTalk();
    void StopBattleStartTalk();
    void OnChangeUnit(const Ptr<PlayerUnit>& current, const Ptr<PlayerUnit>& prev);
    /// The watched unit's target changed to `target`: a listed enemy met for the first time counts one rare
    /// encounter and queues its talk, unless the situation monitors it as a mount monster not yet identified.
    void OnPlayerSetObjectTarget(const Handle<Character>& target);
    void OnUpdateSituationCondition(const ISituationCondition& condition);

    // Episodes.

    /// An epilogue is pending.
    bool IsEpilogueEpisode() const { return !m_EpilogueEpisodeAssetName.empty(); }
    /// A prologue is pending, or an epilogue and the stage skips the arrival.
    bool IsInGameStartPlayEpisode() const;
    QuestEpisodeTiming EpisodePlayTiming = QuestEpisodeTiming::None;
    /// Plays one episode between its transitions; while a quest stage is held, its end goes on with the quest. With
    /// `isNotEndEpisodeCameraControl` the episode's end leaves the camera alone.
    void PlayEpisode(std::string assetName, bool isAlreadyRead, EpisodeTransitionType startTransType,
                     EpisodeTransitionType endTransType, Func<Routine(Ptr<EpisodeAfterParam>)> onAfterEpisode,
                     bool isNotEndEpisodeCameraControl);
    /// The way home from the result, after `StopQuest`: an epilogue on the quest map plays first.
    void PlayEpilogue(bool isAlreadyReadEpisode);
    /// Keeps the screen faded out, and turns it black at once unless it already is.
    void SetFadeOutKeep();
    /// After an episode stage's clear: its clear dialog, or, for a stage cleared before, a fade-in and the end.
    void StartEpisodeResult(bool isSuccess);

private:
    VELK_REFLECT(QuestManager);
    void OnRelease() override;

    Routine EnterQuest(int32_t questId, Action<> onEnterApiComplete, bool isNextQuest, bool isFadeOut,
                       Ptr<QuestEnterOptionModel> optionModel, bool isTutorialEnter);
    void TakeOverEnterResponse(const Ptr<QuestEnterResponse>& response, bool isNextQuest);
    void SetupPrologue(bool isContinueQuest);
    void InnerCompleteQuest(int32_t departureQuestId, uint64_t shrineGimmickId);
    Routine GoToResult(int32_t departureQuestId, uint64_t shrineGimmickId);
    void OnEndResultBackHome();
    void OnTimerInterval();
    void SaveRemainingTime() const;
    void HideQuestPickups() const;
    void ParseClientAssignedValues();
    Ptr<QuestResultLogModel> CreateResultLog() const;
    /// Asks the player to send a failed clear or retire again; succeeds when they choose to.
    Ptr<Future<>> OfferToSendAgain() const;
    void SetMovingPath(const Ptr<MapMovingPathModel>& path) const;
    void RunQuestRoutine(Routine routine);
    void GoHome() const;
    void OnCompleteBossEffect();
    /// A ranking run's clock starts with its first active boss battle.
    void WatchRankingQuestStart();
    void UnwatchRankingQuestStart();
    void OnRankingQuestBossBattleActive(const BossBattleSituation* situation);
    void OnWatchedUnitTarget();
    void CheckBattleStartTalk(const Handle<Character>& target, const ISituationCondition& condition);
    void WatchTargeting(const Ptr<PlayerUnit>& unit, bool isWatched);
    /// Before a quest's episode opens its screen: the UI's lock taken for its start goes.
    Routine BeforeQuestEpisode();
    Routine PlayEpisodeWithoutPlayer(Ptr<EpisodeParameter> parameter);
    /// An episode that could not be played: a story stage goes to the title, sending no clear; the others go on as
    /// after their episode.
    void OnFailEpisode(const std::string& episodeName);
    void StopFollowingEpisode();
    void PlayPrologue(bool isNotEndEpisodeCameraControl);
    void PlayEpilogueAtHome();
    Routine OnAfterEpisodePrologue(Ptr<EpisodeAfterParam> param);
    void OnCompleteEpisode(const std::string& episodeName);
    void EnterEpisodeStage();
    Routine InGameStartPlayEpisodeQuest(std::string episodeAssetName);
    Routine OnAfterInGameEpisodeQuest(Ptr<EpisodeAfterParam> param);
    Routine OnAfterEpisodeQuestClear(Ptr<EpisodeAfterParam> param);
    void OnDialogFinish();
    Routine OnAfterEpisodeEpilogue(Ptr<EpisodeAfterParam> param, bool isIgnoreArrivePerformance);
    void OnEndEpilogue(const std::string& episodeName);
    void ReleaseGuideLock();
    void ClearFadeOutKeep() const;

    Ptr<QuestStageModel> m_QuestStage;
    Ptr<QuestCurrentFloorModel> m_QuestFloor;
    Ptr<QuestProgressModel> m_QuestProgress;
    Ptr<QuestOtherDataModel> m_QuestOtherData;
    Ptr<FreeWalkQuestStageModel> m_FreeWalkInfo;
    Ptr<PlayerActionRecord> m_PlayerActionRecord;
    Ptr<DungeonReviveInfo> m_ReviveInfo;
    Ptr<InGamePauseTempData> m_QuestPauseTempData;
    Ptr<QuestResultData> m_QuestResultData;
    Ptr<DefenseQuestController> m_DefenseQuestController;
    Ptr<FreeWalkBoostController> m_FreeWalkBoostController;
    Ptr<FreeWalkChallengeController> m_FreeWalkChallengeController;
    Ptr<RankingQuestController> m_RankingQuestController;
    bool m_IsPause = false;
    /// Set up, and play has not begun on the quest's map yet.
    bool m_IsAwaitingPlay = false;
    std::vector<QuestIgnorePerformance> m_IgnorePerformances;
    std::vector<DungeonClientAssignedData> m_ClientAssignedData;
    WireArray<Ptr<UserGameContentFlagModel>> m_ResultGameContentFlags;
    std::vector<Ptr<QuestBossLogModel>> m_RetireBossLogs;
    /// The kind of the tip returned last; it carries over to the retire of any later quest.
    QuestTipDisplayCondition m_BeforeQuestTip{};
    bool m_IsSetCompleteQuestStatus = false;
    bool m_IsShowStartQuestEffect = false;
    /// The event that carries the clear action, for the progress counter; dropped with the floor's events.
    Ptr<Object> m_ClearActionQuest;
    std::vector<TutorialType> m_TutorialTypeList;
    Ptr<MapIconInfo> m_DestinationIcon;
    RoutineHandle m_QuestRoutine;
    bool m_IsOnTimerInterval = false;
    bool m_IsOnCompleteBossEffect = false;
    bool m_IsWatchingRankingQuestStart = false;
    uint32_t m_ManySameEnemyPopTimerId = 0;
    std::vector<int32_t> m_TalkCutInIndexList;
    std::vector<int32_t> m_TalkCutInTargetEnemyUniqueIdList;
    bool m_IsPlayerSetTargetObject = false;
    Ptr<PlayerUnit> m_SetTargetCurrentUnit;
    Action<Ptr<PlayerUnit>, Ptr<PlayerUnit>> m_OnChangeUnit;
    Action<const ISituationCondition&> m_OnUpdateSituationCondition;

    // The time limit.
    float m_QuestTimeLimit = 0;
    float m_TimeLimitEndTime = 0;
    bool m_IsTimeLimitPause = false;
    float m_TimeLimitPauseTime = 0;
    float m_TimeLimitPauseRemainingTime = 0;
    Ptr<QuestElapsedTimer> m_QuestElapsedTimer;

    // What was obtained.
    std::vector<Ptr<QuestInGameInteractionModel>> m_GetItemInteractionList;
    std::vector<std::vector<Ptr<GeneralItemModel>>> m_GetItemList;

    // Episodes.
    std::string m_PrologueEpisodeAssetName;
    std::string m_EpilogueEpisodeAssetName;
    bool m_IsOnCompleteEpisode = false;
    /// Held while an episode stage plays on the current map, so that only its dialogs take the pad; dropping it
    /// unlocks.
    Ptr<Object> m_GuideLockHandler;
};

} // namespace Velk
