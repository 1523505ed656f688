#include "outgame/quests/rank/RankQuestSelectScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/account/ProgressRecords.h"
#include "data/quests/QuestModel.h"
#include "data/quests/TriggerRecords.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "framework/scene/SceneEvents.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/map/MapManager.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/quests/QuestApis.h"
#include "net/endpoints/quests/RankQuestApis.h"
#include "net/session/ServerTime.h"
#include "outgame/breeding/missions/BreederMissionScene.h"
#include "outgame/breeding/obtaininfo/GetMountMonsterInfoPopupScene.h"
#include "outgame/header/UIOutGameHeaderController.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/quests/detail/QuestDetailCache.h"
#include "outgame/quests/detail/QuestStoryDialogScene.h"
#include "outgame/quests/enter/QuestEnterScene.h"
#include "outgame/quests/list/QuestListViewModels.h"
#include "platform/native/NativeUtil.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* LIST_LAYOUT = "New/Quest/Mvvm/UIRankQuestSelect";
constexpr const char* DETAIL_LAYOUT = "New/Quest/Mvvm/UIQuestMenuLeftPopup_New";
/// Under the list, over the screens below: the still that the screen below holds for this one.
constexpr int BLUR_PRIORITY = -2;
constexpr int LIST_PRIORITY = 0;
constexpr int DETAIL_PRIORITY = 2;
constexpr int HEADER_PRIORITY = 100;
/// The quest that the party-edit release does not spare the capacity check.
constexpr int32_t CAPACITY_CHECKED_QUEST_ID = 100010102;
/// What a character-obtain hint says until the character shop can take the player there.
constexpr const char* SCOUT_PENDING_MESSAGE = "スカウト実装後に対応予定";
constexpr const char* SCOUT_PENDING_BUTTON = "OK";

Ptr<MyUser> Me() {
    return UserManager::IsValid() ? UserManager::I()->My() : nullptr;
}

bool IsPartyEditReleased() {
    const auto flag = Database::I().UserFlags().Find(
        [](const Ptr<UserFlagModel>& each) { return each->Type == UserFlagType::PartyEdit; });
    return flag && flag->Value;
}

} // namespace

VELK_REGISTER(RankQuestSelectScene) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
    VELK_SCENE_EVENT("ClickHome", ClickHome);
    VELK_SCENE_EVENT("ClickRankMax", ClickRankMax);
    VELK_SCENE_EVENT(QuestStoryDialogScene::Event::StartEpisode, OnStartEpisode);
    VELK_SCENE_EVENT(RankQuestSelectScene::ReceiveEvent::RequestResumeUpdate, OnRequestResumeUpdate);
    VELK_SCENE_EVENT("RequestUpdate", OnRequestUpdate);
    VELK_SCENE_EVENT(RankQuestSelectScene::ReceiveEvent::RequestStoreReview, OnRequestStoreReview);
    VELK_SCENE_EVENT(QuestEnterScene::Event::OnUpdateParty, OnUpdateParty);
    VELK_SCENE_EVENT(QuestManager::QUEST_ENTER_NOTIFICATION_ERROR, OnQuestEnterNotificationError);
}

QuestOpenParam& RankQuestSelectParameter::SelectedQuest() {
    if (!SelectedQuestParam)
        SelectedQuestParam.emplace();
    return *SelectedQuestParam;
}

std::string RankQuestSelectScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::Quest);
}

bool RankQuestSelectScene::IsActiveHome() const {
    return !(Param() && Param()->FromHome);
}

bool RankQuestSelectScene::IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const {
    using enum UIOutGameHeaderViewModel::FrameType;
    return type == Title || type == Rankup;
}

void RankQuestSelectScene::StartImpl() {
    // The party stands still under the list: the movement stick hides until the screen finishes.
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(InGameScene::Event::IntoUnMovableScene);
}

Routine RankQuestSelectScene::OnCreateSceneImpl() {
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    m_QuestSelect = UI()->Load(LIST_LAYOUT, false, LIST_PRIORITY);
    SetupOutGameHeader(HEADER_PRIORITY);
    SetupRankHeader();
    co_await WaitUntil([this] { return m_QuestSelect->IsLoaded(); });
    const Ptr<Parameter> param = Param();
    if (param)
        Setup(param->Response, param->SelectedQuestParam ? param->SelectedQuestParam->QuestId : 0);
    if (m_DetailPopup)
        co_await WaitUntil([this] { return m_DetailPopup->IsLoaded(); });
}

