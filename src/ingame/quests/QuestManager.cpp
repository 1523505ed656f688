/*
 * Carries one quest from the enter request to the way home. A server answer goes through
 * InitalizeQuest, which closes the previous quest and fills the stage, floor and progress, and
 * then a map change leads to OnInGameStart, where timers, story scenes, talks and battle
 * controllers begin. What the player picks up is recorded as interactions and goes out with the
 * next-floor, clear, retire and free-walk requests. Longer steps share the slot m_QuestRoutine, so
 * starting one stops the one before it. StopQuest drops the quest's state but leaves the few
 * values that the epilogue and the return home still read.
 */
#include "ingame/quests/QuestManager.h"
#include "ingame/pause/InGamePause.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/control/PlayerActionRecord.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/targeting/Targeting.h"
#include "app/dialogs/CommonDialogScene.h"
#include "app/dialogs/input/InputFieldDialogScene.h"
#include "app/input/InputManager.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/Alert.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "combat/boss/BossBattleController.h"
#include "combat/boss/NormalBattleSituation.h"
#include "combat/bullets/BulletManager.h"
#include "data/account/ProgressRecords.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/gimmicks/GimmickEnums.h"
#include "data/items/GeneralItemModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "data/quests/QuestModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestLogRecords.h"
#include "data/stages/QuestResultRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/core/format/Format.h"
#include "engine/core/format/Json.h"
#include "episode/EpisodeManager.h"
#include "ingame/defense/DefenseQuestController.h"
#include "ingame/dungeon/DungeonReviveInfo.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/freewalk/FreeWalkBoostController.h"
#include "ingame/freewalk/FreeWalkChallengeController.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/gimmicks/ItemGetController.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/MapTransitionInfo.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/popups/InGamePopupUIController.h"
#include "ingame/questevents/FlowQuestEvents.h"
#include "ingame/questevents/QuestEventBase.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/questevents/WaitEnemyDefeatQuestEvent.h"
#include "ingame/quests/PrologueController.h"
#include "ingame/quests/QuestLogSaveData.h"
#include "ingame/quests/QuestRetireTips.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "ingame/quests/QuestTimers.h"
#include "ingame/questtutorials/TutorialQuestEvents.h"
#include "ingame/setup/InGameSetupSequence.h"
#include "net/endpoints/quests/QuestApis.h"
#include "net/endpoints/tutorial/TutorialApis.h"
#include "net/session/ErrorType.h"
#include "net/session/NetworkManager.h"
#include "net/store/SaveData.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/quests/rank/RankQuestSelectScene.h"
#include "outgame/quests/rank/RankQuestStampScene.h"
#include "outgame/quests/result/QuestResultScene.h"
#include "outgame/quests/result/ScenarioQuestClearDialogScene.h"
#include "outgame/tutorial/TutorialController.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

/// A quest's result screen is on the scene stack, or the stack is still taking one away.
bool IsResultOnStack() {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    if (!scenes)
        return false;
    if (scenes->IsBusy())
        return true;
    // Goes down the stack one depth at a time until no scene is left, so a result screen that lies
    // under other screens is found too.
    for (int depth = 0;; ++depth) {
        const Handle<SceneManagement::GameScene> scene = scenes->PeekScene(depth);
        if (!scene)
            return false;
        if (scene.As<QuestResultScene>())
            return true;
    }
}

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

/// Only the log calls of builds with logging use it.
[[maybe_unused]] Logging::LogContext& Log() {
    return VelkLog::System();
}

constexpr float ENTER_FADE_TIME = 0.5f;

/// Set by a callback that may come after the routine that waits for it.
struct Flag final : Object {
    bool isSet = false;
};

/// The valid answer of a completed request, or none.
template <class Response>
Ptr<Response> ValidAnswer(const Ptr<Future<Ptr<Response>>>& future) {
    // The request must have been awaited before this is called. A failed request, a null answer
    // and an answer that calls itself invalid all come out as null, so a caller needs a single
    // test.
    if (!future->Succeeded())
        return nullptr;
    const Ptr<Response> response = future->GetValue();
    return response && response->IsValid() ? response : nullptr;
}

/// A map change into the quest's stage. An entering map is crossed only when the stage has one.
Ptr<MapTransitionInfo> QuestTransition(const Ptr<QuestStageModel>& stage, MapTransitionType type, bool doTransition,
                                       bool playBGM, bool isRequiredEnteringAcross, bool isNextQuest) {
    const auto info = Make<MapTransitionInfo>();
    info->QuestStage = stage;
    info->TransitionType = type;
    info->DoTransition = doTransition;
    info->PlayBGM = playBGM;
    // Asking for the crossing is not enough: a null stage or a stage without an entering map turns
    // the flag off here, so callers can pass true without looking at the stage.
    info->IsRequiredEnteringAcross = isRequiredEnteringAcross && stage && stage->EnteringMap;
    info->IsNextQuest = isNextQuest;
    if (stage)
        info->UnitAdditionalDataModels.assign(stage->UnitAdditionalDataList.begin(),
                                              stage->UnitAdditionalDataList.end());
    return info;
}

bool IsMapStage(QuestStageType type) {
    using enum QuestStageType;
    // An Episode stage has no map of its own kind here; StartQuest handles it before asking this,
    // and leaves any other type that is not listed without a map change.
    return type == Field || type == FixedDungeon || type == AutoGeneratedDungeon || type == Shrine;
}

Ptr<UserMountMonsterModel> FindUserMountMonster(const std::string& id) {
    return Database::I().UserMountMonsters().Find(
        [&](const Ptr<UserMountMonsterModel>& monster) { return monster->UserMountMonsterId == id; });
}

Ptr<PlayerUnitSet> Party() {
    // Null while there is no character manager, for instance between maps, so users of the party
    // test the result first.
    return CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
}

Ptr<InGamePopupUIController> Popups() {
    return InGameManager::IsValid() && InGameManager::I()->UI() ? InGameManager::I()->UI()->PopupUIController()
                                                                : nullptr;
}

Ptr<QuestEpisodeModel> FindEpisode(const Ptr<QuestStageModel>& stage, QuestEpisodeType type) {
    if (!stage)
        return nullptr;
    // The first entry of the type wins and null entries are passed over. The entry's timing is not
    // looked at, which matters to SetupPrologue: a first prologue without a timing hides any later
    // one.
    const auto found =
        std::ranges::find_if(stage->Episodes, [&](const auto& each) { return each && each->Type == type; });
    return found != stage->Episodes.end() ? *found : nullptr;
}

/// Items are alike when their types agree and, but for money, their ids.
bool IsAlike(const GeneralItemModel& item, GeneralItemType type, int64_t id) {
    // Money is one sum whatever its id. A target of money with id 5 matches a recorded money item
    // with id 0, while for any other type the ids 5 and 0 would be two different items.
    return item.Type == type && (type == GeneralItemType::Money || item.Id == id);
}

/// A saved remaining time that is not finite or negative gives the stage's own limit.
float SavedRemainingTime(float stageLimit) {
    // With a stage limit of 300, a saved 120.5 is taken as it is, while a saved -1 or a NaN gives
    // 300. The finite test comes first in the condition because a positive infinity would pass the
    // comparison with zero.
    const float saved = SaveData::GetFloat(SaveData::Key::DungeonTimeLimitTime, "", stageLimit);
    return std::isfinite(saved) && saved >= 0 ? saved : stageLimit;
}

} // namespace

VELK_REGISTER(QuestManager) {}

QuestManager::QuestManager() = default;
QuestManager::~QuestManager() = default;

void QuestManager::OnRelease() {}

const Ptr<InGamePauseTempData>& QuestManager::QuestPauseTempData() {
    // Made on first use and dropped again when a quest is entered, so every quest begins with
    // fresh pause data. The returned reference is to the member itself and reads as null after
    // StartQuest has reset it.
    if (!m_QuestPauseTempData)
        m_QuestPauseTempData = Make<InGamePauseTempData>();
    return m_QuestPauseTempData;
}

// Entering.

void QuestManager::StartQuest(int32_t questId, Action<> onEnterApiComplete, bool isNextQuest, bool isFadeOut,
                              Ptr<QuestEnterOptionModel> optionModel, bool isTutorialEnter) {
    // This routine is not kept in m_QuestRoutine. EnterQuest reaches StopQuest through
    // InitalizeQuest while it is still running, and StopQuest stops whatever that slot holds, so
    // keeping it there would make the routine stop itself halfway.
    StartRoutine(EnterQuest(questId, std::move(onEnterApiComplete), isNextQuest, isFadeOut, std::move(optionModel),
                            isTutorialEnter));
}

// Runs the fade-out and the enter request side by side and touches the current quest only when
// both are done and the answer is usable. The recovery of the party, the moving path, the caller's
// callback and the start of the quest then follow in that order.
Routine QuestManager::EnterQuest(int32_t questId, Action<> onEnterApiComplete, bool isNextQuest, bool isFadeOut,
                                 Ptr<QuestEnterOptionModel> optionModel, bool isTutorialEnter) {
    // Stands for the end of the fade. It is completed at once when there is nothing to fade, so
    // the later wait needs no second case.
    const auto faded = Make<Future<>>();
    if (isFadeOut && UIManager::IsValid() && UIManager::I()->Fade())
        UIManager::I()->Fade()->Out(UIFade::FadeOutColor, {faded, [faded = faded.Get()] { faded->Success(); }},
                                    ENTER_FADE_TIME);
    else
        faded->Success();

    // Kept as the base type because the tutorial and the normal request answer with different
    // classes; both are read later through IHasQuestEnterParam.
    Ptr<Model> answer;
    if (isTutorialEnter) {
        const auto request = NetworkManager::I()->Request(Make<TutorialQuestEnterApi>(), true);
        co_await request;
        answer = ValidAnswer(request);
    } else {
        const auto api = Make<QuestEnterApi>();
        api->Param->QuestId = questId;
        api->Param->QuestEnterOption = optionModel;
        // Runs when the request reports an error. The scenes hear of the error first, then the
        // caller's callback is run, since the line after the answer that normally runs it is not
        // reached in that case.
        const auto onNotification = [onEnterApiComplete](const Ptr<Net::ApiError>& error) {
            if (const auto scenes = AppGameSceneManager::I())
                scenes->Dispatch(QUEST_ENTER_NOTIFICATION_ERROR, error);
            onEnterApiComplete();
        };
        const auto request = NetworkManager::I()->Request(api, true, {this, onNotification});
        co_await request;
        answer = ValidAnswer(request);
    }
    // A dynamic_cast of a null pointer gives null, so a missing answer and one that carries no
    // enter data both end the routine here, with the old quest still in place.
    const auto* enter = dynamic_cast<const IHasQuestEnterParam*>(answer.Get());
    if (!enter)
        co_return;
    // Waited for after the request, so the two overlap: with a fade of 0.5 seconds and an answer
    // after 0.3, the wait is 0.5 in all and not 0.8.
    co_await faded;

    // m_QuestStage is still the quest being left, because InitalizeQuest has not run yet. Entering
    // the same quest again resets the party's status, and any other quest, or an answer without a
    // stage, recovers it fully. After StartQuest this comparison could no longer be made.
    if (m_QuestStage && Party()) {
        if (enter->GetQuestStage() && m_QuestStage->QuestId == enter->GetQuestStage()->QuestId)
            Party()->ResetStatus();
        else
            Party()->FullRecover();
    }
    // Has to come before StartQuest: InitalizeQuest takes the path away again when the new stage
    // ignores the MoveForQuest performance. A quest that follows directly on another gets no path.
    SetMovingPath(isNextQuest ? nullptr : enter->GetMovingPath());
    onEnterApiComplete();
    StartQuest(enter->GetQuestStage(), enter->GetQuestCurrentFloor(), enter->GetQuestProgress(),
               enter->GetQuestOtherData(), isNextQuest);
}

// Takes over an answer that is already there and chooses the way in: a story stage goes to
// EnterEpisodeStage, a stage with a map either plays its prologue first or changes the map at
// once, and any other type stops after the state is set. The stage is copied into InitalizeQuest
// and not moved, because it is read again below.
void QuestManager::StartQuest(Ptr<QuestStageModel> stage, Ptr<QuestCurrentFloorModel> floor,
                              Ptr<QuestProgressModel> progress, Ptr<QuestOtherDataModel> otherData, bool isNextQuest) {
    InitalizeQuest(stage, std::move(floor), std::move(progress), std::move(otherData));
    m_QuestPauseTempData = nullptr;
    if (!stage)
        return;
    // Entered afresh: the time saved by any earlier quest must not be taken for this one after a restart.
    if (IsTimeLimitQuest()) {
        // ContinueQuest reads this key back through SavedRemainingTime, and StartQuestNextFloor
        // overwrites it with what is left at each new floor.
        SaveData::SetFloat(SaveData::Key::DungeonTimeLimitTime, "", m_QuestTimeLimit);
        SaveData::Save();
    }
    if (stage->StageType == QuestStageType::Episode) {
        EnterEpisodeStage();
        return;
    }
    if (!IsMapStage(stage->StageType))
        return;
    // Decides the asset name and the timing that the next condition reads. A prologue timed AtHome
    // plays before the map change, and OnCompleteEpisode then makes that change; one timed AtQuest
    // keeps its name until OnInGameStart finds it.
    SetupPrologue(false);
    if (!m_PrologueEpisodeAssetName.empty() && EpisodePlayTiming == QuestEpisodeTiming::AtHome) {
        PlayPrologue(true);
        return;
    }
    if (InGameManager::IsValid())
        InGameManager::I()->End(
            QuestTransition(stage, MapTransitionType::Tips, true, stage->IsImmediatePlayBGM(), true, isNextQuest));
}

