/*
 * Maps the type of an event model to a new event object that holds the model. It only constructs:
 * the event manager asks here for an event it is about to start, then enters it at once or queues
 * it. A type without a case is logged and gives null, on which the manager starts nothing.
 */
#include "ingame/questevents/QuestEventFactory.h"

#include "ingame/defense/DefenseQuestEvents.h"
#include "ingame/questevents/BossQuestEvents.h"
#include "ingame/questevents/EnemyQuestEvents.h"
#include "ingame/questevents/FlowQuestEvents.h"
#include "ingame/questevents/TalkQuestEvents.h"
#include "ingame/questevents/WaitEnemyDefeatQuestEvent.h"
#include "ingame/questtutorials/TutorialQuestEvents.h"

namespace Velk {

Ptr<QuestEventBase> QuestEventFactory::CreateEvent(const Ptr<QuestEventModel>& model) {
    if (!model)
        return nullptr;
    using enum QuestEventType;
    // The switch has no `default`, so a type without a case leaves it for the error below. A new
    // event type needs its case here, or its chain ends at the step before it.
    switch (model->QuestEventType) {
    case MultiEvent:
        return Make<MultiEventQuestEvent>(model);
    case QuestComplete:
        return Make<QuestCompleteQuestEvent>(model);
    // The manager also builds models of this type itself, as of WaitCollectItem,
    // WaitDefenseSuccess and QuestComplete, to watch a stage's clear action, so these cases serve
    // more than the floor's own event data.
    case WaitEnemyDefeat:
        return Make<WaitEnemyDefeatQuestEvent>(model);
    case WaitEnemyPopDefeat:
        return Make<WaitEnemyPopDefeatQuestEvent>(model);
    case WaitBelowEnemyHp:
        return Make<WaitBelowEnemyHpQuestEvent>(model);
    case ChangeEnemy:
        return Make<ChangeEnemyQuestEvent>(model);
    case WaitBelowPlayerHp:
        return Make<WaitBelowPlayerHpQuestEvent>(model);
    case BattleBoss:
        return Make<BattleBossQuestEvent>(model);
    case BattleBossStart:
        return Make<BattleBossStartQuestEvent>(model);
    case TalkCutIn:
        return Make<TalkCutInQuestEvent>(model);
    case TalkCutInStart:
        return Make<TalkCutInStartQuestEvent>(model);
    case TalkCheckPoint:
        return Make<TalkCheckPointQuestEvent>(model);
    case TalkStart:
        return Make<TalkStartQuestEvent>(model);
    case WaitCollectItem:
        return Make<WaitCollectItemQuestEvent>(model);
    case GimmickEnableDisable:
        return Make<GimmickEnableDisableQuestEvent>(model);
    case ShowDialog:
        return Make<ShowDialogQuestEvent>(model);
    case ShowDialogStart:
        return Make<ShowDialogStartQuestEvent>(model);
    case ShowTutorial:
        return Make<ShowTutorialQuestEvent>(model);
    case ShowTutorialStart:
        return Make<ShowTutorialStartQuestEvent>(model);
    case Tutorial:
        return Make<TutorialQuestEvent>(model);
    case WaitBattleBossStart:
        return Make<WaitBattleBossStartQuestEvent>(model);
    case WaitDefenseSuccess:
        return Make<WaitDefenseSuccessQuestEvent>(model);
    case WaitTimeElapse:
        return Make<WaitTimeElapseQuestEvent>(model);
    }
    VELK_LOG_ERROR(VelkLog::System(), "[{0}] 不正なイベントタイプです {1}", "Velk.QuestEventFactory",
                   static_cast<int32_t>(model->QuestEventType));
    return nullptr;
}

} // namespace Velk
