/*
 * Runs the screen that lists one place's free-walk quests over the world map. Creation fetches the
 * quests if the parameter brings none, binds the layout to a view model, and turns that view
 * model's click events into dialogs, pushed screens or the end of this one. Quest records are
 * shared, so a state written here is seen by whoever else holds the record. The boost choice
 * belongs to the selected quest and travels with the departure. Just-opened dungeons are collected
 * during creation, but their opening is played only after it is complete.
 */
#include "outgame/quests/freewalk/FreeWalkQuestSelectScene.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/control/PlayerController.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIManager.h"
#include "data/account/ProgressRecords.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "data/quests/TriggerRecords.h"
#include "data/registry/Database.h"
#include "framework/scene/SceneEvents.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "ingame/quests/QuestManager.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "net/endpoints/quests/FreeWalkQuestApis.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/quests/detail/QuestDetailPopupScene.h"
#include "outgame/quests/directions/QuestUnlockRankupQuestScene.h"
#include "outgame/quests/enter/QuestEnterScene.h"
#include "outgame/quests/freewalk/FreeWalkBoostViewModels.h"
#include "outgame/quests/freewalk/FreeWalkPointConfirm.h"
#include "outgame/quests/freewalk/FreeWalkQuestBoostSelectScene.h"
#include "outgame/quests/freewalk/FreeWalkQuestSelectViewModel.h"
#include "outgame/quests/worldmap/WorldMapScene.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 1;
constexpr int HEADER_PRIORITY = 100;

// A missing flag record counts as not released, the same as a flag that is off.
bool IsBoostReleased() {
    const auto flag = Database::I().UserFlags().Find(
        [](const Ptr<UserFlagModel>& each) { return each->Type == UserFlagType::FreeWalkQuestBoost; });
    return flag && flag->Value;
}

Ptr<TutorialController> Tutorial() {
    return GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
}

// Without a scene manager the event is dropped silently, so FinishImpl can dispatch without a
// check of its own.
void Dispatch(const Value& event, const Value& param = {}) {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(event, param);
}

/// The points that entering costs, for a quest whose cost is paid on each entry.
int32_t EnterCost(const FreeWalkQuestModel& quest) {
    // A cost of another type counts as 0: an Enter cost of 30 points gives 30, while 30 points of
    // another type, or no cost at all, give 0.
    return quest.Cost && quest.Cost->Type == FreeWalkQuestCostType::Enter ? quest.Cost->FreeWalkPoint : 0;
}

} // namespace

VELK_REGISTER(FreeWalkQuestSelectParameter) {
    VELK_FIELDS(isSingleQuest);
}
VELK_REGISTER(FreeWalkQuestSelectScene) {
    // A refusal arrives as a scene event, apart from the enter screen's onEnter callback; the two
    // meet in m_DepartureCancel.
    VELK_SCENE_EVENT(QuestManager::QUEST_ENTER_NOTIFICATION_ERROR, OnQuestEnterNotificationError);
}

std::string FreeWalkQuestSelectScene::Title() const {
    return TextHolder::ButtonTxt(TextIdButton::Explore);
}

void FreeWalkQuestSelectScene::StartImpl() {
    const Ptr<Parameter> param = Param();
    if (!param || !param->FreeWalkQuestGroupModel)
        return;
    const Ptr<FreeWalkQuestGroupModel> group = param->FreeWalkQuestGroupModel;
    // The badge goes out before the focus request, which asks for a badge update of this same
    // group.
    group->IsBadgeEnable = false;
    const auto focus = Make<WorldMapScene::FocusIconParameter>();
    focus->Model = group;
    // The sign is turned on the way out: ICON_OFFSET {-160, 188} is sent as {160, -188}. A single
    // quest sends {160, -152}, since its button back to the places is hidden.
    focus->Offset = -(param->isSingleQuest ? ICON_OFFSET_AREA_SELECT_INACTIVE : ICON_OFFSET);
    focus->FocusIconActivate = true;
    focus->DoBadgeUpdate = true;
    focus->DeactivateOtherIcon = true;
    focus->OnMoveFinished = {
        this, [this] {
            // The move may end after another screen has come up on top; no picture is taken then.
            if (!IsActive())
                return;
            // The still behind the screens above shows the map alone.
            const bool headerShown = m_Header && m_Header->Instance() && m_Header->Instance()->IsActiveSelf();
            // Remembered first, so that a header that was already hidden stays hidden afterwards.
            if (headerShown)
                m_Header->Instance()->SetActive(false);
            // Hidden without a transition, because the capture is requested at once and a fading
            // layout would still be in it.
            if (m_Layout && m_Layout->IsLoaded())
                m_Layout->HideImmediately();
            if (UIManager::IsValid())
                Dispatch(Value(HomeTopScene::Event::CaptureBlur), Value(UIManager::I()->GetCamera()));
            if (headerShown)
                m_Header->Instance()->SetActive(true);
            if (m_Layout && m_Layout->IsLoaded())
                m_Layout->ShowImmediately();
        }};
    Dispatch(Value(WorldMapScene::Event::FocusIcon), Value(focus));
}