// Replaces the whole quest state with that of an answer. StartQuest, ContinueQuest and
// RetireQuestThatFailedToLoad all come through here. Without a stage it leaves a closed quest with
// an empty progress record and creates no controllers.
void QuestManager::InitalizeQuest(Ptr<QuestStageModel> stage, Ptr<QuestCurrentFloorModel> floor,
                                  Ptr<QuestProgressModel> progress, Ptr<QuestOtherDataModel> otherData) {
    // StopQuest sets the fields below to null, so it must run before they are filled. The
    // parameters hold references of their own, which keeps the models alive even if they are the
    // ones the closing quest was using.
    StopQuest();
    m_QuestStage = std::move(stage);
    m_QuestFloor = std::move(floor);
    // A missing progress is replaced by an empty record, because methods such as
    // AddGetMountMonsterList do nothing without one and what they were given would be lost.
    m_QuestProgress = progress ? std::move(progress) : Make<QuestProgressModel>();
    m_QuestProgress->IsQuestEnter = true;
    m_QuestOtherData = std::move(otherData);
    if (!m_QuestStage)
        return;
    // Stays set until OnInGameStart finds the map running. If the game goes back to the title
    // before that, OnBackToTitle takes it as a failed load of this quest.
    m_IsAwaitingPlay = true;
    // The stage parameter has been moved from and is empty by now, so the rest of the method reads
    // the member.
    const QuestStageModel& stage_ = *m_QuestStage;

    m_FreeWalkInfo = nullptr;
    if (stage_.QuestType == QuestType::FreeWalkQuest) {
        m_FreeWalkInfo = stage_.FreeWalkQuestStage;
        // Both parts are needed: a container without areas, or areas without a container, gives no
        // challenge controller, and the later null tests then skip the challenge altogether.
        if (m_QuestFloor && m_QuestFloor->FieldBonusChallengeContainer &&
            !m_QuestFloor->FieldBonusChallengeAreas.empty())
            m_FreeWalkChallengeController = Make<FreeWalkChallengeController>(
                m_QuestFloor->FieldBonusChallengeContainer, m_QuestFloor->FieldBonusChallengeAreas);
    }
    // A negative limit means none.
    m_QuestTimeLimit = static_cast<float>(std::max(stage_.TimeLimit, 0));
    // Must be filled before IsIgnorePerformance is asked on the next line. StopQuest does not
    // clear this list, and PlayEpilogue relies on that: it asks for the Arrive performance after
    // the quest has been closed.
    m_IgnorePerformances.assign(stage_.IgnorePerformances.begin(), stage_.IgnorePerformances.end());
    if (IsIgnorePerformance(QuestIgnorePerformance::MoveForQuest))
        SetMovingPath(nullptr);
    m_TutorialTypeList.assign(stage_.TutorialTypes.begin(), stage_.TutorialTypes.end());
    m_PlayerActionRecord = Make<PlayerActionRecord>();

    // A story stage skips all of this, so it has no defense controller, no revive information and
    // no elapsed timer, and GetQuestElapesedTime gives 0 for it.
    if (stage_.StageType != QuestStageType::Episode) {
        if (stage_.ClearAction == QuestClearAction::Defense && stage_.ClearActionDetail)
            m_DefenseQuestController = Make<DefenseQuestController>(stage_.ClearActionDetail->EnemyWaves,
                                                                    stage_.ClearActionDetail->FailBrokenCount);
        if (stage_.EnemyDataSet)
            Database::I().UpdateEnemyActionDataSet(stage_.EnemyDataSet);
        ParseClientAssignedValues();
        m_ReviveInfo = Make<DungeonReviveInfo>(stage_.ReviveConfig);
        m_QuestElapsedTimer = Make<QuestElapsedTimer>();
    }
    // The check is given the manager itself, so it has to come after the stage, floor and
    // free-walk information are in place. The ranking controller is made only when no boost
    // controller can be, so a quest has at most one of the two.
    if (FreeWalkBoostController::CanCreate(*this))
        m_FreeWalkBoostController = Make<FreeWalkBoostController>(m_FreeWalkInfo);
    else if (stage_.QuestType == QuestType::RankingQuest)
        m_RankingQuestController = Make<RankingQuestController>();
}

// Reads text such as {"vs":[{"type":3,"value":10}]}, which gives one entry with type 3 and value
// 10. Empty text means no values and logs nothing; text of another form logs a warning and gives
// an empty list. The type number is cast as it comes, without a check that the enum has a name for
// it.
std::vector<DungeonClientAssignedData> DungeonClientAssignedData::ParseList(const std::string& text) {
    std::vector<DungeonClientAssignedData> values;
    if (text.empty())
        return values;
    try {
        const Json document = Json::Parse(text);
        if (!document.IsObject() || !document.Contains("vs") || !document.At("vs").IsArray()) {
            VELK_LOG_WARNING(Log(), "The client-assigned values are not of the form {{\"vs\":[...]}}");
            return values;
        }
        const Json& list = document.At("vs");
        for (std::size_t index = 0; index < list.Size(); ++index) {
            const Json& entry = list.At(index);
            values.push_back({static_cast<DungeonClientAssignedType>(entry.At("type").AsInt()),
                              static_cast<int32_t>(entry.At("value").AsInt())});
        }
    } catch (const std::exception& error) {
        // The list is all or nothing: an error in the third entry also throws away the two already
        // read, so no quest runs with half of its values.
        values.clear();
        VELK_LOG_WARNING(Log(), "The client-assigned values do not decode: {0}", error.what());
    }
    return values;
}

void QuestManager::ParseClientAssignedValues() {
    m_ClientAssignedData = DungeonClientAssignedData::ParseList(m_QuestStage->ClientAssignedValues);
}

// The first entry of a type wins if there are several. A type that is not in the list gives the
// value 0, so a caller cannot tell a missing value from one that was sent as 0.
DungeonClientAssignedData QuestManager::GetAssignData(DungeonClientAssignedType type) const {
    const auto found = std::ranges::find(m_ClientAssignedData, type, &DungeonClientAssignedData::type);
    return found != m_ClientAssignedData.end() ? *found : DungeonClientAssignedData{type, 0};
}

// Takes up a quest that was still open, by sending the enter request again. onComplete is called
// only on the path that ends in a map change; without a usable answer, or when a story stage is
// retired, the routine ends without calling it.
Routine QuestManager::ContinueQuest(int32_t questId, Action<Ptr<MapTransitionInfo>> onComplete) {
    const auto api = Make<QuestEnterApi>();
    api->Param->QuestId = questId;
    const auto request = NetworkManager::I()->Request(api, true);
    co_await request;
    const Ptr<QuestEnterResponse> answer = ValidAnswer(request);
    if (!answer || !answer->QuestStage)
        co_return;
    InitalizeQuest(answer->QuestStage, answer->QuestCurrentFloor, answer->QuestProgress, answer->QuestOtherData);
    const Ptr<QuestStageModel> stage = m_QuestStage;
    const bool isPrologue = GameManager::IsValid() && GameManager::I()->IsPrologue();
    if (stage->StageType == QuestStageType::Episode && !isPrologue) {
        // Outside the prologue an open story stage is not resumed but given up, without result
        // data. StopQuest has to wait for the retire to finish, because the request looks at the
        // stage to decide what it sends.
        co_await ExecuteQuestRetire({}, false);
        StopQuest();
        co_return;
    }
    // Runs before the story's name is set below, since it clears m_PrologueEpisodeAssetName. For a
    // continued quest it chooses no prologue; apart from ranking quests it still asks for the
    // start effect.
    SetupPrologue(true);
    if (stage->StageType == QuestStageType::Episode) {
        // The prologue's story stage is yet to be watched: its story plays once the stage's map is up.
        if (const Ptr<QuestEpisodeModel> main = FindEpisode(stage, QuestEpisodeType::Main)) {
            m_PrologueEpisodeAssetName = main->AssetName;
            EpisodePlayTiming = QuestEpisodeTiming::None;
        }
        SetFadeOutKeep();
    }
    // InitalizeQuest has just set the full limit, which is replaced here by what was left. A stage
    // of 300 seconds with 120 saved goes on with 120, and without a usable saved value it starts
    // again from 300.
    if (IsTimeLimitQuest())
        m_QuestTimeLimit = SavedRemainingTime(static_cast<float>(std::max(stage->TimeLimit, 0)));
    onComplete(QuestTransition(stage, MapTransitionType::Tips, true, stage->IsImmediatePlayBGM(), true, false));
}

// A quest that failed to load.

bool QuestManager::FailedToLoadLastTime(int32_t questId) {
    // Id 0 stands for no quest, as in QuestId(), and is ruled out first so that a stored 0 does
    // not count as a mark.
    return questId != 0 && SaveData::GetInt(SaveData::Key::QuestFailedToLoad) == questId;
}

void QuestManager::OnBackToTitle() {
    // Three cases write nothing: the map had already come up, no quest is open, or this quest is
    // marked already, which spares a second save of the same id.
    if (!m_IsAwaitingPlay || !m_QuestStage || FailedToLoadLastTime(m_QuestStage->QuestId))
        return;
    SaveData::SetInt(SaveData::Key::QuestFailedToLoad, "", m_QuestStage->QuestId);
    if (!SaveData::Save())
        VELK_LOG_WARNING(Log(), "That quest {0} failed to load could not be kept on the device", m_QuestStage->QuestId);
}

// Gives up a quest that is marked as failed to load. It enters the quest only to have its state
// for the retire request and makes no map change. onComplete is called on every path that runs to
// the end and tells whether the server accepted the retire.
Routine QuestManager::RetireQuestThatFailedToLoad(int32_t questId, Action<bool> onComplete) {
    const auto api = Make<QuestEnterApi>();
    api->Param->QuestId = questId;
    const auto request = NetworkManager::I()->Request(api, true);
    co_await request;
    const Ptr<QuestEnterResponse> answer = ValidAnswer(request);
    if (!answer || !answer->QuestStage) {
        onComplete(false);
        co_return;
    }
    InitalizeQuest(answer->QuestStage, answer->QuestCurrentFloor, answer->QuestProgress, answer->QuestOtherData);
    // It is not being loaded: a failure on the way now says nothing of its map.
    m_IsAwaitingPlay = false;
    // ExecuteQuestRetire calls back only with a valid answer, so a flag that is still false after
    // the wait means the retire did not go through. The callback holds its own reference to the
    // flag and does not depend on this routine's locals.
    const auto retired = Make<Flag>();
    co_await ExecuteQuestRetire({this, [retired](const Ptr<QuestRetireResponse>&) { retired->isSet = true; }}, false);
    StopQuest();
    // The mark is removed only after a retire that went through. Otherwise it stays, and
    // FailedToLoadLastTime still reports the quest.
    if (retired->isSet)
        SaveData::DeleteKey(SaveData::Key::QuestFailedToLoad);
    onComplete(retired->isSet);
}

// Episodes: the prologue choice.

void QuestManager::SetupPrologue(bool isContinueQuest) {
    // Cleared first so that a name left from an earlier quest cannot play in this one.
    m_PrologueEpisodeAssetName.clear();
    if (!isContinueQuest) {
        // A first prologue without a timing means no prologue at all.
        if (const auto prologue = FindEpisode(m_QuestStage, QuestEpisodeType::Prologue);
            prologue && prologue->Timing != QuestEpisodeTiming::None) {
            m_PrologueEpisodeAssetName = prologue->AssetName;
            EpisodePlayTiming = prologue->Timing;
        }
    }
    // Ranking quests keep the flag false, as StopQuest left it. OnInGameStart then starts the time
    // limit and the battle at once for them, without the start message or the tutorial dialogs.
    if (m_QuestStage && m_QuestStage->QuestType != QuestType::RankingQuest)
        m_IsShowStartQuestEffect = true;
}

bool QuestManager::IsInGameStartPlayEpisode() const {
    // True when a story will play as soon as the map starts: either a prologue is still waiting,
    // or an epilogue is waiting and the arrival performance is skipped.
    return !m_PrologueEpisodeAssetName.empty() ||
           (IsEpilogueEpisode() && IsIgnorePerformance(QuestIgnorePerformance::Arrive));
}

// Play.

