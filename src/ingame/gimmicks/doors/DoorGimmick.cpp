/*
 * Opens and closes dungeon doors as characters enter and leave, and shuts chosen doors until a
 * given enemy group is dead. A door counts who is inside: the first arrival opens it, the last
 * departure closes it, and comparing the sides of entry and exit tells a passage from a turning
 * back. The annihilation trigger waits for the map and its doors, takes the doors over, closes
 * them and raises its obstacles, and undoes this when the group falls. Its state moves forward
 * only, so this happens once.
 */
#include "ingame/gimmicks/doors/DoorGimmick.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/animation/SimpleAnimationController.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/core/format/Format.h"
#include "engine/physics/Collider.h"
#include "ingame/LayerDefine.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/gimmicks/GimmickTriggerAreas.h"
#include "ingame/map/MapManager.h"
#include "ingame/quests/QuestManager.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(DoorGimmickSetting) {
    VELK_FIELDS(m_DoorGimmickObject);
}
VELK_REGISTER(DoorGimmickObject::SeInfo) {
    VELK_FIELDS(no, playAfterAnim);
}
VELK_REGISTER(DoorGimmickObject) {
    VELK_FIELDS(m_AnimationController, m_PassedCheckTrigger, m_WallCollider, m_OvertakeObjects, m_MarkColorChanger,
                m_OpenSe, m_CloseSe, m_IsWallColliderInFrontOf);
}
VELK_REGISTER(AnnihilationTriggerGimmickSetting) {}
VELK_REGISTER(AnnihilationTriggerGimmickObject) {}

// The setting

void DoorGimmickSetting::SetGimmickModel(const Ptr<GimmickModel>& model) {
    GimmickSettingOf::SetGimmickModel(model);
    m_DoorGimmickObject = GetSceneObject()->GetComponent<DoorGimmickObject>();
    // The door reads its parameters through this link when its Setup runs.
    if (m_DoorGimmickObject)
        m_DoorGimmickObject->SetGimmickSetting(this);
}

// Parses the parameters into a temporary, so the name can be had from the model alone, before a
// setting object exists.
std::string DoorGimmickSetting::GetPrefabName(const GimmickModel& model) {
    DoorGimmickParamModel param;
    OverwriteGimmickParam(param, ParamTextOf(model));
    return param.AssetName;
}

std::string DoorGimmickSetting::CreatePrefabName(int32_t visualId, int32_t doorFormId, DungeonDoorType type,
                                                 int32_t typeVal, int32_t variationNo,
                                                 DungeonPartCategory partCategory) {
    // Visual ids ending in 2 use visual 0: 12 becomes 0, while 13 stays 13.
    if (visualId % 10 == 2)
        visualId = 0;
    std::string letter;
    switch (type) {
    case DungeonDoorType::Normal:
        // In a reward part or in multi mode a normal door has one fixed prefab, and the numbers
        // passed in play no part.
        if (partCategory == DungeonPartCategory::Reward ||
            (InGameManager::IsValid() && InGameManager::I()->Mode() == InGameMode::Multi))
            return RED_WALL_PREFAB_NAME;
        letter = "N";
        break;
    case DungeonDoorType::Boss:
        letter = "B";
        break;
    case DungeonDoorType::ChallengeMissionReward:
        letter = "C";
        break;
    }
    return Format(PREFAB_NAME_FORMAT, visualId, doorFormId, letter, typeVal, variationNo);
}

// The door

void DoorGimmickObject::WhenStarted() {
    ContactWhileInteractionObject::WhenStarted();
    StartRoutine(Setup());
}

void DoorGimmickObject::WhenEnabled() {
    ContactWhileInteractionObject::WhenEnabled();
    if (m_AnimationController)
        m_AnimationController->ImmediateEnd();
}

Routine DoorGimmickObject::Setup() {
    // A sound number of 0 or less means no sound. Each preload is awaited, so the door counts as
    // initialized only after its sounds have been dealt with.
    if (SoundManager::IsValid()) {
        if (m_CloseSe.no > 0)
            co_await SoundManager::I()->PreloadSoundData(
                SoundDef::TYPE::SE, m_CloseSe.no, true,
                {this, [this](const Ptr<Sound::SoundData>&, const Ptr<SoundHolder>& holder) {
                     m_CloseSoundHolder = holder;
                 }});
        if (m_OpenSe.no > 0)
            co_await SoundManager::I()->PreloadSoundData(
                SoundDef::TYPE::SE, m_OpenSe.no, true,
                {this,
                 [this](const Ptr<Sound::SoundData>&, const Ptr<SoundHolder>& holder) { m_OpenSoundHolder = holder; }});
    }
    if (m_Setting && m_Setting->Param()) {
        const DoorGimmickParamModel& param = *m_Setting->Param();
        // Opened without sound, since this is the door's starting state and not an event in play.
        if (param.IsDefaultOpen)
            Open(true);
        // A door that starts closed needs the trigger in order to open. One that starts open needs
        // it only if it must lock after being passed.
        if (!param.IsDefaultOpen || param.IsNotOpenPassed)
            SetPassedCheckTrigger(true);
    }
    // Set last, because the annihilation trigger waits for it. If that trigger took over earlier,
    // the code above could switch the check trigger on again.
    m_IsInitialized = true;
}

