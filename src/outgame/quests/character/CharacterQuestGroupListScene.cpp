/*
 * Runs the screen that lists the character quests' groups, from the first request to the reloads
 * after a purchase. The answer in m_Response feeds a view model that is built anew by
 * UpdateViewModel on each load, while sorting and filtering go through a handler tied to that view
 * model. Clicks on a group push the quest list, the release condition dialog or, by way of that
 * dialog, the character shop. Events from other scenes come back through the registered handlers,
 * which reload the groups, change a badge or drop a cached quest list.
 */
#include "outgame/quests/character/CharacterQuestGroupListScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/quests/QuestGroupRecords.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/core/format/Format.h"
#include "framework/scene/SceneEvents.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "net/endpoints/quests/CharacterQuestApis.h"
#include "net/endpoints/tutorial/TutorialApis.h"
#include "outgame/lists/sortfilter/FilterStrategies.h"
#include "outgame/quests/character/CharacterQuestGroupSelectViewModel.h"
#include "outgame/quests/character/CharacterQuestReleaseConditionDialogSceneScene.h"
#include "outgame/quests/character/CharacterQuestSelectScene.h"
#include "outgame/shops/CharacterShopScene.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int HEADER_PRIORITY = 1;
constexpr int LIST_PRIORITY = 0;
constexpr int BLUR_PRIORITY = -1;

// The search compares the user id as well as the character, so a record that belongs to another
// user does not count as owned.
bool OwnsCharacter(int32_t playableCharacterId) {
    const Ptr<MyUser> me = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    const std::string userId = me ? std::string(me->UserId()) : std::string();
    return static_cast<bool>(Database::I().UserCharacters().Find([&](const Ptr<UserCharacterModel>& owned) {
        return owned->UserId == userId && owned->PlayableCharacterId == playableCharacterId;
    }));
}

} // namespace

VELK_REGISTER(CharacterQuestGroupListScene) {
    VELK_SCENE_EVENT("ClickBack", Back);
    VELK_SCENE_EVENT(CharacterShopScene::Event::OnShopPurchase, OnShopPurchase);
    VELK_SCENE_EVENT(CharacterQuestGroupListScene::Event::RequestUpdate, OnRequestUpdate);
    VELK_SCENE_EVENT(CharacterQuestGroupListScene::Event::RequestBadgeUpdate, OnRequestBadgeUpdate);
    VELK_SCENE_EVENT(CharacterQuestGroupListScene::REQUEST_CACHE_CLEAR, RequestCacheClear);
    VELK_SCENE_EVENT(CharacterQuestReleaseConditionDialogSceneScene::Event::ClickScout, OnClickScout);
}

std::string CharacterQuestGroupListScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::CharacterQuest);
}

std::vector<TypeRef> CharacterQuestGroupListScene::ActiveFilterStrategies() const {
    return {TypeOf<FilterStrategyElemental>(), TypeOf<FilterStrategyMountType>(), TypeOf<FilterStrategyPlayable>()};
}

std::string CharacterQuestGroupListScene::EmptyWarningMessage() const {
    return Format(TextHolder::SystemTxt(TextIdSystem::FilterEmptyCharacterWarningMessage),
                  TextHolder::CommonTxt(TextIdCommon::Character));
}

Routine CharacterQuestGroupListScene::OnCreateSceneImpl() {
    SetupOutGameHeader(HEADER_PRIORITY);
    // The layout is asked for before the request is awaited, and its loading is checked afterwards
    // together with the blur's, which may be absent.
    m_Instance = UI()->Load(LAYOUT, false, LIST_PRIORITY);
    const Ptr<UIInstance> blur = GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    const auto request = Request(Make<CharacterQuestTopApi>());
    co_await request;
    if (request->Succeeded())
        m_Response = request->GetValue();
    else
        // The error has been shown; the screen goes back as it opens rather than wait for ever.
        m_IsTopRequestFailed = true;
    co_await WaitUntil([this, blur] { return m_Instance->IsLoaded() && (!blur || blur->IsLoaded()); });
    // After a failed request this returns without a view model, since m_Response is still null.
    UpdateViewModel(CharacterQuestGroupLabel::Package, 0);
}

void CharacterQuestGroupListScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    // The failure was only noted while the scene was being created; leaving waits until creation
    // has completed.
    if (m_IsTopRequestFailed) {
        Back();
        return;
    }
    OpenTutorialDialogs();
}

