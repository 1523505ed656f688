/*
 * Runs the quest list of one character quest group: it fetches the list if the parameter has none,
 * builds list and detail, and sends clicks on to reading, entering or unlocking a quest. The
 * parameter holds the shared state: its Resp feeds Setup, the reward button and the tutorial
 * check, and a successful reload replaces it. A failed first request is noted during creation and
 * acted on in OnCompleteCreateScene. A shop purchase marks the list as stale, and OnResumeScene
 * then reloads it.
 */
#include "outgame/quests/character/CharacterQuestSelectScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/SceneUIEffectLoader.h"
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

// List and detail share one priority, which lies between the blur's and the header's.
constexpr int LIST_PRIORITY = 50;
constexpr int DETAIL_PRIORITY = 50;
constexpr int BLUR_PRIORITY = -1;
constexpr int HEADER_PRIORITY = 100;

// Without a scene manager the event is dropped, so callers need no check of their own.
void Dispatch(const Value& event, const Value& param = {}) {
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(event, param);
}

} // namespace

VELK_REGISTER(CharacterQuestSelectSceneParam) {
    VELK_FIELDS(QuestGroupId, IsPackageQuest, SelectedQuestParam);
}
VELK_REGISTER(CharacterQuestSelectScene) {
    VELK_SCENE_EVENT(CharacterShopScene::Event::OnShopPurchase, OnShopPurchase);
}

// Creates the open parameter on first use, so even a call that merely reads it leaves
// SelectedQuestParam set.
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

// Paired with GoOutUnMovableScene in FinishImpl; a change to one has to keep the other in step.
void CharacterQuestSelectScene::StartImpl() {
    Dispatch(InGameScene::Event::IntoUnMovableScene);
}

void CharacterQuestSelectScene::FinishImpl() {
    QuestListScene::FinishImpl();
    Dispatch(InGameScene::Event::GoOutUnMovableScene);
}

Routine CharacterQuestSelectScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    // The layout starts to load before the list is requested, so both run side by side; the wait
    // further down covers what is left of the loading.
    m_QuestSelect = UI()->Load(LIST_LAYOUT, false, LIST_PRIORITY);
    const Ptr<UIInstance> blur = GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    // A caller that has already fetched the list sets Resp, and no request goes out. Otherwise the
    // answer is stored in the parameter and announced through OnListResponseReceived.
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
    co_await WaitUntil([this, blur] { return m_QuestSelect->IsLoaded() && (!blur || blur->IsLoaded()); });
    SetupOutGameHeader(HEADER_PRIORITY);
    // After a failure the header is already in place, but effects, list and detail are left out.
    if (m_IsListRequestFailed)
        co_return;
    m_EffectLoader = Make<SceneUIEffectLoader>();
    co_await m_EffectLoader->Load(m_QuestSelect);
    Setup(param ? param->SelectedQuest().QuestId : 0);
    // Setup returns before it makes the detail popup when the list is empty, so there may be
    // nothing to wait for.
    if (m_DetailPopup)
        co_await WaitUntil([this] { return m_DetailPopup->IsLoaded(); });
}

void CharacterQuestSelectScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    // Going back is left until creation has completed, and the return keeps the tutorial from
    // opening over a screen that is leaving.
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
        // The tutorial is reported as complete when the dialog finishes, not when it opens.
        dialog->onFinish = {this, [this] {
                                const auto done = Make<TutorialCompleteApi>();
                                done->Param->TutorialTypes = {TutorialType::CharacterQuestTop};
                                Request(done);
                            }};
        Dispatch(std::string("OPEN_TUTORIAL_DIALOG"), Value(dialog));
    }
}

// Builds the view model anew from the stored response, both at creation and after a reload.
// Without a response it changes nothing.
void CharacterQuestSelectScene::Setup(int32_t selectQuestId) {
    const Ptr<Parameter> param = Param();
    const Ptr<CharacterQuestListResponse> response = param ? param->Resp : nullptr;
    if (!response)
        return;
    m_Items = CreateSortedList({response->Quests.begin(), response->Quests.end()}, QuestListKind::Plain);
    m_SelectViewModel = Manage(Make<QuestSelectViewModel>());
    m_SelectViewModel->Setup(m_Items, response->Title, false, QuestDifficulty::Normal, false);
    m_SelectViewModel->OnClickItem = {this, [this](const Ptr<QuestFrameViewModel>& frame) {
                                          // The pad input is set up again only when OnClickItem
                                          // reports true for the frame.
                                          if (OnClickItem(frame))
                                              InitializePadInput();
                                      }};
    m_SelectViewModel->OnClickDepartureQuest = {this,
                                                [this](const Ptr<QuestModel>& quest) { OnClickDepartureQuest(quest); }};
    ConnectListButtons();
    m_SelectViewModel->OnClickCompleteReward = {this, &CharacterQuestSelectScene::OnClickCompleteReward};
    // OnClickCompleteReward tests the same two fields before it opens the dialog, so the two
    // conditions have to change together.
    m_SelectViewModel->SetActiveCompleteRewardButton(response->NewPopEnemyAfterClear || response->CompleteReward);
    m_QuestSelect->SetViewModel(m_SelectViewModel);
    // An empty list still gets its title and reward button, but no detail and no selection.
    if (m_Items.empty())
        return;
    SetupDetailPopup(DETAIL_LAYOUT, DETAIL_PRIORITY);
    Select(ItemToSelect(selectQuestId));
    InitializePadInput();
}

