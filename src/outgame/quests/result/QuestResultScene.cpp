/*
 * Sorts the server's quest result into a reward list and runs the end of a quest as a small state
 * machine. Creation clears the field, holds the party and requests the first state; UpdateStep
 * leaves that request pending until NotifyQuestResult has filled the shared parameter. The victory
 * scene's finish callback then requests the reward state, and the reward scene receives a snapshot
 * of the parameter. From there, scene events lead to BackHome, DepartureQuest or Retry. The input
 * lock, pause, blur and party hold taken along the way are undone in OnStartDestroyScene.
 */
#include "outgame/quests/result/QuestResultScene.h"

#include "actors/character/ChangeableWeapon.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/dialogs/CommonDialogParam.h"
#include "app/input/InputManager.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "combat/bullets/BulletManager.h"
#include "data/account/ProgressRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/quests/QuestModel.h"
#include "data/quests/RankingQuestRecords.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "data/registry/Database.h"
#include "data/stages/QuestResultRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/content/Resources.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/quests/QuestManager.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "net/api/ApiError.h"
#include "outgame/quests/enter/QuestEnterScene.h"
#include "outgame/quests/result/QuestResultReward.h"
#include "outgame/quests/result/QuestResultRewardScene.h"
#include "outgame/quests/result/ResultVictoryScene.h"
#include "presentation/camera/AnimationCamera.h"
#include "presentation/graphics/ScreenshotBlur.h"
#include "presentation/sequences/SequencePlayer.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

namespace {

/// The multiplayer retry, which the client does not offer.
constexpr const char* MULTIPLAY_RETRY_MESSAGE = "未実装です。";

bool IsPartyEditReleased() {
    // A user without a record of this flag is treated like one whose flag is false: party editing
    // stays closed.
    const auto flag = Database::I().UserFlags().Find(
        [](const Ptr<UserFlagModel>& each) { return each->Type == UserFlagType::PartyEdit; });
    return flag && flag->Value;
}

} // namespace

VELK_REGISTER(QuestResultParameter) {}
VELK_REGISTER(QuestResultScene) {
    VELK_SCENE_EVENT(QuestResultSceneEvent::Retry, Retry);
    VELK_SCENE_EVENT(QuestResultSceneEvent::BackHome, BackHome);
    VELK_SCENE_EVENT(QuestResultSceneEvent::DepartureQuest, DepartureQuest);
    // This event carries a QuestManager name, not a QuestResultSceneEvent value. Its handler sets
    // the flag that keeps DepartureQuest's callback from completing the scene.
    VELK_SCENE_EVENT(QuestManager::QUEST_ENTER_NOTIFICATION_ERROR, QuestEnterError);
}

void QuestResultParameter::InvokeRetry() const {
    if (m_OnShowRetry)
        m_OnShowRetry();
}

void QuestResultParameter::InvokeBackHome() const {
    if (m_OnBackHome)
        m_OnBackHome();
}

// Null data is accepted: the list comes out empty, the models null, and the result still counts as
// notified, so the waiting scene can go on.
void QuestResultParameter::NotifyQuestResult(const Ptr<QuestResultData>& resultData) {
    const Ptr<QuestRewardModel> reward = resultData ? resultData->QuestReward : nullptr;
    const Ptr<QuestResultModel> result = resultData ? resultData->QuestResult : nullptr;
    rewardList = AsortQuestReward(reward);
    retryableQuest = nullptr;
    mountMonsterResult = result ? result->MountMonsterQuestResultDataSet : nullptr;
    nextQuest = result ? result->NextQuest : nullptr;
    // Read from the quest manager's state at this moment, not from the result; false without a
    // manager.
    hasEpilogue = QuestManager::IsValid() && QuestManager::I()->IsEpilogueEpisode();
    userCurrentQuest = result ? result->UserCurrentQuest : nullptr;
    newPopEnemy = result ? result->NewPopEnemy : nullptr;
    completeReward = reward ? reward->CharacterQuestCompleteReward : nullptr;
    rankingQuestClearResult = result ? result->RankingQuestClearResult : nullptr;
    rankingQuestReward = reward ? reward->RankingQuestTargetTimeClearReward : nullptr;
    // Set after all the fields above, because UpdateStep takes this flag as leave to read them.
    m_IsNotified = true;
}

