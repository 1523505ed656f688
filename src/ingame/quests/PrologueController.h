#pragma once

#include "data/quests/QuestEnums.h"

namespace Velk {

/// Leads a user who has not cleared the prologue through it.
class PrologueController : public Object {
public:
    PrologueController() { VELK_PENDING("PrologueController"); }

    /// Asks for and starts the download of the prologue's later parts; `onStart` comes once it has begun.
    Routine StartUpBackGroundPreDownLoad(Action<> onStart);
    /// A quest of the prologue has completed.
    void OnCompleteQuest(int32_t /*questId*/, QuestStageType /*stageType*/) {
        VELK_PENDING("PrologueController::OnCompleteQuest");
    }
};

} // namespace Velk
