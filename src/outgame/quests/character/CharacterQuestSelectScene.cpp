#include "outgame/quests/character/CharacterQuestSelectScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/account/ProgressRecords.h"
#include "data/quests/QuestModel.h"
#include "data/quests/TriggerRecords.h"
#include "data/registry/Database.h"
#include "framework/scene/SceneEvents.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/map/MapManager.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/quests/CharacterQuestApis.h"
#include "net/endpoints/quests/QuestApis.h"
#include "net/endpoints/tutorial/TutorialApis.h"
#include "net/session/ServerTime.h"
#include "outgame/breeding/missions/BreederMissionScene.h"
#include "outgame/breeding/obtaininfo/GetMountMonsterInfoPopupScene.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/quests/character/CharacterQuestGroupListScene.h"
#include "outgame/quests/detail/QuestDetailCache.h"
#include "outgame/quests/detail/QuestStoryDialogScene.h"
#include "outgame/quests/enter/QuestEnterScene.h"
#include "outgame/quests/list/QuestListViewModels.h"
#include "outgame/quests/result/QuestCompleteRewardDialogScene.h"
#include "outgame/shops/CharacterShopScene.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int LIST_PRIORITY = 50;
constexpr int DETAIL_PRIORITY = 50;
constexpr int BLUR_PRIORITY = -1;
constexpr int HEADER_PRIORITY = 100;

bool IsPartyEditReleased() {
    const auto flag = Database::I().UserFlags().Find(
        [](const Ptr<UserFlagModel>& each) { return each->Type == UserFlagType::PartyEdit; });
    return flag && flag->Value;
}

void Dispatch(const Value& event, const Value& param = {}) {
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(event, param);
}

} // namespace

VELK_REGISTER(CharacterQuestSelectSceneParam) {
    VELK_FIELDS(QuestGroupId, IsPackageQuest, SelectedQuestParam);
}
VELK_REGISTER(CharacterQuestSelectScene) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
    VELK_SCENE_EVENT("ClickHome", ClickHome);
    VELK_SCENE_EVENT("ClickRankMax", ClickRankMax);
    VELK_SCENE_EVENT(QuestStoryDialogScene::Event::StartEpisode, OnStartEpisode);
    VELK_SCENE_EVENT(CharacterShopScene::Event::OnShopPurchase, OnShopPurchase);
    VELK_SCENE_EVENT("RequestUpdate", OnRequestUpdate);
    VELK_SCENE_EVENT(QuestManager::QUEST_ENTER_NOTIFICATION_ERROR, OnQuestEnterNotificationError);
}

QuestOpenParam& CharacterQuestSelectSceneParam::SelectedQuest() {
    if (!SelectedQuestParam)
        SelectedQuestParam.emplace();
    return *SelectedQuestParam;
}

std::string CharacterQuestSelectScene::Title() const {
    const Ptr<Parameter> param = Param();
    return TextHolder::HeadingTxt(param && param->IsPackageQuest ? TextIdHeading::PackageQuest
                                                                 : TextIdHeading::CharacterQuest);
}

void CharacterQuestSelectScene::StartImpl() {
    Dispatch(InGameScene::Event::IntoUnMovableScene);
}

void CharacterQuestSelectScene::FinishImpl() {
    ReleaseEpisodeStartLock();
    Dispatch(InGameScene::Event::GoOutUnMovableScene);
}

Routine CharacterQuestSelectScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    m_QuestSelect = UI()->Load(LIST_LAYOUT, false, LIST_PRIORITY);
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    if (param && !param->Resp) {
        const auto api = Make<CharacterQuestListApi>();
        api->Param->QuestGroupId = param->QuestGroupId;
        const auto request = Request(api);
        co_await request;
        if (request->Succeeded()) {
            param->Resp = request->GetValue();
            param->OnListResponseReceived.Invoke(param->Resp);
        } else {
            // The error has been shown; the screen goes back as it opens rather than wait for ever.
            m_IsListRequestFailed = true;
        }
    }
    SetupOutGameHeader(HEADER_PRIORITY);
    co_await WaitUntil([this] { return m_QuestSelect->IsLoaded(); });
    if (m_IsListRequestFailed)
        co_return;
    Setup(param ? param->SelectedQuest().QuestId : 0);
    if (m_DetailPopup)
        co_await WaitUntil([this] { return m_DetailPopup->IsLoaded(); });
}

void CharacterQuestSelectScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    if (m_IsListRequestFailed) {
        ClickBack();
        return;
    }
    const Ptr<Parameter> param = Param();
    if (!param || !param->Resp)
        return;
    for (const TutorialType type : param->Resp->TutorialTypes) {
        if (type != TutorialType::CharacterQuestTop)
            continue;
        const auto dialog = Make<InGameTutorialDialogScene::SceneParam>();
        dialog->assetName = TUTORIAL_DIALOG;
        dialog->onFinish = {this, [this] {
                                const auto done = Make<TutorialCompleteApi>();
                                done->Param->TutorialTypes = {TutorialType::CharacterQuestTop};
                                Request(done);
                            }};
        Dispatch(std::string("OPEN_TUTORIAL_DIALOG"), Value(dialog));
    }
}

void CharacterQuestSelectScene::Setup(int32_t selectQuestId) {
    const Ptr<Parameter> param = Param();
    const Ptr<CharacterQuestListResponse> response = param ? param->Resp : nullptr;
    if (!response)
        return;
    m_Items = CreateSortedQuestList({response->Quests.begin(), response->Quests.end()});
    m_SelectViewModel = Manage(Make<QuestSelectViewModel>());
    m_SelectViewModel->Setup(m_Items, response->Title, false, QuestDifficulty::Normal, false);
    m_SelectViewModel->OnClickItem = {this, [this](const Ptr<QuestFrameViewModel>& frame) { OnClickItem(frame); }};
    m_SelectViewModel->OnClickDepartureQuest = {this,
                                                [this](const Ptr<QuestModel>& quest) { OnClickDepartureQuest(quest); }};
    m_SelectViewModel->OnClickCompleteReward = {this, &CharacterQuestSelectScene::OnClickCompleteReward};
    m_SelectViewModel->SetActiveCompleteReward(response->NewPopEnemyAfterClear || response->CompleteReward);
    m_QuestSelect->SetViewModel(m_SelectViewModel);
    if (m_Items.empty())
        return;
    auto selected = m_Items.begin();
    if (selectQuestId >= 1) {
        const auto named = std::ranges::find_if(
            m_Items, [&](const Ptr<SelectableQuestItem>& item) { return item->Model->QuestId == selectQuestId; });
        if (named != m_Items.end())
            selected = named;
    }
    SetupDetailPopup();
    Select(*selected);
}

void CharacterQuestSelectScene::SetupDetailPopup() {
    if (!m_DetailPopup)
        m_DetailPopup = UI()->Load(DETAIL_LAYOUT, false, DETAIL_PRIORITY);
    m_DetailViewModel = Manage(Make<QuestPopupViewModel>());
    m_DetailViewModel->OnClickUnlockGetInfo.Add(
        this, [this](const Ptr<QuestUnlockConditionViewModel>& line) { OnClickUnlockGetInfo(line); });
    m_DetailViewModel->OnClickDetail.Add(this, [this](const Ptr<QuestPopupViewModel>& panel) {
        if (panel)
            ShowDetail(panel->Quest());
    });
    m_DetailViewModel->OnClickEpisode.Add(this, [this](const Ptr<QuestPopupViewModel>& panel) {
        if (panel)
            OnClickEpisode(panel->Quest());
    });
    m_DetailPopup->SetViewModel(m_DetailViewModel);
}

void CharacterQuestSelectScene::Select(const Ptr<SelectableQuestItem>& item) {
    m_Model = item->Model;
    m_SelectViewModel->SetSelection(item);
    m_DetailViewModel->Setup(m_Model);
}