std::vector<Ptr<QuestRewardInfo>> QuestResultParameter::AsortQuestReward(const Ptr<QuestRewardModel>& reward) const {
    std::vector<Ptr<QuestRewardInfo>> list;
    if (!reward)
        return list;
    // These entries carry only an id and no item, so code that walks the list must check before it
    // reads the item.
    for (const auto& id : reward->UserMountMonsterIds) {
        const auto info = Make<QuestRewardInfo>();
        info->userMountMonsterId = id;
        list.push_back(info);
    }
    // Copies the array but not the models: the pointers still lead to the server's items, which is
    // why AsortRewards clones whatever it keeps.
    const auto items = [](const auto& array) { return std::vector<Ptr<GeneralItemModel>>(array.begin(), array.end()); };
    AsortFirstClearRewards(items(reward->StageFirstClearRewards), list);
    AsortBossDropRewards(items(reward->BossDropRewards), list);
    AsortNormalRewards(items(reward->OtherRewards), list);
    return list;
}

void QuestResultParameter::AsortFirstClearRewards(const std::vector<Ptr<GeneralItemModel>>& items,
                                                  std::vector<Ptr<QuestRewardInfo>>& list) const {
    // Collected apart from the list so that the flag lands on these entries only; the list already
    // holds the mount monsters.
    std::vector<Ptr<QuestRewardInfo>> group;
    AsortRewards(items, group);
    for (const auto& info : group)
        info->isFirstClear = true;
    list.insert(list.end(), group.begin(), group.end());
}

void QuestResultParameter::AsortBossDropRewards(const std::vector<Ptr<GeneralItemModel>>& items,
                                                std::vector<Ptr<QuestRewardInfo>>& list) const {
    // Kept apart for the same reason as the first-clear group: flagging the list itself would also
    // mark the entries added before.
    std::vector<Ptr<QuestRewardInfo>> group;
    AsortRewards(items, group);
    for (const auto& info : group)
        info->isBossDrop = true;
    list.insert(list.end(), group.begin(), group.end());
}

void QuestResultParameter::AsortNormalRewards(const std::vector<Ptr<GeneralItemModel>>& items,
                                              std::vector<Ptr<QuestRewardInfo>>& list) const {
    // There is no flag to set, so the entries go straight to the list. Folding still stays within
    // this group, as AsortRewards starts each call with empty money and experience entries.
    AsortRewards(items, list);
}

// Other items keep their order and stay separate even when equal; money and experience are summed
// and added last. For example, money 100, item A x2, experience 30, money 50 gives A x2, money
// 150, experience 30.
void QuestResultParameter::AsortRewards(const std::vector<Ptr<GeneralItemModel>>& items,
                                        std::vector<Ptr<QuestRewardInfo>>& list) const {
    Ptr<QuestRewardInfo> exp;
    Ptr<QuestRewardInfo> money;
    const auto fold = [](Ptr<QuestRewardInfo>& entry, const Ptr<GeneralItemModel>& item) {
        if (entry) {
            // Adds to the clone made for the first item of this type, so the counts in the
            // server's model stay unchanged.
            entry->item->Count += item->Count;
            return;
        }
        entry = Make<QuestRewardInfo>();
        entry->item = item->Clone<GeneralItemModel>();
    };
    for (const auto& item : items) {
        if (!item)
            continue;
        if (item->Type == GeneralItemType::CharacterExp) {
            fold(exp, item);
        } else if (item->Type == GeneralItemType::Money) {
            fold(money, item);
        } else {
            const auto info = Make<QuestRewardInfo>();
            info->item = item->Clone<GeneralItemModel>();
            list.push_back(info);
        }
    }
    // A group without money or experience gets no entry for it, rather than one with a count of 0.
    if (money)
        list.push_back(money);
    if (exp)
        list.push_back(exp);
}