void RankQuestSelectScene::FinishImpl() {
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(InGameScene::Event::GoOutUnMovableScene);
}

void RankQuestSelectScene::SetupRankHeader() const {
    const Ptr<Parameter> param = Param();
    const auto scenes = AppGameSceneManager::I();
    const auto header = scenes ? scenes->GetComponent<UIOutGameHeaderController>() : nullptr;
    if (!param || !param->Response || !header)
        return;
    QuestState importantState = QuestState::None;
    bool isCompleted = true;
    for (const auto& quest : param->Response->Quests) {
        if (quest->Label == QuestLabel::Important)
            importantState = quest->State;
        isCompleted = isCompleted && quest->State == QuestState::Cleared;
    }
    const Ptr<MyUser> me = Me();
    const Ptr<UserCurrentQuestModel> current = me ? me->CurrentQuest() : nullptr;
    header->GetViewModel()->RankUpHeader(param->ListRank, param->Response->QuestProgressPercentage, importantState,
                                         isCompleted, current && current->SelectedDifficulty == QuestDifficulty::Hard);
}

void RankQuestSelectScene::Setup(const Ptr<RankQuestListResponse>& response, int32_t selectQuestId) {
    // An absent or empty list builds nothing.
    if (!response || response->Quests.empty())
        return;
    const Ptr<Parameter> param = Param();
    const std::vector<Ptr<QuestModel>> quests(response->Quests.begin(), response->Quests.end());
    m_Items = CreateSortedQuestList(quests);

    bool isModeChangeAvailable = false;
    const Ptr<MyUser> me = Me();
    const Ptr<UserCurrentQuestModel> current = me ? me->CurrentQuest() : nullptr;
    if (current && current->IsHardModeReleased()) {
        const QuestDifficulty other =
            current->SelectedDifficulty == QuestDifficulty::Normal ? QuestDifficulty::Hard : QuestDifficulty::Normal;
        for (const auto& rank : current->Ranks) {
            if (rank && rank->Difficulty == other)
                isModeChangeAvailable = rank->Rank >= (param ? param->ListRank : 0);
        }
    }
    const bool isForAnyQuest = !param || param->AvailableChangeHardMode();
    QuestDifficulty difficulty = current ? current->SelectedDifficulty : QuestDifficulty::Normal;
    if (!isForAnyQuest)
        difficulty = param->SelectedQuestParam->Difficulty;

    m_SelectViewModel = Manage(Make<QuestSelectViewModel>());
    m_SelectViewModel->Setup(m_Items, response->Title, isModeChangeAvailable, difficulty,
                             isForAnyQuest && isModeChangeAvailable);
    m_SelectViewModel->OnClickItem = {this, [this](const Ptr<QuestFrameViewModel>& frame) { OnClickItem(frame); }};
    m_SelectViewModel->OnClickDepartureQuest = {this,
                                                [this](const Ptr<QuestModel>& quest) { OnClickDeparture(quest); }};
    m_QuestSelect->SetViewModel(m_SelectViewModel);

    auto selected = m_Items.begin();
    if (selectQuestId >= 1) {
        const auto named = std::ranges::find_if(
            m_Items, [&](const Ptr<SelectableQuestItem>& item) { return item->Model->QuestId == selectQuestId; });
        if (named != m_Items.end())
            selected = named;
    }
    SetupDetailPopup();
    Select(*selected);
    if (const Ptr<QuestModel> released = response->CurrentReleasedRankUpQuest()) {
        m_SelectViewModel->PlayQuestAnimation(released, QUEST_HIDE_ANIMATION);
        if (const auto frame = m_SelectViewModel->GetItemViewModel(released))
            frame->SetQuestState(QuestState::Locked);
    }
}

void RankQuestSelectScene::SetupDetailPopup() {
    if (!m_DetailPopup)
        m_DetailPopup = UI()->Load(DETAIL_LAYOUT, false, DETAIL_PRIORITY);
    m_DetailViewModel = Manage(Make<QuestPopupViewModel>());
    m_DetailViewModel->OnClickUnlockGetInfo.Add(
        this, [this](const Ptr<QuestUnlockConditionViewModel>& line) { OnClickUnlockGetInfo(line); });
    m_DetailViewModel->OnClickDetail.Add(this, [this](const Ptr<QuestPopupViewModel>& panel) {
        if (panel)
            OnClickDetail(panel->Quest());
    });
    m_DetailViewModel->OnClickEpisode.Add(this, [this](const Ptr<QuestPopupViewModel>& panel) {
        if (panel)
            OnClickEpisode(panel->Quest());
    });
    m_DetailPopup->SetViewModel(m_DetailViewModel);
}