void QuestManager::OnInGameStart() {
    // The map has come up, so the quest is no longer waiting to load and a mark from an earlier
    // failure is removed. The exchange makes this happen once per load; a restart on the same map
    // finds the flag false.
    if (std::exchange(m_IsAwaitingPlay, false) && m_QuestStage && FailedToLoadLastTime(m_QuestStage->QuestId))
        SaveData::DeleteKey(SaveData::Key::QuestFailedToLoad);
    // Arriving without a quest is the usual state after StopQuest. The epilogue's name and timing
    // outlive the quest, so an epilogue timed AtHome is found here on the first arrival and plays.
    if (!m_QuestStage) {
        if (IsEpilogueEpisode() && EpisodePlayTiming == QuestEpisodeTiming::AtHome)
            PlayEpilogueAtHome();
        UpdateDestination();
        return;
    }
    // A story stage has no battle to start. If a story name is waiting it plays and the clear
    // follows from it; otherwise the clear is sent straight away.
    if (m_QuestStage->StageType == QuestStageType::Episode) {
        if (!m_PrologueEpisodeAssetName.empty())
            RunQuestRoutine(InGameStartPlayEpisodeQuest(m_PrologueEpisodeAssetName));
        else
            RunQuestRoutine(ExecuteQuestClear({this, [this](bool isSuccess) { StartEpisodeResult(isSuccess); }}, 0));
        UpdateDestination();
        return;
    }
    if (GameManager::IsValid() && GameManager::I()->IsPrologue())
        if (const Ptr<PrologueController>& prologue = GameManager::I()->GetPrologueController())
            prologue->OnStartQuestEvent(m_QuestStage->QuestId);
    // The timer id doubles as the sign that a timer exists, with 0 for none, so a second start on
    // the same field does not register another.
    if (IsFreeWalkField() && m_FreeWalkInfo && m_FreeWalkInfo->ManySameEnemyPops && QuestEventManager::IsValid() &&
        m_ManySameEnemyPopTimerId == 0) {
        m_ManySameEnemyPopTimerId = QuestEventManager::I()->AddServerTimeTimer(
            m_FreeWalkInfo->ManySameEnemyPopExpireAt,
            {this, [this] {
                 // Set to 0 before the enemies are replaced, so that StopQuest does not try to
                 // delete a timer that has already run out.
                 m_ManySameEnemyPopTimerId = 0;
                 if (EnemyManager::IsValid())
                     EnemyManager::I()->StartRoutine(EnemyManager::I()->ReplaceEnemyGroupNotInBattle());
             }});
    }
    // The flag is true only until the start effect has run. The first map goes through the
    // prologue, if one is timed AtQuest, or directly to StartBattleQuestEffect; later floors find
    // it false and start the battle at once. There StartTimeLimitTimer changes nothing if the
    // countdown already runs, so a new floor does not give the time back.
    if (m_IsShowStartQuestEffect) {
        if (!m_PrologueEpisodeAssetName.empty() && EpisodePlayTiming == QuestEpisodeTiming::AtQuest)
            PlayPrologue(false);
        else
            RunQuestRoutine(StartBattleQuestEffect());
    } else {
        StartTimeLimitTimer();
        StartBattleQuest();
    }
    if (m_RankingQuestController)
        WatchRankingQuestStart();
    if (QuestEventManager::IsValid())
        QuestEventManager::I()->SetupQuestEvent(m_QuestStage, m_QuestFloor);
    // SetupQuestEvent has just set up the events of this floor, so the event that
    // GetQuestProgressCount had kept belongs to the old ones and must be looked up again.
    m_ClearActionQuest = nullptr;
    OnStartQuest(m_QuestStage);
    if (InGameManager::IsValid() && InGameManager::I()->Situation())
        InGameManager::I()->Situation()->Battle()->SetActive(true);

    // On a free-walk field the two total counts live on through the reset below. They must be read
    // first: with 7 breaks and 2 weak-point breaks saved, the reset empties the logs and the
    // following call writes 7 and 2 back. Any other stage starts from empty logs.
    QuestBattleLog carried;
    if (IsFreeWalkField()) {
        const QuestLogSaveData saved = QuestLogSaveData::Load();
        carried = {saved.TotalQuestBreakCount, saved.TotalQuestWeakPointBreakCount};
    }
    QuestLogSaveData::ResetCurrentQuestLogs();
    if (carried.TotalBreakCount != 0 || carried.TotalWeakPointBreakCount != 0)
        QuestLogSaveData::AddAndSaveTotalBattleCount(carried);
    if (m_QuestElapsedTimer)
        m_QuestElapsedTimer->StartTimer();
    UpdateDestination();
}

void QuestManager::OnInGameEnd() {
    // What was picked up on this map is forgotten here, so a request that is to report it must
    // have been built before the map ends.
    ClearGetItemList();
    if (m_FreeWalkBoostController)
        m_FreeWalkBoostController->ReleaseUI();
    if (QuestEventManager::IsValid())
        QuestEventManager::I()->ReleaseQuestEvent();
    // The floor's events are gone, and so is the one the progress counter read.
    m_ClearActionQuest = nullptr;
}

void QuestManager::OnInGameEndEnterMap() {
    // A story is still to play on the map that was just entered. Keeping the fade out holds the
    // screen dark, so the map does not show before the story begins.
    if (!m_PrologueEpisodeAssetName.empty() && UIManager::IsValid() && UIManager::I()->Fade())
        UIManager::I()->Fade()->SetIsFadeOutKeep(true);
}

// Floors.

Ptr<IFuture<Ptr<QuestNextFloorResponse>>> QuestManager::ProceedNextQuestFloor(Ptr<QuestResultLogModel> log) {
    // Only builds and sends the request; the quest's own state is untouched until
    // StartQuestNextFloor is given the new floor. The recorded interactions stay in their list as
    // well.
    const auto api = Make<QuestNextFloorApi>();
    api->Param->Interactions = GetItemInteractions();
    if (QuestEventManager::IsValid()) {
        const auto& reserved = QuestEventManager::I()->ReservedQuestEventIdList();
        api->Param->ReservedQuestEventIds.assign(reserved.begin(), reserved.end());
    }
    api->Param->Log = std::move(log);
    return NetworkManager::I()->Request(api, true);
}

void QuestManager::StartQuestNextFloor(Ptr<QuestCurrentFloorModel> floor, Ptr<QuestProgressModel> progress) {
    // The floor is replaced even by null, while a missing progress keeps the old record, so
    // rewards counted so far are not lost.
    m_QuestFloor = std::move(floor);
    if (progress)
        m_QuestProgress = std::move(progress);
    // Written at each floor so that a quest continued after a restart goes on with the time that
    // was left here and not with the stage's full limit.
    if (IsTimeLimitQuest())
        SaveRemainingTime();
    // The new floor begins with empty lists, so pickups of the last floor are not reported a
    // second time.
    ClearGetItemList();
    if (const auto party = Party())
        party->ResetRetireUnitIds();
    if (m_FreeWalkBoostController)
        m_FreeWalkBoostController->OnNextFloor(m_FreeWalkInfo);
    // Without a stage the type counts as Field, which leads to no map change. Only the two dungeon
    // types load a new map for each floor.
    const QuestStageType type = m_QuestStage ? m_QuestStage->StageType : QuestStageType::Field;
    if ((type == QuestStageType::FixedDungeon || type == QuestStageType::AutoGeneratedDungeon) &&
        InGameManager::IsValid()) {
        // The next floor's map is as much the quest's as its first: the quest goes on from it at the next start.
        m_IsAwaitingPlay = true;
        InGameManager::I()->End(QuestTransition(m_QuestStage, MapTransitionType::Tips, true, true, true, false));
    }
}

// Completion.

void QuestManager::CompleteQuest(int32_t departureQuestId, uint64_t shrineGimmickId) {
    // Ends play in three steps: the battle is shut down, a closing talk plays if the stage has
    // one, and InnerCompleteQuest then chooses between prologue handling and the result. The
    // controllers are released here, ahead of StopQuest, so that they do not run on behind the
    // talk and the result screen.
    if (InGameManager::IsValid() && InGameManager::I()->Situation())
        InGameManager::I()->Situation()->Activate(InGameSituation::QuestComplete);
    SetCompleteQuestStatus();
    if (m_FreeWalkBoostController)
        m_FreeWalkBoostController->Release();
    m_FreeWalkBoostController = nullptr;
    if (m_FreeWalkChallengeController)
        m_FreeWalkChallengeController->Release();
    m_FreeWalkChallengeController = nullptr;
    if (InGameManager::IsValid() && InGameManager::I()->GetItemGetController())
        InGameManager::I()->GetItemGetController()->Clear();

    if (const auto clearTalk = FindEpisode(m_QuestStage, QuestEpisodeType::ClearTalkInQuest)) {
        // The shrine's id is dropped once a talk comes between.
        QuestEventBase::StartTalkCutIn(clearTalk,
                                       {this, [this, departureQuestId] { InnerCompleteQuest(departureQuestId, 0); }});
        return;
    }
    InnerCompleteQuest(departureQuestId, shrineGimmickId);
}

// Stops play on the map once per quest. The exchange returns the old flag, so a second call does
// nothing until StopQuest resets it.
void QuestManager::SetCompleteQuestStatus() {
    if (std::exchange(m_IsSetCompleteQuestStatus, true))
        return;
    // Must come before the count is switched off. PauseQuest freezes the remaining time only while
    // the count is enabled; in the other order TimeLimitRemainingTime would go on falling while
    // the result is on its way.
    PauseQuest();
    IsTimeLimitCountEnable = false;
    StopQuestEventTimer();
    if (BulletManager::IsValid())
        BulletManager::I()->ReleaseAll(false);
    if (EnemyManager::IsValid())
        EnemyManager::I()->VanishAll(true, true);
    // Recovery objects, treasure boxes and eggs are disabled as well, so nothing more can be
    // picked up from them after the quest is complete.
    HideQuestPickups();
}

void QuestManager::HideQuestPickups() const {
    const Ptr<GimmickController> gimmicks = MapManager::IsValid() ? MapManager::I()->GetGimmickController() : nullptr;
    if (!gimmicks)
        return;
    for (const GimmickType type : {GimmickType::RecoveryObject, GimmickType::TreasureBox, GimmickType::Egg}) {
        for (const auto& setting : gimmicks->GetGimmickSettings(type))
            gimmicks->EnableGimmick(setting, false);
    }
}

void QuestManager::InnerCompleteQuest(int32_t departureQuestId, uint64_t shrineGimmickId) {
    m_EpilogueEpisodeAssetName.clear();
    // An epilogue is looked for only when the player goes home, which means that neither a
    // departure quest nor a shrine follows. Here the first epilogue that has a timing is taken: of
    // two epilogues timed None and AtHome the second is used, whereas SetupPrologue would give up
    // at a first entry timed None.
    if (departureQuestId == 0 && shrineGimmickId == 0 && m_QuestStage) {
        const auto epilogue = std::ranges::find_if(m_QuestStage->Episodes, [](const Ptr<QuestEpisodeModel>& each) {
            return each && each->Type == QuestEpisodeType::Epilogue && each->Timing != QuestEpisodeTiming::None;
        });
        if (epilogue != m_QuestStage->Episodes.end()) {
            m_EpilogueEpisodeAssetName = (*epilogue)->AssetName;
            EpisodePlayTiming = (*epilogue)->Timing;
        }
    }
    // During the game's prologue the prologue controller decides what comes next, so no result
    // screen is opened from here.
    if (GameManager::IsValid() && GameManager::I()->IsPrologue()) {
        if (const auto& prologue = GameManager::I()->GetPrologueController(); prologue && m_QuestStage)
            prologue->OnCompleteQuest(m_QuestStage->QuestId, m_QuestStage->StageType);
        return;
    }
    if (m_QuestStage)
        RunQuestRoutine(GoToResult(departureQuestId, shrineGimmickId));
}

Routine QuestManager::GoToResult(int32_t departureQuestId, uint64_t shrineGimmickId) {
    co_await WaitUntil([] { return QuestEventBase::IsTalkStart(); });
    // The slot still holds this routine. It is emptied before the result scene opens, because any
    // StopQuest or RunQuestRoutine from there on would otherwise stop the routine from within
    // itself.
    m_QuestRoutine = nullptr;
    const auto param = Make<InGameQuestResultParam>();
    // The result screen calls this when it is left for home; the quest stays open behind the
    // screen until then.
    param->onExitResultBackHome = {this, [this] { OnEndResultBackHome(); }};
    param->departureQuestId = departureQuestId;
    param->shrineGimmickId = shrineGimmickId;
    if (InGameManager::IsValid())
        InGameManager::I()->EnterQuestResultScene(param);
}

void QuestManager::OnEndResultBackHome() {
    // Must be read before StopQuest, which drops the stage: afterwards IsQuestCleared gives false,
    // and a story already seen would be played as new.
    const bool isCleared = IsQuestCleared();
    StopQuest();
    PlayEpilogue(isCleared);
}

void QuestManager::GoHome() const {
    if (InGameManager::IsValid())
        InGameManager::I()->End(MapTransitionInfo::CreateHome(InGameManager::I()->HomeSceneStartType()));
}

Ptr<QuestResultLogModel> QuestManager::CreateResultLog() const {
    return QuestLogSaveData::CreateQuestResultLog();
}