// QuestResultScene

namespace {

constexpr int32_t RESULT_MUSIC_ID = 15;

// Does nothing when there is no scene manager, so callers need no check of their own.
void DispatchToScenes(const Value& event) {
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(event);
}

Ptr<PlayerUnitSet> TheParty() {
    return CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
}

/// The party's player characters in unit order; none without a party.
std::vector<Handle<Character>> PartyPlayers() {
    std::vector<Handle<Character>> players;
    if (const Ptr<PlayerUnitSet> party = TheParty()) {
        for (const Ptr<PlayerUnit>& unit : party->Units()) {
            if (unit && unit->Player)
                players.push_back(unit->Player);
        }
    }
    return players;
}

} // namespace

void QuestResultScene::OnStartCreateScene() {
    UIScene::OnStartCreateScene();
    // Stays off until OnStartDestroyScene turns it back on.
    SetUIInteractable(false);
    if (BulletManager::IsValid())
        BulletManager::I()->ReleaseAll(false);
    // The release is a routine that is started here and not awaited, so scene creation doesn't
    // wait for the enemies to be gone.
    if (EnemyManager::IsValid())
        StartRoutine(EnemyManager::I()->ReleaseAll(false));
    if (const Ptr<PlayerUnitSet> party = TheParty())
        party->FullRecover();
    // The handle holds the lock for the scene's whole life; OnStartDestroyScene disposes it.
    if (InputManager::IsValid())
        m_InputLockHandler = InputManager::I()->InputLock();
    DispatchToScenes(InGameScene::Event::HideUI);
}

Routine QuestResultScene::OnCreateSceneImpl() {
    m_PerformanceData = Resources::Load<VictoryPerformanceData>(VICTORY_PERFORMANCE_DATA_PATH);
    if (!m_PerformanceData) {
        VELK_LOG_ERROR(VelkLog::UI(), "The victory performance settings {0} are missing: the result closes",
                       VICTORY_PERFORMANCE_DATA_PATH);
        // Leaves before the party is held or a state requested. The next state remains
        // NotRequired, so UpdateStep starts nothing while the scene closes.
        Complete();
        co_return;
    }
    HoldPartyForPerformance();
    const Ptr<Parameter> param = Param();
    m_State = param ? param->defaultState : State::Reward;
    // Only files the request; the scene for it opens from UpdateStep once the result is there.
    RequestChangeState(m_State, {});
}

void QuestResultScene::HoldPartyForPerformance() {
    for (const Handle<Character>& player : PartyPlayers()) {
        Character& character = *player;
        character.SetEnabled(false);
        CharacterOptionalModule& modules = character.Optional();
        // Only a weapon module that is already active is touched. Auto-unequip goes off before the
        // weapon is shown, so that it isn't put away again during the performance.
        if (const Ptr<ChangeableWeapon>& weapon = modules.Weapon.Module(); weapon && modules.Weapon.IsActive()) {
            weapon->SetAutoUnequip(false);
            weapon->SetActive(true);
        }
        // The slope is reset before its module is switched off, so the character doesn't keep the
        // last tilt while nothing updates it.
        if (modules.GroundingSlopeModule.IsAttached()) {
            character.ResetGroundingSlope();
            modules.GroundingSlopeModule.SetActiveIfAttached(false);
        }
    }
}

void QuestResultScene::ReleasePartyAfterPerformance() {
    const Ptr<PlayerUnitSet> party = TheParty();
    // The current unit decides who stays on the field, so without one no unit is changed.
    if (!party || !party->Current())
        return;
    for (const Ptr<PlayerUnit>& unit : party->Units()) {
        if (!unit)
            continue;
        // Units other than the current one leave the field, but still go through the rest of the
        // loop, so their characters are enabled again too.
        if (unit != party->Current())
            unit->SetActive(false);
        if (!unit->Player)
            continue;
        Character& character = *unit->Player;
        character.SetEnabled(true);
        CharacterOptionalModule& modules = character.Optional();
        // Unlike the hold, this doesn't ask whether the module is active: every weapon found is
        // put away and gets its auto-unequip back.
        if (const Ptr<ChangeableWeapon>& weapon = modules.Weapon.Module()) {
            weapon->SetAutoUnequip(true);
            weapon->SetActive(false);
        }
        modules.GroundingSlopeModule.SetActiveIfAttached(true);
        // Replaces whatever pose the performance left behind.
        character.PlayAnimation(MotionKey::Idle, -1, 0, false, 0, nullptr, nullptr);
    }
}

