/*
 * Three warps that the player triggers: to another start point on the same dungeon floor, to the
 * next dungeon floor, and to a field map. The settings size the trigger box from the record, and
 * the objects carry out the action. On the two dungeon warps, Confirm locks input, pauses the
 * quest and switches the action off before it asks. Cancelling undoes the pause and the switch,
 * while submitting leaves both to ExecuteAction. The input lock goes when the dialog finishes,
 * whatever the answer was.
 */
#include "ingame/gimmicks/warps/WarpGimmicks.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/input/InputManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "data/gimmicks/GimmickModel.h"
#include "engine/physics/ShapeColliders.h"
#include "framework/core/Locker.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/dungeon/DungeonGeneralSetting.h"
#include "ingame/dungeon/DungeonPartArea.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/MapStartPoint.h"
#include "ingame/map/MapTransitionInfo.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/quests/QuestManager.h"
#include "presentation/effects/EffectManager.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(DungeonWarpInFloorGimmickSetting) {
    VELK_FIELDS(m_GimmickObject, m_BoxCollider);
}
VELK_REGISTER(DungeonWarpInFloorGimmickObject) {}
VELK_REGISTER(DungeonFloorWarpGimmickSetting) {}
VELK_REGISTER(DungeonFloorWarpGimmickObject) {}
VELK_REGISTER(WarpGimmickSetting) {
    VELK_FIELDS(m_WarpGimmickObject, m_BoxCollider);
}
VELK_REGISTER(WarpGimmickObject) {}

namespace {

void Untouch() {
    if (InputManager::IsValid())
        InputManager::I()->Untouch();
}

// Drops the touch in progress before it locks, so that no held touch runs on under the dialog.
// Without an input manager the result is null, which ReleaseLock accepts.
Ptr<LockHandle> TakeInputLock() {
    Untouch();
    return InputManager::IsValid() ? InputManager::I()->InputLock() : nullptr;
}

void PauseQuest() {
    if (QuestManager::IsValid())
        QuestManager::I()->PauseQuest();
}

void ResumeQuest() {
    if (QuestManager::IsValid())
        QuestManager::I()->ResumeQuest();
}

void SetMiniMapButton(bool enable) {
    if (InGameManager::IsValid())
        if (const Handle<UIMiniMap> miniMap = InGameManager::I()->UI()->MiniMap())
            miniMap->SetEnable(enable);
}

bool IsDungeon() {
    return MapManager::IsValid() && MapManager::I()->GetMapType() == MapType::Dungeon;
}

// Null outside a dungeon, before the controller is asked for. The IsDungeon check also proves that
// the map manager exists, so the call to I() below needs no check of its own.
Ptr<DungeonPartArea> PartAreaOf(int32_t areaId) {
    if (!IsDungeon())
        return nullptr;
    const Handle<DungeonController>& dungeon = MapManager::I()->GetDungeonController();
    return dungeon ? dungeon->GetDungeonPartArea(areaId) : nullptr;
}

// Empties the caller's pointer before disposing of the handle, so a second call finds null and
// does nothing.
void ReleaseLock(Ptr<LockHandle>& lock) {
    if (const Ptr<LockHandle> held = std::exchange(lock, nullptr))
        held->Dispose();
}

} // namespace

// The in-floor warp

void DungeonWarpInFloorGimmickSetting::SetGimmickModel(const Ptr<GimmickModel>& model) {
    // The base class takes the model first, because the lines below read m_Param.
    GimmickSettingOf::SetGimmickModel(model);
    if (m_BoxCollider) {
        m_BoxCollider->SetSize(m_Param->ColliderSize);
        // Half the height as the centre puts the bottom of the box at the object's origin: a box 3
        // high is centred at 1.5 and reaches from 0 to 3.
        m_BoxCollider->SetCenter({0, m_Param->ColliderSize.y * 0.5f, 0});
    }
    if (m_GimmickObject)
        m_GimmickObject->SetGimmickSetting(this);
}

void DungeonWarpInFloorGimmickObject::SetGimmickSetting(const Handle<DungeonWarpInFloorGimmickSetting>& setting) {
    m_GimmickSetting = setting;
    if (TextHolder::IsValid())
        m_ActionName = TextHolder::ButtonTxt(TextIdButton::Move);
    // Loads the effect ahead of use; WarpRoutine later plays it by the same name. IsChallengeWarp
    // reads m_GimmickSetting, so the assignment above has to come first.
    if (IsChallengeWarp() && EffectManager::IsValid())
        EffectManager::I()->LoadEffect(DUNGEON_CHALLENGE_WARP);
}