// Sends the clear until the server has taken it. Each failed request leads to a retry dialog, and
// the loop goes on when the player agrees. onComplete(false) means that an answer came but was not
// valid; on success the result data is in place before onComplete(true) is called.
Routine QuestManager::ExecuteQuestClear(Action<bool> onComplete, uint64_t shrineGimmickId) {
    const bool isEpisode = m_QuestStage && m_QuestStage->StageType == QuestStageType::Episode;
    if (!isEpisode && UIManager::IsValid())
        UIManager::I()->LockNotification();
    Ptr<Future<Ptr<QuestClearResponse>>> request;
    for (;;) {
        // A new request is built for every attempt, so the interactions, the log and the clear
        // time are read again each time.
        const auto api = Make<QuestClearApi>();
        api->ResentErrorTypes = {ToNumber(ErrorType::Retryable)};
        // A story stage sends an empty request: it has no pickups, battle log or options to
        // report.
        if (!isEpisode) {
            api->Param->Interactions = GetItemInteractions();
            api->Param->Log = CreateResultLog();
            const auto option = Make<QuestClearOptionModel>();
            if (m_PlayerActionRecord)
                option->MaxDamage = m_PlayerActionRecord->MaxDamage();
            // Without a shrine the option's field is left unset, and is not sent as the id 0.
            if (shrineGimmickId != 0)
                option->ShrineGimmickId = shrineGimmickId;
            if (m_RankingQuestController)
                option->ClearTime = m_RankingQuestController->ElapsedTimeCentiSeconds();
            api->Param->QuestClearOption = option;
        }
        request = NetworkManager::I()->Request(api, true);
        co_await request;
        if (!request->Failed())
            break;
        co_await OfferToSendAgain();
    }
    const Ptr<QuestClearResponse> answer = ValidAnswer(request);
    if (!answer) {
        onComplete(false);
        co_return;
    }
    const Ptr<QuestResultModel>& result = answer->QuestResult;
    if (result && result->SpecialResult && result->SpecialResult->UserPartyDataSet)
        Database::I().UpdatePlayerActionDataSet(result->SpecialResult->UserPartyDataSet->CurrentPartyActionDataSet);
    // An absent list and an empty one differ. An absent list leaves the tutorials as they are,
    // while an empty one replaces them with none.
    if (!answer->TutorialTypes.IsAbsent() && GameManager::IsValid() && GameManager::I()->TutorialCtrl())
        GameManager::I()->TutorialCtrl()->SetTutorialTypes(
            std::vector<TutorialType>(answer->TutorialTypes.begin(), answer->TutorialTypes.end()));
    m_QuestResultData = Make<QuestResultData>(*answer);
    // Kept apart from m_QuestResultData because StopQuest drops that record, while
    // OnAfterEpisodeEpilogue still looks for the stamp flag after the quest is closed.
    m_ResultGameContentFlags = result ? result->UserGameContentFlags : WireArray<Ptr<UserGameContentFlagModel>>();
    // Emptied before the callback, which can lead through StartEpisodeResult to StopQuest. If the
    // slot still held this routine, the routine would be stopped in the middle of its own work.
    m_QuestRoutine = nullptr;
    if (answer->ShowInAppReview) {
        if (const auto scenes = AppGameSceneManager::I())
            scenes->Dispatch(RankQuestSelectScene::ReceiveEvent::RequestStoreReview);
    }
    onComplete(true);
    const bool isPrologue = GameManager::IsValid() && GameManager::I()->IsPrologue();
    // This runs after the callback, when the quest may already be closed. It works all the same,
    // because the list of ignored performances is not cleared by StopQuest.
    if (!isPrologue && !IsIgnorePerformance(QuestIgnorePerformance::MoveToHome))
        SetMovingPath(answer->MovingPath);
}

// Gives the quest up on the server, with the same retry loop as the clear. onComplete is called
// only with a valid answer; otherwise the routine ends silently, and callers that need to know use
// a flag, as RetireQuestThatFailedToLoad does. The quest is not closed here: that is left to the
// caller.
Routine QuestManager::ExecuteQuestRetire(Action<Ptr<QuestRetireResponse>> onComplete, bool isCreateResultData) {
    if (InGameManager::IsValid() && InGameManager::I()->Situation())
        InGameManager::I()->Situation()->OnQuestRetire();
    // As on completion, pausing comes before the count is switched off, so that the remaining time
    // is frozen at this moment.
    PauseQuest();
    IsTimeLimitCountEnable = false;
    StopQuestEventTimer();
    Ptr<Future<Ptr<QuestRetireResponse>>> request;
    for (;;) {
        const auto api = Make<QuestRetireApi>();
        api->ResentErrorTypes = {ToNumber(ErrorType::Retryable)};
        if (!m_QuestStage || m_QuestStage->StageType != QuestStageType::Episode) {
            api->Param->Interactions = GetItemInteractions();
            api->Param->Log = CreateResultLog();
            // Kept for the retire tip, which asks whether a boss was left unbroken. StopQuest
            // clears these logs and the tips themselves, so the tip has to be fetched before the
            // quest is closed.
            if (!api->Param->Log->BossLogs.empty())
                m_RetireBossLogs.assign(api->Param->Log->BossLogs.begin(), api->Param->Log->BossLogs.end());
        }
        request = NetworkManager::I()->Request(api, true);
        co_await request;
        if (!request->Failed())
            break;
        co_await OfferToSendAgain();
    }
    const Ptr<QuestRetireResponse> answer = ValidAnswer(request);
    if (!answer)
        co_return;
    // Retiring without a result screen, as when a quest is given up on continuing, passes false
    // and leaves the result data and flags as they were.
    if (isCreateResultData) {
        m_QuestResultData = Make<QuestResultData>(*answer);
        m_ResultGameContentFlags = answer->QuestResult ? answer->QuestResult->UserGameContentFlags
                                                       : WireArray<Ptr<UserGameContentFlagModel>>();
    }
    if (!IsIgnorePerformance(QuestIgnorePerformance::MoveToHome))
        SetMovingPath(answer->MovingPath);
    onComplete(answer);
}

Ptr<Future<>> QuestManager::OfferToSendAgain() const {
    // The quest's end was not taken by the server, and no dialog of its own leads on: without a resend, play would
    // wait for ever behind the result. Its cancel goes to the title, from where the open quest goes on.
    const auto resend = Make<Future<>>();
    // Only the retry button completes the returned future, so the loop that waits on it stays
    // suspended until the player asks for another attempt.
    NetworkManager::I()->OpenRetryableErrorDialog(
        TextHolder::ErrorTxt(TextIdError::ConnectionErrorRetry), TextHolder::ErrorTxt(TextIdError::RetryButton),
        [resend] { resend->Success(); }, true);
    return resend;
}

// Closes the quest and brings every field of it back to its resting state. InitalizeQuest calls it
// even when no quest is open, so each step tests what it needs. The list of ignored performances,
// the epilogue's name, the play timing and the result flags are left alone, because they are read
// on the way home after this call.
void QuestManager::StopQuest() {
    // Stopped first, so that no waiting step wakes up and reads state that is being taken down.
    // The slot is emptied before Stop is called on the old routine.
    std::exchange(m_QuestRoutine, nullptr).Stop();
    m_IsAwaitingPlay = false;
    ClearGetItemList();
    StopQuestEventTimer();
    m_TalkCutInIndexList.clear();
    m_TalkCutInTargetEnemyUniqueIdList.clear();
    StopBattleStartTalk();
    if (m_ManySameEnemyPopTimerId != 0 && QuestEventManager::IsValid())
        QuestEventManager::I()->DeleteServerTimeTimer(m_ManySameEnemyPopTimerId);
    m_ManySameEnemyPopTimerId = 0;
    // Each controller is released before its pointer is dropped further down. The ranking watch is
    // ended between them, since its handler would start a controller that is about to go.
    if (m_DefenseQuestController)
        m_DefenseQuestController->Release();
    if (m_FreeWalkBoostController)
        m_FreeWalkBoostController->Release();
    if (m_FreeWalkChallengeController)
        m_FreeWalkChallengeController->Release();
    UnwatchRankingQuestStart();
    if (m_RankingQuestController)
        m_RankingQuestController->Release();
    m_DefenseQuestController = nullptr;
    m_FreeWalkBoostController = nullptr;
    m_FreeWalkChallengeController = nullptr;
    m_RankingQuestController = nullptr;
    m_ClearActionQuest = nullptr;
    m_IsShowStartQuestEffect = false;
    // Without this reset the next quest's SetCompleteQuestStatus would take itself as done and
    // leave enemies, bullets and timers running.
    m_IsSetCompleteQuestStatus = false;
    m_QuestResultData = nullptr;
    m_ReviveInfo = nullptr;
    m_IsPause = false;
    m_QuestTimeLimit = 0;
    IsTimeLimitCountEnable = false;
    m_IsTimeLimitPause = false;
    m_QuestFloor = nullptr;
    m_QuestProgress = nullptr;
    m_QuestStage = nullptr;
    m_QuestOtherData = nullptr;
    m_RetireBossLogs.clear();
    DeleteQuestElapesedTimer();
    m_QuestElapsedTimer = nullptr;
    EncountRareMountMonsterCount = 0;
    if (m_PlayerActionRecord)
        m_PlayerActionRecord->Clear();
    m_PlayerActionRecord = nullptr;
    if (InGameManager::IsValid() && InGameManager::I()->Situation()) {
        const Ptr<InGameSituationManager>& situation = InGameManager::I()->Situation();
        situation->Battle()->SetActive(false);
        situation->Deactivate(InGameSituation::Battle);
        situation->ResetSituation();
    }
    // Comes last, so listeners find the quest already closed and QuestId() gives 0.
    OnStopQuest();
}

// Keeps a single routine per quest: the old one is stopped before the new one starts. A routine
// that runs in this slot empties it itself before it calls anything that may come back here or to
// StopQuest.
void QuestManager::RunQuestRoutine(Routine routine) {
    std::exchange(m_QuestRoutine, nullptr).Stop();
    m_QuestRoutine = StartRoutine(std::move(routine));
}

void QuestManager::SetMovingPath(const Ptr<MapMovingPathModel>& path) const {
    if (UIManager::IsValid())
        UIManager::I()->MapMovingPath = path;
}

// Queries.

int32_t QuestManager::QuestId() const {
    return m_QuestStage ? m_QuestStage->QuestId : 0;
}

std::vector<Ptr<NewMountMonsterEncounterModel>> QuestManager::NewMountMonsterEncounters() const {
    if (!m_QuestStage || !m_QuestStage->EnemyDataSet)
        return {};
    const auto& encounters = m_QuestStage->EnemyDataSet->NewMountMonsterEncounters;
    return {encounters.begin(), encounters.end()};
}

Ptr<UserPartyModel> QuestManager::DesignatedParty() const {
    if (!m_QuestOtherData || !m_QuestOtherData->DesignatedUserPartyDataSet)
        return nullptr;
    // The party numbered 0 is the designated one; parties with other numbers and null entries are
    // passed over, and without a match the result is null.
    for (const auto& party : m_QuestOtherData->DesignatedUserPartyDataSet->UserParties) {
        if (party && party->No == 0)
            return party;
    }
    return nullptr;
}

void QuestManager::RegisterEnemyCreateEvent() {
    if (m_PlayerActionRecord)
        m_PlayerActionRecord->RegisterEnemyCreateEvent();
}

void QuestManager::RegisterPlayerAction(const Ptr<PlayerUnit>& unit) {
    if (m_PlayerActionRecord && unit && unit->Player)
        m_PlayerActionRecord->Register(unit->Player, unit->PartyUnitNo);
}

// Reads the state that came with the stage. ExecuteQuestClear does not change it, so right after a
// first clear this can still be false, and StartEpisodeResult uses that to tell a first viewing
// from a repeat.
bool QuestManager::IsQuestCleared() const {
    return m_QuestStage && m_QuestStage->State == QuestState::Cleared;
}

bool QuestManager::IsFreeWalkQuest() const {
    return m_QuestStage && m_QuestStage->QuestType == QuestType::FreeWalkQuest;
}

bool QuestManager::IsFreeWalkField() const {
    return IsFreeWalkQuest() && m_QuestStage->StageType == QuestStageType::Field;
}

bool QuestManager::IsFinalFloor() const {
    // With a floor count of 5 this is true on floor 5. Without a floor it is false.
    return m_QuestStage && m_QuestFloor && m_QuestStage->FloorCount == m_QuestFloor->Floor;
}

bool QuestManager::IsIgnorePerformance(QuestIgnorePerformance type) const {
    return Contains(m_IgnorePerformances, type);
}

bool QuestManager::HasTutorial(TutorialType type) const {
    return Contains(m_TutorialTypeList, type);
}

std::vector<int64_t> QuestManager::DefeatTargetEnemyIds() const {
    if (!m_QuestStage || m_QuestStage->ClearAction != QuestClearAction::DefeatEnemies ||
        !m_QuestStage->ClearActionDetail)
        return {};
    const auto& ids = m_QuestStage->ClearActionDetail->EnemyIds;
    return {ids.begin(), ids.end()};
}

int32_t QuestManager::GetQuestProgressTotal() const {
    if (!m_QuestStage || !m_QuestStage->ClearActionDetail)
        return 0;
    const QuestClearActionDetailModel& detail = *m_QuestStage->ClearActionDetail;
    switch (m_QuestStage->ClearAction) {
    case QuestClearAction::GatheringItems:
        // Only the first item to gather counts towards the total, even if the stage lists several;
        // GetQuestProgressCount likewise reads only the first entry.
        return !detail.GeneralItems.empty() && detail.GeneralItems.front() ? detail.GeneralItems.front()->Count : 0;
    case QuestClearAction::DefeatEnemies:
        return detail.EnemyCount;
    default:
        return 0;
    }
}

// Gives how much of GetQuestProgressTotal is done. It is not const because it keeps the clear
// event it finds; OnInGameStart, OnInGameEnd and StopQuest drop that event again.
int32_t QuestManager::GetQuestProgressCount() {
    if (!m_QuestStage)
        return 0;
    // Only an event that exists is kept, so that a later floor's event is found once it is there.
    if (!m_ClearActionQuest && QuestEventManager::IsValid())
        m_ClearActionQuest = QuestEventManager::I()->GetClearActionQuest();
    if (!m_ClearActionQuest)
        return 0;
    switch (m_QuestStage->ClearAction) {
    case QuestClearAction::GatheringItems: {
        const auto collect = m_ClearActionQuest.As<WaitCollectItemQuestEvent>();
        if (!collect)
            return 0;
        const int32_t total = GetQuestProgressTotal();
        // The event counts down what is still missing. With a total of 10 and 3 left the result is
        // 7, and an empty list means that nothing is missing, which gives the full 10.
        return collect->CollectItemList.empty() ? total : total - collect->CollectItemList.front().count;
    }
    case QuestClearAction::DefeatEnemies: {
        const auto defeat = m_ClearActionQuest.As<WaitEnemyDefeatQuestEvent>();
        // Unlike gathering, the defeat event counts upwards, so its number is the progress itself.
        return defeat ? defeat->DefeatEnemyCount : 0;
    }
    default:
        return 0;
    }
}