// The scene is the one the rewards are to replace; an empty handle makes them open as a new scene
// on top. Nothing starts here: UpdateStep acts on the request.
void QuestResultScene::RequestChangeState(State state, Handle<SceneManagement::GameScene> scene) {
    m_NextRequiredState = state;
    m_CurrentScene = std::move(scene);
}

// Handles the Reward and Victory requests; other values are ignored. Returning early leaves the
// request in place, so it is tried again at the next step.
void QuestResultScene::UpdateStep() {
    const Ptr<Parameter> param = Param();
    if (m_NextRequiredState == State::Reward) {
        if (!param || !param->IsNotified())
            return;
        StartRewards(m_CurrentScene);
        m_State = State::Reward;
        // Cleared once acted on, so that one request opens one scene.
        m_NextRequiredState = State::NotRequired;
    } else if (m_NextRequiredState == State::Victory) {
        // The performance says that the quest was cleared, which only the server's answer makes so.
        if (!param || !param->IsNotified())
            return;
        StartVictory();
        m_State = State::Victory;
        m_NextRequiredState = State::NotRequired;
    }
}

void QuestResultScene::StartVictory() {
    const auto param = Make<ResultVictoryScene::Parameter>();
    param->performanceData = m_PerformanceData.As<VictoryPerformanceData>();
    param->Finish({this, [this](const ResultVictoryScene::FinishParameter& finish) {
                       m_FocusHeadPosition = finish.focusHeadPosition;
                       // Away from single play the rewards come by another way.
                       const Handle<InGameManager> play = InGameManager::I();
                       // Without an in-game manager the quest counts as single play and the
                       // rewards follow.
                       if (play && !InGameModeExtensions::IsSingle(play->Mode()))
                           return;
                       ResetPlayerVictoryMotions();
                       // Hands over the victory scene itself, so that StartRewardsRoutine can
                       // change it into the reward scene.
                       RequestChangeState(State::Reward, finish.scene);
                   }});
    Push<ResultVictoryScene>(Value(param));
}

void QuestResultScene::ResetPlayerVictoryMotions() {
    for (const Handle<Character>& player : PartyPlayers()) {
        const Ptr<SequencePlayer>& sequences = player->GetSequencePlayer();
        // Sequence index 1 is the loop; a character already there is left alone so its motion
        // doesn't start over. Characters without a sequence player are skipped.
        if (sequences && sequences->GetCurrentIndex() != 1)
            player->PlayAnimationImmediate(MotionKey::UIVictory, -1, 1, 0, {}, {});
    }
}

void QuestResultScene::StartRewards(Handle<SceneManagement::GameScene> scene) {
    // The flag ensures this scene takes the pause once, and tells OnStartDestroyScene whether
    // there is a pause to resume.
    if (GameManager::IsValid() && !m_IsPaused) {
        GameManager::I()->Pause(true);
        m_IsPaused = true;
    }
    StartRoutine(StartRewardsRoutine(std::move(scene)));
}

