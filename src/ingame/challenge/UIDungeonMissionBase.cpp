/*
 * Steps a mission HUD through its stages after every frame, from the wait before the start through
 * progress and finish to release. Run sets the first stage, and UpdateByState calls the virtual
 * hooks that give each kind of HUD its content; hooks and callbacks may move the stage on by
 * setting m_State themselves. One popup routine runs at a time, with its callbacks kept in members
 * so that ending it early can still call them. The item-get log is locked by Run and given back by
 * Dispose or destruction.
 */
#include "ingame/challenge/UIDungeonMissionBase.h"

#include "app/sceneui/windows/UISimpleTextPopup.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/Locker.h"
#include "ingame/challenge/DungeonChallengeClearParameters.h"
#include "ingame/challenge/DungeonChallengeMissionViewer.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/dungeon/DungeonPartArea.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/gimmicks/ItemGetController.h"
#include "ingame/gimmicks/UIItemGetLogContainer.h"
#include "ingame/map/MapManager.h"

namespace Velk {

namespace {

Ptr<ItemGetController> ItemGets() {
    return InGameManager::IsValid() ? InGameManager::I()->GetItemGetController() : nullptr;
}

Handle<UIItemGetLogContainer> ItemGetLog() {
    return InGameManager::IsValid() ? InGameManager::I()->UI()->ItemGetLog() : nullptr;
}

} // namespace

void UIDungeonMissionBase::WhenCreated() {
    UIWindowBase::WhenCreated();
    // OnAwake runs while the object's active state is still untouched; the HUD is then hidden
    // until Run activates it.
    OnAwake();
    GetSceneObject()->SetActive(false);
}

void UIDungeonMissionBase::WhenDestroyed() {
    m_Effects->ReleaseEffects();
    ReleaseItemGetLogLock();
    UIWindowBase::WhenDestroyed();
}

void UIDungeonMissionBase::Run(Ptr<DungeonChallengeMissionViewer> viewer) {
    GetSceneObject()->SetActive(true);
    m_MissionViewer = std::move(viewer);
    m_State = State::OnReady;
    const auto setup = Make<DungeonChallengeClearSetupParameter>();
    setup->PartAreaId = m_MissionViewer ? m_MissionViewer->PartAreaId : 0;
    Dispatch(InGameScene::Event::SetupChallengeClearPopup, setup);
    // A handle still held from an earlier Run is reused, so one release is enough however often
    // the HUD was restarted.
    if (!m_ItemGetLogLockHandle)
        if (const Ptr<ItemGetController> itemGets = ItemGets()) {
            m_ItemGetLogLockHandle = itemGets->HandledLock();
            if (const Handle<UIItemGetLogContainer> log = ItemGetLog())
                log->HideList();
        }
}

void UIDungeonMissionBase::AfterFrameStep() {
    UpdateByState();
}

void UIDungeonMissionBase::UpdateByState() {
    switch (m_State) {
    case State::None:
    case State::Finish:
        return;
    case State::OnReady:
        Ready();
        onShow();
        // Without a wait the HUD enters progress in this same step and WaitingStart is skipped;
        // the first UpdateProgressUI still comes a frame later.
        if (IsWaitStart()) {
            OnWaitStart();
            UpdateWaitStartUI();
            m_State = State::WaitingStart;
        } else {
            EnterProgress();
        }
        return;
    case State::WaitingStart:
        if (IsWaitStart())
            UpdateWaitStartUI();
        else
            EnterProgress();
        return;
    case State::Progress:
        UpdateProgressUI();
        return;
    case State::WaitingShowReleaseDirection:
        if (!ShouldWaitShowingReleaseDirection())
            m_State = State::OnEnterFinish;
        return;
    case State::OnEnterFinish:
        ShowFinishUI();
        // The finish stage may already have asked for the release.
        if (m_State == State::OnEnterFinish)
            m_State = State::Finish;
        return;
    case State::Release:
        // Dispose forgets the viewer, so OnRelease has to come first to be able to read it. The
        // two notices go out last, when the HUD is already hidden and the log lock returned.
        OnRelease();
        Dispose();
        onShowFinishUI();
        onClose();
        return;
    }
}

// The stage is set last, so a stage chosen by one of these hooks or by onShowStartUI would be
// overwritten.
void UIDungeonMissionBase::EnterProgress() {
    ShowStartUI();
    ShowProgressUI();
    onShowStartUI();
    m_State = State::Progress;
}

void UIDungeonMissionBase::UpdateProgressUI() {
    FinishWhenCompleted();
}

// Only the stage changes here: an override that calls this goes on with the rest of its update in
// the same frame.
void UIDungeonMissionBase::FinishWhenCompleted() {
    if (m_MissionViewer && m_MissionViewer->IsCompleted)
        m_State = ShouldWaitShowingReleaseDirection() ? State::WaitingShowReleaseDirection : State::OnEnterFinish;
}

void UIDungeonMissionBase::Dispose() {
    m_State = State::None;
    m_MissionViewer = nullptr;
    TerminateShowingPopupIfExist();
    OnDispose();
    GetSceneObject()->SetActive(false);
    ReleaseItemGetLogLock();
}

void UIDungeonMissionBase::ReleaseItemGetLogLock() {
    // The handle leaves the member before it is used, so Dispose followed by destruction releases
    // the lock once.
    const Ptr<LockHandle> handle = std::exchange(m_ItemGetLogLockHandle, nullptr);
    if (!handle)
        return;
    handle->Dispose();
    const Ptr<ItemGetController> itemGets = ItemGets();
    // Asked after this HUD's own lock is gone: if the controller is still locked, another holder
    // remains and the list stays hidden.
    if (!itemGets || !itemGets->IsLocked())
        if (const Handle<UIItemGetLogContainer> log = ItemGetLog())
            log->ShowList();
}

void UIDungeonMissionBase::SetMissionContent(const std::string& text) {
    if (m_MissionContentText)
        m_MissionContentText->SetText(text);
}

void UIDungeonMissionBase::ShowPopup(const Handle<UISimpleTextPopup>& popup, std::string message, Action<> onComplete) {
    // The previous popup is ended before the members are overwritten, so its completion callback
    // is called and not lost.
    TerminateShowingPopupIfExist();
    m_OnCompleteShowingPopup = std::move(onComplete);
    m_ShowPopupRoutine = StartRoutine(ShowPopupRoutine(popup, std::move(message), false));
}

void UIDungeonMissionBase::ShowPopup(const Handle<UISimpleTextPopup>& popup, std::string message, Action<> onStartHide,
                                     Action<> onComplete) {
    TerminateShowingPopupIfExist();
    m_OnStartHideShowingPopup = std::move(onStartHide);
    m_OnCompleteShowingPopup = std::move(onComplete);
    m_ShowPopupRoutine = StartRoutine(ShowPopupRoutine(popup, std::move(message), true));
}

Routine UIDungeonMissionBase::ShowPopupRoutine(Handle<UISimpleTextPopup> popup, std::string message, bool hide) {
    m_ShowingPopup = popup;
    if (popup)
        co_await popup->ShowRoutine(std::move(message));
    if (hide) {
        m_OnStartHideShowingPopup();
        if (popup)
            co_await popup->HideRoutine();
    }
    // Everything is cleared before the completion callback, which may itself show the next popup:
    // TerminateShowingPopupIfExist then finds no running routine, and the new callbacks are not
    // wiped by this one.
    m_OnStartHideShowingPopup = {};
    m_ShowingPopup = nullptr;
    m_ShowPopupRoutine = {};
    std::exchange(m_OnCompleteShowingPopup, {})();
}

void UIDungeonMissionBase::TerminateShowingPopupIfExist() {
    if (!m_ShowPopupRoutine.IsRunning())
        return;
    // The popup is switched off directly, without its hide routine, and the members are emptied
    // before the callbacks run.
    StopRoutine(std::exchange(m_ShowPopupRoutine, {}));
    if (const Handle<UISimpleTextPopup> popup = std::exchange(m_ShowingPopup, nullptr))
        popup->GetSceneObject()->SetActive(false);
    std::exchange(m_OnCompleteShowingPopup, {})();
    std::exchange(m_OnStartHideShowingPopup, {})();
}

void UIDungeonMissionBase::DirectReleaseArea(Action<> onStartClose, Action<> onComplete) {
    if (!m_MissionViewer || !m_MissionViewer->IsSucceed || !m_CommonParam || !m_CommonParam->IsEnableCompleteUI)
        return;
    const Handle<DungeonController> dungeon = MapManager::IsValid() ? MapManager::I()->GetDungeonController() : nullptr;
    const Ptr<DungeonPartArea> area = dungeon ? dungeon->GetCurrentArea() : nullptr;
    // A player who has moved on gets no clear popup: with a viewer for area 3 and the player in
    // area 4, nothing is dispatched.
    if (!area || area->PartAreaId() != m_MissionViewer->PartAreaId)
        return;
    const auto play = Make<DungeonChallengeClearPlayParameter>();
    play->OnStartClose = std::move(onStartClose);
    // Only Type::Challenge counts as a bonus; annihilation rooms and event challenges both play
    // the annihilation clip.
    play->isBonusChallenge = MissionType() == Type::Challenge;
    play->OnComplete = std::move(onComplete);
    Dispatch(InGameScene::Event::PlayChallengeClearPopup, play);
}

VELK_REGISTER(UIDungeonMissionBase) {
    VELK_FIELDS(m_MissionContentText);
}

} // namespace Velk