std::optional<Vector3> QuestManager::GetDestinationPosition() const {
    if (!m_QuestStage || !m_QuestFloor)
        return std::nullopt;
    using enum QuestStageType;
    // Dungeons and shrines show no destination even if the floor carries one. Elsewhere the
    // floor's own position goes first, and the position of the reach-destination event is used
    // only when the floor has none.
    if (const QuestStageType type = m_QuestStage->StageType;
        type == FixedDungeon || type == AutoGeneratedDungeon || type == Shrine)
        return std::nullopt;
    if (m_QuestFloor->HasDestination)
        return m_QuestFloor->Destination;
    if (m_QuestStage->ClearAction == QuestClearAction::ReachDestination && QuestEventManager::IsValid())
        return QuestEventManager::I()->ReachDestinationPostion();
    return std::nullopt;
}

bool QuestManager::IsReadyInGameUI() const {
    if (m_IsPause || (GameManager::IsValid() && GameManager::I()->IsPausing()))
        return false;
    // Any alpha other than 0 counts as covered, so a fade that is still running also makes the UI
    // not ready.
    if (UIManager::IsValid() && UIManager::I()->Fade() && UIManager::I()->Fade()->FadeAlpha() != 0)
        return false;
    const auto scenes = AppGameSceneManager::I();
    return scenes && scenes->PeekScene().As<InGameScene>() && !scenes->IsBusy();
}

// Time limit and timers.

float QuestManager::TimeLimitRemainingTime() const {
    // While paused the frozen value is returned, otherwise the distance to the end time, which
    // does not go below 0. With an end time of 500, a clock of 430 gives 70 and a clock of 510
    // gives 0.
    if (m_IsTimeLimitPause)
        return m_TimeLimitPauseRemainingTime;
    return std::max(m_TimeLimitEndTime - QuestEventClock::GameTime(), 0.0f);
}

void QuestManager::StartTimeLimitTimer() {
    // A limit of 0 means none. A countdown that is already running is left alone, so calling this
    // on every floor does not set the end time anew.
    if (m_QuestTimeLimit == 0 || IsTimeLimitCountEnable)
        return;
    IsTimeLimitCountEnable = true;
    // The end is kept as a point on the game clock and not as a falling counter: started at 100
    // with a limit of 300, it lies at 400, and the remaining time is worked out when it is asked
    // for.
    m_TimeLimitEndTime = QuestEventClock::GameTime() + m_QuestTimeLimit;
    // The flag keeps the handler from being added twice and tells StopQuestEventTimer whether
    // there is one to remove.
    if (!m_IsOnTimerInterval && QuestEventManager::IsValid()) {
        QuestEventManager::I()->onTimerInterval().Add(this, &QuestManager::OnTimerInterval);
        m_IsOnTimerInterval = true;
    }
}

void QuestManager::OnTimerInterval() {
    // The exact comparison works because TimeLimitRemainingTime clamps to 0. During a pause it
    // compares the frozen value, so time that was left cannot run out.
    if (TimeLimitRemainingTime() != 0)
        return;
    // The handler is removed before the retire event is sent, so a later tick does not send the
    // event again.
    StopQuestEventTimer();
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(InGameScene::Event::TimeLimitRetire);
}

void QuestManager::StopQuestEventTimer() {
    // The flag is cleared even if the event manager is already gone, so a later countdown can add
    // its handler again.
    if (!std::exchange(m_IsOnTimerInterval, false) || !QuestEventManager::IsValid())
        return;
    QuestEventManager::I()->onTimerInterval().Remove(this, &QuestManager::OnTimerInterval);
}

void QuestManager::PauseQuest(bool) {
    m_IsPause = true;
    if (m_DefenseQuestController)
        m_DefenseQuestController->Pause();
    if (m_FreeWalkChallengeController)
        m_FreeWalkChallengeController->Pause();
    if (m_RankingQuestController)
        m_RankingQuestController->Pause();
    // A second pause leaves the frozen time and the start of the pause as they are. Overwriting
    // the start would make ResumeQuest add back too little time.
    if (IsTimeLimitCountEnable && !m_IsTimeLimitPause) {
        m_TimeLimitPauseRemainingTime = TimeLimitRemainingTime();
        m_TimeLimitPauseTime = QuestEventClock::GameTime();
        m_IsTimeLimitPause = true;
    }
}

void QuestManager::ResumeQuest(float updateEndTime) {
    m_IsPause = false;
    if (m_DefenseQuestController)
        m_DefenseQuestController->Resume();
    if (m_FreeWalkChallengeController)
        m_FreeWalkChallengeController->Resume();
    if (m_RankingQuestController)
        m_RankingQuestController->Resume();
    if (IsTimeLimitCountEnable && m_IsTimeLimitPause) {
        // Moves the end by the length of the pause. With an end at 400, paused at 250 and resumed
        // at 270, the new end is 420, and the 150 seconds that were left are left again.
        m_TimeLimitEndTime += QuestEventClock::GameTime() - m_TimeLimitPauseTime;
        m_IsTimeLimitPause = false;
    }
    // A positive value is an absolute point on the game clock, not a duration. It replaces the end
    // worked out above and starts the countdown if none was running; 0 or less leaves everything
    // as it is.
    if (updateEndTime > 0) {
        m_TimeLimitEndTime = updateEndTime;
        if (!IsTimeLimitCountEnable) {
            IsTimeLimitCountEnable = true;
            if (!m_IsOnTimerInterval && QuestEventManager::IsValid()) {
                QuestEventManager::I()->onTimerInterval().Add(this, &QuestManager::OnTimerInterval);
                m_IsOnTimerInterval = true;
            }
        }
    }
}

void QuestManager::SaveRemainingTime() const {
    // In a pause this saves the frozen value, since TimeLimitRemainingTime returns that one.
    SaveData::SetFloat(SaveData::Key::DungeonTimeLimitTime, "", TimeLimitRemainingTime());
    SaveData::Save();
}

float QuestManager::GetQuestElapesedTime() const {
    return m_QuestElapsedTimer ? m_QuestElapsedTimer->GetElapsedTime() : 0;
}

void QuestManager::DeleteQuestElapesedTimer() {
    if (m_QuestElapsedTimer)
        m_QuestElapsedTimer->DeleteTimer();
}

int32_t QuestManager::RankingQuestClearTimeCentiseconds() const {
    return m_RankingQuestController ? m_RankingQuestController->ElapsedTimeCentiSeconds() : 0;
}

// What was obtained.

void QuestManager::AddGetItemList(QuestInGameInteractionType type, int64_t id,
                                  const WireArray<Ptr<GeneralItemModel>>& items) {
    // Every pickup goes into two lists side by side: the interaction is what requests report, and
    // the items are what the counts on the device use. Both are added to here and emptied together
    // in ClearGetItemList, so they cover the same pickups.
    const auto interaction = Make<QuestInGameInteractionModel>();
    interaction->Type = type;
    interaction->Id = static_cast<uint64_t>(id);
    m_GetItemInteractionList.push_back(interaction);
    m_GetItemList.emplace_back(items.begin(), items.end());
}

void QuestManager::OnDropItemGimmick(uint64_t gimmickId, const WireArray<Ptr<GeneralItemModel>>& dropItems) {
    // An id of 0 names no gimmick and records nothing. A gimmick that dropped no items is still
    // recorded, so the server hears of the interaction, but onDropItem is not raised for it.
    if (gimmickId == 0)
        return;
    if (!dropItems.empty())
        onDropItem(std::vector<Ptr<GeneralItemModel>>(dropItems.begin(), dropItems.end()));
    AddGetItemList(QuestInGameInteractionType::ObtainTreasure, static_cast<int64_t>(gimmickId), dropItems);
}

void QuestManager::ClearGetItemList() {
    m_GetItemInteractionList.clear();
    m_GetItemList.clear();
}

// Hands out a copy and leaves the record in place, so a request that failed can be built again
// with the same interactions.
WireArray<Ptr<QuestInGameInteractionModel>> QuestManager::GetItemInteractions() const {
    WireArray<Ptr<QuestInGameInteractionModel>> interactions;
    interactions.assign(m_GetItemInteractionList.begin(), m_GetItemInteractionList.end());
    return interactions;
}

std::vector<Ptr<GeneralItemModel>> QuestManager::GetCurrentObtainGeneralItemList() const {
    std::vector<Ptr<GeneralItemModel>> items;
    // Puts the progress record's rewards before the pickups that have not been merged into it yet.
    // UpdateFreeWalkQuestObtainRewards moves the second group into the first and empties it, so an
    // item is not listed twice.
    if (m_QuestProgress)
        items.assign(m_QuestProgress->OtherRewards.begin(), m_QuestProgress->OtherRewards.end());
    for (const auto& recorded : m_GetItemList)
        items.insert(items.end(), recorded.begin(), recorded.end());
    return items;
}

int32_t QuestManager::GetObtainItemContentsCount(const std::vector<Ptr<GeneralItemModel>>& items,
                                                 GeneralItemType itemType, int64_t itemId) {
    int32_t count = 0;
    for (const auto& item : items) {
        if (item && IsAlike(*item, itemType, itemId))
            count += item->Count;
    }
    return count;
}

// Counts the pickups recorded since the last clearing of the lists and, if asked, the progress
// record as well. With 2 and 3 of an item in the recorded lists and 4 in the progress, the result
// is 5 or 9.
int32_t QuestManager::GetObtainItemListCount(const GeneralItemModel& targetItem, bool isQuestProgress) const {
    int32_t count = 0;
    for (const auto& recorded : m_GetItemList)
        count += GetObtainItemContentsCount(recorded, targetItem.Type, targetItem.Id);
    if (isQuestProgress && m_QuestProgress)
        count +=
            GetObtainItemContentsCount({m_QuestProgress->OtherRewards.begin(), m_QuestProgress->OtherRewards.end()},
                                       targetItem.Type, targetItem.Id);
    return count;
}

int32_t QuestManager::GetCurrentObtainFreeWalkPoint() const {
    int32_t points = 0;
    for (const auto& recorded : m_GetItemList) {
        for (const auto& item : recorded) {
            if (item && item->Type == GeneralItemType::FreeWalkPoint)
                points += item->Count;
        }
    }
    return points;
}

std::vector<Ptr<UserMountMonsterModel>> QuestManager::GetCurrentObtainMoumonList() const {
    std::vector<Ptr<UserMountMonsterModel>> monsters;
    if (!m_QuestProgress)
        return monsters;
    // An id that the user's monsters no longer contain is left out, so the list can be shorter
    // than the list of ids.
    for (const std::string& id : m_QuestProgress->UserMountMonsterIds) {
        if (auto monster = FindUserMountMonster(id))
            monsters.push_back(std::move(monster));
    }
    return monsters;
}

void QuestManager::AddGetMountMonsterList(const std::string& userMountMonsterId) {
    if (!m_QuestProgress)
        return;
    WireArray<WireString> ids = m_QuestProgress->UserMountMonsterIds;
    ids.push_back(userMountMonsterId);
    m_QuestProgress->UserMountMonsterIds = std::move(ids);
}

// Turns a monster obtained in this quest into money in the progress record: its id goes and its
// price comes in as a reward. An id that is not in the record, or a monster that is not found,
// changes nothing.
void QuestManager::SaleMergeMountMonster(const std::string& userMountMonsterId) {
    if (!m_QuestProgress || !Contains(m_QuestProgress->UserMountMonsterIds, userMountMonsterId))
        return;
    const auto monster = FindUserMountMonster(userMountMonsterId);
    if (!monster)
        return;
    const Ptr<MountMonsterModel> master = monster->MountMonster();
    WireArray<WireString> ids = m_QuestProgress->UserMountMonsterIds;
    std::erase(ids, userMountMonsterId);
    m_QuestProgress->UserMountMonsterIds = std::move(ids);
    WireArray<Ptr<GeneralItemModel>> rewards = m_QuestProgress->OtherRewards;
    // A price of 250 adds a money item with that count. Without master data the count is 0.
    rewards.push_back(GeneralItemModel::Create(GeneralItemType::Money, 0, master ? master->Price : 0));
    m_QuestProgress->OtherRewards = std::move(rewards);
}

// This and the four methods after it only build a request that carries the pickups recorded so
// far; sending is left to the caller. The pickups stay recorded until the lists are cleared, for
// example by UpdateFreeWalkQuestObtainRewards.
Ptr<FreeWalkQuestObtainRewardsApi> QuestManager::CreateFreeQuestPayoffApi() const {
    const auto api = Make<FreeWalkQuestObtainRewardsApi>();
    api->Param->Interactions = GetItemInteractions();
    return api;
}

Ptr<FreeWalkQuestPairingApi> QuestManager::CreateFreeQuestMergePayoffApi() const {
    const auto api = Make<FreeWalkQuestPairingApi>();
    api->Param->Interactions = GetItemInteractions();
    return api;
}

Ptr<FreeWalkQuestNextFieldBonusChallengeApi> QuestManager::CreateFreeWalkChallengePayoffApi(
    int32_t bonusChallengeId) const {
    const auto api = Make<FreeWalkQuestNextFieldBonusChallengeApi>();
    api->Param->Interactions = GetItemInteractions();
    api->Param->FieldBonusChallengeId = bonusChallengeId;
    return api;
}

Ptr<FreeWalkQuestRepopRandomTreasureGimmickApi> QuestManager::CreateFreeWalkRepopTreasureGimmickPayoffApi(
    uint64_t gimmickId) const {
    const auto api = Make<FreeWalkQuestRepopRandomTreasureGimmickApi>();
    api->Param->Interactions = GetItemInteractions();
    api->Param->RepopGimmickId = gimmickId;
    return api;
}

Ptr<FreeWalkQuestRepopEnemyGroupsApi> QuestManager::CreateFreeWalkRepopEnemyPayoffApi(
    const std::vector<int32_t>& groupNos) const {
    const auto api = Make<FreeWalkQuestRepopEnemyGroupsApi>();
    api->Param->Interactions = GetItemInteractions();
    api->Param->RepopEnemyGroupNos.assign(groupNos.begin(), groupNos.end());
    return api;
}