// Builds the screen in the order its parts need: quests, loaded layout, view model, handlers,
// Setup, and last the unlock, which looks up Setup's items. Without a group it stops early and
// m_ViewModel and m_Layout stay null, which is one reason the other methods test them.
Routine FreeWalkQuestSelectScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    if (!param || !param->FreeWalkQuestGroupModel)
        co_return;
    // Only an absent list is requested; one that is present but empty is taken as it is.
    if (!param->FreeWalkQuests) {
        const auto api = Make<FreeWalkQuestListApi>();
        api->Param->MapGroupId = param->FreeWalkQuestGroupModel->MapGroupId;
        const auto answer = Request(api);
        co_await answer;
        if (answer->Succeeded()) {
            const auto& quests = answer->GetValue()->FreeWalkQuests;
            param->FreeWalkQuests.emplace(quests.begin(), quests.end());
        } else {
            // A failed request leaves an empty list rather than none, so that dereferencing
            // FreeWalkQuests stays valid below and in PrepareDungeonUnlock.
            param->FreeWalkQuests.emplace();
        }
    }
    m_Layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    m_Header = SetupOutGameHeader(HEADER_PRIORITY);
    co_await WaitUntil([this] { return m_Layout->IsLoaded(); });

    const std::vector<Ptr<FreeWalkQuestModel>>& quests = *param->FreeWalkQuests;
    m_ViewModel = Manage(Make<FreeWalkQuestSelectViewModel>());
    m_Layout->SetViewModel(m_ViewModel);
    // The handlers are added before Setup, which already raises the selection event; added later,
    // they would miss it and m_BoostQuest would stay unset.
    m_ViewModel->OnClickDetail.Add(
        this, [this](std::vector<Ptr<PopEnemyListModel>> enemies, std::vector<Ptr<QuestObtainGeneralItemInfo>> items) {
            OnClickDetail(std::move(enemies), std::move(items));
        });
    m_ViewModel->OnClickDeparture.Add(this, [this](const Ptr<FreeWalkQuestModel>& quest) { OnClickDeparture(quest); });
    m_ViewModel->OnClickRelease.Add(this, [this](const Ptr<FreeWalkQuestModel>& quest) { OnClickRelease(quest); });
    m_ViewModel->OnClickAreaSelect.Add(this, [this] { Back(); });
    m_ViewModel->OnClickFreeWalkBoost.Add(
        this, [this](const Ptr<FreeWalkQuestModel>& quest) { OnClickFreeWalkBoost(quest); });
    m_ViewModel->OnClickSelectionMenuItem.Add(
        this, [this](const Ptr<FreeWalkQuestModel>& quest) { OnClickSelectionMenuItem(quest); });
    // The selection starts at index 0. The detail info is built from the same vector, so its quest
    // ids match the listed records.
    m_ViewModel->Setup(param->FreeWalkQuestGroupModel, quests, OwnedFreeWalkPoint(),
                       FreeWalkQuestInfoModel::Build(quests), 0, IsBoostReleased());
    // The selection made inside Setup skipped this refresh, as SelectedQuest was still null then.
    RefreshBoostSummary();
    m_ViewModel->SetActiveAreaSelectButton(!param->isSingleQuest);
    m_ViewModel->SetCurrentFreeWalkPoint(OwnedFreeWalkPoint());
    if (UIManager::IsValid() && UIManager::I()->MiniMap)
        UIManager::I()->MiniMap->Hide();
    PrepareDungeonUnlock();
}

