/*
 * Keeps the merge points left by defeated monsters, announces them when a battle ends, and can
 * play them all in a row. A point enters through Add, which ties it to this set, and drops out
 * when it finishes or is destroyed. The battle event of the current map drives the announcement:
 * ids notified beforehand are matched to points in Add and judged once fighting stops. A merge is
 * framed by SetupMergeSituation and ReleaseMergeSituation, which share the lock handles and the
 * running flag. The step-by-step run makes one such frame for the whole series, so the calls made
 * for single points inside it do nothing.
 */
#include "ingame/merge/DeadMountMonsterGimmickObjectSet.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterParameter.h"
#include "actors/character/InvincibleModule.h"
#include "actors/enemies/EnemyController.h"
#include "actors/movement/CharacterPhysics.h"
#include "app/dialogs/CommonDialogParam.h"
#include "app/input/InputManager.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/gimmicks/GimmickModel.h"
#include "engine/core/format/Format.h"
#include "framework/core/Locker.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/dungeon/DungeonGeneralSetting.h"
#include "ingame/dungeon/DungeonPartArea.h"
#include "ingame/dungeon/DungeonPartData.h"
#include "ingame/dungeon/DungeonPartInstallData.h"
#include "ingame/dungeon/DungeonParts.h"
#include "ingame/dungeon/DungeonUtils.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/map/MapManager.h"
#include "ingame/merge/DeadMountMonsterGimmickObject.h"
#include "presentation/camera/CameraManager.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

// Without a scene manager the event is dropped silently, so callers need no check of their own.
void DispatchToScenes(const Value& event, const Value& param = {}) {
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(event, param);
}

/// The battle event of a map kind: none for a kind without one, or when its owner is gone.
Action<bool>* BattleEventOf(MapType type) {
    // The pointer refers into the controller or situation that owns the event, so it is meant for
    // use at once and not for keeping.
    if (type == MapType::Dungeon) {
        const Handle<DungeonController> dungeon =
            MapManager::IsValid() ? MapManager::I()->GetDungeonController() : nullptr;
        return dungeon ? &dungeon->onChangedExistEnemiesInCurrentArea() : nullptr;
    }
    if (type == MapType::Field && InGameManager::IsValid() && InGameManager::I()->Situation())
        return &InGameManager::I()->Situation()->onUpdateBattle;
    return nullptr;
}

// The player must not be null; the callers test that first. A character with physics is moved
// through it, and the root transform is set directly only when there is none.
void MovePlayer(const Handle<Character>& player, Vector3 position) {
    if (player->Physics())
        player->Physics()->SetPosition(position);
    else
        player->RootTransform()->SetPosition(position);
}

} // namespace

// Empties the lists only: the battle event, the locks and the running flag stay as they are.
void DeadMountMonsterGimmickObjectSet::Clear() {
    m_GimmickList.clear();
    m_NotNotifiedGimmickList.clear();
}

// Expected before the Add of the point with this id, because Add fills in the handle only for
// entries already listed. Until then the entry has no point, which EvaluateNotNotified counts as a
// merge still waiting.
void DeadMountMonsterGimmickObjectSet::NotifyScheduledMergeMapEnemyId(int32_t mapEnemyId) {
    m_NotNotifiedGimmickList.push_back({mapEnemyId, nullptr});
}

void DeadMountMonsterGimmickObjectSet::Add(const Handle<DeadMountMonsterGimmickObject>& point) {
    if (!point)
        return;
    // One action on both events: whichever comes first takes the set's callbacks off both and lets the point go.
    const Action<> removal(this, [this, point] {
        if (point) {
            point->onFinished.RemoveAll(this);
            point->onDestroyEvent.RemoveAll(this);
        }
        Remove(point);
    });
    point->SetActivator(this);
    // The same action goes on both events, so a point that finishes and is destroyed later is
    // removed once.
    point->onFinished.Add(removal);
    point->onDestroyEvent.Add(removal);
    m_GimmickList.push_back(point);
    const int32_t mapEnemyId = point->MapEnemyId();
    // No break here: if an id was notified twice, both entries get the point.
    for (NotNotifiedInfo& info : m_NotNotifiedGimmickList)
        if (info.mapEnemyId == mapEnemyId)
            info.gimmick = point;
}