// The snapshot is filled before the first wait. The list is copied, but its entries and the models
// are shared with the parameter.
Routine QuestResultScene::StartRewardsRoutine(Handle<SceneManagement::GameScene> scene) {
    const Ptr<Parameter> param = Param();
    const auto reward = Make<QuestResultReward>();
    reward->rewardList = param->rewardList;
    reward->mountMonsterResult = param->mountMonsterResult;
    reward->retryableQuest = param->retryableQuest;
    reward->nextQuest = param->nextQuest;
    reward->hasEpilogue = param->hasEpilogue;
    reward->newPopEnemy = param->newPopEnemy;
    reward->completeReward = param->completeReward;
    reward->userCurrentQuest = param->userCurrentQuest;
    // The reward screen learns only that a departure quest is set; the id itself stays here for
    // DepartureQuest.
    reward->isDepartureQuest = param->departureQuestId != 0;
    reward->isRankingQuest = param->isRankingQuest;
    reward->rankingQuestClearTime = param->rankingQuestClearTime;
    reward->rankingQuestClearResult = param->rankingQuestClearResult;
    reward->rankingQuestReward = param->rankingQuestReward;
    const auto rewardParam = Make<QuestResultRewardScene::Parameter>();
    rewardParam->reward = reward;
    // When the result opens straight on the rewards, no victory scene came before, so the field
    // sound and music are switched as the reward scene starts to show. Otherwise the sound is left
    // as it is.
    const bool withoutVictory = param->defaultState == State::Reward;
    rewardParam->OnStartShow([withoutVictory] {
        if (!withoutVictory)
            return;
        if (SoundManager::IsValidFieldSound())
            SoundManager::ChangeFieldSoundState(FieldMusicPlayer::States::UXScene, 0);
        SoundManager::ChangeMusic(RESULT_MUSIC_ID, 0);
    });
    co_await NextFrame();
    // Captured before the reward scene opens, so that its own UI isn't in the picture. A blur
    // already held is kept instead of being captured again.
    if (!m_BlurHolder && UIManager::IsValid())
        m_BlurHolder = UIManager::I()->CaptureBlurImage();
    // With a scene at hand the rewards take its place; otherwise they are pushed as a new one.
    if (scene)
        scene->Change<QuestResultRewardScene>(Value(rewardParam));
    else
        Push<QuestResultRewardScene>(Value(rewardParam));
}

bool QuestResultScene::BackHome() {
    SetUIInteractable(false);
    const Ptr<Parameter> param = Param();
    if (param && param->isRankingQuest && InGameManager::IsValid()) {
        const Ptr<QuestOtherDataModel> other = QuestManager::IsValid() ? QuestManager::I()->QuestOtherData() : nullptr;
        const Ptr<RankingQuestInGameInfoModel> info = other ? other->RankingQuestInGameInfo : nullptr;
        // A quest from the ranking history returns to its own schedule. In other cases the id is
        // cleared, so that no earlier choice lingers.
        if (info && info->RankingQuestScheduleType == RankingQuestScheduleType::History)
            InGameManager::I()->SetHomeSceneStartRankingScheduleId(info->RankingQuestScheduleId);
        else
            InGameManager::I()->SetHomeSceneStartRankingScheduleId(std::nullopt);
        InGameManager::I()->SetHomeSceneStartType(HomeSceneStartType::RankingQuestTop);
        if (UIManager::IsValid() && UIManager::I()->Fade())
            UIManager::I()->Fade()->SetIsFadeOutKeep(true);
    }
    // Runs before the wait because WaitFadeOut only watches the fade and doesn't start one.
    if (param)
        param->InvokeBackHome();
    WaitFadeOut({this, [this] { Complete(); }});
    return true;
}

bool QuestResultScene::DepartureQuest() {
    SetUIInteractable(false);
    const Ptr<Parameter> param = Param();
    int32_t questId = 0;
    Ptr<QuestEnterOptionModel> option;
    // A ranking quest takes the departure id alone and enters as a retry; without a clear result
    // its schedule id is 0.
    if (param->isRankingQuest) {
        questId = param->departureQuestId;
        option = Make<QuestEnterOptionModel>();
        option->IsRetry = true;
        option->RankingQuestScheduleId =
            param->rankingQuestClearResult ? param->rankingQuestClearResult->RetryableRankingQuestScheduleId : 0;
    } else {
        // The first id other than 0 wins: current quest, then departure quest, then next quest.
        // With a current id of 0, departure id 12 and next quest 30, quest 12 starts; with
        // departure id 0 it is 30.
        questId = param->userCurrentQuest ? param->userCurrentQuest->QuestId : 0;
        if (questId == 0)
            questId = param->departureQuestId != 0 ? param->departureQuestId
                                                   : (param->nextQuest ? param->nextQuest->QuestId : 0);
    }
    if (QuestManager::IsValid()) {
        QuestManager::I()->StartQuest(questId,
                                      {this,
                                       [this] {
                                           // After an entry error the scene has to stay open for
                                           // the dialog of QuestEnterError, whose button leads
                                           // home instead.
                                           if (!m_IsQuestEnterNotificationError)
                                               Complete();
                                       }},
                                      true, true, option, false);
    }
    return true;
}