// Starts what has to wait for the finished screen. The boost tutorial goes first: its dialog is
// pushed and the dungeon opening follows from onFinish, so that the two don't run at once.
void FreeWalkQuestSelectScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    if (const Ptr<Parameter> param = Param())
        param->OnCompleteSceneCreate.Invoke();
    const Ptr<TutorialController> tutorial = Tutorial();
    if (tutorial && tutorial->CanStartTutorial() && tutorial->HasTutorial(TutorialType::FreeWalkQuestBoost)) {
        tutorial->EndTutorial(TutorialType::FreeWalkQuestBoost, {});
        const auto dialog = Make<InGameTutorialDialogSceneParam>();
        dialog->assetName = BOOST_TUTORIAL_DIALOG;
        dialog->onFinish = {this, [this] { PlayDungeonUnlock(); }};
        Push<InGameTutorialDialogScene>(Value(dialog));
        return;
    }
    // Without the dialog the opening starts right away; it does nothing when no dungeon is
    // waiting.
    PlayDungeonUnlock();
    if (tutorial && tutorial->CurrentWaitStepIs(UITutorialStep::OpenFreeWalkQuestLobby)) {
        if (const Ptr<UITutorial> running = tutorial->GetUITutorial())
            running->StartCurrentStep();
    }
}

// Shows the just-opened quests as locked again, so that the performance has something to open. Of
// a JustOpened dungeon, a JustOpened Field quest and a New dungeon, only the first is picked.
void FreeWalkQuestSelectScene::PrepareDungeonUnlock() {
    const Ptr<Parameter> param = Param();
    std::vector<Ptr<FreeWalkQuestModel>> opened;
    for (const Ptr<FreeWalkQuestModel>& quest : *param->FreeWalkQuests) {
        if (quest && quest->State == QuestState::JustOpened && quest->StageType != QuestStageType::Field)
            opened.push_back(quest);
    }
    // m_JustOpened stays unset rather than empty, so its presence is all that PlayDungeonUnlock
    // has to test.
    if (opened.empty())
        return;
    for (const Ptr<FreeWalkQuestModel>& quest : opened) {
        // Only the item's look changes; the record keeps JustOpened until the performance is over.
        if (const Ptr<FreeWalkQuestItemViewModel> item = m_ViewModel->GetItemViewModel(quest))
            item->SetLockState(true);
    }
    // The first quest has to be read before the vector is moved away.
    m_ViewModel->ScrollTargetItem(opened.front());
    m_JustOpened = std::move(opened);
}

void FreeWalkQuestSelectScene::PlayDungeonUnlock() {
    if (!m_JustOpened)
        return;
    // The routine gets its own copy of the list, so resetting m_JustOpened at the end doesn't
    // touch what it works on.
    StartRoutine(PlayUnlockDirection(*m_JustOpened,
                                     {this, [this] {
                                          // A second completion finds the list gone and changes
                                          // nothing.
                                          if (!m_JustOpened)
                                              return;
                                          // From here on the records no longer pass the filter in
                                          // PrepareDungeonUnlock, so reopening the screen with
                                          // them doesn't replay the opening.
                                          for (const Ptr<FreeWalkQuestModel>& quest : *m_JustOpened)
                                              quest->State = QuestState::New;
                                          if (const Ptr<Parameter> param = Param())
                                              Dispatch(Value(WorldMapScene::Event::CompleteReleaseQuestPerformance),
                                                       Value(param->FreeWalkQuestGroupModel));
                                          m_JustOpened.reset();
                                      }}));
}

