#pragma once

#include "actors/character/CharacterModule.h"
#include "ingame/quests/QuestLogSaveData.h"

namespace Velk {

class DeadMountMonsterGimmickObject;
class EnemyPopState;

/// Counts how often an enemy's break gauge broke and how many of its weak points broke, and adds them to the
/// stored quest log when its life ends.
class EnemyBattleLogModule final : public CharacterModule {
public:
    /// The end of a life that the manager announces: this enemy's own release ends the log.
    void OnRemove(const Ptr<EnemyPopState>& slot, const Handle<DeadMountMonsterGimmickObject>& mergePoint);
    void OnRelease();
    void SendLog();
    void UpdateBreakCount();
    void IncreaseWeakPointBreakCount();
    const QuestBattleLog& BattleLog() const { return m_QuestBattleLog; }

protected:
    void OnAttach(Character& character) override;
    void OnDetach() override;
    void OnReset() override;
    void OnDestroy() override;

private:
    void SubscribeModules();
    void UnsubscribeModules();
    void UnsubscribeManager();

    Handle<Character> m_Character;
    QuestBattleLog m_QuestBattleLog;
    bool m_IsSubscribedToManager = false;
};

} // namespace Velk
