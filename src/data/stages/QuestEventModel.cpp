/*
 * Turns the parameter of a quest event into the class that its event type calls for. One table
 * pairs types with schemas, and both the decoding after a load and the check in `ValidateParam`
 * rest on it. The type has to be known before the parameter can be decoded, so that step waits
 * until the event's own fields have been read.
 */
#include "data/stages/QuestEventModel.h"

#include "data/record/ParamBinding.h"
#include "data/record/RecordRegistration.h"
#include "data/stages/QuestEventParams.h"

namespace Velk {

// `Param` is listed here although the struct does not declare it; it comes from `TypedParamModel`.
VELK_RECORD(QuestEventModel, QuestEventId, QuestId, QuestEventType, Param, IsActive, NextQuestEventId);
VELK_RECORD(QuestEventDataSetModel, QuestEvents);

namespace {

// A new event type needs a row here as well as its parameter class. Types without parameters have
// rows too: `QuestComplete` leads to an empty class.
constexpr ParamBinding<QuestEventType> PARAM_CLASSES[] = {
    {QuestEventType::MultiEvent, &SchemaOf<MultiEventQuestEventParamModel>},
    {QuestEventType::QuestComplete, &SchemaOf<QuestCompleteQuestEventParamModel>},
    {QuestEventType::WaitEnemyDefeat, &SchemaOf<WaitEnemyDefeatQuestEventParamModel>},
    {QuestEventType::WaitEnemyPopDefeat, &SchemaOf<WaitEnemyPopDefeatQuestEventParamModel>},
    {QuestEventType::WaitBelowEnemyHp, &SchemaOf<WaitBelowEnemyHpQuestEventParamModel>},
    {QuestEventType::ChangeEnemy, &SchemaOf<ChangeEnemyQuestEventParamModel>},
    {QuestEventType::WaitBelowPlayerHp, &SchemaOf<WaitBelowPlayerHpQuestEventParamModel>},
    {QuestEventType::BattleBoss, &SchemaOf<BattleBossQuestEventParamModel>},
    {QuestEventType::BattleBossStart, &SchemaOf<BattleBossStartQuestEventParamModel>},
    {QuestEventType::TalkCutIn, &SchemaOf<TalkCutInQuestEventParamModel>},
    {QuestEventType::TalkCutInStart, &SchemaOf<TalkCutInStartQuestEventParamModel>},
    {QuestEventType::TalkCheckPoint, &SchemaOf<TalkCheckPointQuestEventParamModel>},
    {QuestEventType::TalkStart, &SchemaOf<TalkStartQuestEventParamModel>},
    {QuestEventType::WaitCollectItem, &SchemaOf<WaitCollectItemQuestEventParamModel>},
    {QuestEventType::GimmickEnableDisable, &SchemaOf<GimmickEnableDisableQuestEventParamModel>},
    {QuestEventType::ShowDialog, &SchemaOf<ShowDialogQuestEventParamModel>},
    {QuestEventType::ShowDialogStart, &SchemaOf<ShowDialogStartQuestEventParamModel>},
    {QuestEventType::ShowTutorial, &SchemaOf<ShowTutorialQuestEventParamModel>},
    {QuestEventType::ShowTutorialStart, &SchemaOf<ShowTutorialStartQuestEventParamModel>},
    {QuestEventType::Tutorial, &SchemaOf<TutorialQuestEventParamModel>},
    {QuestEventType::WaitBattleBossStart, &SchemaOf<WaitBattleBossStartQuestEventParamModel>},
    {QuestEventType::WaitDefenseSuccess, &SchemaOf<WaitDefenseSuccessQuestEventParamModel>},
    {QuestEventType::WaitTimeElapse, &SchemaOf<WaitTimeElapseQuestEventParamModel>},
};

} // namespace

// The type is written `Velk::QuestEventType` because the member of the same name hides the enum
// inside the class. Static, so a pair can be checked before any event exists.
bool QuestEventModel::ValidateParam(Velk::QuestEventType type, const Ptr<Model>& param) {
    return IsOfClass(param, FindParamClass(PARAM_CLASSES, type));
}

// Passes the member `QuestEventType`, not the enum, so the type that was just read picks the
// class.
void QuestEventModel::OnAfterDeserialize() {
    DecodeParamOrWarn(QuestEventType);
}

const RecordSchema* QuestEventModel::ParamClass() const {
    return FindParamClass(PARAM_CLASSES, QuestEventType);
}

} // namespace Velk