// Serves both the just-opened dungeons and a quest released on this screen. It checks frame by
// frame until the list has something to show and this screen is active, then pushes the
// performance; the rest happens in that screen's OnComplete. The arguments are taken by value
// because the routine outlives the call.
Routine FreeWalkQuestSelectScene::PlayUnlockDirection(std::vector<Ptr<FreeWalkQuestModel>> quests,
                                                      Action<> onComplete) {
    std::vector<Ptr<FreeWalkQuestItemViewModel>> slots(quests.size());
    for (;; co_await NextFrame()) {
        int withTransform = 0;
        for (size_t index = 0; index < quests.size(); ++index) {
            // An item found once is kept; a missing one is looked up again on the next pass.
            if (!slots[index])
                slots[index] = m_ViewModel ? m_ViewModel->GetItemViewModel(quests[index]) : nullptr;
            // This leaves the inner loop only: the quests after the missing one are not looked up
            // in this pass.
            if (!slots[index])
                break;
            // One item with a transform is enough: if only the first of three quests has one, the
            // count is 1 and the wait can end.
            if (slots[index]->GetTransform())
                ++withTransform;
        }
        // A confirmation that opened the quest is still on top as it hands the opening over: completing it would
        // take the announcement down with it.
        if (withTransform >= 1 && IsActive())
            break;
    }
    const auto unlock = Make<QuestUnlockRankupQuestScene::Parameter>();
    unlock->FreeWalkItemViewModel = slots;
    unlock->OnComplete = {this, [this, quests, onComplete] {
                              for (const Ptr<FreeWalkQuestModel>& quest : quests) {
                                  const Ptr<FreeWalkQuestItemViewModel> item =
                                      m_ViewModel ? m_ViewModel->GetItemViewModel(quest) : nullptr;
                                  if (!item)
                                      continue;
                                  // With no transform there is nothing on screen to animate, so
                                  // the lock is lifted directly.
                                  if (!item->GetTransform()) {
                                      item->SetLockState(false);
                                  } else {
                                      item->PlayAnimation(QUEST_UNLOCK_ANIMATION);
                                      item->PlayAnimation("");
                                  }
                              }
                              // Comes after the items are updated, so the callers change the
                              // records only once the performance is done.
                              onComplete.Invoke();
                          }};
    Push<QuestUnlockRankupQuestScene>(Value(unlock));
}

// Choices.

void FreeWalkQuestSelectScene::OnClickSelectionMenuItem(const Ptr<FreeWalkQuestModel>& quest) {
    // Selecting the same quest again must keep its boosts; the comparison is by id, so another
    // record of that quest counts as the same.
    if (!quest || (m_BoostQuest && m_BoostQuest->QuestId == quest->QuestId))
        return;
    // Boost costs are listed per quest, so a choice can't carry over: going from quest 7 to quest
    // 8 clears the kinds and the duration and sets the cost to 0.
    m_BoostQuest = quest;
    m_SelectedBoosts.clear();
    m_SelectedTimeId.reset();
    m_BoostCost = 0;
    // During Setup the list is not there yet: its own set-up shows the summary.
    if (m_ViewModel && m_ViewModel->SelectedQuest())
        RefreshBoostSummary();
}

// Turns the chosen duration's id into minutes for the view model. With id 2 chosen and an entry of
// TimeId 2 and Time 30, minutes is 30; without a choice or a match it stays empty.
void FreeWalkQuestSelectScene::RefreshBoostSummary() {
    if (!m_ViewModel)
        return;
    std::optional<int32_t> minutes;
    if (m_SelectedTimeId) {
        const Ptr<Parameter> param = Param();
        for (const Ptr<FreeWalkQuestBoostTimeModel>& time : param->TimeModels) {
            if (time && time->TimeId == *m_SelectedTimeId) {
                minutes = time->Time;
                break;
            }
        }
    }
    m_ViewModel->UpdateSelectionBoost(m_SelectedBoosts, minutes);
}

void FreeWalkQuestSelectScene::OnSetBoost(std::vector<FreeWalkQuestBoostType> kinds, int32_t timeId, int32_t cost) {
    // The new choice replaces the old one as a whole; kinds and costs are not added up.
    m_SelectedBoosts = std::move(kinds);
    m_SelectedTimeId = timeId;
    m_BoostCost = cost;
    RefreshBoostSummary();
}