void QuestManager::UpdateFreeWalkQuestObtainRewards(
    const std::vector<Ptr<GeneralItemModel>>& fieldBonusChallengeRewards) {
    // Moves the recorded items and the bonus rewards into the progress record. With 3 rewards
    // there, recorded lists of 2 and 1 items and 1 bonus reward, the record ends with 7.
    if (m_QuestProgress) {
        WireArray<Ptr<GeneralItemModel>> rewards = m_QuestProgress->OtherRewards;
        for (const auto& recorded : m_GetItemList)
            rewards.insert(rewards.end(), recorded.begin(), recorded.end());
        rewards.insert(rewards.end(), fieldBonusChallengeRewards.begin(), fieldBonusChallengeRewards.end());
        m_QuestProgress->OtherRewards = std::move(rewards);
    }
    // Runs after the merge, which reads these lists. Emptying them keeps the same pickups from
    // being counted or reported again; without a progress record the items are simply dropped.
    ClearGetItemList();
}

// Talks, the quest-start effect and the tutorial dialogs.

Ptr<QuestEpisodeModel> QuestManager::GetEpisodeModel(int64_t questEpisodeId) const {
    if (!m_QuestStage)
        return nullptr;
    const auto found = std::ranges::find_if(m_QuestStage->Episodes, [&](const Ptr<QuestEpisodeModel>& each) {
        return each && each->QuestEpisodeId == questEpisodeId;
    });
    return found != m_QuestStage->Episodes.end() ? *found : nullptr;
}

// Arranges the boss talk for the moment a boss battle starts. The flag keeps it to one
// registration at a time, and a stage without such a talk registers nothing.
void QuestManager::SetBossTalkCutIn() {
    if (!m_QuestStage || m_IsOnCompleteBossEffect || !FindEpisode(m_QuestStage, QuestEpisodeType::BossTalkInQuest))
        return;
    if (!InGameManager::IsValid() || !InGameManager::I()->Situation())
        return;
    const Ptr<BossBattleController> boss = InGameManager::I()->Situation()->BossBattle();
    if (!boss)
        return;
    boss->OnStartSomeBattle.Add(this, &QuestManager::OnCompleteBossEffect);
    m_IsOnCompleteBossEffect = true;
}

// The clock of a ranking quest does not start with the map but when a boss battle becomes active;
// this registers for that moment. The flag lets a repeated call pass without registering twice.
void QuestManager::WatchRankingQuestStart() {
    if (m_IsWatchingRankingQuestStart || !InGameManager::IsValid() || !InGameManager::I()->Situation())
        return;
    const Ptr<BossBattleController> boss = InGameManager::I()->Situation()->BossBattle();
    if (!boss)
        return;
    m_IsWatchingRankingQuestStart = true;
    boss->AddOnActiveBossBattle({this, &QuestManager::OnRankingQuestBossBattleActive});
}

void QuestManager::UnwatchRankingQuestStart() {
    if (!std::exchange(m_IsWatchingRankingQuestStart, false) || !InGameManager::IsValid() ||
        !InGameManager::I()->Situation())
        return;
    // Removal names the same object and method that were given when the handler was added, so no
    // copy of the handler has to be kept.
    if (const Ptr<BossBattleController> boss = InGameManager::I()->Situation()->BossBattle())
        boss->RemoveOnActiveBossBattle({this, &QuestManager::OnRankingQuestBossBattleActive});
}

void QuestManager::OnRankingQuestBossBattleActive(const BossBattleSituation*) {
    if (!m_IsWatchingRankingQuestStart)
        return;
    // The watch ends before the clock starts, so a second boss battle in the same quest does not
    // start the clock again.
    UnwatchRankingQuestStart();
    if (m_RankingQuestController)
        m_RankingQuestController->Start();
}

void QuestManager::OnCompleteBossEffect() {
    // The handler takes itself off at the first battle, so the talk plays once for each time
    // SetBossTalkCutIn arranged it.
    if (std::exchange(m_IsOnCompleteBossEffect, false) && InGameManager::IsValid() && InGameManager::I()->Situation()) {
        if (const Ptr<BossBattleController> boss = InGameManager::I()->Situation()->BossBattle())
            boss->OnStartSomeBattle.Remove(this, &QuestManager::OnCompleteBossEffect);
    }
    QuestEventBase::StartTalkCutIn(FindEpisode(m_QuestStage, QuestEpisodeType::BossTalkInQuest), {});
}

// Shows the start message, starts the time limit and leads through the tutorial dialogs to
// StartBattleQuest. In the game's prologue the message and the time limit are left out.
Routine QuestManager::StartBattleQuestEffect() {
    const bool isPrologue = GameManager::IsValid() && GameManager::I()->IsPrologue();
    if (!isPrologue) {
        co_await WaitUntil([] { return Popups() && Popups()->IsSetupUI(); });
        if (const auto popups = Popups())
            popups->AddQuestStartMessage(m_QuestStage);
        // Leaves one frame between adding the message and asking whether a popup is shown; without
        // it the next wait could end before the message has come up.
        co_await NextFrame();
        co_await WaitWhile([] { return Popups() && Popups()->IsShow(); });
        // Started only when the message has gone, so the time spent reading it does not count
        // against the limit.
        if (IsTimeLimitQuest())
            StartTimeLimitTimer();
    }
    // From here on the first start is over: OnInGameStart goes straight to the battle on later
    // floors, and OnCompleteEpisode no longer starts this effect.
    m_IsShowStartQuestEffect = false;
    // Emptied because StartTutorialDialog may put its own routine into the slot, which would stop
    // this one while it is still running.
    m_QuestRoutine = nullptr;
    StartTutorialDialog({this, [this] { StartBattleQuest(); }});
}

// Reached directly from OnInGameStart, or through the start effect and the dialogs. The
// controllers start first; then the talks collected while the enemies were set up are shown, and
// the targeting watch begins.
void QuestManager::StartBattleQuest() {
    if (m_DefenseQuestController)
        m_DefenseQuestController->Start();
    if (m_FreeWalkBoostController)
        m_FreeWalkBoostController->Start();
    if (m_FreeWalkChallengeController)
        m_FreeWalkChallengeController->Start();
    ShowTargetEnemyTalkCutIn();
    SetupBattleStartTalk();
}

void QuestManager::StartTutorialDialog(Action<> onComplete) {
    if (!IsFreeWalkQuest()) {
        onComplete();
        return;
    }
    const bool isRuinStage = m_QuestStage->StageType == QuestStageType::AutoGeneratedDungeon;
    const auto pending = std::ranges::find_if(m_TutorialTypeList, [&](TutorialType type) {
        return type == TutorialType::FreeWalkQuestEnd || (type == TutorialType::FreeWalkQuestRuin && isRuinStage);
    });
    if (pending == m_TutorialTypeList.end()) {
        onComplete();
        return;
    }
    const TutorialType type = *pending;
    const std::string dialog = type == TutorialType::FreeWalkQuestEnd ? "adventure_start" : "free_walk_ruin";
    // Input is locked while the dialog comes up, and the completion callback holds the handle and
    // disposes of it. Without an input manager the handle is null, which the callback allows for.
    const Ptr<LockHandle> inputLock = InputManager::IsValid() ? InputManager::I()->InputLock() : nullptr;
    if (InputManager::IsValid())
        InputManager::I()->Untouch();
    RunQuestRoutine(ShowTutorialStartQuestEvent::ShowTutorialDialog(dialog,
                                                                    {this,
                                                                     [this, type, inputLock, onComplete] {
                                                                         if (inputLock)
                                                                             inputLock->Dispose();
                                                                         EndTutorialDialog(type, onComplete);
                                                                     }},
                                                                    {this, [this] { m_QuestRoutine = nullptr; }}));
}

// Reports the tutorial as done and goes on at once. The request is not waited for; if it succeeds
// later, the party's action data is updated from its answer.
void QuestManager::EndTutorialDialog(TutorialType type, Action<> onComplete) {
    const auto api = Make<TutorialCompleteApi>();
    api->Param->TutorialTypes = {type};
    const auto request = NetworkManager::I()->Request(api, false);
    request->ObserveSuccess([](const Ptr<TutorialCompleteResponse>& response) {
        if (response && response->UserPartyDataSet)
            Database::I().UpdatePlayerActionDataSet(response->UserPartyDataSet->CurrentPartyActionDataSet);
    });
    // Taken off the list whatever becomes of the request. If the type stayed, the next line would
    // find it again and show the same dialog without end.
    std::erase(m_TutorialTypeList, type);
    StartTutorialDialog(std::move(onComplete));
}

void QuestManager::AddFreeWalkCutInTargetEnemy(const WireArray<Ptr<EnemyUnitModel>>& enemyUnits) {
    // Stages with many of the same enemy use SetupFreeWalkCutInManySameEnemyPop instead, so the
    // two methods do not both add talks for one stage.
    if (!m_FreeWalkInfo || m_FreeWalkInfo->ManySameEnemyPops)
        return;
    const auto& talks = m_FreeWalkInfo->FreeWalkQuestTalks;
    for (std::size_t index = 0; index < talks.size(); ++index) {
        if (!talks[index])
            continue;
        for (const int64_t enemyId : talks[index]->TriggerEnemyIds) {
            for (const auto& unit : enemyUnits) {
                if (!unit || unit->EnemyId != enemyId)
                    continue;
                // A talk is listed once for every matching unit entry, so two entries of the same
                // enemy list it twice. The unique ids go to a second list, which
                // CheckBattleStartTalk later uses up one by one.
                m_TalkCutInIndexList.push_back(static_cast<int32_t>(index));
                m_TalkCutInTargetEnemyUniqueIdList.insert(m_TalkCutInTargetEnemyUniqueIdList.end(),
                                                          unit->EnemyUniqueIds.begin(), unit->EnemyUniqueIds.end());
            }
        }
    }
}

void QuestManager::SetupFreeWalkCutInManySameEnemyPop(const std::vector<Ptr<EnemyUnitModel>>& enemyUnitModelList) {
    if (!m_FreeWalkInfo || !m_FreeWalkInfo->ManySameEnemyPops)
        return;
    const auto& talks = m_FreeWalkInfo->FreeWalkQuestTalks;
    for (std::size_t index = 0; index < talks.size(); ++index) {
        if (!talks[index])
            continue;
        for (const int64_t enemyId : talks[index]->TriggerEnemyIds) {
            for (const auto& unit : enemyUnitModelList) {
                if (!unit || unit->EnemyId != enemyId)
                    continue;
                // Only the talk is noted here, not the enemies' unique ids, so these enemies do
                // not set off a battle-start talk through this method.
                m_TalkCutInIndexList.push_back(static_cast<int32_t>(index));
                // The talk names the enemy; the record is changed in place.
                if (const auto& talk = talks[index]->QuestStartTalk)
                    talk->Text = Format(std::string(talk->Text), std::string(unit->Name));
            }
        }
    }
}

// Matches enemies that have come back against the talks, as AddFreeWalkCutInTargetEnemy does, but
// shows the talks at once, since the battle has already started and StartBattleQuest will not do
// it.
void QuestManager::ShowRepopTargetEnemyTalkCutIn(const Ptr<MapEnemyGroupModel>& enemyGroupModel) {
    if (!m_FreeWalkInfo || !enemyGroupModel)
        return;
    const auto& talks = m_FreeWalkInfo->FreeWalkQuestTalks;
    for (std::size_t index = 0; index < talks.size(); ++index) {
        if (!talks[index])
            continue;
        for (const int64_t enemyId : talks[index]->TriggerEnemyIds) {
            for (const auto& point : enemyGroupModel->MapEnemyPopPoints) {
                for (const auto& unit : point->EnemyUnits) {
                    if (!unit || unit->EnemyId != enemyId)
                        continue;
                    m_TalkCutInIndexList.push_back(static_cast<int32_t>(index));
                    m_TalkCutInTargetEnemyUniqueIdList.insert(m_TalkCutInTargetEnemyUniqueIdList.end(),
                                                              unit->EnemyUniqueIds.begin(), unit->EnemyUniqueIds.end());
                }
            }
        }
    }
    ShowTargetEnemyTalkCutIn();
}

void QuestManager::ShowTargetEnemyTalkCutIn() {
    if (m_TalkCutInIndexList.empty() || !m_FreeWalkInfo)
        return;
    const auto popups = Popups();
    // The exchange empties the list while it is being walked, so each entry is shown once. If
    // there is no popup controller, the entries are dropped and not kept for later.
    for (const int32_t index : std::exchange(m_TalkCutInIndexList, {})) {
        // The index points into the free-walk information that was in place when it was noted.
        // StopQuest empties the list before InitalizeQuest puts in another one, so old indexes do
        // not meet new talks.
        const auto& talk = m_FreeWalkInfo->FreeWalkQuestTalks.at(static_cast<std::size_t>(index));
        if (popups && talk && talk->QuestStartTalk) {
            const QuestTalkModel& line = *talk->QuestStartTalk;
            popups->AddTalkMessage(line.CharacterIconId, line.FaceIconType, line.Name, line.Text, {}, false);
        }
    }
}

