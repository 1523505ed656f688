/*
 * Registers the tutorial completion and quest-entry records by field name, so their contents can
 * be handled generically. The names must match the members declared in the header, and requests
 * without members register with no fields.
 */
#include "net/endpoints/tutorial/TutorialApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(TutorialCompleteRequest, TutorialTypes);
VELK_RECORD(TutorialCompleteResponse, UserCurrentQuest, UserPartyDataSet, UserGeneralItemDataSet, UserFlags,
            MaxBreedingGrade, HomeMotions);
VELK_RECORD(TutorialQuestEnterTargetRequest);
VELK_RECORD(TutorialQuestEnterTargetResponse, QuestId);
VELK_RECORD(TutorialQuestEnterRequest);
VELK_RECORD(TutorialQuestEnterResponse, QuestStage, QuestCurrentFloor, QuestProgress, QuestOtherData, MovingPath);

} // namespace Velk