bool QuestResultScene::QuestEnterError(const Value& error) {
    m_IsQuestEnterNotificationError = true;
    // An event value of another type still brings up the dialog, only with an empty message.
    const Ptr<Net::ApiError> apiError = error.Is<Ptr<Net::ApiError>>() ? error.As<Ptr<Net::ApiError>>() : nullptr;
    CommonDialogParam::Ok(TextHolder::ErrorTxt(TextIdError::ErrorTitle), apiError ? std::string(apiError->Message) : "",
                          TextHolder::ButtonTxt(TextIdButton::OK))
        ->OnSubmit({this, [this] { BackHome(); }})
        ->Show();
    return true;
}

bool QuestResultScene::Retry() {
    const Handle<InGameManager> play = InGameManager::I();
    // Without an in-game manager this check is passed and the normal retry follows.
    if (play && InGameModeExtensions::IsMulti(play->Mode())) {
        CommonDialogParam::Ok("", MULTIPLAY_RETRY_MESSAGE)->Show();
        return true;
    }
    const Ptr<Parameter> param = Param();
    const auto enter = Make<QuestEnterScene::Parameter>();
    enter->Quest = param->retryableQuest;
    enter->OpenPartySelect = IsPartyEditReleased();
    // The parameter is captured by its own pointer, so it stays alive until the player enters.
    // This scene completes only after the screen has faded out.
    enter->onEnter = {this, [this, param] {
                          param->InvokeRetry();
                          WaitFadeOut({this, [this] { Complete(); }});
                      }};
    Push<QuestEnterScene>(Value(Ptr<QuestEnterScene::ParameterBase>(enter)));
    return true;
}

void QuestResultScene::WaitFadeOut(Action<> callback) {
    // A new wait replaces the one still running, so only the latest callback is called.
    m_WaitFadeRoutine.Stop();
    m_WaitFadeRoutine = StartRoutine(WaitFadeOutRoutine(std::move(callback)));
}

Routine QuestResultScene::WaitFadeOutRoutine(Action<> callback) {
    co_await WaitUntil([] {
        // A missing UI manager or fade counts as faded out, so the callback still comes when there
        // is nothing to watch.
        return !UIManager::IsValid() || !UIManager::I()->Fade() || UIManager::I()->Fade()->IsCompletedFadeOut();
    });
    callback();
}

void QuestResultScene::OnStartDestroyScene() {
    ReleasePartyAfterPerformance();
    Finish();
    ReleaseBlur();
    SetUIInteractable(true);
    if (m_InputLockHandler)
        m_InputLockHandler->Dispose();
    m_InputLockHandler = nullptr;
    // Resumes only a pause that this scene took itself.
    if (GameManager::IsValid() && m_IsPaused)
        GameManager::I()->Resume();
    m_IsPaused = false;
    DispatchToScenes(InGameScene::Event::ShowUI);
    UIScene::OnStartDestroyScene();
}

void QuestResultScene::ReleaseBlur() {
    // The member is emptied before the release, so a second call finds nothing to release.
    if (const Ptr<IScreenshotBlurHolder> held = std::exchange(m_BlurHolder, nullptr))
        held->Release();
}

void QuestResultScene::Finish() {
    SoundManager::StopMusic();
    if (SoundManager::IsValid())
        SoundManager::I()->StopAnbience();
}

} // namespace Velk
