#pragma once

#include "ingame/challenge/ChallengeZoneSetting.h"
#include "ingame/dungeon/DungeonUtils.h"
#include "ingame/gimmicks/InteractiveObject.h"

namespace Velk {

class AdditionalGimmickBehaviour;
class DoorGimmickObject;
class DungeonChallengeMissionProccessor;
class DungeonPartArea;
class DungeonPartObjectSwitchBehaviour;
struct ChallengeMissionModel;
struct DungeonBonusChallengeModel;

class DungeonBonusChallengeGimmickSetting
    : public ChallengeZoneSettingOf<DungeonBonusChallengeGimmickParamModel, GimmickType::DungeonBonusChallenge> {
    VELK_REFLECT(DungeonBonusChallengeGimmickSetting);
};

class DungeonChallengeMissionGimmickSetting
    : public ChallengeZoneSettingOf<DungeonChallengeMissionGimmickParamModel, GimmickType::DungeonChallengeMission> {
public:
    int32_t FailBrokenStatusHolderObjectCount() const { return m_Param->FailBrokenStatusHolderObjectCount; }

private:
    VELK_REFLECT(DungeonChallengeMissionGimmickSetting);
};

/// The doors of a challenge's room and of its reward room, and the room's walls: what both challenge gimmicks share.
/// Every door loop skips the slots where no door was found.
class DungeonChallengeRoomObject : public ContactWhileInteractionObject {
public:
    bool CanInteractByParam(const Handle<Character>& character) override;
    void BeginInteraction(const Handle<Character>& character, bool isRemoteExecute) override;
    void EndInteraction(const Handle<Character>& /*character*/, bool /*isRemoteExecute*/) override {}
    Ptr<InteractiveObjectCommand> CreateBeginInteractionCommand(const Handle<Character>& character) override;

    /// Shuts the room's doors and the reward doors, raises the walls and marks the area closed.
    void CloseRoom();
    void OpenRewardDoor();
    void OpenRoomOtherDoorOnly();
    /// Only the first call acts: the reward doors shut for good and their colour changers run.
    void DeactivateDoorsToRewardRoom(bool isNotPlaySE = false);
    void PopEnemies();
    void StartMission(const Handle<Character>& character);
    /// A saved mission goes on from its start time; one that has ended or succeeded completes.
    void RestoreChallengeMission(int32_t startAt, int32_t currentTime, bool succeeded);

    bool IsInitialized() const { return m_IsInitialized; }
    bool IsDeactivated() const { return m_IsDeactivated; }
    const Ptr<DungeonChallengeMissionProccessor>& MissionProccessor() const { return m_MissionProccessor; }
    const std::vector<Handle<DoorGimmickObject>>& RewardDoors() const { return *m_RewardDoors; }
    const std::vector<Handle<DoorGimmickObject>>& Doors() const { return *m_Doors; }
    const Ptr<DungeonPartArea>& PartArea() const { return m_PartArea; }
    virtual int32_t TimeLimit() const = 0;

    /// Run to its end before a mission starts, when set.
    Func<Routine()> onStartInterrupt;

protected:
    struct Zone {
        int32_t areaId = 0;
        Vector3 range;
        std::vector<int32_t> rewardDoorIds;
        std::vector<int32_t> doorIds;
    };

    /// Finds the room, builds the start zone and takes the doors over; false without a room.
    Routine SetupRoom(Zone zone, bool takeWalls, std::shared_ptr<bool> found);
    void TakeWalls();
    void OnComplete();
    void EnqueueSuccessCommand();
    void EnqueueFailCommand();
    void RemoveEvents();
    void WhenDestroyed() override;

    std::shared_ptr<std::vector<Handle<DoorGimmickObject>>> m_RewardDoors =
        std::make_shared<std::vector<Handle<DoorGimmickObject>>>();
    std::shared_ptr<std::vector<Handle<DoorGimmickObject>>> m_Doors =
        std::make_shared<std::vector<Handle<DoorGimmickObject>>>();
    std::vector<Handle<AdditionalGimmickBehaviour>> m_DoorToRewardColorChangerList;
    Handle<Transform> m_TransformCache;
    DungeonUtils::BoundsSimple2D m_InteractBounds;
    bool m_IsInitialized = false;
    bool m_IsDeactivated = false;
    Handle<DungeonPartObjectSwitchBehaviour> m_WallActivator;
    Ptr<DungeonChallengeMissionProccessor> m_MissionProccessor;
    Ptr<DungeonPartArea> m_PartArea;
    std::vector<Subscription> m_MissionSubscriptions;

private:
    VELK_REFLECT(DungeonChallengeRoomObject);
    Routine DoStartMission(Handle<Character> character);
};

/// The live challenge: the dungeon's bonus challenge of its id, unless the server has it activated already.
class DungeonBonusChallengeGimmickObject final : public DungeonChallengeRoomObject {
public:
    int32_t TimeLimit() const override;
    void CreateChallengeMissionJudge(const DungeonBonusChallengeModel& challenge);

private:
    VELK_REFLECT(DungeonBonusChallengeGimmickObject);
    void WhenCreated() override;
    void WhenStarted() override;
    Routine Setup();

    Handle<DungeonBonusChallengeGimmickSetting> m_Setting;
};

/// A room's challenge of the automatically generated dungeons: its reward doors stay shut and it never starts.
class DungeonChallengeMissionGimmickObject final : public DungeonChallengeRoomObject {
public:
    int32_t TimeLimit() const override;
    void CreateChallengeMissionJudge() {}

private:
    VELK_REFLECT(DungeonChallengeMissionGimmickObject);
    void WhenCreated() override;
    void WhenStarted() override;
    Routine Setup();

    Handle<DungeonChallengeMissionGimmickSetting> m_Setting;
};

/// Begins a challenge for the character, as a begin of contact does.
class DungeonChallengeMissionBeginInteractionCommand final : public InteractiveObjectCommand {
public:
    static Ptr<DungeonChallengeMissionBeginInteractionCommand> Create(Handle<Character> character);
    void Execute(InteractiveObject& object) override;

    Handle<Character> character;
    bool isRemoteExecute = false;
};

/// Marks the end of a mission on the gimmick's queue; it does nothing when run.
class DungeonChallengeMissionEndCommand final : public InteractiveObjectCommand {
public:
    static Ptr<DungeonChallengeMissionEndCommand> Create(bool success);
    void Execute(InteractiveObject& /*object*/) override {}

    bool m_Success = false;
};

/// The bonus challenges of the floor, by id.
class DungeonBonusChallengeController final : public Object {
public:
    void Initialize(std::vector<Ptr<DungeonBonusChallengeModel>> challenges) { m_Challenges = std::move(challenges); }
    Ptr<DungeonBonusChallengeModel> Find(int32_t challengeId) const;

private:
    std::vector<Ptr<DungeonBonusChallengeModel>> m_Challenges;
};

/// The challenge missions of the floor, by id.
class DungeonChallengeMissionController final : public Object {
public:
    void Initialize(std::vector<Ptr<ChallengeMissionModel>> missions) { m_Missions = std::move(missions); }
    Ptr<ChallengeMissionModel> Find(int32_t missionId) const;

private:
    std::vector<Ptr<ChallengeMissionModel>> m_Missions;
};

} // namespace Velk
