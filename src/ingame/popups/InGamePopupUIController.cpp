/*
 * Sequences the popups that interrupt play. Messages wait in two queues while the controller
 * offers itself to the shared popup queue; after Show, a routine polls each frame until play
 * allows a message, and completion callbacks then chain from one message to the next until none
 * can play, when the display is hidden and the popup queue is told. Map titles run beside this
 * path under their own flag, which holds back the first message of a chain. The three Setup calls
 * come first, since titles and quest messages are dropped before them.
 */
#include "ingame/popups/InGamePopupUIController.h"

#include "app/sceneui/windows/LayeredUIController.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/popups/UICutInMessage.h"
#include "ingame/popups/UIDungeonFloorStart.h"
#include "ingame/popups/UIEpisodeFieldTitle.h"
#include "ingame/questevents/QuestEventBase.h"
#include "ingame/questevents/QuestEventManager.h"

namespace Velk {

VELK_REGISTER(InGamePopupUIController) {}

namespace {

/// The cut-in display's handler on the upper-left layer, and the quest message's on the header layer.
constexpr int TALK_LAYER_PRIORITY = 0;
constexpr int QUEST_LAYER_PRIORITY = 2;

} // namespace

InGamePopupUIController::InGamePopupUIController()
    : HeaderLayered(Make<LayeredUIController>()), LeftTopLayered(Make<LayeredUIController>()),
      HomeHeaderLayered(Make<LayeredUIController>()), QueueingPopupController(Make<Velk::QueueingPopupController>()) {}

void InGamePopupUIController::SetupCutInMessage(Handle<UICutInMessage> cutIn) {
    m_UICutInMessage = std::move(cutIn);
    if (m_UICutInMessage) {
        // The callbacks hold this copy instead of reading m_UICutInMessage, so they keep acting on
        // the display they were made for even if a later call replaces the member.
        const Handle<UICutInMessage> display = m_UICutInMessage;
        m_TalkLayeredHandler =
            LeftTopLayered->CreateHandler(TALK_LAYER_PRIORITY, {display, [display] { display->OnFront(); }},
                                          {display, [display] { display->OnBehind(); }});
        // Empty callbacks: the quest handler only takes its place on the header layer, and the
        // display does nothing when that place moves to the front or behind.
        m_QuestLayeredHandler = HeaderLayered->CreateHandler(QUEST_LAYER_PRIORITY, {}, {});
    }
    RecomputeSetupUI();
}

void InGamePopupUIController::SetupFieldTitle(Handle<UIEpisodeFieldTitle> title) {
    m_UIFieldTitle = std::move(title);
    RecomputeSetupUI();
}

void InGamePopupUIController::SetupDungeonTitle(Handle<UIDungeonFloorStart> title) {
    m_UIDungeonTitle = std::move(title);
    RecomputeSetupUI();
}

void InGamePopupUIController::RecomputeSetupUI() {
    // Tested afresh by each Setup call, so the displays may arrive in any order; two out of three
    // leave the flag false, and passing an empty handle turns it off again.
    m_IsSetupUI = m_UICutInMessage && m_UIFieldTitle && m_UIDungeonTitle;
}

// Map titles

void InGamePopupUIController::SetFieldPopup(std::string fieldName, std::string fieldVelkName) {
    m_MapNamePopup = MapNamePopup{std::move(fieldName), std::move(fieldVelkName)};
}

void InGamePopupUIController::SetDungeonPopup(std::string dungeonName) {
    m_MapNamePopup = MapNamePopup{std::move(dungeonName), {}};
}

void InGamePopupUIController::ShowMapNamePopup(Action<> onComplete, Action<> onShowEndCallback) {
    // Turned away here, a call runs neither callback, so a caller must not count on onComplete
    // unless a title is set and none is showing.
    if (!m_IsSetupUI || !m_MapNamePopup || m_IsShowMapName)
        return;
    m_IsShowMapName = true;
    SetMenuButtonEnabled(false);
    const MapNamePopup popup = *m_MapNamePopup;
    const Action<> onHidden{this, [this, onComplete] { OnEndShowMapName(onComplete); }};
    // The second name picks the display: "A" with "B" uses the field title, "A" with an empty
    // string the dungeon title. Either one runs onShowEndCallback once up and starts hiding only
    // then; the field title adds a delay of 1.0 before it goes.
    if (!popup.velkMapName.empty()) {
        const Handle<UIEpisodeFieldTitle> title = m_UIFieldTitle;
        title->Show(popup.mapName, popup.velkMapName, {title, [title, onShowEndCallback, onHidden] {
                                                           onShowEndCallback();
                                                           title->Hide(FIELD_TITLE_DELAY_HIDE_TIME, onHidden);
                                                       }});
    } else {
        const Handle<UIDungeonFloorStart> title = m_UIDungeonTitle;
        title->Show(popup.mapName, {title, [title, onShowEndCallback, onHidden] {
                                        onShowEndCallback();
                                        title->Hide(onHidden);
                                    }});
    }
}

void InGamePopupUIController::OnEndShowMapName(const Action<>& onComplete) {
    // The title and flag are cleared before the callback, so onComplete may set and show another
    // title at once. Run first, it would be refused by m_IsShowMapName and its new title wiped by
    // the reset.
    m_MapNamePopup.reset();
    m_IsShowMapName = false;
    SetMenuButtonEnabled(true);
    onComplete();
}

// Messages

void InGamePopupUIController::AddQuestStartMessage(Ptr<QuestStageModel> questStage) {
    if (!m_IsSetupUI)
        return;
    m_QuestMessageQueue.push_back(std::move(questStage));
    OfferTurn(true);
}

void InGamePopupUIController::AddTalkMessage(int32_t characterId, CutInFaceIconType faceIconType, std::string name,
                                             std::string message, Action<> onComplete, bool isEmptyCheck) {
    // A talk on screen has already left the queue, so with one playing and none waiting this
    // message is still accepted. A dropped message never runs its onComplete.
    if (isEmptyCheck && !m_TalkMessageQueue.empty())
        return;
    m_TalkMessageQueue.push_back(
        {characterId, faceIconType, std::move(name), std::move(message), std::move(onComplete)});
    OfferTurn(false);
}

void InGamePopupUIController::OfferTurn(bool clear) {
    // While a message shows or a queue handler is registered, the new entry simply waits in its
    // deque for the running turn; offering again would ask for a second turn.
    if (m_IsShowCutInMessage || m_QueueingHandler)
        return;
    QueueingPopupController->TryShow(this);
    QueueingPopupController->RequestStopAllQueueing(clear);
}

void InGamePopupUIController::Show() {
    if (m_UICutInMessage)
        m_UICutInMessage->GetSceneObject()->SetActive(true);
    if (InGameManager::IsValid())
        m_WaitCutInCoroutine = InGameManager::I()->StartRoutine(WaitCutIn());
}

Routine InGamePopupUIController::WaitCutIn() {
    // Set before the wait, so IsShow already reports a message and OfferTurn stays quiet while the
    // routine is still polling.
    m_IsShowCutInMessage = true;
    while (!CanPlayMessage())
        co_await NextFrame();
    // Dropped before playing, so a StopPopup reached from a start callback does not try to stop
    // the routine it is running inside.
    m_WaitCutInCoroutine = {};
    NextPlayMessage();
}

bool InGamePopupUIController::CanStartTalk() const {
    return QuestEventBase::IsTalkStart();
}

// Absent managers count differently: without a QuestEventManager or UIManager nothing holds the
// message back, but without an InGameManager play cannot be running and it waits. A fade alpha of
// 0.1 still blocks; only 0 passes.
bool InGamePopupUIController::CanPlayMessage() const {
    if (m_IsShowMapName || m_Pause)
        return false;
    if (QuestEventManager::IsValid() && QuestEventManager::I()->IsPauseEvent())
        return false;
    if (!InGameManager::IsValid() || !InGameManager::I()->IsPlayState())
        return false;
    return !UIManager::IsValid() || UIManager::I()->Fade()->FadeAlpha() == 0;
}

void InGamePopupUIController::NextPlayMessage() {
    if (!m_UICutInMessage)
        return;
    if (!m_QuestMessageQueue.empty()) {
        // The menu button goes off once for a run of quest messages and stays off between them.
        // With two quests and one talk queued, it is disabled before the first quest and enabled
        // again before the talk.
        if (!m_IsShowQuestPopup) {
            m_IsShowQuestPopup = true;
            SetMenuButtonEnabled(false);
        }
        onStartMessage(MessageType::Quest);
        const Ptr<QuestStageModel> stage = m_QuestMessageQueue.front();
        // Taken off before playing, because OnEndPlayMessage looks at the queues for what is left
        // and would otherwise play the same message again.
        m_QuestMessageQueue.pop_front();
        LayeredHandlerActivate(MessageType::Quest, true);
        m_UICutInMessage->PlayQuestMessage(stage, {this, [this] {
                                                       onCompleteMessage(MessageType::Quest);
                                                       LayeredHandlerActivate(MessageType::Quest, false);
                                                       OnEndPlayMessage();
                                                   }});
        return;
    }
    if (m_TalkMessageQueue.empty())
        return;
    if (m_IsShowQuestPopup) {
        m_IsShowQuestPopup = false;
        SetMenuButtonEnabled(true);
    }
    onStartMessage(MessageType::Talk);
    TalkCutInMessage talk = std::move(m_TalkMessageQueue.front());
    m_TalkMessageQueue.pop_front();
    LayeredHandlerActivate(MessageType::Talk, true);
    const Action<> onTalkComplete = talk.onComplete;
    m_UICutInMessage->PlayTalkMessage(talk.characterId, talk.faceIconType, talk.name, talk.message,
                                      {this, [this, onTalkComplete] {
                                           // The message's own callback runs first, so a talk it
                                           // adds is already queued when OnEndPlayMessage looks
                                           // for more, and follows without the display closing.
                                           onTalkComplete();
                                           onCompleteMessage(MessageType::Talk);
                                           LayeredHandlerActivate(MessageType::Talk, false);
                                           OnEndPlayMessage();
                                       }});
}

void InGamePopupUIController::OnEndPlayMessage() {
    if (!m_IsShowCutInMessage)
        return;
    // Waiting talks do not count while paused, but quest messages do: with no quest and two talks
    // under a pause, pending is false and the turn ends.
    const bool pending = !m_QuestMessageQueue.empty() || (!m_TalkMessageQueue.empty() && !m_Pause);
    if (pending) {
        NextPlayMessage();
        return;
    }
    if (m_UICutInMessage)
        m_UICutInMessage->GetSceneObject()->SetActive(false);
    if (m_IsShowQuestPopup) {
        m_IsShowQuestPopup = false;
        SetMenuButtonEnabled(true);
    }
    m_IsShowCutInMessage = false;
    // The member is emptied before the call, so a handler registered from inside NotifyComplete is
    // not wiped afterwards. Nothing is notified if the queue has gone.
    if (const Ptr<IPopupControllerHandler> queue = std::exchange(m_QueueingHandler, nullptr).Pin())
        queue->NotifyComplete(*this);
}

Ptr<LayeredUIHandler> InGamePopupUIController::GetMessageLayeredUIHandler(MessageType type) const {
    switch (type) {
    case MessageType::Talk:
        return m_TalkLayeredHandler;
    case MessageType::Quest:
        return m_QuestLayeredHandler;
    }
    return nullptr;
}

void InGamePopupUIController::LayeredHandlerActivate(MessageType type, bool active) {
    if (const Ptr<LayeredUIHandler> handler = GetMessageLayeredUIHandler(type))
        active ? handler->Activate() : handler->Deactivate();
}

void InGamePopupUIController::SetMenuButtonEnabled(bool enabled) {
    if (InGameManager::IsValid())
        if (const Handle<UIMiniMap> miniMap = InGameManager::I()->UI()->MiniMap())
            miniMap->SetEnable(enabled);
}

// Control

void InGamePopupUIController::Pause() {
    m_Pause = true;
    // A second Pause keeps the lock already held, so a single Resume releases it.
    if (m_UICutInMessage && !m_TalkMessageLockHandler)
        m_TalkMessageLockHandler = m_UICutInMessage->TryLock();
}

void InGamePopupUIController::Resume() {
    m_Pause = false;
    if (const Ptr<LockHandle> handle = std::exchange(m_TalkMessageLockHandler, nullptr))
        handle->Dispose();
}

void InGamePopupUIController::StopPopup() {
    // Cleared first, so that if stopping the display runs a completion callback, OnEndPlayMessage
    // returns at once instead of starting the next queued message.
    m_IsShowCutInMessage = false;
    if (m_IsShowQuestPopup) {
        m_IsShowQuestPopup = false;
        SetMenuButtonEnabled(true);
    }
    if (const Ptr<LockHandle> handle = std::exchange(m_TalkMessageLockHandler, nullptr))
        handle->Dispose();
    if (m_UICutInMessage) {
        m_UICutInMessage->StopMessage();
        m_UICutInMessage->GetSceneObject()->SetActive(false);
        m_WaitCutInCoroutine.Stop();
    }
    m_QuestMessageQueue.clear();
    m_TalkMessageQueue.clear();
    // Notified after both message queues are empty, so a turn granted from inside this call finds
    // no stale messages.
    if (const Ptr<IPopupControllerHandler> queue = std::exchange(m_QueueingHandler, nullptr).Pin())
        queue->NotifyComplete(*this);
    if (m_UIFieldTitle)
        m_UIFieldTitle->ImmediateHide();
    if (m_UIDungeonTitle)
        m_UIDungeonTitle->ImmediateHide();
}

} // namespace Velk
