/*
 * Drives a screen that pairs a quest list with a panel for the selected quest. A derived screen
 * fills the items and the list view model; a tap then goes through OnClickItem to Select, which
 * updates the model, the list and the panel together. Buttons lead on to the details, a story or
 * the enter screen, and scene events report back whether an entry was refused or a story has
 * started. The input lock taken for a story is shared state: reading takes it, and pausing,
 * finishing or another read releases it.
 */
#include "outgame/quests/list/QuestListScene.h"

#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/SceneUIEffectLoader.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIManager.h"
#include "data/account/ProgressRecords.h"
#include "data/quests/QuestModel.h"
#include "data/registry/Database.h"
#include "framework/scene/SceneEvents.h"
#include "ingame/map/MapManager.h"
#include "ingame/quests/QuestManager.h"
#include "net/session/ServerTime.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/quests/detail/QuestDetailCache.h"
#include "outgame/quests/detail/QuestStoryDialogScene.h"
#include "outgame/quests/enter/QuestEnterScene.h"
#include "outgame/quests/list/QuestListViewModels.h"

namespace Velk {

VELK_REGISTER(QuestListScene) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
    VELK_SCENE_EVENT("ClickHome", ClickHome);
    VELK_SCENE_EVENT("ClickRankMax", ClickRankButton);
    VELK_SCENE_EVENT(QuestStoryDialogScene::Event::StartEpisode, OnStartEpisode);
    VELK_SCENE_EVENT("RequestUpdate", OnRequestUpdate);
    VELK_SCENE_EVENT(QuestManager::QUEST_ENTER_NOTIFICATION_ERROR, OnQuestEnterNotificationError);
}

// A missing flag record counts as not released.
bool QuestListScene::IsPartyEditReleased() {
    const auto flag = Database::I().UserFlags().Find(
        [](const Ptr<UserFlagModel>& each) { return each->Type == UserFlagType::PartyEdit; });
    return flag && flag->Value;
}

// Quest ids count from 1, so 0 or less asks for no particular quest. With quests 12 and 15 listed,
// 15 gives the second item, while 0 or 99 gives the first. The result refers into m_Items and is
// valid only until that vector changes.
const Ptr<SelectableQuestItem>& QuestListScene::ItemToSelect(int32_t selectQuestId) const {
    if (selectQuestId >= 1) {
        const auto named = std::ranges::find_if(
            m_Items, [&](const Ptr<SelectableQuestItem>& item) { return item->Model->QuestId == selectQuestId; });
        if (named != m_Items.end())
            return *named;
    }
    return m_Items.front();
}