bool DungeonWarpInFloorGimmickObject::IsChallengeWarp() const {
    const Ptr<DungeonPartArea> area = m_GimmickSetting ? PartAreaOf(m_GimmickSetting->AreaId()) : nullptr;
    if (!area)
        return false;
    const DungeonPartCategoryDetail detail = area->PartCategoryDetail();
    // A reward area counts by its category alone. A Trans area counts only with one of the two
    // reward details; with another detail it is a plain warp.
    return area->PartCategory() == DungeonPartCategory::Reward ||
           (area->PartCategory() == DungeonPartCategory::Trans &&
            (detail == DungeonPartCategoryDetail::RewardTrans ||
             detail == DungeonPartCategoryDetail::RewardTransStrongEnemy));
}

// Asks about leaving when the warp stands in a Reward area, and about entering in an area of
// another category. Without an area or texts the message is empty, and the dialog still opens.
std::string DungeonWarpInFloorGimmickObject::ConfirmMessage() const {
    const Ptr<DungeonPartArea> area = m_GimmickSetting ? PartAreaOf(m_GimmickSetting->AreaId()) : nullptr;
    if (!area || !TextHolder::IsValid())
        return {};
    return TextHolder::SystemTxt(area->PartCategory() == DungeonPartCategory::Reward
                                     ? TextIdSystem::DungeonRewardRoomExit
                                     : TextIdSystem::DungeonRewardRoomEnter);
}

// The caller hears only a yes: cancelling never calls `answer`, it just makes the warp usable
// again. After a yes the quest is still paused and the action still off, until ExecuteAction or
// WarpRoutine puts them back.
void DungeonWarpInFloorGimmickObject::Confirm(const std::function<void(bool)>& answer) {
    // The lock sits behind a shared pointer so that the finish callback owns it after this method
    // has returned, and copies of that callback all empty the same one.
    auto lock = std::make_shared<Ptr<LockHandle>>(TakeInputLock());
    PauseQuest();
    SetCanAction(false);
    CommonDialogParam::YesNo(ConfirmMessage())
        ->ColorBlack()
        ->Small()
        ->OnSubmit({this, [answer] { answer(true); }})
        ->OnCancel({this,
                    [this] {
                        SetCanAction(true);
                        ResumeQuest();
                    }})
        ->OnFinish({this, [lock] { ReleaseLock(*lock); }})
        ->Show();
}

void DungeonWarpInFloorGimmickObject::ExecuteAction(const Handle<Character>&) {
    Untouch();
    SetCanAction(false);
    // Without a setting the id is 0, and the lookup below decides whether there is a destination.
    const int32_t warpId = m_GimmickSetting ? m_GimmickSetting->Param()->ToWarpId : 0;
    const Ptr<MapStartPoint> destination = MapManager::IsValid() ? MapManager::I()->GetStartPoint(warpId) : nullptr;
    if (!destination) {
        VELK_LOG_ERROR(VelkLog::System(), DESTINATION_MISSING, warpId);
        // The warp stays off; the quest goes on.
        ResumeQuest();
        return;
    }
    WarpPoint point;
    point.exists = true;
    point.position = destination->Position();
    // Only the turn about the vertical axis is taken over, so a tilt of the start point does not
    // reach the player.
    point.yRotation = destination->Rotation().y;
    StartRoutine(WarpRoutine(point));
}

// Runs over several frames: it switches input off, starts the warp, waits for the player manager
// to report the end, then gives back input, action and quest. The point is passed by value because
// the coroutine outlives the caller's local variable.
Routine DungeonWarpInFloorGimmickObject::WarpRoutine(WarpPoint point) {
    if (InputManager::IsValid())
        InputManager::I()->SetEnabled(false);
    Untouch();
    const bool isChallenge = IsChallengeWarp();
    const std::string effect = isChallenge ? DUNGEON_CHALLENGE_WARP : "";
    // Only a challenge warp waits for its effect; a plain one passes 0.
    const float wait = isChallenge ? DungeonGeneralSetting::Load()->WaitTimeWarpInFloorEffect() : 0;
    // Shared between this routine and the callback, so either may outlive the other. Without a
    // player manager nobody would ever set it, so it starts true and the loop below is skipped.
    auto done = std::make_shared<bool>(PlayerManager::IsValid() ? false : true);
    if (PlayerManager::IsValid())
        PlayerManager::I()->Warp(point, {this, [done] { *done = true; }}, effect, wait, SE_WARP_ENTER, SE_WARP_EXIT);
    // Looks once a frame. If the callback has already run inside Warp, no frame is spent here.
    while (!*done)
        co_await NextFrame();
    if (InputManager::IsValid())
        InputManager::I()->SetEnabled(true);
    SetCanAction(true);
    ResumeQuest();
}

// The floor warp

void DungeonFloorWarpGimmickSetting::SetGimmickModel(const Ptr<GimmickModel>& model) {
    GimmickSettingOf::SetGimmickModel(model);
    // Has to be found before SetScale, which writes to it and does nothing while it is null.
    m_BoxCollider = GetSceneObject()->GetComponent<BoxCollider>();
    SetScale(m_Param->Scale);
}