// Erases every equal handle, and does nothing if the point is no longer listed.
void DeadMountMonsterGimmickObjectSet::Remove(const Handle<DeadMountMonsterGimmickObject>& point) {
    std::erase(m_GimmickList, point);
}

// Counts only points whose merge has not begun. With one failed point in Ready and one successful
// point in Merging, the result is true for successOnly false and false for successOnly true.
bool DeadMountMonsterGimmickObjectSet::IsExistMergeGimmicks(bool successOnly) const {
    for (const Handle<DeadMountMonsterGimmickObject>& point : m_GimmickList)
        if (point && !point->IsStartedMerge() && (!successOnly || point->IsSuccess()))
            return true;
    return false;
}

bool DeadMountMonsterGimmickObjectSet::IsExistMergeGimmick(const Handle<DeadMountMonsterGimmickObject>& point) const {
    return point && std::ranges::find(m_GimmickList, point) != m_GimmickList.end();
}

// Appends to the list without clearing it. Unlike IsExistMergeGimmicks, it also takes points whose
// merge has already started.
void DeadMountMonsterGimmickObjectSet::GetSuccessMergeGimmicks(
    std::vector<Handle<DeadMountMonsterGimmickObject>>* list) const {
    if (!list)
        return;
    for (const Handle<DeadMountMonsterGimmickObject>& point : m_GimmickList)
        if (point && point->IsSuccess())
            list->push_back(point);
}

void DeadMountMonsterGimmickObjectSet::RegisterEvents() {
    // Built once and kept in the member, so that RemoveEvents can hand back the action that was
    // added here.
    if (!m_OnUpdateBattle)
        m_OnUpdateBattle = Action<bool>(this, &DeadMountMonsterGimmickObjectSet::OnUpdateBattle);
    const MapType type = MapManager::IsValid() ? MapManager::I()->GetMapType() : MapType::None;
    if (Action<bool>* event = BattleEventOf(type))
        event->Add(m_OnUpdateBattle);
}

// The caller names the map type that was current at registration, since the map manager may
// already report another. If the owner of that event is gone, there is nothing to detach from.
void DeadMountMonsterGimmickObjectSet::RemoveEvents(MapType lastMapType) {
    if (Action<bool>* event = BattleEventOf(lastMapType); event && m_OnUpdateBattle)
        event->Remove(m_OnUpdateBattle);
}

void DeadMountMonsterGimmickObjectSet::OnUpdateBattle(bool isInBattle) {
    // The event may repeat the same state; only a real change toggles the UI and evaluates the
    // waiting ids.
    if (isInBattle == m_IsInBattle)
        return;
    m_IsInBattle = isInBattle;
    DispatchToScenes(InGameScene::MergeEvent::ToggleVisibleUI, !isInBattle);
    if (!isInBattle)
        EvaluateNotNotified();
}

// Sends at most one ShowMergeChance for the whole batch, however many ids wait. For example, with
// ids 5 and 7 listed, 5 already merging and 7 still Ready, waiting becomes true and one event goes
// out. If both had started, the list would just be emptied.
void DeadMountMonsterGimmickObjectSet::EvaluateNotNotified() {
    if (m_NotNotifiedGimmickList.empty())
        return;
    bool waiting = false;
    for (const NotNotifiedInfo& info : m_NotNotifiedGimmickList)
        waiting = waiting || !info.gimmick || !info.gimmick->IsStartedMerge();
    // Emptied before the dispatch and whatever the result, so an id is judged at one battle end
    // and not again at the next.
    m_NotNotifiedGimmickList.clear();
    if (waiting)
        DispatchToScenes(InGameScene::MergeEvent::ShowMergeChance);
}

// ---- The game around a merge ----

