#pragma once

#include "data/RecordsFwd.h"
#include "data/record/WireTypes.h"
#include "data/stages/StageEnums.h"
#include "engine/math/Vector3.h"
#include "ingame/challenge/DungeonGimmickRemainingCountData.h"

namespace Velk {

class DeadMountMonsterGimmickObject;
class EnemyPopState;
class UIFreeWalkChallenge;
class UIInstance;

/// A free-walk field's bonus challenges: from the container's start time, walking into a challenge area starts its
/// timed task there; success gives the container's rewards, and either end asks the server for the next challenge.
class FreeWalkChallengeController final : public Object {
public:
    /// A challenge area on the ground plane: x is the world x, y the world z.
    struct ChallengeArea {
        int32_t areaId = 0;
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;

        bool Contains(float pointX, float pointY) const;
    };

    FreeWalkChallengeController(Ptr<FieldBonusChallengeContainerModel> container,
                                const WireArray<Ptr<FieldBonusChallengeAreaModel>>& areas);
    ~FreeWalkChallengeController() override;

    /// With the battle part of the map: waits for the container's start time, unless already waiting or counting.
    void Start();
    void Pause();
    void Resume();
    /// Returns to idle from any state.
    void Release();
    /// From the HUD, once its banner has been shown.
    void OnSuccess();
    void OnFailed();

    const Ptr<FieldBonusChallengeModel>& ChallengeInfo() const { return m_ChallengeInfo; }
    ChallengeMissionDifficulty ChallengeDifficulty() const;
    const DungeonGimmickRemainingCountData& RemainingCountData() const { return m_RemainingCountData; }
    /// Seconds, never below 0; frozen while paused.
    float RemainingTime() const;
    bool IsTimeCountEnable() const { return m_IsTimeCountEnable; }
    bool IsWaitingForStart() const { return m_IsStartAtTimer; }
    const std::vector<ChallengeArea>& ChallengeAreas() const { return m_ChallengeAreas; }

    /// The first area, in order, that holds the point and has an id of 0 or more.
    const ChallengeArea* FindArea(float x, float z) const;
    /// Makes the area's challenge the current one and opens its HUD.
    void StartChallenge(int32_t areaId);
    /// The hit points of an enemy ran out; counts it when the task asks for it.
    void OnHpEmptyEnemy(const Ptr<EnemyPopState>& enemy);
    /// Counts one task done.
    void CountTask();

    /// The HUD and its layout, set and cleared by the in-game scene.
    Handle<Velk::UIFreeWalkChallenge> UIFreeWalkChallenge;
    Ptr<Velk::UIInstance> UIInstance;

private:
    void OnStartAtInterval();
    void OnChallengeTimeInterval();
    Routine CheckArea();
    Routine StartRoutine();
    void StartTimer();
    /// A merge point whose finish counts one task, until it finishes or goes.
    struct MergeWatch {
        Handle<DeadMountMonsterGimmickObject> gimmick;
        Subscription onFinished;
        Subscription onDestroy;
    };

    void WatchMergeGimmick(const Handle<DeadMountMonsterGimmickObject>& gimmick);
    void ForgetMergeGimmick(const Handle<DeadMountMonsterGimmickObject>& gimmick);
    void OnReleaseEnemy(const Ptr<EnemyPopState>& enemy, const Handle<DeadMountMonsterGimmickObject>& gimmick);
    void Finish(bool isSuccess);
    void DropHooks();
    void StopCount();
    void RequestNextChallenge(int64_t challengeId, const WireArray<Ptr<GeneralItemModel>>& rewards);
    void RunRoutine(Routine routine);

    Ptr<FieldBonusChallengeContainerModel> m_ChallengeContainer;
    std::vector<ChallengeArea> m_ChallengeAreas;
    Ptr<FieldBonusChallengeModel> m_ChallengeInfo;
    DungeonGimmickRemainingCountData m_RemainingCountData;
    bool m_IsStartAtTimer = false;
    bool m_IsTimeCountEnable = false;
    float m_EndTime = 0;
    float m_PauseTime = 0;
    float m_PauseRemainingTime = 0;
    bool m_IsPause = false;
    Vector3 m_PlayerPosition;
    RoutineHandle m_Routine;
    bool m_IsChangeBgm = false;
    bool m_IsOnHpEmptyEnemy = false;
    bool m_IsOnReleaseEnemy = false;
    std::vector<MergeWatch> m_ExistMergeGimmickList;
};

} // namespace Velk
