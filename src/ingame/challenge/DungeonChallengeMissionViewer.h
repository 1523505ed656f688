#pragma once

#include "data/stages/StageEnums.h"
#include "ingame/challenge/DungeonGimmickRemainingCountData.h"

namespace Velk {

class DungeonAnnihilationGimmickObject;
class DungeonChallengeMissionProccessor;
class DungeonPartArea;
class DungeonStatusHolderGimmickInfo;
struct QuestEventTimer;

/// What a running mission or room has left, shared by its writers and the HUD that draws it. A writer marks a change;
/// the HUD marks it read once it has redrawn.
class DungeonChallengeMissionProgress final : public Object {
public:
    DungeonGimmickRemainingCountData RemainingCountData = DungeonGimmickRemainingCountData::CreateEmpty();
    /// The defended objects that the HUD shows a status of; none unless a writer gives them.
    std::vector<Ptr<DungeonStatusHolderGimmickInfo>> statusInfos;
    bool IsChanged = false;

    void StandChangedFlag() { IsChanged = true; }
    void Referred() { IsChanged = false; }
};

/// The read-only view of a running challenge mission or annihilation room that the mission HUD draws.
class DungeonChallengeMissionViewer : public Object {
public:
    static constexpr const char* NO_TITLE = "目的なし（表示内容工事中）";

    /// An empty view that the caller fills.
    DungeonChallengeMissionViewer() = default;
    /// Follows the mission until it completes.
    DungeonChallengeMissionViewer(const Ptr<DungeonChallengeMissionProccessor>& processor, int32_t partAreaId);
    /// Follows the room until it is cleared, counting its enemies left.
    DungeonChallengeMissionViewer(std::string title, const Handle<DungeonAnnihilationGimmickObject>& room,
                                  const Ptr<DungeonPartArea>& partArea);
    ~DungeonChallengeMissionViewer() override;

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
    void OnComplete();

    /// What is left of the count-down; 0 without one.
    float CountdownTime() const;
    /// These four need a mission: an annihilation room has none.
    float RemainingTime() const;
    float Timelimit() const;
    bool HasTime() const;
    ChallengeMissionDifficulty Difficulty() const;
    /// The mission's difficulty, or C without a mission.
    bool TryGetDifficulty(ChallengeMissionDifficulty& difficulty) const;

private:
    void OnDeadEnemy();
    void OnAnnihilate();
    void OnFinishBossDefeatPerformance();

    Ptr<DungeonChallengeMissionProccessor> m_Processor;
    Ptr<QuestEventTimer> m_CountdownTimer;
    Handle<DungeonAnnihilationGimmickObject> m_Room;
    Ptr<DungeonPartArea> m_PartArea;
};

} // namespace Velk