void RankQuestSelectScene::Select(const Ptr<SelectableQuestItem>& item) {
    m_Model = item->Model;
    m_SelectViewModel->SetSelection(item);
    m_DetailViewModel->Setup(m_Model);
}

void RankQuestSelectScene::OnClickItem(const Ptr<QuestFrameViewModel>& frame) {
    if (!frame || !frame->Item() || (m_Model && frame->Item()->Model->QuestId == m_Model->QuestId))
        return;
    Select(frame->Item());
}

void RankQuestSelectScene::OnClickDeparture(const Ptr<QuestModel>& quest) {
    if (QuestEnterScene::ShowIfUnavailable(*quest))
        return;
    const bool openPartySelect = IsPartyEditReleased() && quest->QuestId != CAPACITY_CHECKED_QUEST_ID;
    if (!openPartySelect && Me()) {
        if (const MyUser::CapacitiesOver over = Me()->CheckItemCapacitiesOver(); !over.message.empty()) {
            CommonDialogParam::Ok(TextHolder::ErrorTxt(TextIdError::ErrorTitle), over.message)->Show();
            return;
        }
    }
    const auto param = Make<QuestEnterScene::Parameter>();
    param->Quest = quest;
    param->OpenPartySelect = openPartySelect;
    param->DoFade = MapManager::IsValid() && MapManager::I()->GetMapType() == MapType::Town;
    param->onEnter = {this, [this] { OnEnter(); }};
    Push<QuestEnterScene>(Value(Ptr<QuestEnterScene::ParameterBase>(param)));
}

void RankQuestSelectScene::OnClickDetail(const Ptr<QuestModel>& quest) {
    if (!m_Details)
        m_Details = Make<QuestDetailCache>();
    m_Details->Open(*this, quest);
}

void RankQuestSelectScene::OnClickUnlockGetInfo(const Ptr<QuestUnlockConditionViewModel>& line) {
    const Ptr<TriggerModel> trigger = line ? line->Model() : nullptr;
    if (!trigger)
        return;
    switch (trigger->TriggerType) {
    case TriggerType::MountMonsterObtain: {
        const Ptr<Parameter> param = Param();
        if (!param)
            return;
        if (!param->SelectedQuestParam)
            param->SelectedQuestParam.emplace();
        if (m_DetailViewModel && m_DetailViewModel->Quest())
            param->SelectedQuestParam->QuestId = m_DetailViewModel->Quest()->QuestId;
        const auto info = Make<GetMountMonsterInfoPopupScene::Parameter>();
        info->TriggerParam = trigger->MountMonsterObtain;
        info->QuestOpenParam = param->SelectedQuestParam;
        Push<GetMountMonsterInfoPopupScene>(Value(info));
        break;
    }
    case TriggerType::BreederRankAchieve:
        Push<BreederMissionScene>();
        break;
    case TriggerType::PlayableCharacterObtain:
        CommonDialogParam::Ok("", SCOUT_PENDING_MESSAGE, std::string(SCOUT_PENDING_BUTTON))->Show();
        break;
    default:
        break;
    }
}

void RankQuestSelectScene::OnEnter() {
    // A refused entry sets out for nothing: the enter screen stays for the player to leave.
    if (std::exchange(m_DepartureCancel, false))
        return;
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(HomeTopScene::Event::Departure);
}

bool RankQuestSelectScene::OnQuestEnterNotificationError(const Value& error) {
    m_DepartureCancel = true;
    QuestEnterScene::ShowRefusal(error);
    return true;
}

Ptr<RankQuestListResponse> RankQuestSelectScene::GetCurrentResponse() const {
    const Ptr<Parameter> param = Param();
    return param ? param->Response : nullptr;
}

void RankQuestSelectScene::ShowLists() const {
    if (m_QuestSelect)
        m_QuestSelect->ShowImmediately();
    if (m_DetailPopup)
        m_DetailPopup->ShowImmediately();
}

void RankQuestSelectScene::HideLists() const {
    if (m_QuestSelect)
        m_QuestSelect->HideImmediately();
    if (m_DetailPopup)
        m_DetailPopup->HideImmediately();
}