void CharacterQuestGroupListScene::OpenTutorialDialogs() {
    if (!m_Response)
        return;
    for (const TutorialType type : m_Response->TutorialTypes) {
        if (type != TutorialType::CharacterQuestTop)
            continue;
        const auto param = Make<InGameTutorialDialogScene::SceneParam>();
        param->assetName = TUTORIAL_DIALOG;
        // The tutorial is reported as complete when its dialog finishes, not when it opens, so one
        // that was never finished is not reported.
        param->onFinish = {this, [this] {
                               const auto done = Make<TutorialCompleteApi>();
                               done->Param->TutorialTypes = {TutorialType::CharacterQuestTop};
                               Request(done);
                           }};
        if (const auto scenes = AppGameSceneManager::I())
            scenes->Dispatch(std::string("OPEN_TUTORIAL_DIALOG"), Value(param));
    }
}

// Makes a fresh view model for the given tab and page and wires its callbacks before the layout
// receives it. Does nothing until both the layout and an answer are there.
void CharacterQuestGroupListScene::UpdateViewModel(CharacterQuestGroupLabel label, int32_t pageIndex) {
    if (!m_Instance || !m_Response)
        return;
    const auto viewModel = Manage(Make<CharacterQuestGroupSelectViewModel>());
    viewModel->Setup(m_Response, label, pageIndex);
    viewModel->OnClickItem = {this, &CharacterQuestGroupListScene::OnClickItem};
    viewModel->OnClickCondition = {this, &CharacterQuestGroupListScene::OnClickCondition};
    viewModel->OnChangeTab = {this, [this](CharacterQuestGroupLabel) { ApplySortFilter(); }};
    m_ViewModel = viewModel;
    m_Instance->SetViewModel(viewModel);
    // The old handler still points at the previous view model, so it is dropped and
    // ApplySortFilter makes one for the new view model. On the first load there is no handler yet,
    // and the groups stay in the order of the answer.
    if (m_ApplyHandler) {
        m_ApplyHandler = nullptr;
        ApplySortFilter();
        // Sorting anew starts at the first page; a reload keeps the page the player was on.
        viewModel->ShowPage(pageIndex);
    }
}

void CharacterQuestGroupListScene::ApplySortFilter() {
    if (!m_Director || !m_ViewModel)
        return;
    // Made on first use and kept for later calls, so a tab change sorts through the same handler
    // until the next UpdateViewModel.
    if (!m_ApplyHandler)
        m_ApplyHandler = Make<SortFilterApplyHandler<CharacterQuestGroupInfo>>(
            m_Director, Ptr<ISortUI<CharacterQuestGroupInfo>>(m_ViewModel));
    m_ApplyHandler->Apply();
    m_ViewModel->SetSortFilterCondition(*m_ApplyHandler->Director());
}

// Needs the handler that ApplySortFilter makes; before that there is no order to turn round. The
// condition button is refreshed afterwards to match the director.
void CharacterQuestGroupListScene::Toggle() {
    if (!m_ApplyHandler)
        return;
    m_ApplyHandler->ToggleSortOrder(true);
    m_ViewModel->SetSortFilterCondition(*m_ApplyHandler->Director());
}

void CharacterQuestGroupListScene::OnBehind() {
    if (m_ViewModel)
        m_ViewModel->OnOverlayScenePushed();
}

void CharacterQuestGroupListScene::OnFront() {
    if (m_ViewModel)
        m_ViewModel->OnOverlaySceneExit();
}

void CharacterQuestGroupListScene::OnClickItem(const Ptr<CharacterQuestGroupFrameViewModel>& frame) {
    if (!frame || !frame->Model())
        return;
    const int32_t groupId = frame->Model()->QuestGroupId;
    const auto param = Make<CharacterQuestSelectScene::Parameter>();
    param->QuestGroupId = groupId;
    param->IsPackageQuest = frame->IsPackageQuest();
    // A list fetched earlier is handed over with the parameter. Otherwise the quest screen gives
    // its list back through the callback, which stores it under the group's id for the next click.
    if (const auto cached = m_CachedListResponse.find(groupId); cached != m_CachedListResponse.end())
        param->Resp = cached->second;
    else
        param->OnListResponseReceived = {this, [this, groupId](const Ptr<CharacterQuestListResponse>& list) {
                                             m_CachedListResponse[groupId] = list;
                                         }};
    // Checked before the input is locked: OnResumeScene is what unlocks it, and that takes a
    // pushed scene to come back from.
    if (!IsActive())
        return;
    UI()->SetInteractable(false);
    Push<CharacterQuestSelectScene>(Value(param));
}

void CharacterQuestGroupListScene::OnClickCondition(const Ptr<CharacterQuestGroupFrameViewModel>& frame) {
    if (frame && frame->Model())
        Push<CharacterQuestReleaseConditionDialogSceneScene>(Value(frame->Model()));
}