void QuestManager::SetupBattleStartTalk() {
    // The flag says that the handlers below are registered. StartBattleQuest runs on every map
    // start, and without the flag each floor would register them again.
    if (m_IsPlayerSetTargetObject || !m_FreeWalkInfo || m_FreeWalkInfo->FreeWalkQuestTalks.empty())
        return;
    const Ptr<PlayerUnitSet> party = Party();
    if (!party)
        return;
    m_IsPlayerSetTargetObject = true;
    if (InGameManager::IsValid() && InGameManager::I()->Situation()) {
        // Both handlers are kept as members because StopBattleStartTalk has to hand the same ones
        // back to remove them.
        m_OnUpdateSituationCondition = {
            this, [this](const ISituationCondition& condition) { OnUpdateSituationCondition(condition); }};
        InGameManager::I()->Situation()->AddOnUpdateCondition(m_OnUpdateSituationCondition);
    }
    m_OnChangeUnit = {
        this, [this](const Ptr<PlayerUnit>& current, const Ptr<PlayerUnit>& prev) { OnChangeUnit(current, prev); }};
    party->RegisterChangeUnitEvent(m_OnChangeUnit, true);
}

void QuestManager::StopBattleStartTalk() {
    // Does nothing unless SetupBattleStartTalk ran, so StopQuest can call it for any quest.
    if (!std::exchange(m_IsPlayerSetTargetObject, false))
        return;
    if (const Ptr<PlayerUnitSet> party = Party())
        party->UnregisterChangeUnitEvent(m_OnChangeUnit);
    if (InGameManager::IsValid() && InGameManager::I()->Situation())
        InGameManager::I()->Situation()->RemoveOnUpdateCondition(m_OnUpdateSituationCondition);
    m_OnChangeUnit = {};
    m_OnUpdateSituationCondition = {};
    // Takes the handler off the unit watched last and forgets the unit, so no targeting calls in
    // after the quest has ended.
    WatchTargeting(std::exchange(m_SetTargetCurrentUnit, nullptr), false);
}

void QuestManager::OnChangeUnit(const Ptr<PlayerUnit>& current, const Ptr<PlayerUnit>& /*prev*/) {
    // The watch moves with the player: it is taken off the stored unit before that is overwritten,
    // otherwise the old unit would go on reporting its targets. The stored unit is used in place
    // of the event's previous one because it is the one that was really watched.
    WatchTargeting(m_SetTargetCurrentUnit, false);
    m_SetTargetCurrentUnit = current;
    WatchTargeting(m_SetTargetCurrentUnit, true);
}

void QuestManager::WatchTargeting(const Ptr<PlayerUnit>& unit, bool isWatched) {
    if (!unit || !unit->Player || !unit->Player->GetTargeting())
        return;
    // Has to be a reference: on a copy, adding or removing would leave the targeting's own event
    // unchanged.
    Action<>& event = unit->Player->GetTargeting()->onSetObjectTarget;
    if (isWatched)
        event.Add(this, &QuestManager::OnWatchedUnitTarget);
    else
        event.Remove(this, &QuestManager::OnWatchedUnitTarget);
}

void QuestManager::OnWatchedUnitTarget() {
    // The event carries no target, so the target is read from the watched unit at the moment of
    // the call.
    if (m_SetTargetCurrentUnit && m_SetTargetCurrentUnit->Player && m_SetTargetCurrentUnit->Player->GetTargeting())
        OnPlayerSetObjectTarget(m_SetTargetCurrentUnit->Player->GetTargeting()->TargetCharacter());
}

void QuestManager::OnUpdateSituationCondition(const ISituationCondition& condition) {
    // A second way into the same check. An enemy may be held back as unidentified when it is
    // targeted; when the situation changes later, the target that is still held is checked again
    // and its talk can come then.
    if (m_SetTargetCurrentUnit && m_SetTargetCurrentUnit->Player && m_SetTargetCurrentUnit->Player->GetTargeting())
        CheckBattleStartTalk(m_SetTargetCurrentUnit->Player->GetTargeting()->TargetCharacter(), condition);
}

void QuestManager::OnPlayerSetObjectTarget(const Handle<Character>& target) {
    // The situation manager is the one condition that reports; without it nothing is being monitored.
    struct NothingMonitored final : ISituationCondition {
        bool IsActive(InGameSituation) const override { return false; }
        bool IsMonitoringUnidentifiedMonster(const Ptr<EnemyParameter>&, const Ptr<EnemyUnitModel>&) const override {
            return false;
        }
    };
    if (InGameManager::IsValid() && InGameManager::I()->Situation())
        CheckBattleStartTalk(target, *InGameManager::I()->Situation());
    else
        CheckBattleStartTalk(target, NothingMonitored{});
}

// Plays the battle-start talk the first time a listed enemy is targeted. Its unique id is taken
// off the list on success, so targeting the same enemy again has no effect, and an enemy still
// monitored as unidentified stays listed for a later check.
void QuestManager::CheckBattleStartTalk(const Handle<Character>& target, const ISituationCondition& condition) {
    const Ptr<EnemyParameter> enemy = target ? EnemyParameter::Of(*target) : nullptr;
    if (!enemy || !m_FreeWalkInfo || condition.IsMonitoringUnidentifiedMonster(enemy, enemy->EnemyUnitModel))
        return;
    const auto listed = std::ranges::find(m_TalkCutInTargetEnemyUniqueIdList.rbegin(),
                                          m_TalkCutInTargetEnemyUniqueIdList.rend(), target->UniqueId());
    if (listed == m_TalkCutInTargetEnemyUniqueIdList.rend())
        return;
    // The search runs from the back, and the step to the next position turns the reverse iterator
    // into the forward one of the same element. In the list 7, 9, 7 with target 7, the last entry
    // is found and erased, which leaves 7, 9.
    m_TalkCutInTargetEnemyUniqueIdList.erase(std::next(listed).base());
    // Counted for every listed enemy met, even when no talk or popup controller is there to show a
    // line. StopQuest sets it back to 0.
    ++EncountRareMountMonsterCount;
    const auto& talks = m_FreeWalkInfo->FreeWalkQuestTalks;
    // The first talk whose trigger enemies include this one is used, even if a later talk names it
    // too.
    const auto talk = std::ranges::find_if(talks, [&](const Ptr<FreeWalkQuestTalkModel>& each) {
        return each && Contains(each->TriggerEnemyIds, enemy->EnemyId());
    });
    const auto popups = Popups();
    if (talk == talks.end() || !(*talk)->BattleStartTalk || !popups)
        return;
    const QuestTalkModel& line = *(*talk)->BattleStartTalk;
    popups->AddTalkMessage(line.CharacterIconId, line.FaceIconType, line.Name,
                           Format(std::string(line.Text), enemy->Name()), {}, false);
}

// Destination.

void QuestManager::UpdateDestination() {
    // The old icon goes first in every case, so a map without a destination does not keep the icon
    // of the one before.
    if (m_DestinationIcon) {
        m_DestinationIcon->Clear();
        m_DestinationIcon = nullptr;
    }
    const std::optional<Vector3> position = GetDestinationPosition();
    if (!position || !UIManager::IsValid() || !UIManager::I()->MiniMap)
        return;
    m_DestinationIcon =
        UIManager::I()->MiniMap->AddStaticIcon("QuestTarget", MapIconType::QuestTarget, *position, true);
}

// Episodes: play.

void QuestManager::PlayEpisode(std::string assetName, bool isAlreadyRead, EpisodeTransitionType startTransType,
                               EpisodeTransitionType endTransType, Func<Routine(Ptr<EpisodeAfterParam>)> onAfterEpisode,
                               bool isNotEndEpisodeCameraControl) {
    // The one way by which the quest's stories are played. The hook before the episode waits for
    // the result screen to go, the given hook runs after it, and OnCompleteEpisode or
    // OnFailEpisode leads the quest on. Without an episode player the hooks still run, so the
    // quest does not stall.
    const auto parameter = Make<EpisodeParameter>(std::move(assetName), isAlreadyRead);
    parameter->SetTransition(startTransType, endTransType);
    if (onAfterEpisode)
        parameter->OnAfterEpisode(std::move(onAfterEpisode));
    if (isNotEndEpisodeCameraControl)
        parameter->ResumeCameraFunc(nullptr);
    if (CharacterManager::IsValid())
        if (const Handle<Character> player = CharacterManager::I()->CurrentPlayerCharacter();
            player && !player->IsEnabled())
            player->SetStop(false);
    // Paired with the Unlock at the end of BeforeQuestEpisode. PlayEpisodeWithoutPlayer runs that
    // hook too, so the lock is also lifted when no episode plays.
    if (UIManager::IsValid())
        UIManager::I()->Lock();
    parameter->OnBeforeEpisode({this, [this](Ptr<EpisodeBeforeParam>) { return BeforeQuestEpisode(); }});
    // The flag is set even when there is no episode manager, and PlayEpisodeWithoutPlayer reads it
    // to know that the quest is waiting. An epilogue plays after StopQuest, with no stage, and so
    // is not followed here; it has its own handlers.
    if (m_QuestStage && !std::exchange(m_IsOnCompleteEpisode, true) && EpisodeManager::IsValid()) {
        EpisodeManager::I()->onCompleteEpisode.Add(this, &QuestManager::OnCompleteEpisode);
        EpisodeManager::I()->onFailEpisode.Add(this, &QuestManager::OnFailEpisode);
    }
    if (!EpisodeManager::IsValid()) {
        VELK_LOG_WARNING(Log(), "No episode player is there for the episode {0}; the quest goes on",
                         parameter->AssetName);
        StartRoutine(PlayEpisodeWithoutPlayer(parameter));
        return;
    }
    EpisodeManager::I()->StartRoutine(EpisodeManager::I()->Play(parameter));
}

Routine QuestManager::BeforeQuestEpisode() {
    // The result screen completes once the episode's fade-out is over, and takes the screens above it along: an
    // epilogue from its way home opens its own screen only once the result has gone.
    co_await WaitWhile([] { return IsResultOnStack(); });
    if (UIManager::IsValid())
        UIManager::I()->Unlock();
}

Routine QuestManager::PlayEpisodeWithoutPlayer(Ptr<EpisodeParameter> parameter) {
    co_await parameter->InvokeBeforeEpisode();
    const auto after = Make<EpisodeAfterParam>();
    after->AssetName = parameter->AssetName;
    co_await parameter->InvokeAfterEpisode(after);
    // Stands in for the event an episode player would raise. After an epilogue the flag is false
    // and nothing is called, because the quest is already closed.
    if (m_IsOnCompleteEpisode)
        OnCompleteEpisode(parameter->AssetName);
}

void QuestManager::SetFadeOutKeep() {
    const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
    if (!fade)
        return;
    // The keep flag is set before the screen is made dark. A fade that is already out is left as
    // it is, and any other is made dark at once, without a transition.
    fade->SetIsFadeOutKeep(true);
    if (!fade->IsFadeOut())
        fade->Immediate(UIFade::FadeOutColor);
}

void QuestManager::ClearFadeOutKeep() const {
    if (UIManager::IsValid() && UIManager::I()->Fade())
        UIManager::I()->Fade()->SetIsFadeOutKeep(false);
}

void QuestManager::PlayPrologue(bool isNotEndEpisodeCameraControl) {
    // The name is taken out as the story begins. An empty name tells OnInGameEndEnterMap and
    // OnInGameStart that no prologue is waiting any more, so it does not play twice or hold the
    // next map dark.
    PlayEpisode(std::exchange(m_PrologueEpisodeAssetName, {}), IsQuestCleared(), EpisodeTransitionType::Fade,
                EpisodeTransitionType::Fade,
                {this, [this](const Ptr<EpisodeAfterParam>& param) { return OnAfterEpisodePrologue(param); }},
                isNotEndEpisodeCameraControl);
}

// Waits for nothing; the co_return at the end is what makes it the routine that the hook has to
// return.
Routine QuestManager::OnAfterEpisodePrologue(Ptr<EpisodeAfterParam> param) {
    if (EpisodePlayTiming == QuestEpisodeTiming::AtHome) {
        // The map change into the quest follows in the dark.
        param->Episode.ImmediateKeepFade = true;
    } else if (MapManager::IsValid()) {
        MapManager::I()->ApplyFadeParam(MapManager::I()->MapStartPoint());
    }
    co_return;
}

void QuestManager::StopFollowingEpisode() {
    // The flag lets this be called from both endings: the handlers are removed once, and a later
    // call passes through.
    if (std::exchange(m_IsOnCompleteEpisode, false) && EpisodeManager::IsValid()) {
        EpisodeManager::I()->onCompleteEpisode.Remove(this, &QuestManager::OnCompleteEpisode);
        EpisodeManager::I()->onFailEpisode.Remove(this, &QuestManager::OnFailEpisode);
    }
}

void QuestManager::OnFailEpisode(const std::string& episodeName) {
    // On a stage with a map a story that fails counts as finished, so the player can go on with
    // the quest without it.
    if (!m_QuestStage || m_QuestStage->StageType != QuestStageType::Episode) {
        OnCompleteEpisode(episodeName);
        return;
    }
    // A story stage is cleared by watching its story: one never shown sends no clear.
    StopFollowingEpisode();
    ClearFadeOutKeep();
    Alert::Builder()
        .Title(TextHolder::HeadingTxt(TextIdHeading::LoadError))
        .Message(TextHolder::ErrorTxt(TextIdError::LoadErrorGoToTitle))
        .OnContinue([] { GameManager::BackToTitle(); })
        .DontShowCancelButton()
        .Show();
}