void DeadMountMonsterGimmickObjectSet::SetupMergeSituation() {
    // During the step-by-step run the situation is already set up, and a second pass would add
    // another invincibility count and replace the locks.
    if (m_IsRunningAllMergePerformance)
        return;
    // One lock of each kind: a merge that set up before keeps none behind that nobody could release.
    for (const Ptr<LockHandle>& held : {m_InputLock, m_InputUILock})
        if (held)
            held->Dispose();
    if (InputManager::IsValid())
        m_InputLock = InputManager::I()->InputLock();
    if (UIManager::IsValid())
        m_InputUILock = UIManager::I()->HandleLock();
    const Handle<Character> player =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    if (player) {
        // Invincibility is counted, so a setup has to be matched by one release, which takes the
        // count back.
        if (const Ptr<InvincibleModule>& invincible = player->GetInvincibleModule())
            invincible->AddInvincibleCount(InvincibleType::Other);
        // The three pushback switches are set back to the opposite values in
        // ReleaseMergeSituation; a change here needs its counterpart there.
        if (const Ptr<CharacterPhysics>& physics = player->Physics()) {
            physics->enableReceivePushback = false;
            physics->SetEnablePushback(false);
            physics->SetDontRecievePush(true);
        }
    }
    // A missing game manager is treated as single play. Only then are running enemies stopped; in
    // other modes their movement is left alone.
    const bool single = !InGameManager::IsValid() || InGameModeExtensions::IsSingle(InGameManager::I()->Mode());
    if (single && CharacterManager::IsValid())
        for (const Handle<Character>& character : CharacterManager::I()->GetCharacterList())
            if (character && character->GetComponent<EnemyController>() && character->IsPlayingSequence(MotionKey::Run))
                character->MoveEnd();
}

void DeadMountMonsterGimmickObjectSet::ReleaseMergeSituation() {
    // A point that ends within the step-by-step run must not free the player or the input while
    // further points are still to come.
    if (m_IsRunningAllMergePerformance)
        return;
    const Handle<Character> player =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    if (player) {
        if (const Ptr<InvincibleModule>& invincible = player->GetInvincibleModule())
            invincible->SubInvincibleCount(InvincibleType::Other);
        if (const Ptr<CharacterPhysics>& physics = player->Physics()) {
            physics->enableReceivePushback = true;
            physics->SetEnablePushback(true);
            physics->SetDontRecievePush(false);
        }
    }
    if (m_InputLock)
        m_InputLock->Dispose();
    if (m_InputUILock)
        m_InputUILock->Dispose();
    m_InputLock = nullptr;
    m_InputUILock = nullptr;
}

// ---- Every point, one after another ----

void DeadMountMonsterGimmickObjectSet::RunMergePerformanceAllGimmicksStepByStep(Action<> onComplete) {
    // The map manager hosts the routine when there is one; otherwise the global host runs it.
    const Handle<Component> host = MapManager::IsValid() ? Handle<Component>(MapManager::I()) : nullptr;
    if (host)
        host->StartRoutine(MergeAllStepByStep(std::move(onComplete)));
    else
        RoutineHost::Global().Start(MergeAllStepByStep(std::move(onComplete)));
}

Routine DeadMountMonsterGimmickObjectSet::MergeAllStepByStep(Action<> onComplete) {
    // A second input lock, separate from m_InputLock, held until the very end, after
    // ReleaseMergeSituation has let go of its own.
    const Ptr<LockHandle> ownLock = InputManager::IsValid() ? InputManager::I()->InputLock() : nullptr;
    SetupMergeSituation();
    // Set only after the setup, which would return at once if the flag were already true.
    m_IsRunningAllMergePerformance = true;
    DispatchToScenes(InGameScene::MergeEvent::ToggleVisibleUI, true);
    DispatchToScenes(InGameScene::MergeEvent::ToggleVisibleButtonPops, false);
    // A copy, because a finishing point removes itself from m_GimmickList while the loop is
    // suspended. Points added during the run are not visited.
    const std::vector<Handle<DeadMountMonsterGimmickObject>> points = m_GimmickList;
    for (const Handle<DeadMountMonsterGimmickObject>& point : points)
        co_await MergeOne(point);
    DispatchToScenes(InGameScene::MergeEvent::ToggleVisibleButtonPops, true);
    // The callback runs while the flag is set and the locks are held, so a setup or release called
    // from it has no effect.
    onComplete();
    // Cleared before the release, which does nothing while the flag is set.
    m_IsRunningAllMergePerformance = false;
    ReleaseMergeSituation();
    if (ownLock)
        ownLock->Dispose();
}