// The order of the checks matters. Availability comes first, so it holds for episode quests too;
// then an episode is read, and any other quest goes on to the enter screen.
void CharacterQuestSelectScene::OnClickDepartureQuest(const Ptr<QuestModel>& quest) {
    if (!quest)
        return;
    if (QuestEnterScene::ShowIfUnavailable(*quest))
        return;
    if (quest->IsEpisodeQuest()) {
        OnClickReadQuest(quest);
        return;
    }
    PushQuestEnter(quest, IsPartyEditReleased());
}

// Leads from an unmet condition to the screen that deals with it: the shop for a character, the
// breeder missions for a rank, the info popup for a mount monster. Other kinds of trigger do
// nothing.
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
        // The quest on show is written into the open parameter before the popup receives that
        // parameter; in the other order the popup would get the earlier choice. With no quest on
        // show, the earlier choice stands.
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

// Fetches the group's list again with the lists hidden meanwhile. Once the request is out, success
// and failure both show the lists and call onComplete, which OnResumeScene waits for.
void CharacterQuestSelectScene::RequestUpdate(Action<> onComplete) {
    const Ptr<Parameter> param = Param();
    if (!param)
        return;
    HideLists();
    const int32_t groupId = param->QuestGroupId;
    const auto api = Make<CharacterQuestListApi>();
    api->Param->QuestGroupId = groupId;
    const auto request = Request(api);
    // The cache clear is sent right after the request starts, not on success, so it goes out even
    // if the reload fails.
    Dispatch(Value(std::string(CharacterQuestGroupListScene::REQUEST_CACHE_CLEAR)), Value(groupId));
    const auto show = Action<>(this, [this] { ShowLists(); });
    request->ObserveSuccess(Action<Ptr<CharacterQuestListResponse>>(
        this, [this, param, groupId, onComplete, show](const Ptr<CharacterQuestListResponse>& response) {
            param->Resp = response;
            // The earlier selection is not carried over; ItemToSelect gets -1 and settles which
            // quest is chosen.
            Setup(-1);
            // Passes the group's new badge on with its id, so that the group list can follow. An
            // empty response sends the badge with value 0.
            Dispatch(CharacterQuestGroupListScene::Event::RequestBadgeUpdate,
                     Value(std::pair<int32_t, CharacterQuestGroupBadge>(
                         groupId, response ? response->CharacterQuestGroupBadge : CharacterQuestGroupBadge{})));
            // The lists are shown after Setup has put in the new view model, and onComplete comes
            // last, so whoever waits goes on with the new list in place.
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
    // The exchange clears the mark as it reads it, so several purchases in one shop visit, say
    // three, cause one reload, and the next resume causes none.
    if (std::exchange(m_RequestUpdateList, false)) {
        // The flag is shared by the callback and the wait, so it stays alive for as long as either
        // still holds it.
        const auto updated = std::make_shared<bool>(false);
        RequestUpdate({this, [updated] { *updated = true; }});
        co_await WaitUntil([updated] { return *updated; });
    }
    co_await UIScene::OnResumeScene();
}

void CharacterQuestSelectScene::InvokeOnBack() const {
    if (const Ptr<Parameter> param = Param(); param && param->OnBack)
        param->OnBack();
}

// Only marks the list; the request waits for OnResumeScene, which finishes the reload before the
// base class resumes.
bool CharacterQuestSelectScene::OnShopPurchase() {
    m_RequestUpdateList = true;
    return false;
}

// Goes back unless an episode start holds its lock, the scene is not active, or the fade is being
// kept out. The result is true in those cases as well.
bool CharacterQuestSelectScene::Escape() {
    const bool fadeHeld = UIManager::IsValid() && UIManager::I()->Fade() && UIManager::I()->Fade()->IsFadeOutKeep();
    if (!m_EpisodeStartLockHandle && IsActive() && !fadeHeld)
        ClickBack();
    return true;
}

} // namespace Velk