// Leads the quest on after a story, by the kind of stage and the timing. A story stage goes to the
// prologue controller or to its clear dialog, a prologue timed AtHome is followed by the map
// change, and one timed AtQuest by the start effect.
void QuestManager::OnCompleteEpisode(const std::string& /*episodeName*/) {
    StopFollowingEpisode();
    if (!m_QuestStage)
        return;
    if (m_QuestStage->StageType == QuestStageType::Episode) {
        ClearFadeOutKeep();
        if (GameManager::IsValid() && GameManager::I()->IsPrologue()) {
            if (const Ptr<PrologueController>& prologue = GameManager::I()->GetPrologueController())
                prologue->OnCompleteQuest(m_QuestStage->QuestId, m_QuestStage->StageType);
        } else {
            StartEpisodeResult(true);
        }
        if (MapManager::IsValid() && MapManager::I()->IsHome() && MapManager::I()->GetHomeController())
            MapManager::I()->GetHomeController()->ResetCurrentCameraImmediately();
        return;
    }
    // The start effect has already run or was not asked for, so a story that ends now is not a
    // prologue and nothing has to follow it.
    if (!m_IsShowStartQuestEffect)
        return;
    if (EpisodePlayTiming == QuestEpisodeTiming::AtHome) {
        ClearFadeOutKeep();
        if (InGameManager::IsValid())
            InGameManager::I()->End(QuestTransition(m_QuestStage, MapTransitionType::Tips, true, true, true, false));
    } else {
        RunQuestRoutine(StartBattleQuestEffect());
    }
}

// Episodes: a stage that is nothing but a story scene.

void QuestManager::EnterEpisodeStage() {
    // A stage without a main story is cleared at once. In the game's prologue the story waits for
    // the stage's map, and otherwise it plays right where the player stands.
    const Ptr<QuestEpisodeModel> main = FindEpisode(m_QuestStage, QuestEpisodeType::Main);
    if (!main) {
        RunQuestRoutine(ExecuteQuestClear({this, [this](bool isSuccess) { StartEpisodeResult(isSuccess); }}, 0));
        return;
    }
    if (GameManager::IsValid() && GameManager::I()->IsPrologue()) {
        // OnInGameStart finds this name when the map is up and plays the story then. The timing is
        // set to None so that it is not taken for a prologue timed AtHome or AtQuest.
        m_PrologueEpisodeAssetName = main->AssetName;
        EpisodePlayTiming = QuestEpisodeTiming::None;
        SetFadeOutKeep();
        if (InGameManager::IsValid())
            InGameManager::I()->End(QuestTransition(m_QuestStage, MapTransitionType::Tips, true, true, true, false));
        return;
    }
    // The guide lock and the hidden cursor last for the whole story. ReleaseGuideLock undoes both,
    // and it shows the cursor again only if a lock handle was obtained here.
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        if (const auto locker = scenes->GetComponent<UIPadInputGuideLocker>())
            m_GuideLockHandler = locker->GetLockHandle({typeid(CommonDialogScene), typeid(InputFieldDialogScene)});
    if (const Ptr<UIPadInputController> pad = UIPadInputController::Find())
        if (const Handle<UIPadInput> cursor = pad->GetUIPadInput())
            cursor->Hide();
    PlayEpisode(main->AssetName, IsQuestCleared(), EpisodeTransitionType::Fade, EpisodeTransitionType::Fade,
                {this, [this](const Ptr<EpisodeAfterParam>& param) { return OnAfterEpisodeQuestClear(param); }}, true);
}

// The name comes in by value, so the routine owns it. The caller passes
// m_PrologueEpisodeAssetName, which is cleared below before the name is used.
Routine QuestManager::InGameStartPlayEpisodeQuest(std::string episodeAssetName) {
    co_await WaitWhile([] { return AppGameSceneManager::I() && AppGameSceneManager::I()->IsBusy(); });
    // Emptied before the story starts, because its ending can lead to StopQuest, which would stop
    // whatever is in the slot.
    m_QuestRoutine = nullptr;
    m_PrologueEpisodeAssetName.clear();
    PlayEpisode(std::move(episodeAssetName), IsQuestCleared(), EpisodeTransitionType::Fade, EpisodeTransitionType::Fade,
                {this, [this](const Ptr<EpisodeAfterParam>& param) { return OnAfterInGameEpisodeQuest(param); }},
                false);
}

Routine QuestManager::OnAfterInGameEpisodeQuest(Ptr<EpisodeAfterParam> param) {
    param->Episode.ImmediateKeepFade = true;
    // In the game's prologue no clear is sent from here; OnCompleteEpisode hands the stage to the
    // prologue controller instead.
    if (!GameManager::IsValid() || !GameManager::I()->IsPrologue())
        co_await OnAfterEpisodeQuestClear(param);
}

Routine QuestManager::OnAfterEpisodeQuestClear(Ptr<EpisodeAfterParam> param) {
    if (MapManager::IsValid() && MapManager::I()->GetMapType() == MapType::Town) {
        param->Episode.ImmediateKeepFade = true;
        SetFadeOutKeep();
    }
    // The hook waits for the clear, so the result data is normally there when StartEpisodeResult
    // builds its dialog. No callback is passed, since OnCompleteEpisode leads on.
    co_await ExecuteQuestClear({}, 0);
}

// Ends a story stage after its clear. A story already cleared before fades in and closes without a
// dialog; a first clear shows the dialog with its reward, and the quest is closed when that
// finishes. A clear that did not succeed ends here.
void QuestManager::StartEpisodeResult(bool isSuccess) {
    if (!isSuccess)
        return;
    if (IsQuestCleared()) {
        const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
        // One action serves both cases: it runs at the end of the fade-in, or at once when there
        // is no fade, so the quest is closed either way.
        const Action<> finish = {this, [this] {
                                     ReleaseGuideLock();
                                     OnDialogFinish();
                                 }};
        if (fade)
            fade->In(finish, ENTER_FADE_TIME);
        else
            finish();
        return;
    }
    // Built while the quest is still open, because the name and reward come from state that
    // OnDialogFinish drops. Missing result data gives a null reward.
    const auto param = Make<ScenarioQuestClearDialogScene::SceneParam>(
        std::string(m_QuestStage->QuestName), m_QuestResultData ? m_QuestResultData->QuestReward : nullptr,
        Action<>{this,
                 [this] {
                     OnDialogFinish();
                     ReleaseGuideLock();
                 }},
        Action<>{this, [this] { ReleaseGuideLock(); }});
    if (UserManager::IsValid() && UserManager::I()->My())
        param->userCurrentQuest = UserManager::I()->My()->CurrentQuest();
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(InGameScene::Event::ShowScenarioQuestClearDialog, param);
}

void QuestManager::OnDialogFinish() {
    // The stage is gone after this call, so nothing below may read the quest; the tutorials come
    // from the game manager.
    StopQuest();
    const TutorialController* tutorials = GameManager::IsValid() ? GameManager::I()->TutorialCtrl().Get() : nullptr;
    if (tutorials &&
        tutorials->HasTutorial({TutorialType::PassiveSkillTraining, TutorialType::FarmRelease, TutorialType::FarmBreed,
                                TutorialType::PassiveSkillGacha, TutorialType::FreeWalkQuest}))
        if (const auto scenes = AppGameSceneManager::I())
            scenes->Dispatch(std::string("ClickHome"));
}

void QuestManager::ReleaseGuideLock() {
    // The exchange empties the handle and tells whether there was one. Several endings call this,
    // and after the first the rest do nothing, so the cursor is shown once.
    if (!std::exchange(m_GuideLockHandler, nullptr))
        return;
    if (const Ptr<UIPadInputController> pad = UIPadInputController::Find())
        if (const Handle<UIPadInput> cursor = pad->GetUIPadInput())
            cursor->Show();
}

// Episodes: the epilogue.

void QuestManager::PlayEpilogue(bool isAlreadyReadEpisode) {
    // Chooses the way home after the quest is closed. An epilogue timed AtQuest plays here, and
    // OnEndEpilogue changes the map afterwards. One timed AtHome keeps its name, and OnInGameStart
    // plays it on arrival; the screen stays dark on the way if the arrival performance is skipped.
    const bool isIgnoreArrive = IsIgnorePerformance(QuestIgnorePerformance::Arrive);
    if (IsEpilogueEpisode() && EpisodePlayTiming == QuestEpisodeTiming::AtQuest) {
        // Listened for before it plays: an episode may end within the call that plays it.
        const bool hasPlayer = EpisodeManager::IsValid();
        if (hasPlayer) {
            EpisodeManager::I()->onCompleteEpisode.Add(this, &QuestManager::OnEndEpilogue);
            EpisodeManager::I()->onFailEpisode.Add(this, &QuestManager::OnEndEpilogue);
        }
        PlayEpisode(std::exchange(m_EpilogueEpisodeAssetName, {}), isAlreadyReadEpisode, EpisodeTransitionType::Fade,
                    EpisodeTransitionType::Fade,
                    {this,
                     [this, isIgnoreArrive](const Ptr<EpisodeAfterParam>& param) {
                         return OnAfterEpisodeEpilogue(param, isIgnoreArrive);
                     }},
                    false);
        // Without a player no event will come, so the ending is called directly to bring the
        // player home.
        if (!hasPlayer)
            OnEndEpilogue({});
        return;
    }
    if (IsEpilogueEpisode() && isIgnoreArrive)
        SetFadeOutKeep();
    GoHome();
}

void QuestManager::OnEndEpilogue(const std::string& /*episodeName*/) {
    // Only one of the two events ends a story, so both handlers are removed. One left behind would
    // send the player home at the end of some later story.
    if (EpisodeManager::IsValid()) {
        EpisodeManager::I()->onCompleteEpisode.Remove(this, &QuestManager::OnEndEpilogue);
        EpisodeManager::I()->onFailEpisode.Remove(this, &QuestManager::OnEndEpilogue);
    }
    ClearFadeOutKeep();
    if (InGameManager::IsValid())
        InGameManager::I()->End(MapTransitionInfo::CreateHome(HomeSceneStartType::Normal));
}

void QuestManager::PlayEpilogueAtHome() {
    const bool isIgnoreArrive = IsIgnorePerformance(QuestIgnorePerformance::Arrive);
    // The name is taken out here, so the next arrival at home without a quest does not play the
    // epilogue again.
    PlayEpisode(
        std::exchange(m_EpilogueEpisodeAssetName, {}), false, EpisodeTransitionType::Fade, EpisodeTransitionType::Fade,
        {this, [this, isIgnoreArrive](
                   const Ptr<EpisodeAfterParam>& param) { return OnAfterEpisodeEpilogue(param, isIgnoreArrive); }},
        true);
}

Routine QuestManager::OnAfterEpisodeEpilogue(Ptr<EpisodeAfterParam> param, bool isIgnoreArrivePerformance) {
    if (EpisodePlayTiming == QuestEpisodeTiming::AtQuest)
        param->Episode.ImmediateKeepFade = true;
    else if (EpisodePlayTiming == QuestEpisodeTiming::AtHome && isIgnoreArrivePerformance && MapManager::IsValid() &&
             MapManager::I()->IsHome() && MapManager::I()->GetHomeController())
        MapManager::I()->GetHomeController()->ResetCurrentCameraImmediately();
    // Reads the copy that ExecuteQuestClear or ExecuteQuestRetire kept, since the result data
    // itself was dropped with the quest.
    const bool isStamp = std::ranges::any_of(m_ResultGameContentFlags, [](const Ptr<UserGameContentFlagModel>& flag) {
        return flag && flag->Type == GameContentFlagType::RankQuestStampPerformance;
    });
    if (isStamp) {
        SoundManager::StopMusic();
        const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
        // The stamp screen needs the kept fade released, and the completion callback puts back
        // what was there before. A fade that was kept for the way home is thus still kept after
        // the stamp.
        const bool wasKept = fade && fade->IsFadeOutKeep();
        ClearFadeOutKeep();
        struct Wait final : Object {
            bool isDone = false;
        };
        const auto wait = Make<Wait>();
        const auto stamp = Make<RankQuestStampScene::Parameter>();
        stamp->ShowInFadeOut = true;
        stamp->OnComplete = {wait, [wait = wait.Get(), wasKept] {
                                 if (UIManager::IsValid() && UIManager::I()->Fade())
                                     UIManager::I()->Fade()->SetIsFadeOutKeep(wasKept);
                                 wait->isDone = true;
                             }};
        if (const auto scenes = AppGameSceneManager::I())
            scenes->Dispatch(InGameScene::Event::OpenRankQuestStamp, stamp);
        // Holds the end of the episode back until the stamp screen reports that it is done,
        // looking once per frame.
        while (!wait->isDone)
            co_await NextFrame();
    }
    // Emptied after use, so a later epilogue does not show the same stamp again.
    m_ResultGameContentFlags = {};
}

// Retire tips

std::string QuestManager::GetQuestRetireTipAssetName() {
    // Must be called while the quest is still open, since the tips and the boss logs go with
    // StopQuest. An empty name means that there is no tip to show.
    const Ptr<QuestTipModel> tip = InnerGetQuestRetireTipAssetName();
    if (!tip)
        return {};
    // Remembered for the next choice, where it is handed to the selection as the tip shown before.
    // StopQuest does not reset it, so it carries over from one quest to the next.
    m_BeforeQuestTip = tip->DisplayCondition;
    return tip->DialogName;
}

Ptr<QuestTipModel> QuestManager::InnerGetQuestRetireTipAssetName() const {
    if (!m_QuestOtherData || m_QuestOtherData->QuestTips.empty())
        return nullptr;
    // Worked out from the boss logs kept by the last retire request; without an event manager it
    // counts as false.
    const bool isNotBreakBoss =
        QuestEventManager::IsValid() && QuestEventManager::I()->IsNotBreakBoss(WireArray(m_RetireBossLogs));
    const RetireTipFacts facts = RetireTipFacts::Gather(m_QuestStage, m_QuestOtherData, isNotBreakBoss);
    return QuestRetireTips::Select(m_QuestOtherData->QuestTips, m_BeforeQuestTip, facts);
}

} // namespace Velk
