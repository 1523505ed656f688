/*
 * Defines the request and response records for completing tutorials and entering the tutorial
 * quest, and ties each pair to a path and an HTTP verb through an alias. Completion sends a list
 * of tutorial types in one POST. Quest entry takes two calls: a GET that yields a quest id, then a
 * POST that yields the quest state.
 */
#pragma once

#include "data/account/AccountEnums.h"
#include "data/account/ProgressRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/maps/MapTravelRecords.h"
#include "data/party/UserPartyModel.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "net/endpoints/Endpoint.h"
#include "net/endpoints/quests/QuestViews.h"

// Completing tutorials, and entering the tutorial's quest.

namespace Velk {

struct TutorialCompleteRequest final : Model {
    WireArray<TutorialType> TutorialTypes;
};
// HomeMotions has the same element type as the FarmMotions arrays of the tutorial farm responses,
// so code that handles those motions can work on either despite the different names.
struct TutorialCompleteResponse final : Model {
    Ptr<UserCurrentQuestModel> UserCurrentQuest;
    Ptr<UserPartyDataSetModel> UserPartyDataSet;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
    WireArray<Ptr<UserFlagModel>> UserFlags;
    std::int32_t MaxBreedingGrade = 0;
    WireArray<Ptr<FarmMotionModel>> HomeMotions;
};
using TutorialCompleteApi = PostApi<"/api/tutorial/complete", TutorialCompleteRequest, TutorialCompleteResponse>;

struct TutorialQuestEnterTargetRequest final : Model {};
struct TutorialQuestEnterTargetResponse final : Model {
    std::int32_t QuestId = 0;
};
using TutorialQuestEnterTargetApi =
    GetApi<"/api/tutorial/quest-enter-target", TutorialQuestEnterTargetRequest, TutorialQuestEnterTargetResponse>;

// Has no fields, so the QuestId delivered by the quest-enter-target call is not passed back here.
struct TutorialQuestEnterRequest final : Model {};
// Implements IHasQuestEnterParam beside Model, so code written against that interface can take
// this response without knowing its type.
struct TutorialQuestEnterResponse final : Model, IHasQuestEnterParam {
    Ptr<QuestStageModel> QuestStage;
    Ptr<QuestCurrentFloorModel> QuestCurrentFloor;
    Ptr<QuestProgressModel> QuestProgress;
    Ptr<QuestOtherDataModel> QuestOtherData;
    Ptr<MapMovingPathModel> MovingPath;

    // The five getters hand out the stored pointers as they are, without a check, so a field that
    // was left unset comes back unset.
    Ptr<QuestStageModel> GetQuestStage() const override { return QuestStage; }
    Ptr<MapMovingPathModel> GetMovingPath() const override { return MovingPath; }
    Ptr<QuestCurrentFloorModel> GetQuestCurrentFloor() const override { return QuestCurrentFloor; }
    Ptr<QuestProgressModel> GetQuestProgress() const override { return QuestProgress; }
    Ptr<QuestOtherDataModel> GetQuestOtherData() const override { return QuestOtherData; }
};
using TutorialQuestEnterApi =
    PostApi<"/api/tutorial/quest-enter", TutorialQuestEnterRequest, TutorialQuestEnterResponse>;

} // namespace Velk