// The shop gets the whole list only when every required character is missing. For a group that
// needs 11, 12 and 13 with 12 owned, missing is {11, 13}, the sizes 2 and 3 differ, and the result
// is {11}. With all three owned it is {0}. A character that the database does not know is left out
// of missing too, and so also makes the sizes differ. A group with no required characters gives an
// empty list.
std::vector<int32_t> CharacterQuestGroupListScene::ScoutCharacterIds(const CharacterQuestGroupModel& group) {
    std::vector<int32_t> missing;
    for (const int32_t id : group.RequiredPlayableCharacterIds) {
        if (!OwnsCharacter(id) && Database::I().PlayableCharacters().FindByKey(id))
            missing.push_back(id);
    }
    if (missing.size() != group.RequiredPlayableCharacterIds.size())
        return {missing.empty() ? 0 : missing.front()};
    return missing;
}

// A value that holds no group is taken as handled and opens no shop.
bool CharacterQuestGroupListScene::OnClickScout(const Value& param) {
    const auto group = param.AsOr<Ptr<CharacterQuestGroupModel>>(nullptr);
    if (!group)
        return true;
    const auto shop = Make<CharacterShopScene::Parameter>();
    shop->PlayableCharacterIds = ScoutCharacterIds(*group);
    Push<CharacterShopScene>(Value(shop));
    return true;
}

// Hides the layout while the request runs; both outcomes show it again and invoke onComplete,
// because a resume may be waiting for that call.
void CharacterQuestGroupListScene::RequestUpdate(Action<> onComplete) {
    if (m_Instance)
        m_Instance->SetVisible(false);
    const auto request = Request(Make<CharacterQuestTopApi>());
    request->ObserveSuccess(
        Action<Ptr<CharacterQuestTopResponse>>(this, [this, onComplete](const Ptr<CharacterQuestTopResponse>& top) {
            m_Response = top;
            // Tab and page are read when the answer arrives, from the view model about to be
            // replaced, so the new one opens where the old one stands at that moment.
            const CharacterQuestGroupLabel label =
                m_ViewModel ? m_ViewModel->Label() : CharacterQuestGroupLabel::Package;
            const int32_t page = m_ViewModel ? m_ViewModel->PageIndex() : 0;
            UpdateViewModel(label, page);
            if (m_Instance)
                m_Instance->SetVisible(true);
            onComplete.Invoke();
        }));
    // A failed reload shows the groups it had, and lets the resume go on.
    request->ObserveFail(Action<Error>(this, [this, onComplete](const Error&) {
        if (m_Instance)
            m_Instance->SetVisible(true);
        onComplete.Invoke();
    }));
}

Routine CharacterQuestGroupListScene::OnResumeScene() {
    if (m_Instance)
        m_Instance->SetInteractable(true);
    // Undoes the lock that OnClickItem set before it pushed the quest screen.
    UI()->SetInteractable(true);
    // Reading the flag also clears it, so one purchase causes one reload. The base resume runs
    // after the reload has ended, whether it succeeded or failed.
    if (std::exchange(m_RequestUpdateList, false)) {
        // Shared between the callback and the wait, so the flag lives as long as either of them
        // still holds it.
        const auto updated = std::make_shared<bool>(false);
        RequestUpdate({this, [updated] { *updated = true; }});
        co_await WaitUntil([updated] { return *updated; });
    }
    co_await UIScene::OnResumeScene();
}

// Reports the key as handled even when the screen is not active and does not close.
bool CharacterQuestGroupListScene::Escape() {
    if (IsActive())
        Back();
    return true;
}

bool CharacterQuestGroupListScene::Back() {
    Complete();
    return true;
}

// Marks the list as out of date instead of loading it now; OnResumeScene does the reload when the
// player comes back. Unlike the other handlers here it returns false.
bool CharacterQuestGroupListScene::OnShopPurchase() {
    m_RequestUpdateList = true;
    return false;
}

bool CharacterQuestGroupListScene::OnRequestUpdate() {
    RequestUpdate({});
    return true;
}

// Changes the badge in the view model on show, without a request. A value of another type is
// ignored.
bool CharacterQuestGroupListScene::OnRequestBadgeUpdate(const Value& param) {
    if (const auto* badge = param.TryGet<std::pair<int32_t, CharacterQuestGroupBadge>>(); badge && m_ViewModel)
        m_ViewModel->UpdateBadge(badge->first, badge->second);
    return true;
}

// Takes one group's id and forgets its list, so the next click on that group opens the quest
// screen without a ready answer and stores the new one.
bool CharacterQuestGroupListScene::RequestCacheClear(const Value& param) {
    if (const int32_t* groupId = param.TryGet<int32_t>())
        m_CachedListResponse.erase(*groupId);
    return true;
}

} // namespace Velk