// Fades out, places the point behind the dark screen, fades in, asks the player, and waits until
// the chosen merge or cancel has finished. The handle is taken by value so that it lives across
// the suspensions; the point itself may vanish during any of them, hence the repeated tests.
Routine DeadMountMonsterGimmickObjectSet::MergeOne(Handle<DeadMountMonsterGimmickObject> point) {
    // A point that has finished or begun meanwhile raises no finish of its own for this turn: pass it over.
    if (!IsExistMergeGimmick(point) || point->IsStartedMerge())
        co_return;
    const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
    if (fade)
        co_await fade->OutCoroutine(UIFade::FadeOutColor, {}, UIFade::FADE_TIME);
    PlaceForPerformance(point);
    if (fade)
        co_await fade->InCoroutine({}, UIFade::FADE_TIME);
    struct Answer final : Object {
        bool answered = false;
        bool finished = false;
    };
    // Shared by this routine and the dialog's callbacks, which run at different times.
    const auto answer = Make<Answer>();
    const Handle<Character> monster = point ? point->TargetMonster() : nullptr;
    const std::string name = monster && monster->Parameter() ? monster->Parameter()->Name() : std::string();
    // The UI lock would also hold the confirmation's buttons: it lets go while the dialog waits for its answer.
    if (m_InputUILock)
        m_InputUILock->Dispose();
    m_InputUILock = nullptr;
    // Called before the merge or cancel starts, so that a finish raised straight from that call is
    // not missed. A point already gone counts as finished.
    const auto listen = [answer, point] {
        answer->answered = true;
        if (point)
            point->onFinished.Add(answer, [answer] { answer->finished = true; });
        else
            answer->finished = true;
    };
    CommonDialogParam::YesNo("確認", Format(TextHolder::SystemTxt(TextIdSystem::ConfirmRunMerge), name))
        ->Small()
        ->OnSubmit({answer,
                    [listen, point] {
                        listen();
                        if (point)
                            point->RunMergeByOutside();
                    }})
        ->OnCancel({answer,
                    [listen, point] {
                        listen();
                        if (point)
                            point->RunMergeCancelByOutside();
                    }})
        ->Show();
    // Both waits also end when the point disappears, otherwise the whole series would hang on it.
    co_await WaitUntil([answer, point] { return answer->answered || !point; });
    // The answer is in, so the UI is locked again for the performance itself.
    if (UIManager::IsValid())
        m_InputUILock = UIManager::I()->HandleLock();
    co_await WaitUntil([answer, point] { return answer->finished || !point; });
}

// Acts only in a dungeon; on other maps point, player and camera stay where they are.
void DeadMountMonsterGimmickObjectSet::PlaceForPerformance(const Handle<DeadMountMonsterGimmickObject>& point) const {
    const Handle<DungeonController> dungeon = MapManager::IsValid() && MapManager::I()->GetMapType() == MapType::Dungeon
                                                  ? MapManager::I()->GetDungeonController()
                                                  : nullptr;
    if (!dungeon || !point)
        return;
    // All points are hidden first and the chosen one is shown afterwards, since it is normally in
    // the list too.
    for (const Handle<DeadMountMonsterGimmickObject>& held : m_GimmickList)
        if (held)
            held->GetSceneObject()->SetActive(false);
    point->GetSceneObject()->SetActive(true);
    const Ptr<DungeonPartArea> area = dungeon->GetCurrentArea();
    if (const Handle<DungeonParts> part = area ? area->Part() : nullptr)
        PlaceInPart(point, *part, area->PartCategory(), dungeon->GeneralSetting());
    // The camera comes last because it has to follow the player's new position and facing, without
    // a visible sweep.
    if (CameraManager::IsValid()) {
        CameraManager::I()->LookForward(true);
        CameraManager::I()->MoveImmediate();
    }
}