float DungeonFloorWarpGimmickSetting::Scale() const {
    // One edge stands for all three, since SetScale writes a cube: after SetScale(4) the size is 4
    // by 4 by 4 and this returns 4. Without a collider it is 0.
    return m_BoxCollider ? m_BoxCollider->Size().x : 0;
}

void DungeonFloorWarpGimmickSetting::SetScale(float scale) {
    if (m_BoxCollider)
        m_BoxCollider->SetSize({scale, scale, scale});
}

std::string DungeonFloorWarpGimmickObject::GetActionName() const {
    // Fetched on first use and then kept. While the texts are not there the name stays empty, and
    // the next call tries again.
    if (m_ActionName.empty() && TextHolder::IsValid())
        m_ActionName = TextHolder::SystemTxt(TextIdSystem::NextArea);
    return m_ActionName;
}

void DungeonFloorWarpGimmickObject::Confirm(const std::function<void(bool)>& answer) {
    // One dialog at a time: a second call while the first is open returns before it could take
    // another lock or pause again. Its `answer` is then never called.
    if (m_IsConfirm)
        return;
    m_IsConfirm = true;
    auto lock = std::make_shared<Ptr<LockHandle>>(TakeInputLock());
    PauseQuest();
    SetCanAction(false);
    // The mini-map button stays off for as long as the question is open. Cancelling turns it on
    // below; after a yes, ExecuteAction does.
    SetMiniMapButton(false);
    const bool hasTexts = TextHolder::IsValid();
    CommonDialogParam::YesNo(hasTexts ? TextHolder::CommonTxt(TextIdCommon::Dungeon) : std::string(),
                             hasTexts ? TextHolder::SystemTxt(TextIdSystem::NextAreaText) : std::string())
        ->OpenSound(OpenSoundType::DungeonFloorWarp)
        ->ColorBlack()
        ->OnSubmit({this, [answer] { answer(true); }})
        ->OnCancel({this,
                    [this] {
                        SetCanAction(true);
                        SetMiniMapButton(true);
                        ResumeQuest();
                    }})
        ->OnFinish({this,
                    [this, lock] {
                        // Runs after either answer. The flag is cleared only here, so a new
                        // question has to wait until this dialog has finished.
                        ReleaseLock(*lock);
                        m_IsConfirm = false;
                    }})
        ->Show();
}

void DungeonFloorWarpGimmickObject::ExecuteAction(const Handle<Character>&) {
    // Undoes what Confirm did to the button. The action itself is left off, so this warp is not
    // offered again during the change of floor.
    SetMiniMapButton(true);
    Untouch();
    if (InGameManager::IsValid())
        InGameManager::I()->HideInGameInputUI();
    if (MapManager::IsValid())
        if (const Handle<DungeonController>& dungeon = MapManager::I()->GetDungeonController())
            dungeon->ProceedNextFloor();
    // The quest stays paused: the change of floor takes over.
}

// The map warp

void WarpGimmickSetting::SetGimmickModel(const Ptr<GimmickModel>& model) {
    // The box is set up as for the in-floor warp: the model first, then the size, then a centre at
    // half the height.
    GimmickSettingOf::SetGimmickModel(model);
    if (m_BoxCollider) {
        m_BoxCollider->SetSize(m_Param->ColliderSize);
        m_BoxCollider->SetCenter({0, m_Param->ColliderSize.y * 0.5f, 0});
    }
    if (m_WarpGimmickObject)
        m_WarpGimmickObject->SetGimmickSetting(this);
}

Ptr<MapTransitionInfo> WarpGimmickObject::CreateTransition() const {
    if (!m_GimmickSetting)
        return nullptr;
    const WarpGimmickParamModel& param = *m_GimmickSetting->Param();
    return Make<MapTransitionInfo>(MapType::Field, param.MapId, param.TransitionType, true, true);
}

void WarpGimmickObject::ExecuteAction(const Handle<Character>&) {
    const Ptr<MapTransitionInfo> transition = CreateTransition();
    // Returns before the action is switched off, so a warp without a setting stays as it was.
    if (!transition)
        return;
    SetCanAction(false);
    if (InGameManager::IsValid())
        InGameManager::I()->End(transition);
}

std::string WarpGimmickObject::GetActionName() const {
    if (!TextHolder::IsValid())
        return {};
    // The text depends on the map the warp stands on, not on its target, which is a field map in
    // either case. It is worked out anew on each call and not kept.
    const bool inTown = MapManager::IsValid() && MapManager::I()->GetMapType() == MapType::Town;
    return TextHolder::ButtonTxt(inTown ? TextIdButton::BackToHome : TextIdButton::Move);
}

} // namespace Velk
