#pragma once

#include "data/RecordsFwd.h"
#include "data/record/WireTypes.h"

// What the quest screens read of a response, whichever endpoint gave it.

namespace Velk {

/// A titled list of quests to choose from.
struct IQuestListParam {
    virtual ~IQuestListParam() = default;
    virtual const std::string& GetTitle() const = 0;
    virtual const WireArray<Ptr<QuestModel>>& GetQuests() const = 0;
};

/// All that a quest starts from.
struct IHasQuestEnterParam {
    virtual ~IHasQuestEnterParam() = default;
    virtual Ptr<QuestStageModel> GetQuestStage() const = 0;
    virtual Ptr<MapMovingPathModel> GetMovingPath() const = 0;
    virtual Ptr<QuestCurrentFloorModel> GetQuestCurrentFloor() const = 0;
    virtual Ptr<QuestProgressModel> GetQuestProgress() const = 0;
    virtual Ptr<QuestOtherDataModel> GetQuestOtherData() const = 0;
};

} // namespace Velk