void DoorGimmickObject::PlaySe(const SeInfo& se, bool isNotPlaySe) {
    if (se.no > 0 && !isNotPlaySe)
        SoundManager::PlaySE(se.no);
}

void DoorGimmickObject::Open(bool isNotPlaySe) {
    // A door already open is left alone, so neither its sound nor its animation starts again. A
    // door locked after a passage ignores the call too.
    if (!m_CanOpen || m_IsOpen)
        return;
    m_IsOpen = true;
    PlaySe(m_OpenSe, isNotPlaySe);
    if (m_AnimationController)
        m_AnimationController->Play(OPEN_ANIM_NAME);
    onUpdateStatus(DoorStatus::Open);
    if (!m_OvertakeObjects.empty())
        ResetDoorModelLayer();
}

void DoorGimmickObject::Close(bool isNotPlaySe) {
    // This is what sets Close apart from CloseInternal: EndInteraction uses the latter and leaves
    // the trigger on for the next arrival.
    SetPassedCheckTrigger(false);
    CloseInternal(isNotPlaySe);
}

void DoorGimmickObject::CloseInternal(bool isNotPlaySe) {
    if (m_AnimationController && m_IsOpen) {
        m_IsOpen = false;
        if (!m_CloseSe.playAfterAnim)
            PlaySe(m_CloseSe, isNotPlaySe);
        // Copied for the callback, which runs after this method has returned. The flag picks one
        // of two moments, before or after the animation, so the sound plays once.
        const SeInfo closeSe = m_CloseSe;
        m_AnimationController->Play(CLOSE_ANIM_NAME, SimpleAnimationPlayer::DEFAULT_FADE, 1,
                                    {this, [closeSe, isNotPlaySe] {
                                         if (closeSe.playAfterAnim)
                                             PlaySe(closeSe, isNotPlaySe);
                                     }});
    }
    // Raised on each call, also when the door was not open and no animation ran.
    onUpdateStatus(DoorStatus::Close);
}

// Lets another object run the door, as the annihilation trigger does; from here on that object
// calls Open and Close.
void DoorGimmickObject::GetControl() {
    SetPassedCheckTrigger(false);
}

void DoorGimmickObject::SetPassedCheckTrigger(bool enabled) {
    if (m_PassedCheckTrigger)
        m_PassedCheckTrigger->SetEnabled(enabled);
}

void DoorGimmickObject::ChangeMarkColor() {
    if (m_MarkColorChanger)
        m_MarkColorChanger->Run();
}

void DoorGimmickObject::SetOvertakeLayer(int layer) {
    for (const Handle<SceneObject>& part : m_OvertakeObjects)
        if (part)
            part->SetLayer(layer);
}

void DoorGimmickObject::ResetDoorModelLayer() {
    SetOvertakeLayer(LayerDefine::OvertakeThroughCamera);
}

void DoorGimmickObject::ChangeDoorModelLayerObstacles() {
    SetOvertakeLayer(LayerDefine::Obstacles);
}

// Only the character under the user's control counts; other party members do not work the door.
bool DoorGimmickObject::CanInteractByParam(const Handle<Character>& character) {
    const Ptr<PlayerUnitSet> party = CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
    return party && party->CurrentPlayerUnit() && character && character == party->CurrentControlCharacter();
}

// The sign of the dot product tells the side. For a door at the origin facing (0, 0, 1), a
// character at (1, 0, 2) gives 2 and is in front, and one at (1, 0, -2) gives -2 and is behind.
// Exactly 0 counts as behind.
bool DoorGimmickObject::IsInFrontOf(const Handle<Character>& character) const {
    const Vector3 offset = character->RootTransform()->Position() - GetTransform()->Position();
    const Vector3 forward = GetTransform()->Forward();
    return offset.x * forward.x + offset.y * forward.y + offset.z * forward.z > 0;
}

void DoorGimmickObject::BeginInteraction(const Handle<Character>& character, bool) {
    // The count goes up even when the rest is skipped, so that each arrival has its matching
    // departure. Only the first one sets the entry side.
    if (m_ExistingPlayerCount++ != 0 || !character)
        return;
    m_IsPlayerEnterFromFront = IsInFrontOf(character);
    Open();
}

void DoorGimmickObject::EndInteraction(const Handle<Character>& character, bool) {
    // Kept from going below 0, since with a negative count the next arrival would not be seen as
    // the first and the door would stay shut.
    m_ExistingPlayerCount = std::max(m_ExistingPlayerCount - 1, 0);
    if (m_ExistingPlayerCount != 0)
        return;
    // The door closes whether the character passed or turned back; the side matters only for what
    // follows.
    CloseInternal(false);
    if (!character)
        return;
    const bool isFront = IsInFrontOf(character);
    // In at the front and out at the front means the character turned back, so the door can be
    // opened again as before.
    if (isFront == m_IsPlayerEnterFromFront)
        return;
    // Walked through.
    if (m_Setting && m_Setting->Param() && m_Setting->Param()->IsNotOpenPassed)
        m_CanOpen = false;
    SetWallCollider(isFront);
}

