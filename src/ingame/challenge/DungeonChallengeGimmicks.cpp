/*
 * Runs the challenge rooms of a dungeon: it finds a room's area and doors, starts the mission when
 * a character interacts, and moves doors and walls as the mission goes on. Both room kinds await
 * SetupRoom, which waits for the map and reports success through a shared flag; only after that is
 * `m_IsInitialized` set. The bonus room also creates the mission processor and ties its events to
 * the door methods. Success and failure go out as commands, while completion drops the processor.
 * The controllers at the end look up records by id.
 */
#include "ingame/challenge/DungeonChallengeGimmicks.h"

#include "actors/character/Character.h"
#include "data/dungeons/DungeonInstallationRecords.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/stages/ChallengeRecords.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/challenge/DungeonAnnihilationGimmick.h"
#include "ingame/challenge/DungeonChallengeMissionProccessor.h"
#include "ingame/challenge/UIDungeonMissionBase.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/dungeon/DungeonPartArea.h"
#include "ingame/dungeon/DungeonPartData.h"
#include "ingame/dungeon/DungeonParts.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/gimmicks/GimmickTriggerAreas.h"
#include "ingame/gimmicks/doors/DoorGimmick.h"
#include "ingame/map/MapManager.h"

namespace Velk {

namespace {

// Null while there is no map manager, so callers must test the result.
Handle<DungeonController> Dungeon() {
    return MapManager::IsValid() ? MapManager::I()->GetDungeonController() : nullptr;
}

// The door lists start out as empty slots, so null entries are skipped here.
void ForEachDoor(const std::vector<Handle<DoorGimmickObject>>& doors,
                 const std::function<void(DoorGimmickObject&)>& action) {
    for (const Handle<DoorGimmickObject>& door : doors)
        if (door)
            action(*door);
}

void RegisterChallengeHud() {
    if (InGameManager::IsValid())
        InGameManager::I()->RegisterDungeonMissionType(static_cast<int32_t>(UIDungeonMissionBase::Type::Challenge));
}

} // namespace

VELK_REGISTER(DungeonBonusChallengeGimmickSetting) {}
VELK_REGISTER(DungeonChallengeMissionGimmickSetting) {}

// The room

VELK_REGISTER(DungeonChallengeRoomObject) {
    VELK_METHODS(CloseRoom, OpenRewardDoor, OpenRoomOtherDoorOnly, PopEnemies);
}

// `found` is a shared flag because the routine returns no value. It stays false when the area is
// missing, and the caller must then stop. The zone is taken by value, since the routine can be
// suspended for many frames.
Routine DungeonChallengeRoomObject::SetupRoom(Zone zone, bool takeWalls, std::shared_ptr<bool> found) {
    // The area lookup below needs an initialized map, so this checks again each frame until there
    // is one.
    while (!MapManager::IsValid() || !MapManager::I()->Initialized())
        co_await NextFrame();
    const Handle<DungeonController> dungeon = Dungeon();
    m_PartArea = dungeon ? dungeon->FindPartArea(zone.areaId) : nullptr;
    if (!m_PartArea)
        co_return;
    // Only the range's x and z count. Position and angle are read once, so moving the object later
    // doesn't move the bounds.
    m_InteractBounds =
        DungeonUtils::BoundsSimple2D(Vector2(0, 0), Vector2(zone.range.x, zone.range.z), m_TransformCache->Position(),
                                     DungeonUtils::GetAngleY(m_TransformCache->Rotation()));
    if (takeWalls)
        TakeWalls();
    // The list gets one empty slot for each door id, three ids giving three slots, before it is
    // handed to SetupDoors.
    m_RewardDoors->assign(zone.rewardDoorIds.size(), nullptr);
    co_await DungeonAnnihilationGimmickObject::SetupDoors(zone.areaId, zone.rewardDoorIds, m_RewardDoors);
    m_Doors->assign(zone.doorIds.size(), nullptr);
    co_await DungeonAnnihilationGimmickObject::SetupDoors(zone.areaId, zone.doorIds, m_Doors);
    // Must follow the wait for the reward doors, as the changers sit on the doors' own objects.
    // Doors without one are left out.
    ForEachDoor(*m_RewardDoors, [this](DoorGimmickObject& door) {
        if (const Handle<AdditionalGimmickBehaviour> changer =
                door.GetSceneObject()->GetComponent<AdditionalGimmickBehaviour>())
            m_DoorToRewardColorChangerList.push_back(changer);
    });
    *found = true;
}

// Stays null when the part has no switch behaviour; closing and opening the room then leave the
// walls alone.
void DungeonChallengeRoomObject::TakeWalls() {
    if (m_PartArea && m_PartArea->Part())
        m_WallActivator = m_PartArea->Part()->GetSceneObject()->GetComponent<DungeonPartObjectSwitchBehaviour>();
}

bool DungeonChallengeRoomObject::CanInteractByParam(const Handle<Character>& character) {
    if (!character || !m_IsInitialized || !m_MissionProccessor)
        return false;
    const bool isMulti = InGameManager::IsValid() && InGameManager::I()->Mode() == InGameMode::Multi;
    // While a mission runs, a single-player room refuses everyone. In multiplayer a character who
    // isn't playing yet may still join, and one who is already in is refused.
    if (m_MissionProccessor->IsRunningState() && (!isMulti || m_MissionProccessor->IsPlayingCharacter(character)))
        return false;
    return DungeonUtils::IsInBoundCharacter(*character, m_InteractBounds, 0);
}

void DungeonChallengeRoomObject::BeginInteraction(const Handle<Character>& character, bool /*isRemoteExecute*/) {
    // Without current enemies there is nothing to fight, so the reward doors are shut and no
    // mission starts.
    if (!m_PartArea || !m_PartArea->IsExistCurrentEnemies()) {
        DeactivateDoorsToRewardRoom();
        return;
    }
    // The interrupt has to be awaited, which needs a routine. Without one the mission starts
    // within this call.
    if (onStartInterrupt) {
        StartRoutine(DoStartMission(character));
        return;
    }
    StartMission(character);
}

Routine DungeonChallengeRoomObject::DoStartMission(Handle<Character> character) {
    if (onStartInterrupt)
        co_await onStartInterrupt();
    StartMission(character);
}

Ptr<InteractiveObjectCommand> DungeonChallengeRoomObject::CreateBeginInteractionCommand(
    const Handle<Character>& character) {
    // The command carries the character and leads back to BeginInteraction when it is executed.
    return DungeonChallengeMissionBeginInteractionCommand::Create(character);
}

void DungeonChallengeRoomObject::StartMission(const Handle<Character>& character) {
    // The local pointer keeps the processor alive through these calls, even if one of its events
    // reaches OnComplete and clears the member.
    const Ptr<DungeonChallengeMissionProccessor> mission = m_MissionProccessor;
    if (!mission)
        return;
    // The countdown starts only from the ready state, so a character who comes to a running
    // mission goes straight to Join.
    if (mission->IsReadyState()) {
        mission->Ready();
        mission->CountdownStart();
    }
    if (!mission->IsFinished())
        mission->Join(character);
}

// In the bonus room this runs when the countdown starts and PopEnemies when the mission does, so
// the order to shut the doors precedes the enemies.
void DungeonChallengeRoomObject::CloseRoom() {
    ForEachDoor(*m_Doors, [](DoorGimmickObject& door) { door.Close(); });
    ForEachDoor(*m_RewardDoors, [](DoorGimmickObject& door) { door.Close(); });
    if (m_WallActivator)
        m_WallActivator->On();
    if (m_PartArea)
        m_PartArea->CloseDoor();
}

// Leaves `m_Doors` and the area's own door as they are; after a win those wait for the mission's
// completion.
void DungeonChallengeRoomObject::OpenRewardDoor() {
    ForEachDoor(*m_RewardDoors, [](DoorGimmickObject& door) { door.Open(); });
    if (m_WallActivator)
        m_WallActivator->Off();
}

void DungeonChallengeRoomObject::OpenRoomOtherDoorOnly() {
    ForEachDoor(*m_Doors, [](DoorGimmickObject& door) { door.Open(); });
    if (m_WallActivator)
        m_WallActivator->Off();
}

void DungeonChallengeRoomObject::DeactivateDoorsToRewardRoom(bool isNotPlaySE) {
    // The exchange sets the flag and yields its old value, so a later call returns here and the
    // colour changers don't run twice.
    if (std::exchange(m_IsDeactivated, true))
        return;
    ForEachDoor(*m_RewardDoors, [isNotPlaySE](DoorGimmickObject& door) { door.Close(isNotPlaySE); });
    for (const Handle<AdditionalGimmickBehaviour>& changer : m_DoorToRewardColorChangerList)
        if (changer)
            changer->Run();
}

void DungeonChallengeRoomObject::PopEnemies() {
    if (m_PartArea)
        m_PartArea->PopCurrentEnemies();
}

// The subscriptions are dropped before the processor is let go. From here on CanInteractByParam
// refuses everyone, since it needs a processor.
void DungeonChallengeRoomObject::OnComplete() {
    RemoveEvents();
    m_MissionProccessor = nullptr;
    if (m_PartArea)
        m_PartArea->OpenDoor();
}

void DungeonChallengeRoomObject::EnqueueSuccessCommand() {
    EnqueueCommand(DungeonChallengeMissionEndCommand::Create(true));
}

void DungeonChallengeRoomObject::EnqueueFailCommand() {
    EnqueueCommand(DungeonChallengeMissionEndCommand::Create(false));
}

void DungeonChallengeRoomObject::RemoveEvents() {
    m_MissionSubscriptions.clear();
}

void DungeonChallengeRoomObject::RestoreChallengeMission(int32_t startAt, int32_t currentTime, bool succeeded) {
    const float wait = DungeonChallengeMissionProccessor::GetStartWaitTime();
    // With a wait of 3, a start at 100, a limit of 60 and a current time of 120, this gives 3 + 40
    // = 43 left.
    const float remaining = wait + static_cast<float>(startAt + TimeLimit() - currentTime);
    // Covers a mission already won and one whose time has run out. Both open the other doors and
    // complete, but only a win opens the reward doors.
    if (remaining <= 0 || succeeded) {
        if (succeeded)
            OpenRewardDoor();
        OpenRoomOtherDoorOnly();
        OnComplete();
        return;
    }
    // The first argument is the wait less the time since the start: with the numbers above, 3 - 20
    // = -17, negative once the wait is over. The time left loses its fraction.
    if (m_MissionProccessor)
        m_MissionProccessor->RestoreProgress(wait + static_cast<float>(startAt - currentTime),
                                             static_cast<int32_t>(remaining));
}

void DungeonChallengeRoomObject::WhenDestroyed() {
    RemoveEvents();
    // The member is cleared before Finish runs, so whatever Finish sets off finds no processor on
    // this room. The base class is torn down last.
    if (const Ptr<DungeonChallengeMissionProccessor> mission = std::exchange(m_MissionProccessor, nullptr))
        mission->Finish();
    ContactWhileInteractionObject::WhenDestroyed();
}

// The bonus challenge

VELK_REGISTER(DungeonBonusChallengeGimmickObject) {}

void DungeonBonusChallengeGimmickObject::WhenCreated() {
    DungeonChallengeRoomObject::WhenCreated();
    // The setting and the transform are cached here because the setup routine, begun in
    // WhenStarted, reads both.
    m_Setting = GetSceneObject()->GetComponent<DungeonBonusChallengeGimmickSetting>();
    m_TransformCache = GetTransform();
    RegisterChallengeHud();
}

void DungeonBonusChallengeGimmickObject::WhenStarted() {
    StartRoutine(Setup());
}

int32_t DungeonBonusChallengeGimmickObject::TimeLimit() const {
    return m_Setting ? m_Setting->Param()->TimeLimit : 0;
}

Routine DungeonBonusChallengeGimmickObject::Setup() {
    if (!m_Setting)
        co_return;
    const DungeonBonusChallengeGimmickParamModel& param = *m_Setting->Param();
    const auto found = std::make_shared<bool>(false);
    // This room takes its walls during setup, so that CloseRoom and the branch without a challenge
    // can both switch them.
    co_await SetupRoom({m_Setting->AreaId(), param.Range,
                        std::vector<int32_t>(param.RewardDoorIds.begin(), param.RewardDoorIds.end()),
                        std::vector<int32_t>(param.DoorIds.begin(), param.DoorIds.end())},
                       true, found);
    if (!*found)
        co_return;
    const Handle<DungeonController> dungeon = Dungeon();
    // Null when the dungeon is missing, when this gimmick isn't active in it, or when no record
    // has the id. All three lead to the branch without a challenge.
    const Ptr<DungeonBonusChallengeModel> challenge = dungeon && dungeon->IsActiveBonusChallengeGimmick(m_Setting->Id())
                                                          ? dungeon->FindBonusChallenge(param.DungeonBonusChallengeId)
                                                          : nullptr;
    if (challenge) {
        CreateChallengeMissionJudge(*challenge);
        // Entering the room must not bring the enemies; PopEnemies does that when the mission
        // starts.
        m_PartArea->SetPopEnemyAtPlayerEntered(false);
        // Set last, because CanInteractByParam lets characters in once this is true and the
        // processor exists.
        m_IsInitialized = true;
        co_return;
    }
    // Without a challenge the room is just a passage: the reward doors shut with the no-sound
    // flag, the others open, and `m_IsInitialized` stays false so that no one can interact.
    DeactivateDoorsToRewardRoom(true);
    OpenRoomOtherDoorOnly();
}

// Relies on Setup having found the setting and the area. The subscriptions are kept in one list so
// that RemoveEvents can drop them together.
void DungeonBonusChallengeGimmickObject::CreateChallengeMissionJudge(const DungeonBonusChallengeModel& challenge) {
    m_MissionProccessor = Make<DungeonChallengeMissionProccessor>(
        challenge, m_Setting->Id(), m_Setting->Param()->Difficulty, m_PartArea, m_Setting->Param()->TimeLimit);
    DungeonChallengeMissionProccessor& mission = *m_MissionProccessor;
    m_MissionSubscriptions.push_back(mission.onStartCountdown.Subscribe(this, [this] { CloseRoom(); }));
    m_MissionSubscriptions.push_back(mission.onStartMission.Subscribe(this, [this] { PopEnemies(); }));
    // The other doors stay shut after a win until completion opens them.
    m_MissionSubscriptions.push_back(mission.onSuccessMission.Subscribe(this, [this] {
        OpenRewardDoor();
        EnqueueSuccessCommand();
    }));
    // A failure opens the way out at once, without waiting for completion, and shuts the way to
    // the reward.
    m_MissionSubscriptions.push_back(mission.onFailedMission.Subscribe(this, [this] {
        OpenRoomOtherDoorOnly();
        DeactivateDoorsToRewardRoom();
        EnqueueFailCommand();
    }));
    m_MissionSubscriptions.push_back(mission.onCompleteMission.Subscribe(this, [this] {
        OpenRoomOtherDoorOnly();
        OnComplete();
    }));
}

// The challenge mission

VELK_REGISTER(DungeonChallengeMissionGimmickObject) {}

void DungeonChallengeMissionGimmickObject::WhenCreated() {
    DungeonChallengeRoomObject::WhenCreated();
    m_Setting = GetSceneObject()->GetComponent<DungeonChallengeMissionGimmickSetting>();
    m_TransformCache = GetTransform();
    RegisterChallengeHud();
}

void DungeonChallengeMissionGimmickObject::WhenStarted() {
    StartRoutine(Setup());
}

int32_t DungeonChallengeMissionGimmickObject::TimeLimit() const {
    return m_Setting ? m_Setting->Param()->TimeLimit : 0;
}

Routine DungeonChallengeMissionGimmickObject::Setup() {
    if (!m_Setting)
        co_return;
    const DungeonChallengeMissionGimmickParamModel& param = *m_Setting->Param();
    const auto found = std::make_shared<bool>(false);
    co_await SetupRoom({m_Setting->AreaId(), param.Range,
                        std::vector<int32_t>(param.RewardDoorIds.begin(), param.RewardDoorIds.end()),
                        std::vector<int32_t>(param.DoorIds.begin(), param.DoorIds.end())},
                       false, found);
    if (!*found)
        co_return;
    DeactivateDoorsToRewardRoom();
    OpenRoomOtherDoorOnly();
    // Taken only after the doors are set: with the walls already known, OpenRoomOtherDoorOnly
    // would have switched them off.
    TakeWalls();
    m_PartArea->SetPopEnemyAtPlayerEntered(false);
    m_IsInitialized = true;
}

// The commands

Ptr<DungeonChallengeMissionBeginInteractionCommand> DungeonChallengeMissionBeginInteractionCommand::Create(
    Handle<Character> character) {
    const auto command = Make<DungeonChallengeMissionBeginInteractionCommand>();
    command->character = std::move(character);
    return command;
}

void DungeonChallengeMissionBeginInteractionCommand::Execute(InteractiveObject& object) {
    // The cast gives null for an object of another kind, and the command then does nothing.
    if (auto* room = dynamic_cast<ContactWhileInteractionObject*>(&object))
        room->BeginInteraction(character, isRemoteExecute);
}

Ptr<DungeonChallengeMissionEndCommand> DungeonChallengeMissionEndCommand::Create(bool success) {
    const auto command = Make<DungeonChallengeMissionEndCommand>();
    command->m_Success = success;
    return command;
}

// The controllers

Ptr<DungeonBonusChallengeModel> DungeonBonusChallengeController::Find(int32_t challengeId) const {
    // Searches in order and steps over null entries, so the first match wins if an id repeats.
    for (const Ptr<DungeonBonusChallengeModel>& challenge : m_Challenges)
        if (challenge && challenge->DungeonBonusChallengeId == challengeId)
            return challenge;
    return nullptr;
}

Ptr<ChallengeMissionModel> DungeonChallengeMissionController::Find(int32_t missionId) const {
    // Follows the same rule as the bonus lookup; the caller gets null for an unknown id.
    for (const Ptr<ChallengeMissionModel>& mission : m_Missions)
        if (mission && mission->ChallengeMissionId == missionId)
            return mission;
    return nullptr;
}

} // namespace Velk