// Only the first trigger's message is shown; without a usable first trigger the dialog has no
// message text.
void FreeWalkQuestSelectScene::ShowTriggerDialog(const FreeWalkQuestModel& quest) const {
    const std::string message = quest.UnlockTriggers.empty() || !quest.UnlockTriggers.front()
                                    ? std::string()
                                    : std::string(quest.UnlockTriggers.front()->Message);
    CommonDialogParam::Ok("", message, std::string("OK"))->Show();
}

bool FreeWalkQuestSelectScene::CanPush() const {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    // Without a scene manager nothing counts as busy. Otherwise a tap during a scene change is
    // dropped, so that a double tap doesn't stack two dialogs.
    return IsActive() && !(scenes && scenes->IsBusy());
}

void FreeWalkQuestSelectScene::OnClickDeparture(const Ptr<FreeWalkQuestModel>& quest) {
    if (!quest)
        return;
    if (quest->State == QuestState::Locked) {
        ShowTriggerDialog(*quest);
        return;
    }
    Ptr<FreeWalkQuestBoostModel> boost;
    // Takes both a duration and at least one kind; with only one of the two, Boost stays null and
    // the quest departs without boosts.
    if (m_SelectedTimeId && !m_SelectedBoosts.empty()) {
        boost = Make<FreeWalkQuestBoostModel>();
        boost->TimeId = *m_SelectedTimeId;
        boost->Types.assign(m_SelectedBoosts.begin(), m_SelectedBoosts.end());
        boost->RequiredTotalFreeWalkPoint = m_BoostCost;
    }
    const auto param = Make<QuestEnterScene::FreeWalkParameter>();
    param->Quest = quest;
    param->WarpId = 0;
    param->Boost = boost;
    param->OpenPartySelect = true;
    param->onEnter = {this, [this] { OnEnter(); }};
    // The fade is asked for only when setting out from a town map, and not without a map manager.
    param->DoFade = MapManager::IsValid() && MapManager::I()->GetMapType() == MapType::Town;
    // Wrapped as a pointer to the base parameter, whereas the other pushes here wrap the concrete
    // type.
    Push<QuestEnterScene>(Value(Ptr<QuestEnterScene::ParameterBase>(param)));
}

void FreeWalkQuestSelectScene::OnEnter() {
    // A refused entry sets out for nothing: the enter screen stays for the player to leave.
    if (std::exchange(m_DepartureCancel, false))
        return;
    if (const Ptr<Parameter> param = Param())
        param->OnEnterQuest.Invoke();
}

bool FreeWalkQuestSelectScene::OnQuestEnterNotificationError(const Value& error) {
    // Must be set before the enter screen calls back, as OnEnter has no other sign of the refusal.
    m_DepartureCancel = true;
    QuestEnterScene::ShowRefusal(error);
    return true;
}

void FreeWalkQuestSelectScene::OnClickRelease(const Ptr<FreeWalkQuestModel>& quest) {
    if (!quest)
        return;
    // A locked quest explains its condition before any price comes up.
    if (quest->State == QuestState::Locked) {
        ShowTriggerDialog(*quest);
        return;
    }
    if (!CanPush())
        return;
    const auto release = Make<FreeWalkReleaseConfirmDialogScene::Parameter>();
    release->RequirePoint = quest->Cost ? quest->Cost->FreeWalkPoint : 0;
    release->PossessionPoint = OwnedFreeWalkPoint();
    release->QuestId = quest->QuestId;
    release->OnCompleteOk = {this, [this, quest] { OnReleased(quest); }};
    Push<FreeWalkReleaseConfirmDialogScene>(Value(release));
}

// Plays the opening for this one quest, then brings its record in line. With Cost gone, both
// EnterCost and the release price give 0 from then on.
void FreeWalkQuestSelectScene::OnReleased(const Ptr<FreeWalkQuestModel>& quest) {
    StartRoutine(PlayUnlockDirection({quest}, {this, [this, quest] {
                                                   quest->State = QuestState::Accepted;
                                                   quest->Cost = nullptr;
                                                   // The record is updated even when the view model is
                                                   // gone; only the display needs it.
                                                   if (!m_ViewModel)
                                                       return;
                                                   m_ViewModel->UpdateQuestCondition(quest);
                                                   RefreshBoostSummary();
                                                   // Read again, because the balance given to the
                                                   // confirmation dates from before the release.
                                                   m_ViewModel->SetPossession(OwnedFreeWalkPoint());
                                               }}));
}