void CharacterQuestSelectScene::OnClickItem(const Ptr<QuestFrameViewModel>& frame) {
    if (!frame || !frame->Item() || (m_Model && frame->Item()->Model->QuestId == m_Model->QuestId))
        return;
    Select(frame->Item());
}

void CharacterQuestSelectScene::OnClickDepartureQuest(const Ptr<QuestModel>& quest) {
    if (!quest)
        return;
    if (QuestEnterScene::ShowIfUnavailable(*quest))
        return;
    if (quest->IsEpisodeQuest()) {
        ReadQuest(quest);
        return;
    }
    const auto param = Make<QuestEnterScene::Parameter>();
    param->Quest = quest;
    param->OpenPartySelect = IsPartyEditReleased();
    param->DoFade = MapManager::IsValid() && MapManager::I()->GetMapType() == MapType::Town;
    param->onEnter = {this, [this] { OnEnter(); }};
    Push<QuestEnterScene>(Value(Ptr<QuestEnterScene::ParameterBase>(param)));
}

void CharacterQuestSelectScene::ReadQuest(const Ptr<QuestModel>& quest) {
    if (!QuestManager::IsValid())
        return;
    ReleaseEpisodeStartLock();
    m_EpisodeStartLockHandle = UIManager::IsValid() ? Manage(UIManager::I()->HandleLock()) : nullptr;
    QuestManager::I()->StartQuest(quest->QuestId, {}, false, true, nullptr, false);
}

void CharacterQuestSelectScene::ShowDetail(const Ptr<QuestModel>& quest) {
    if (!m_Details)
        m_Details = Make<QuestDetailCache>();
    m_Details->Open(*this, quest);
}

void CharacterQuestSelectScene::OnClickUnlockGetInfo(const Ptr<QuestUnlockConditionViewModel>& line) {
    const Ptr<TriggerModel> trigger = line ? line->Model() : nullptr;
    const Ptr<Parameter> param = Param();
    if (!trigger || !param)
        return;
    switch (trigger->TriggerType) {
    case TriggerType::PlayableCharacterObtain: {
        const auto shop = Make<CharacterShopScene::Parameter>();
        if (trigger->PlayableCharacterObtain)
            shop->PlayableCharacterIds = {trigger->PlayableCharacterObtain->PlayableCharacterId};
        Push<CharacterShopScene>(Value(shop));
        break;
    }
    case TriggerType::BreederRankAchieve:
        Push<BreederMissionScene>();
        break;
    case TriggerType::MountMonsterObtain: {
        if (m_DetailViewModel && m_DetailViewModel->Quest())
            param->SelectedQuest().QuestId = m_DetailViewModel->Quest()->QuestId;
        const auto info = Make<GetMountMonsterInfoPopupScene::Parameter>();
        info->TriggerParam = trigger->MountMonsterObtain;
        info->QuestOpenParam = param->SelectedQuestParam;
        Push<GetMountMonsterInfoPopupScene>(Value(info));
        break;
    }
    default:
        break;
    }
}

void CharacterQuestSelectScene::OnClickCompleteReward() {
    const Ptr<Parameter> param = Param();
    const Ptr<CharacterQuestListResponse> response = param ? param->Resp : nullptr;
    if (response && (response->NewPopEnemyAfterClear || response->CompleteReward))
        PushIfActive<QuestCompleteRewardDialogScene>(Value(response));
}

void CharacterQuestSelectScene::OnEnter() {
    // A refused entry sets out for nothing: the enter screen stays for the player to leave.
    if (std::exchange(m_DepartureCancel, false))
        return;
    Dispatch(HomeTopScene::Event::Departure);
}

bool CharacterQuestSelectScene::OnQuestEnterNotificationError(const Value& error) {
    m_DepartureCancel = true;
    QuestEnterScene::ShowRefusal(error);
    return true;
}

