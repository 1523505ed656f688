#include "ingame/merge/DeadMountMonsterGimmickObjectSet.h"

#include "app/scenes/AppGameSceneManager.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/map/MapManager.h"
#include "ingame/merge/DeadMountMonsterGimmickObject.h"

namespace Velk {
namespace {

void DispatchToScenes(const Value& event, const Value& param = {}) {
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(event, param);
}

/// The battle event of a map kind: none for a kind without one, or when its owner is gone.
Action<bool>* BattleEventOf(MapType type) {
    if (type == MapType::Dungeon) {
        const Handle<DungeonController> dungeon =
            MapManager::IsValid() ? MapManager::I()->GetDungeonController() : nullptr;
        return dungeon ? &dungeon->onChangedExistEnemiesInCurrentArea() : nullptr;
    }
    if (type == MapType::Field && InGameManager::IsValid() && InGameManager::I()->Situation())
        return &InGameManager::I()->Situation()->onUpdateBattle;
    return nullptr;
}

} // namespace

void DeadMountMonsterGimmickObjectSet::Clear() {
    m_GimmickList.clear();
    m_NotNotifiedGimmickList.clear();
}

void DeadMountMonsterGimmickObjectSet::NotifyScheduledMergeMapEnemyId(int32_t mapEnemyId) {
    m_NotNotifiedGimmickList.push_back({mapEnemyId, nullptr});
}

void DeadMountMonsterGimmickObjectSet::Add(const Handle<DeadMountMonsterGimmickObject>& point) {
    if (!point)
        return;
    // One action on both events: whichever comes first takes the set's callbacks off both and lets the point go.
    const Action<> removal(this, [this, point] {
        if (point) {
            point->onFinished.RemoveAll(this);
            point->onDestroyEvent.RemoveAll(this);
        }
        Remove(point);
    });
    point->onFinished.Add(removal);
    point->onDestroyEvent.Add(removal);
    m_GimmickList.push_back(point);
    const int32_t mapEnemyId = point->MapEnemyId();
    for (NotNotifiedInfo& info : m_NotNotifiedGimmickList)
        if (info.mapEnemyId == mapEnemyId)
            info.gimmick = point;
}

void DeadMountMonsterGimmickObjectSet::Remove(const Handle<DeadMountMonsterGimmickObject>& point) {
    std::erase(m_GimmickList, point);
}

bool DeadMountMonsterGimmickObjectSet::IsExistMergeGimmicks(bool successOnly) const {
    for (const Handle<DeadMountMonsterGimmickObject>& point : m_GimmickList)
        if (point && !point->IsStartedMerge() && (!successOnly || point->IsSuccess()))
            return true;
    return false;
}

bool DeadMountMonsterGimmickObjectSet::IsExistMergeGimmick(const Handle<DeadMountMonsterGimmickObject>& point) const {
    return point && std::ranges::find(m_GimmickList, point) != m_GimmickList.end();
}

void DeadMountMonsterGimmickObjectSet::GetSuccessMergeGimmicks(
    std::vector<Handle<DeadMountMonsterGimmickObject>>* list) const {
    if (!list)
        return;
    for (const Handle<DeadMountMonsterGimmickObject>& point : m_GimmickList)
        if (point && point->IsSuccess())
            list->push_back(point);
}

void DeadMountMonsterGimmickObjectSet::RegisterEvents() {
    if (!m_OnUpdateBattle)
        m_OnUpdateBattle = Action<bool>(this, &DeadMountMonsterGimmickObjectSet::OnUpdateBattle);
    const MapType type = MapManager::IsValid() ? MapManager::I()->GetMapType() : MapType::None;
    if (Action<bool>* event = BattleEventOf(type))
        event->Add(m_OnUpdateBattle);
}

void DeadMountMonsterGimmickObjectSet::RemoveEvents(MapType lastMapType) {
    if (Action<bool>* event = BattleEventOf(lastMapType); event && m_OnUpdateBattle)
        event->Remove(m_OnUpdateBattle);
}

void DeadMountMonsterGimmickObjectSet::OnUpdateBattle(bool isInBattle) {
    if (isInBattle == m_IsInBattle)
        return;
    m_IsInBattle = isInBattle;
    DispatchToScenes(InGameScene::MergeEvent::ToggleVisibleUI, !isInBattle);
    if (!isInBattle)
        EvaluateNotNotified();
}

void DeadMountMonsterGimmickObjectSet::EvaluateNotNotified() {
    if (m_NotNotifiedGimmickList.empty())
        return;
    bool waiting = false;
    for (const NotNotifiedInfo& info : m_NotNotifiedGimmickList)
        waiting = waiting || !info.gimmick || !info.gimmick->IsStartedMerge();
    m_NotNotifiedGimmickList.clear();
    if (waiting)
        DispatchToScenes(InGameScene::MergeEvent::ShowMergeChance);
}

} // namespace Velk
