#pragma once

#include "data/RecordsFwd.h"
#include "data/characters/CharacterEnums.h"
#include "data/quests/QuestEnums.h"
#include "framework/core/Locker.h"
#include "ingame/popups/QueueingPopupController.h"

#include <deque>

namespace Velk {

class LayeredUIController;
class LayeredUIHandler;
class UICutInMessage;
class UIDungeonFloorStart;
class UIEpisodeFieldTitle;

/// Decides when the popups that interrupt play show: the map title at a map's start, the quest-start message and
/// the talk cut-ins. Messages share the cut-in display, quest-start messages first, and wait until play is really
/// running: no map title, the screen fully faded in, quest events going, Play, and not paused.
class InGamePopupUIController final : public Object, public IQueueingPopup {
public:
    VELK_MEMBER_ENUM(MessageType, Quest = 0, Talk = 1);

    InGamePopupUIController();

    void SetupCutInMessage(Handle<UICutInMessage> cutIn);
    void SetupFieldTitle(Handle<UIEpisodeFieldTitle> title);
    void SetupDungeonTitle(Handle<UIDungeonFloorStart> title);
    /// The three displays are there.
    bool IsSetupUI() const { return m_IsSetupUI; }

    void SetFieldPopup(std::string fieldName, std::string fieldVelkName);
    void SetDungeonPopup(std::string dungeonName);
    void ResetMapNamePopup() { m_MapNamePopup.reset(); }
    bool IsSetMapNamePopup() const { return m_MapNamePopup.has_value(); }
    /// Shows the set title; `onShowEndCallback` when it is up, `onComplete` once it has gone.
    void ShowMapNamePopup(Action<> onComplete, Action<> onShowEndCallback);

    /// Ignored until the displays are set up.
    void AddQuestStartMessage(Ptr<QuestStageModel> questStage);
    /// With `isEmptyCheck`, dropped while another talk message waits.
    void AddTalkMessage(int32_t characterId, CutInFaceIconType faceIconType, std::string name, std::string message,
                        Action<> onComplete = {}, bool isEmptyCheck = false);

    /// A talk may start now: play runs, no fade is under way, the in-game scene or the home top screen is on top, no
    /// map name or quest popup shows and the screen stack is not busy (the quest events' own rule).
    bool CanStartTalk() const;
    bool IsShow() const { return m_IsSetupUI && (m_IsShowCutInMessage || m_IsShowMapName); }
    bool IsShowCutInMessage() const { return m_IsShowCutInMessage; }
    bool IsShowQuestPopup() const { return m_IsShowQuestPopup; }
    bool IsShowMapName() const { return m_IsShowMapName; }
    bool IsPause() const { return m_Pause; }

    Ptr<LayeredUIHandler> GetMessageLayeredUIHandler(MessageType type) const;
    void LayeredHandlerActivate(MessageType type, bool active);

    void Pause();
    void Resume();
    /// Stops and clears everything; the queued messages' callbacks are not run.
    void StopPopup();

    void Show() override;
    void Register(Weak<IPopupControllerHandler> handler) override { m_QueueingHandler = std::move(handler); }

    Action<MessageType> onStartMessage;
    Action<MessageType> onCompleteMessage;

    const Ptr<LayeredUIController> HeaderLayered;
    const Ptr<LayeredUIController> LeftTopLayered;
    const Ptr<LayeredUIController> HomeHeaderLayered;
    const Ptr<Velk::QueueingPopupController> QueueingPopupController;

    static constexpr float FIELD_TITLE_DELAY_HIDE_TIME = 1.0f;

private:
    struct TalkCutInMessage {
        int32_t characterId = 0;
        CutInFaceIconType faceIconType = CutInFaceIconType::Normal;
        std::string name;
        std::string message;
        Action<> onComplete;
    };
    struct MapNamePopup {
        std::string mapName;
        /// A field's second title; empty for a dungeon.
        std::string velkMapName;
    };

    void RecomputeSetupUI();
    void OfferTurn(bool clear);
    Routine WaitCutIn();
    bool CanPlayMessage() const;
    void NextPlayMessage();
    void OnEndPlayMessage();
    void SetMenuButtonEnabled(bool enabled);
    void OnEndShowMapName(const Action<>& onComplete);

    std::deque<Ptr<QuestStageModel>> m_QuestMessageQueue;
    std::deque<TalkCutInMessage> m_TalkMessageQueue;
    bool m_IsShowCutInMessage = false;
    bool m_IsShowQuestPopup = false;
    RoutineHandle m_WaitCutInCoroutine;
    std::optional<MapNamePopup> m_MapNamePopup;
    bool m_IsShowMapName = false;
    bool m_Pause = false;
    Handle<UICutInMessage> m_UICutInMessage;
    Handle<UIEpisodeFieldTitle> m_UIFieldTitle;
    Handle<UIDungeonFloorStart> m_UIDungeonTitle;
    Ptr<LayeredUIHandler> m_TalkLayeredHandler;
    Ptr<LayeredUIHandler> m_QuestLayeredHandler;
    Weak<IPopupControllerHandler> m_QueueingHandler;
    Ptr<LockHandle> m_TalkMessageLockHandler;
    bool m_IsSetupUI = false;
};

} // namespace Velk