void CharacterQuestSelectScene::RequestUpdate(Action<> onComplete) {
    const Ptr<Parameter> param = Param();
    if (!param)
        return;
    if (m_QuestSelect)
        m_QuestSelect->HideImmediately();
    if (m_DetailPopup)
        m_DetailPopup->HideImmediately();
    const int32_t groupId = param->QuestGroupId;
    const auto api = Make<CharacterQuestListApi>();
    api->Param->QuestGroupId = groupId;
    const auto request = Request(api);
    Dispatch(Value(std::string(CharacterQuestGroupListScene::REQUEST_CACHE_CLEAR)), Value(groupId));
    const auto show = Action<>(this, [this] {
        if (m_QuestSelect)
            m_QuestSelect->ShowImmediately();
        if (m_DetailPopup)
            m_DetailPopup->ShowImmediately();
    });
    request->ObserveSuccess(Action<Ptr<CharacterQuestListResponse>>(
        this, [this, param, groupId, onComplete, show](const Ptr<CharacterQuestListResponse>& response) {
            param->Resp = response;
            Setup(-1);
            Dispatch(CharacterQuestGroupListScene::Event::RequestBadgeUpdate,
                     Value(std::pair<int32_t, CharacterQuestGroupBadge>(
                         groupId, response ? response->CharacterQuestGroupBadge : CharacterQuestGroupBadge{})));
            show.Invoke();
            onComplete.Invoke();
        }));
    // A failed reload shows the list that was there, so that the screen neither stays blank nor waits for ever.
    request->ObserveFail(Action<Error>(this, [show, onComplete](const Error&) {
        show.Invoke();
        onComplete.Invoke();
    }));
}

Routine CharacterQuestSelectScene::OnResumeScene() {
    if (std::exchange(m_RequestUpdateList, false)) {
        const auto updated = std::make_shared<bool>(false);
        RequestUpdate({this, [updated] { *updated = true; }});
        co_await WaitUntil([updated] { return *updated; });
    }
    co_await UIScene::OnResumeScene();
}

void CharacterQuestSelectScene::PauseImpl() {
    ReleaseEpisodeStartLock();
}

void CharacterQuestSelectScene::ReleaseEpisodeStartLock() {
    if (m_EpisodeStartLockHandle)
        std::exchange(m_EpisodeStartLockHandle, nullptr)->Dispose();
}

bool CharacterQuestSelectScene::ClickBack() {
    if (const Ptr<Parameter> param = Param(); param && param->OnBack)
        param->OnBack();
    Complete();
    return true;
}

bool CharacterQuestSelectScene::ClickHome() {
    m_IsImmediateClose = true;
    if (m_QuestSelect)
        m_QuestSelect->HideImmediately();
    if (m_DetailPopup)
        m_DetailPopup->HideImmediately();
    return false;
}

bool CharacterQuestSelectScene::OnShopPurchase() {
    m_RequestUpdateList = true;
    return false;
}

bool CharacterQuestSelectScene::OnRequestUpdate() {
    RequestUpdate({});
    return false;
}

bool CharacterQuestSelectScene::Escape() {
    const bool fadeHeld = UIManager::IsValid() && UIManager::I()->Fade() && UIManager::I()->Fade()->IsFadeOutKeep();
    if (!m_EpisodeStartLockHandle && IsActive() && !fadeHeld)
        ClickBack();
    return true;
}

void CharacterQuestSelectScene::UpdateStep() {
    if (!GameManager::IsValid() || !GameManager::I()->GetServerTime())
        return;
    const DateTime now = GameManager::I()->GetServerTime()->Get();
    if (m_SelectViewModel)
        m_SelectViewModel->UpdateCurrentTime(now);
    if (m_DetailViewModel)
        m_DetailViewModel->UpdateCurrentTime(now);
}

void CharacterQuestSelectScene::OnClickEpisode(const Ptr<QuestModel>& quest) {
    if (!quest)
        return;
    if (!m_StoryReturn)
        m_StoryReturn = Make<QuestStoryReturn>(Handle<AppGameScene>(this));
    QuestStoryDialogScene::Open(*this, *quest, m_StoryReturn);
}

bool CharacterQuestSelectScene::OnStartEpisode() {
    UI()->SetVisibility(false);
    return true;
}

} // namespace Velk
