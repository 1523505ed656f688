/*
 * Holds the quest's event flow until the defence controller reports the end of its last wave.
 * Entering adds a listener to the controller's success action and looks up the next event; success
 * removes the listener, may play a character's talk line, and then completes the event. Leaving
 * early removes the listener instead, with m_IsOnDefenseSuccess recording whether one is still
 * attached. The controller is fetched afresh from the quest manager at each step, as it may be
 * gone by then.
 */
#include "ingame/defense/DefenseQuestEvents.h"

#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/quests/QuestModel.h"
#include "data/stages/QuestStageRecords.h"
#include "ingame/defense/DefenseQuestController.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/popups/InGamePopupUIController.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"

namespace Velk {

VELK_REGISTER(WaitDefenseSuccessQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::WaitDefenseSuccess, "防衛成功待ち", 702});
}

namespace {

Ptr<DefenseQuestController> Defense() {
    return QuestManager::IsValid() ? QuestManager::I()->GetDefenseQuestController() : nullptr;
}

} // namespace

void WaitDefenseSuccessQuestEvent::OnEnter() {
    const Ptr<DefenseQuestController> defense = Defense();
    if (!defense)
        return;
    defense->onDefenseSuccess.Add(this, &WaitDefenseSuccessQuestEvent::OnDefenseSuccess);
    m_IsOnDefenseSuccess = true;
    // Looked up on entry and kept, because the success handler uses it to choose between a talk
    // first and completing at once.
    m_IsQuestClearEvent = QuestEventManager::IsValid() &&
                          QuestEventManager::I()->GetNextQuestEventType(*this) == QuestEventType::QuestComplete;
}

void WaitDefenseSuccessQuestEvent::OnDefenseSuccess() {
    if (const Ptr<DefenseQuestController> defense = Defense())
        defense->onDefenseSuccess.Remove(this, &WaitDefenseSuccessQuestEvent::OnDefenseSuccess);
    m_IsOnDefenseSuccess = false;
    if (m_IsQuestClearEvent) {
        if (InGameManager::IsValid())
            InGameManager::I()->HideInGameInputUI();
        const Ptr<InGamePopupUIController> popups =
            InGameManager::IsValid() ? InGameManager::I()->UI()->PopupUIController() : nullptr;
        if (const Ptr<QuestTalkModel> talk = FindDefenseTalk(); talk && popups) {
            // Completion moves into the talk's callback, so the return below matters: falling
            // through would complete the event a second time, before the talk is over.
            popups->AddTalkMessage(talk->CharacterIconId, talk->FaceIconType, talk->Name, talk->Text,
                                   {this, [this] { CompleteEvent(); }});
            return;
        }
    }
    CompleteEvent();
}

Ptr<QuestTalkModel> WaitDefenseSuccessQuestEvent::FindDefenseTalk() {
    const Ptr<QuestOtherDataModel> other = QuestManager::IsValid() ? QuestManager::I()->QuestOtherData() : nullptr;
    if (!other || other->DefenseQuestTalks.empty() || !CharacterManager::IsValid())
        return nullptr;
    const Ptr<PlayerUnitSet>& party = CharacterManager::I()->PlayerUnitSet();
    const Ptr<PlayerUnit> unit = party ? party->CurrentPlayerUnit() : nullptr;
    // With no unit in control the id is 0, which then finds a talk only if one is listed for
    // character 0.
    const int64_t characterId = unit && unit->UserPartyUnit ? unit->UserPartyUnit->GetCharacterId() : 0;
    for (const Ptr<QuestTalkModel>& talk : other->DefenseQuestTalks)
        if (talk && talk->CharacterId == characterId)
            return talk;
    return nullptr;
}

void WaitDefenseSuccessQuestEvent::OnExit() {
    // After a success the listener is already removed and the flag cleared, so a normal exit does
    // nothing here.
    if (!m_IsOnDefenseSuccess)
        return;
    if (const Ptr<DefenseQuestController> defense = Defense())
        defense->onDefenseSuccess.Remove(this, &WaitDefenseSuccessQuestEvent::OnDefenseSuccess);
    m_IsOnDefenseSuccess = false;
}

} // namespace Velk
