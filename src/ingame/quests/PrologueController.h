#pragma once

#include "data/quests/QuestEnums.h"

namespace Velk {

/// Leads a user who has not cleared the prologue through it.
class PrologueController : public Object {
public:
    /// The prologue's own answer to a wiped party in its dungeon.
    void OnAnnihilatePrologueDungeon() { VELK_PENDING("PrologueController::OnAnnihilatePrologueDungeon"); }
    /// The prologue's part of a map start.
    Routine OnInGameStateStart() {
        VELK_PENDING("PrologueController::OnInGameStateStart");
        return {};
    }
    /// The prologue's dungeon is played again after a wipe-out.
    bool IsRetryDungeon() const {
        VELK_PENDING("PrologueController::IsRetryDungeon");
        return false;
    }
    void SetIsRetryDungeon(bool /*retry*/) { VELK_PENDING("PrologueController::SetIsRetryDungeon"); }
    PrologueController() { VELK_PENDING("PrologueController"); }

    /// Asks for and starts the download of the prologue's later parts; `onStart` comes once it has begun.
    Routine StartUpBackGroundPreDownLoad(Action<> onStart);
    /// A quest of the prologue has completed.
    void OnCompleteQuest(int32_t /*questId*/, QuestStageType /*stageType*/) {
        VELK_PENDING("PrologueController::OnCompleteQuest");
    }
};

} // namespace Velk