void FreeWalkQuestSelectScene::OnClickFreeWalkBoost(const Ptr<FreeWalkQuestModel>& quest) {
    if (!quest)
        return;
    if (!IsBoostReleased()) {
        CommonDialogParam::Ok("", TextHolder::SystemTxt(TextIdSystem::FreeWalkQuestBoostReleaseDialog),
                              std::string("OK"))
            ->Show();
        return;
    }
    if (!CanPush())
        return;
    const Ptr<Parameter> param = Param();
    const auto boost = Make<FreeWalkQuestBoostSelectScene::Parameter>();
    boost->CostModel.assign(quest->BoostCosts.begin(), quest->BoostCosts.end());
    boost->TimeModels = param->TimeModels;
    boost->CurrentSelected = m_SelectedBoosts;
    boost->SelectedTimeId = m_SelectedTimeId;
    // Passed apart from the boost costs: the cost that OnOk brings back leaves the departure out
    // and becomes m_BoostCost.
    boost->DepartureCost = EnterCost(*quest);
    boost->OnOk = {this, [this](std::vector<FreeWalkQuestBoostType> kinds, int32_t timeId, int32_t cost) {
                       OnSetBoost(std::move(kinds), timeId, cost);
                   }};
    Push<FreeWalkQuestBoostSelectScene>(Value(boost));
}

void FreeWalkQuestSelectScene::OnClickDetail(std::vector<Ptr<PopEnemyListModel>> enemies,
                                             std::vector<Ptr<QuestObtainGeneralItemInfo>> items) {
    Push<QuestDetailPopupScene>(
        Value(Make<QuestDetailPopupScene::SceneParam>(std::move(enemies), std::move(items), true)));
}

// Leaving.

bool FreeWalkQuestSelectScene::Back() {
    const Ptr<Parameter> param = Param();
    if (param && param->FreeWalkQuests) {
        // Leaving the list puts out the badge of each quest in it, whether it was selected or not.
        for (const Ptr<FreeWalkQuestModel>& quest : *param->FreeWalkQuests) {
            if (quest)
                quest->IsBadgeEnable = false;
        }
    }
    const auto focus = Make<WorldMapScene::FocusIconParameter>();
    focus->Model = param ? param->FreeWalkQuestGroupModel : nullptr;
    focus->FocusIconActivate = true;
    // The focus request leaves with the completion instead of being dispatched on its own as in
    // StartImpl. It carries no Offset, so the parameter's default applies.
    Complete(Value(WorldMapScene::Event::FocusIcon), Value(focus));
    return true;
}

bool FreeWalkQuestSelectScene::Escape() {
    const Ptr<TutorialController> tutorial = Tutorial();
    // While a UI tutorial runs, the input is not passed on to UIScene, so the player can't back
    // out in the middle of a step.
    if (tutorial && tutorial->IsUITutorialRunning())
        return false;
    return UIScene::Escape();
}

void FreeWalkQuestSelectScene::ResumeImpl() {
    // A screen that was on top may have changed the balance.
    if (m_ViewModel)
        m_ViewModel->SetCurrentFreeWalkPoint(OwnedFreeWalkPoint());
}

void FreeWalkQuestSelectScene::FinishImpl() {
    // The player walks on once the place is left, whatever held it still.
    const Handle<Character> player =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    if (const Handle<PlayerController> controller = player ? player->GetPlayerController() : nullptr)
        controller->SetEnableControl(true);
    // Each manager is tested on its own, so a missing one doesn't keep the remaining steps from
    // running.
    if (GameManager::IsValid())
        GameManager::I()->Resume();
    // These two events are the counterparts of FocusIconActivate and DeactivateOtherIcon in
    // StartImpl; without them the map would keep this one icon focused and the others off.
    Dispatch(Value(WorldMapScene::Event::DeactivateFocusIcon));
    Dispatch(Value(WorldMapScene::Event::ActiveAllIcon));
}

} // namespace Velk