void QuestListScene::SetupDetailPopup(const char* layout, int priority) {
    // A later call reuses the popup already loaded, so its layout and priority arguments then have
    // no effect.
    if (!m_DetailPopup)
        m_DetailPopup = UI()->Load(layout, false, priority);
    // The handlers belong to the view model, so a new one needs them attached again before the
    // popup receives it.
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

// Needs a non-null item and both view models, so the list view model must be set and
// SetupDetailPopup must have run before the first selection.
void QuestListScene::Select(const Ptr<SelectableQuestItem>& item) {
    m_Model = item->Model;
    m_SelectViewModel->SetSelection(item);
    m_DetailViewModel->Setup(m_Model);
}

// Compares quest ids rather than pointers, so a newly fetched model of the selected quest still
// counts as selected.
bool QuestListScene::OnClickItem(const Ptr<QuestFrameViewModel>& frame) {
    if (!frame || !frame->Item() || (m_Model && frame->Item()->Model->QuestId == m_Model->QuestId))
        return false;
    Select(frame->Item());
    return true;
}

void QuestListScene::InitializePadInput() {
    if (const Ptr<UIPadInputController> controller = UIPadInputController::Find())
        controller->InitalizeUIPadInput(*this, Inactive::Include);
}

void QuestListScene::ShowDetail(const Ptr<QuestModel>& quest) {
    // Made on first use and then kept, so details opened later go through the same cache.
    if (!m_Details)
        m_Details = Make<QuestDetailCache>();
    m_Details->Open(*this, quest);
}

void QuestListScene::ConnectListButtons() {
    m_SelectViewModel->OnShowDetail = {this, [this](const Ptr<QuestModel>& quest) { ShowDetail(quest); }};
    m_SelectViewModel->OnClickReadEpisode = {this, [this](const Ptr<QuestModel>& quest) { OnClickReadQuest(quest); }};
}

void QuestListScene::OnClickReadQuest(const Ptr<QuestModel>& quest) {
    if (!quest || !QuestManager::IsValid())
        return;
    // An earlier lock is disposed before the member is overwritten, so a second tap cannot leave
    // two locks held.
    ReleaseEpisodeStartLock();
    m_EpisodeStartLockHandle = UIManager::IsValid() ? Manage(UIManager::I()->HandleLock()) : nullptr;
    QuestManager::I()->StartQuest(quest->QuestId, {}, false, true, nullptr, false);
}

void QuestListScene::ReleaseEpisodeStartLock() {
    // The member is emptied before the dispose, so repeated calls from pause and finish release
    // the lock once.
    if (m_EpisodeStartLockHandle)
        std::exchange(m_EpisodeStartLockHandle, nullptr)->Dispose();
}

void QuestListScene::PauseImpl() {
    ReleaseEpisodeStartLock();
    if (m_EffectLoader)
        m_EffectLoader->Pause();
}

void QuestListScene::ResumeImpl() {
    if (m_EffectLoader)
        m_EffectLoader->Resume();
}

void QuestListScene::FinishImpl() {
    ReleaseEpisodeStartLock();
    if (m_EffectLoader)
        std::exchange(m_EffectLoader, nullptr)->Dispose();
}

void QuestListScene::OnClickEpisode(const Ptr<QuestModel>& quest) {
    if (!quest)
        return;
    // One return object serves the stories opened from this screen; it gets a handle to the scene,
    // not an owning pointer.
    if (!m_StoryReturn)
        m_StoryReturn = Make<QuestStoryReturn>(Handle<AppGameScene>(this));
    QuestStoryDialogScene::Open(*this, *quest, m_StoryReturn);
}

void QuestListScene::PushQuestEnter(const Ptr<QuestModel>& quest, bool openPartySelect) {
    const auto param = Make<QuestEnterScene::Parameter>();
    param->Quest = quest;
    param->OpenPartySelect = openPartySelect;
    // The fade is asked for only when the current map is a town; without a map manager there is
    // none.
    param->DoFade = MapManager::IsValid() && MapManager::I()->GetMapType() == MapType::Town;
    param->onEnter = {this, [this] { OnEnter(); }};
    Push<QuestEnterScene>(Value(Ptr<QuestEnterScene::ParameterBase>(param)));
}

void QuestListScene::OnEnter() {
    // A refused entry sets out for nothing: the enter screen stays for the player to leave.
    if (std::exchange(m_DepartureCancel, false))
        return;
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(HomeTopScene::Event::Departure);
}

// Works through the flag that OnEnter reads and clears, so one refusal cancels one departure and
// the next accepted entry departs as usual.
bool QuestListScene::OnQuestEnterNotificationError(const Value& error) {
    m_DepartureCancel = true;
    QuestEnterScene::ShowRefusal(error);
    return true;
}

// Either popup may still be null, as a derived screen loads them one by one.
void QuestListScene::ShowLists() const {
    if (m_QuestSelect)
        m_QuestSelect->ShowImmediately();
    if (m_DetailPopup)
        m_DetailPopup->ShowImmediately();
}

void QuestListScene::HideLists() const {
    if (m_QuestSelect)
        m_QuestSelect->HideImmediately();
    if (m_DetailPopup)
        m_DetailPopup->HideImmediately();
}

// The opener hears of the way back before completion starts to close the screen.
bool QuestListScene::ClickBack() {
    InvokeOnBack();
    Complete();
    return true;
}

bool QuestListScene::ClickHome() {
    // Makes WaitUIClose return false, so it has to be set before the close begins.
    m_IsImmediateClose = true;
    HideLists();
    return false;
}

// Hides the whole scene UI, not just the two popups that HideLists covers.
bool QuestListScene::OnStartEpisode() {
    UI()->SetVisibility(false);
    return true;
}

bool QuestListScene::OnRequestUpdate() {
    RequestUpdate({});
    return false;
}

// Without a server time the shown times stay as they were. Both view models get the same reading,
// so the frames and the panel agree within a step.
void QuestListScene::UpdateStep() {
    if (!GameManager::IsValid() || !GameManager::I()->GetServerTime())
        return;
    const DateTime now = GameManager::I()->GetServerTime()->Get();
    if (m_SelectViewModel)
        m_SelectViewModel->UpdateCurrentTime(now);
    if (m_DetailViewModel)
        m_DetailViewModel->UpdateCurrentTime(now);
}

} // namespace Velk