void DeadMountMonsterGimmickObjectSet::PlaceInPart(const Handle<DeadMountMonsterGimmickObject>& point,
                                                   const DungeonParts& part, DungeonPartCategory category,
                                                   const Ptr<DungeonGeneralSetting>& setting) {
    const Handle<Transform> partTransform = part.GetTransform();
    const Vector3 partPosition = partTransform->Position();
    const float heading = partTransform->Rotation().EulerAngles().y;
    point->GetTransform()->SetPosition(partPosition);
    point->GetTransform()->SetRotation(Quaternion());
    const Handle<Character>& monster = point->TargetMonster();
    // The monster is turned against the part's heading: with a heading of 90 it gets 270.
    if (monster)
        monster->RootTransform()->SetRotation(Quaternion::Euler(0, heading + 180, 0));

    const Ptr<DungeonPartInstallData>& install = part.InstallData();
    const Vector3 installed = install ? install->Position : partPosition;
    // Placement works in whole degrees, so a heading of 89.6 becomes 90 when there is no install
    // data.
    const int32_t angle = install ? install->AngleY : static_cast<int32_t>(std::lround(heading));
    // A reward room never uses a start point, even if its data lists one.
    const Ptr<GimmickModel> start = category == DungeonPartCategory::Reward ? nullptr : LastStartPoint(part);
    const Handle<Character> player =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    if (start) {
        if (!player)
            return;
        // The start point's rotation and position are relative to the part, so both are converted
        // with the part's installed angle before the player is set.
        const int32_t worldAngle = DungeonUtils::ConvertAngleYLocalToWorld(
            angle, static_cast<int32_t>(std::lround(start->RelativeRotation.y)));
        const Quaternion facing = Quaternion::Euler(0, static_cast<float>(worldAngle), 0);
        MovePlayer(player, DungeonUtils::ConvertPositionLocalToWorld(installed, angle, start->RelativePosition));
        player->LookDirectionImmediately(facing * Vector3::Forward(), true);
        player->RootTransform()->SetRotation(facing);
        return;
    }
    // A reward room, or a part without a start point: the player stands before the monster, facing the room's middle.
    if (monster)
        monster->RootTransform()->SetRotation(Quaternion::Euler(0, heading, 0));
    if (!player)
        return;
    const Vector3 relative = setting ? setting->RelativePosFromMonsterInRewardRoom() : Vector3();
    Vector3 at = DungeonUtils::ConvertPositionLocalToWorld(installed, angle, relative);
    // The player's own height is kept; only the horizontal place comes from the setting.
    at.y = player->RootTransform()->Position().y;
    MovePlayer(player, at);
    Vector3 toPart = partPosition - at;
    // Flattened so that the player turns without tilting. If the player stands exactly on the
    // middle there is no direction to normalize, and the facing is left unchanged.
    toPart.y = 0;
    if (toPart.SqrMagnitude() > 0) {
        player->LookDirectionImmediately(toPart.Normalized(), true);
        player->RootTransform()->SetRotation(Quaternion::LookRotation(toPart.Normalized()));
    }
}

// Gives the last start point in list order, or null when the part has no data or no such entry.
// With a start point first and third in the list, the third is returned.
Ptr<GimmickModel> DeadMountMonsterGimmickObjectSet::LastStartPoint(const DungeonParts& part) {
    Ptr<GimmickModel> last;
    if (part.PartsData())
        for (const Ptr<GimmickModel>& gimmick : part.PartsData()->Gimmicks())
            if (gimmick && gimmick->GimmickType == GimmickType::StartPoint)
                last = gimmick;
    return last;
}

} // namespace Velk
