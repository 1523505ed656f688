#pragma once

#include "ingame/challenge/DungeonGimmickRemainingCountData.h"

namespace Velk {

/// What a running mission or room has left, shared by its writers and the HUD that draws it. A writer marks a change;
/// the HUD marks it read once it has redrawn.
class DungeonChallengeMissionProgress final : public Object {
public:
    DungeonGimmickRemainingCountData RemainingCountData = DungeonGimmickRemainingCountData::CreateEmpty();
    bool IsChanged = false;

    void StandChangedFlag() { IsChanged = true; }
    void Referred() { IsChanged = false; }
};

/// The read-only view of a running mission or annihilation room that the mission HUD draws.
class DungeonChallengeMissionViewer : public Object {
public:
    std::string Title;
    Ptr<DungeonChallengeMissionProgress> ProgressInfo = Make<DungeonChallengeMissionProgress>();
    int32_t PartAreaId = 0;
    bool IsInCountdown = false;
    bool IsCompleted = false;
    bool IsSucceed = false;
    /// While set, the HUD holds its finish stage back.
    bool ShouldWaitShowingReleaseDirection = false;

    void OnStart() { IsInCountdown = false; }
    void OnSucceed() { IsSucceed = true; }
    void OnFailed() { IsSucceed = false; }
    void OnComplete() { IsCompleted = true; }
};

} // namespace Velk