void RankQuestSelectScene::RequestUpdate(Action<> onComplete) {
    const Ptr<Parameter> param = Param();
    if (!param)
        return;
    HideLists();
    const int32_t groupId = param->SelectedQuest().QuestGroupId;
    const auto api = Make<RankQuestListApi>();
    api->Param->QuestGroupId = groupId;
    const auto request = Request(api);
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(Value(std::string("request_cache_clear")), Value(groupId));
    request->ObserveSuccess(Action<Ptr<RankQuestListResponse>>(
        this, [this, param, groupId, onComplete](const Ptr<RankQuestListResponse>& response) {
            const int32_t before = m_Model ? m_Model->QuestId : 0;
            param->Response = response;
            int32_t select = before;
            if (const Ptr<QuestModel> released = response ? response->CurrentReleasedRankUpQuest() : nullptr) {
                select = released->QuestId;
            } else if (response) {
                const auto open = std::ranges::find_if(
                    response->Quests, [](const Ptr<QuestModel>& quest) { return quest->State != QuestState::Cleared; });
                if (open != response->Quests.end())
                    select = (*open)->QuestId;
            }
            Setup(response, select);
            ShowLists();
            if (const auto scenes = AppGameSceneManager::I())
                scenes->Dispatch(Value(std::string("request_badge_clear")),
                                 Value(std::pair<int32_t, QuestGroupBadge>(groupId, response ? response->QuestGroupBadge
                                                                                             : QuestGroupBadge{})));
            onComplete.Invoke();
            SetupRankHeader();
        }));
    // A failed reload keeps the list that was shown, so that the screen neither stays blank nor waits for ever.
    request->ObserveFail(Action<Error>(this, [this, onComplete](const Error&) {
        ShowLists();
        onComplete.Invoke();
    }));
}

void RankQuestSelectScene::OnStartResumeScene() {
    UIScene::OnStartResumeScene();
    if (std::exchange(m_RequestUpdateParty, false) && UIManager::IsValid())
        UIManager::I()->ForceCaptureBlurImage();
}

Routine RankQuestSelectScene::OnResumeScene() {
    if (std::exchange(m_RequestUpdateList, false)) {
        const auto updated = std::make_shared<bool>(false);
        RequestUpdate({this, [updated] { *updated = true; }});
        co_await WaitUntil([updated] { return *updated; });
    }
    if (std::exchange(m_RequestStoreReview, false))
        NativeUtil::RequestStoreReview(false);
    co_await UIScene::OnResumeScene();
}

bool RankQuestSelectScene::OnRequestResumeUpdate() {
    m_RequestUpdateList = true;
    return false;
}

bool RankQuestSelectScene::OnRequestUpdate() {
    RequestUpdate({});
    return false;
}

bool RankQuestSelectScene::OnRequestStoreReview() {
    m_RequestStoreReview = true;
    return true;
}

bool RankQuestSelectScene::OnUpdateParty() {
    m_RequestUpdateParty = true;
    return false;
}

bool RankQuestSelectScene::ClickBack() {
    if (const Ptr<Parameter> param = Param(); param && param->OnBack)
        param->OnBack();
    Complete();
    return true;
}

bool RankQuestSelectScene::ClickHome() {
    m_IsImmediateClose = true;
    if (m_QuestSelect)
        m_QuestSelect->HideImmediately();
    if (m_DetailPopup)
        m_DetailPopup->HideImmediately();
    if (!IsActiveHome()) {
        if (const Ptr<Parameter> param = Param(); param && param->OnBack)
            param->OnBack();
        Complete();
    }
    return false;
}

bool RankQuestSelectScene::Escape() {
    if (IsActive() && !(UIManager::IsValid() && UIManager::I()->Fade() && UIManager::I()->Fade()->IsFadeOutKeep()))
        ClickBack();
    return true;
}

void RankQuestSelectScene::UpdateStep() {
    if (!GameManager::IsValid() || !GameManager::I()->GetServerTime())
        return;
    const DateTime now = GameManager::I()->GetServerTime()->Get();
    if (m_SelectViewModel)
        m_SelectViewModel->UpdateCurrentTime(now);
    if (m_DetailViewModel)
        m_DetailViewModel->UpdateCurrentTime(now);
}

void RankQuestSelectScene::OnClickEpisode(const Ptr<QuestModel>& quest) {
    if (!quest)
        return;
    if (!m_StoryReturn)
        m_StoryReturn = Make<QuestStoryReturn>(Handle<AppGameScene>(this));
    QuestStoryDialogScene::Open(*this, *quest, m_StoryReturn);
}

bool RankQuestSelectScene::OnStartEpisode() {
    UI()->SetVisibility(false);
    return true;
}

} // namespace Velk
