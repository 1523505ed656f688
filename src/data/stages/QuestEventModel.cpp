#include "data/stages/QuestEventModel.h"

#include "data/record/RecordRegistration.h"
#include "data/stages/QuestEventParams.h"

namespace Velk {

VELK_RECORD(QuestEventModel, QuestEventId, QuestId, QuestEventType, Param, IsActive, NextQuestEventId);
VELK_RECORD(QuestEventDataSetModel, QuestEvents);

namespace {

const RecordSchema* ParamClassOf(QuestEventType type) {
    switch (type) {
    case QuestEventType::MultiEvent:
        return &SchemaOf<MultiEventQuestEventParamModel>();
    case QuestEventType::QuestComplete:
        return &SchemaOf<QuestCompleteQuestEventParamModel>();
    case QuestEventType::WaitEnemyDefeat:
        return &SchemaOf<WaitEnemyDefeatQuestEventParamModel>();
    case QuestEventType::WaitEnemyPopDefeat:
        return &SchemaOf<WaitEnemyPopDefeatQuestEventParamModel>();
    case QuestEventType::WaitBelowEnemyHp:
        return &SchemaOf<WaitBelowEnemyHpQuestEventParamModel>();
    case QuestEventType::ChangeEnemy:
        return &SchemaOf<ChangeEnemyQuestEventParamModel>();
    case QuestEventType::WaitBelowPlayerHp:
        return &SchemaOf<WaitBelowPlayerHpQuestEventParamModel>();
    case QuestEventType::BattleBoss:
        return &SchemaOf<BattleBossQuestEventParamModel>();
    case QuestEventType::BattleBossStart:
        return &SchemaOf<BattleBossStartQuestEventParamModel>();
    case QuestEventType::TalkCutIn:
        return &SchemaOf<TalkCutInQuestEventParamModel>();
    case QuestEventType::TalkCutInStart:
        return &SchemaOf<TalkCutInStartQuestEventParamModel>();
    case QuestEventType::TalkCheckPoint:
        return &SchemaOf<TalkCheckPointQuestEventParamModel>();
    case QuestEventType::TalkStart:
        return &SchemaOf<TalkStartQuestEventParamModel>();
    case QuestEventType::WaitCollectItem:
        return &SchemaOf<WaitCollectItemQuestEventParamModel>();
    case QuestEventType::GimmickEnableDisable:
        return &SchemaOf<GimmickEnableDisableQuestEventParamModel>();
    case QuestEventType::ShowDialog:
        return &SchemaOf<ShowDialogQuestEventParamModel>();
    case QuestEventType::ShowDialogStart:
        return &SchemaOf<ShowDialogStartQuestEventParamModel>();
    case QuestEventType::ShowTutorial:
        return &SchemaOf<ShowTutorialQuestEventParamModel>();
    case QuestEventType::ShowTutorialStart:
        return &SchemaOf<ShowTutorialStartQuestEventParamModel>();
    case QuestEventType::Tutorial:
        return &SchemaOf<TutorialQuestEventParamModel>();
    case QuestEventType::WaitBattleBossStart:
        return &SchemaOf<WaitBattleBossStartQuestEventParamModel>();
    case QuestEventType::WaitDefenseSuccess:
        return &SchemaOf<WaitDefenseSuccessQuestEventParamModel>();
    case QuestEventType::WaitTimeElapse:
        return &SchemaOf<WaitTimeElapseQuestEventParamModel>();
    default:
        return nullptr;
    }
}

} // namespace

bool QuestEventModel::ValidateParam(Velk::QuestEventType type, const Ptr<Model>& param) {
    return IsOfClass(param, ParamClassOf(type));
}

void QuestEventModel::OnAfterDeserialize() {
    DecodeParamOrWarn(QuestEventType);
}

const RecordSchema* QuestEventModel::ParamClass() const {
    return ParamClassOf(QuestEventType);
}

} // namespace Velk
