/*
 * Runs the quest events that start other events, complete the quest, switch gimmicks, or wait for
 * time or items. The first three do their work in OnEnter and report themselves as immediate, so
 * they do not call CompleteEvent. The two waiting events register a timer or drop listeners,
 * complete from the callback, and undo the registration in OnExit if it is still there.
 */
#include "ingame/questevents/FlowQuestEvents.h"

#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/scenes/AppGameSceneManager.h"
#include "data/items/GeneralItemModel.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/map/MapManager.h"
#include "ingame/popups/DungeonContinueScene.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"

namespace Velk {

VELK_REGISTER(MultiEventQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::MultiEvent, "イベント発生", 101});
}
VELK_REGISTER(QuestCompleteQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::QuestComplete, "クエスト達成", 102});
}
VELK_REGISTER(WaitCollectItemQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::WaitCollectItem, "アイテム収集待ち", 701});
}
VELK_REGISTER(GimmickEnableDisableQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::GimmickEnableDisable, "ギミック有効・無効", 201});
}
VELK_REGISTER(WaitTimeElapseQuestEvent) {
    type.Attribute(QuestEventHeaderAttribute{QuestEventType::WaitTimeElapse, "時間経過待ち", 703});
}

void MultiEventQuestEvent::OnEnter() {
    const Handle<QuestEventManager> manager = QuestEventManager::I();
    for (const uint64_t id : Param->EventIds)
        manager->StartEvent(id);
}

void QuestCompleteQuestEvent::OnEnter() {
    if (QuestManager::IsValid())
        QuestManager::I()->CompleteQuest(0, 0);
}

void GimmickEnableDisableQuestEvent::OnEnter() {
    // A missing map manager or controller also leaves the setting null, so the check below covers
    // the controller that EnableGimmick is called on.
    const Ptr<GimmickController> gimmicks = MapManager::IsValid() ? MapManager::I()->GetGimmickController() : nullptr;
    const Handle<GimmickSetting> setting = gimmicks ? gimmicks->GetGimmickSetting(Param->GimmickId) : nullptr;
    if (!setting || setting->GetSceneObject()->IsActiveSelf() == Param->IsEnable)
        return;
    gimmicks->EnableGimmick(setting, Param->IsEnable);
}

void WaitTimeElapseQuestEvent::OnEnter() {
    // Zero and negative times complete at once without a timer.
    if (!(Param->Time > 0)) {
        CompleteEvent();
        return;
    }
    m_WaitTimerId = QuestEventManager::I()->AddEventTimer(Param->Time, {this, [this] { OnElapsedTime(); }});
}

void WaitTimeElapseQuestEvent::OnElapsedTime() {
    // Forgets the fired timer before completing, so OnExit does not try to delete it.
    m_WaitTimerId = 0;
    CompleteEvent();
}

void WaitTimeElapseQuestEvent::OnExit() {
    if (m_WaitTimerId != 0 && QuestEventManager::IsValid())
        QuestEventManager::I()->DeleteEventTimer(std::exchange(m_WaitTimerId, 0));
}

// Copies the wanted items into a list of its own, because the counts are worked down as drops
// arrive and the parameters must stay as they are.
void WaitCollectItemQuestEvent::OnEnter() {
    for (const auto& item : Param->Items) {
        if (item)
            CollectItemList.push_back({item->Type, item->Id, item->Count});
    }
    if (CollectItemList.empty())
        return;
    if (EnemyManager::IsValid())
        EnemyManager::I()->onDropItem.Add(this, &WaitCollectItemQuestEvent::OnDropItem);
    if (QuestManager::IsValid())
        QuestManager::I()->onDropItem.Add(this, &WaitCollectItemQuestEvent::OnDropItem);
    m_IsOnDropItem = true;
    // Looked up at entry: whether the quest completes right after this event decides the extra
    // steps on the last drop.
    m_IsQuestClearEvent = QuestEventManager::I()->GetNextQuestEventType(*this) == QuestEventType::QuestComplete;
}

void WaitCollectItemQuestEvent::OnDropItem(const std::vector<Ptr<GeneralItemModel>>& items) {
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (auto entry = CollectItemList.size(); entry-- > 0;) {
        for (const auto& item : items) {
            CollectItemData& wanted = CollectItemList[entry];
            if (!item || item->Type != wanted.type || item->Id != wanted.id)
                continue;
            // Counts add up over several drops: with 3 wanted, a drop of 2 leaves 1, and another 2
            // gives -1, which removes the entry. A surplus is not carried over.
            wanted.count -= item->Count;
            if (wanted.count <= 0) {
                CollectItemList.erase(CollectItemList.begin() + static_cast<std::ptrdiff_t>(entry));
                // The entry is gone and the reference to it is no longer valid, so the remaining
                // items must not be tested against it.
                break;
            }
        }
    }
    if (!CollectItemList.empty())
        return;
    // Listening ends before the completion, so further drops cannot complete the event twice.
    StopListening();
    if (m_IsQuestClearEvent && InGameManager::IsValid()) {
        InGameManager::I()->HideInGameInputUI();
        // The last item came while the party lay wiped out: the continue screen gives way to the clear.
        const Ptr<PlayerUnitSet> party = CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
        const auto scenes = AppGameSceneManager::I();
        if (party && party->IsAnnihilated() && scenes && !scenes->PeekScene().As<InGameScene>())
            scenes->Dispatch(DungeonContinueScene::Event::Cancel);
    }
    CompleteEvent();
}

// The flag makes this a no-op on the second call, as when OnExit follows a completed collection.
// It stands for both subscriptions, and each manager is checked again because it may be gone by
// now.
void WaitCollectItemQuestEvent::StopListening() {
    if (!std::exchange(m_IsOnDropItem, false))
        return;
    if (EnemyManager::IsValid())
        EnemyManager::I()->onDropItem.Remove(this, &WaitCollectItemQuestEvent::OnDropItem);
    if (QuestManager::IsValid())
        QuestManager::I()->onDropItem.Remove(this, &WaitCollectItemQuestEvent::OnDropItem);
}

void WaitCollectItemQuestEvent::OnExit() {
    StopListening();
}

} // namespace Velk