void DoorGimmickObject::SetWallCollider(bool forward) {
    if (forward == m_IsWallColliderInFrontOf || !m_WallCollider)
        return;
    m_WallCollider->GetTransform()->RotateAround(GetTransform()->Position(), Vector3(0, 1, 0), 180);
}

// The annihilation trigger

void AnnihilationTriggerGimmickObject::WhenCreated() {
    m_State = State::Init;
    m_Setting = GetSceneObject()->GetComponent<AnnihilationTriggerGimmickSetting>();
}

void AnnihilationTriggerGimmickObject::WhenStarted() {
    StartRoutine(Run());
}

Routine AnnihilationTriggerGimmickObject::Run() {
    while (!MapManager::IsValid() || !MapManager::I()->Initialized())
        co_await NextFrame();
    const Ptr<QuestStageModel> stage = QuestManager::IsValid() ? QuestManager::I()->QuestStage() : nullptr;
    const Ptr<QuestCurrentFloorModel> floor = QuestManager::IsValid() ? QuestManager::I()->QuestFloor() : nullptr;
    // Without a stage, a floor or parameters the state stays at Init, and the doors keep working
    // by themselves.
    if (!stage || !floor || !m_Setting || !m_Setting->Param())
        co_return;
    const WireArray<int32_t> doorIds = m_Setting->Param()->OpenDoorIds;
    // Slots run parallel to the ids. An id that leads to no door leaves its slot null, which the
    // later loops skip.
    m_Doors.assign(doorIds.size(), nullptr);
    const Ptr<GimmickController> gimmicks = MapManager::I()->GetGimmickController();
    for (std::size_t index = 0; index < doorIds.size(); ++index) {
        // The id in the parameters is completed with quest and floor to give the key under which
        // the controller knows the gimmick.
        const uint64_t id = GimmickSetting::GetQuestGimmickID(stage->QuestId, floor->Floor, doorIds[index]);
        const Handle<GimmickSetting> setting = gimmicks ? gimmicks->GetGimmickSetting(id) : nullptr;
        if (!setting)
            continue;
        // Obstacles are only collected here; they appear later, together with the closing of the
        // doors.
        if (setting->GimmickType() == GimmickType::Obstacle) {
            m_GimmickList.push_back(setting);
        } else if (setting->GimmickType() == GimmickType::Door) {
            const Handle<DoorGimmickObject> door = setting->GetSceneObject()->GetComponent<DoorGimmickObject>();
            if (!door)
                continue;
            // The handle is tested on each round and once more afterwards, because the door may be
            // destroyed while this waits.
            while (door && !door->IsInitialized())
                co_await NextFrame();
            if (!door)
                continue;
            door->GetControl();
            m_Doors[index] = door;
        }
    }
    // Nothing is shut until the dungeon has a current area; the dungeon handle is tested again
    // each frame for the same reason as the door's.
    if (MapManager::IsValid())
        if (const Handle<DungeonController> dungeon = MapManager::I()->GetDungeonController())
            while (dungeon && !dungeon->GetCurrentArea())
                co_await NextFrame();
    if (EnemyManager::IsValid())
        EnemyManager::I()->onDeadEnemyGroup.Add(this, &AnnihilationTriggerGimmickObject::OnDeadEnemyGroup);
    // No wait separates this from Progress, so the doors close and the obstacles appear in one
    // step.
    m_State = State::Ready;
    for (const Handle<DoorGimmickObject>& door : m_Doors)
        if (door)
            door->Close();
    for (const Handle<GimmickSetting>& obstacle : m_GimmickList)
        if (obstacle)
            obstacle->GetSceneObject()->SetActive(true);
    m_State = State::Progress;
}

void AnnihilationTriggerGimmickObject::OnDeadEnemyGroup(const Ptr<EnemyGroupState>& group) {
    // Only the named group counts, and only in Progress. Once the state is Finish, a further
    // report of that group changes nothing.
    if (m_State != State::Progress || !group || !group->EnemyGroupModel || !m_Setting ||
        group->EnemyGroupModel->No != m_Setting->Param()->DefeatGroupId)
        return;
    for (const Handle<DoorGimmickObject>& door : m_Doors)
        if (door)
            door->Open();
    for (const Handle<GimmickSetting>& obstacle : m_GimmickList)
        if (obstacle)
            obstacle->GetSceneObject()->SetActive(false);
    m_State = State::Finish;
}

void AnnihilationTriggerGimmickObject::WhenDestroyed() {
    // The enemy manager can outlive this object and must not call into it afterwards.
    if (EnemyManager::IsValid())
        EnemyManager::I()->onDeadEnemyGroup.Remove(this, &AnnihilationTriggerGimmickObject::OnDeadEnemyGroup);
    m_GimmickList.clear();
    Component::WhenDestroyed();
}

} // namespace Velk
