/*
 * Plays two scripted scenes as coroutines: entering a dungeon from the field, and leaving a floor
 * for the next one. Both switch input off, take the player's character over, run events from a
 * setting asset sorted by time, and then hand control back. Entering runs camera clips and events
 * side by side, and the end of the clips ends the scene. The next-floor scene takes its
 * destination from the dungeon part of the current area when it is constructed, so CanPerformance
 * is asked before Run.
 */
#include "ingame/dungeon/DungeonPerformances.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "actors/character/CharacterManager.h"
#include "actors/control/PlayerController.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/input/InputManager.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceHolder.h"
#include "assets/resources/ResourceManager.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/gimmicks/GimmickParams.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/format/Format.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/dungeon/DungeonPartArea.h"
#include "ingame/dungeon/DungeonParts.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/gimmicks/entrances/EnteringMapGimmick.h"
#include "ingame/map/MapManager.h"
#include "ingame/quests/QuestManager.h"
#include "net/store/SaveData.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(DungeonEntrance) {
    VELK_FIELDS(m_PointId, m_AnimationController, m_OriginNode, m_SwtCollider);
}
VELK_REGISTER(DungeonEnteringSettingData::CameraAnimationSequenceEvent) {
    VELK_FIELDS(evtType, time);
}
VELK_REGISTER(DungeonEnteringSettingData) {
    VELK_FIELDS(m_CameraAnimations, m_SequenceEvents);
}
VELK_REGISTER(DungeonProceedNextFloorSettingData::SequenceEvent) {
    VELK_FIELDS(evtType, time);
}
VELK_REGISTER(DungeonProceedNextFloorSettingData) {
    VELK_FIELDS(m_SequenceEvents, m_CameraResetAngleThreshold);
}

namespace {

constexpr float FADE_TIME = 0.5f;

void DispatchScene(const Value& event) {
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(event);
}

void SetInputEnabled(bool enabled) {
    if (!InputManager::IsValid())
        return;
    // Touches are released only on the way to disabled, and before input goes off.
    if (!enabled)
        InputManager::I()->Untouch();
    InputManager::I()->SetEnabled(enabled);
}

Handle<Character> CurrentPlayer() {
    return CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
}

/// Takes the character away from the player and lets it move by commands.
void TakeControl(const Handle<Character>& character) {
    // Commands still queued are dropped, so that the character follows only those the scene adds.
    // GiveControlBack undoes the control and stop settings, and unlike this function it accepts a
    // null character.
    character->ClearCommand();
    if (const Handle<PlayerController> control = character->GetPlayerController())
        control->SetEnableControl(false);
    character->SetStop(false);
}

void GiveControlBack(const Handle<Character>& character) {
    if (!character)
        return;
    if (const Handle<PlayerController> control = character->GetPlayerController())
        control->SetEnableControl(true);
    character->SetStop(true);
}

float SecondsNow() {
    return static_cast<float>(Engine::Clock::Time());
}

/// Waits for a fade to end.
Routine Fade(bool out) {
    const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
    if (!fade)
        co_return;
    // The flag is shared with the callback, so it stays valid even if this routine is stopped
    // before the fade ends.
    auto done = std::make_shared<bool>(false);
    if (out)
        fade->Out(UIFade::FadeOutColor, {fade, [done] { *done = true; }}, FADE_TIME);
    else
        fade->In({fade, [done] { *done = true; }}, FADE_TIME);
    // The wait also ends when the fade object is gone, since its callback might then never come.
    co_await WaitUntil([done, fade] { return *done || !fade; });
}

template <class TEvent>
std::vector<TEvent> SortedByTime(std::vector<TEvent> events) {
    // The sort is stable, so events with equal times keep the order they have in the asset.
    std::ranges::stable_sort(events, {}, &TEvent::time);
    return events;
}

} // namespace

// Entering

std::string DungeonEnteringPerformance::SettingAssetName(int32_t buildingType) {
    // The number is padded to three digits: type 2 gives "entering_map_002".
    return Format("entering_map_{0:D3}", buildingType);
}

bool DungeonEnteringPerformance::IsPlayedEnteringPerformance(int32_t questId) {
    return SaveData::GetInt(SaveData::Key::EnteringMapPerformance, std::to_string(questId)) > 0;
}

void DungeonEnteringPerformance::SetPlayedEnteringPerformance(int32_t questId) {
    // The flag is kept per quest id and saved at once, not left for a later save.
    SaveData::SetInt(SaveData::Key::EnteringMapPerformance, std::to_string(questId), 1);
    SaveData::Save();
}

namespace {

/// The entrance that the placed entering-map gimmick names; none without the gimmick.
Handle<DungeonEntrance> FindEntrance() {
    // Each step may find nothing, and a null then passes down the chain to the result.
    const Ptr<GimmickController> gimmicks = MapManager::IsValid() ? MapManager::I()->GetGimmickController() : nullptr;
    const Handle<GimmickSetting> setting = gimmicks ? gimmicks->GetGimmickSetting(GimmickType::EnteringMap) : nullptr;
    const Handle<EnteringMapGimmickObject> gimmick =
        setting ? setting->GetSceneObject()->GetComponent<EnteringMapGimmickObject>() : nullptr;
    return gimmick ? gimmick->FindEntrance() : nullptr;
}

// The result goes through a shared pointer because a routine returns no value. On any failure it
// is left as it was, so the caller sees a null setting.
Routine LoadEnteringSetting(Ptr<QuestEnteringMapModel> enteringMap,
                            std::shared_ptr<Ptr<DungeonEnteringSettingData>> out) {
    if (!enteringMap || !ResourceManager::IsValid())
        co_return;
    const auto holder = ResourceManager::I()->LoadHolder<SceneObject>(
        AssetPath::FieldAsset::NameData(Format("fi{0}", enteringMap->MapLocationId)));
    co_await holder;
    if (!holder->Succeeded() || !holder->GetValue())
        co_return;
    const auto asset = holder->GetValue()->LoadAsync<DungeonEnteringSettingData>(
        DungeonEnteringPerformance::SettingAssetName(static_cast<int32_t>(enteringMap->BuildingType)));
    co_await asset;
    if (asset->Succeeded())
        *out = asset->GetValue();
}

Routine PlayCameraClips(Ptr<DungeonEnteringSettingData> setting, Handle<DungeonEntrance> entrance,
                        std::shared_ptr<bool> done) {
    // Without a camera manager or an origin node the clips are skipped, but the done flag is still
    // set, because Run waits for it.
    if (CameraManager::IsValid() && entrance && entrance->m_OriginNode) {
        CameraManager::I()->ChangeTarget(entrance->m_OriginNode);
        for (const Ptr<Engine::AnimationClip>& clip : setting->m_CameraAnimations) {
            // Each clip gets its own flag, so the next one starts only after this one has reported
            // its end.
            auto ended = std::make_shared<bool>(false);
            CameraManager::I()->ChangeAnimationCamera(clip, entrance->m_OriginNode,
                                                      Action<>([ended] { *ended = true; }));
            co_await WaitUntil([ended] { return *ended; });
        }
    }
    *done = true;
}

Routine RunEnteringEvents(Ptr<DungeonEnteringSettingData> setting, Handle<DungeonEntrance> entrance,
                          Handle<Character> character) {
    const std::vector<DungeonEnteringSettingData::CameraAnimationSequenceEvent> events =
        SortedByTime(setting->m_SequenceEvents);
    const float start = SecondsNow();
    for (const auto& event : events) {
        // Event times count from the start of the routine, not from the previous event. Times 1.0,
        // 0.5 and 0.5 run as 0.5, 0.5, 1.0, and the second event comes one frame after the first
        // because of the wait at the end of the loop.
        while (event.time > SecondsNow() - start)
            co_await NextFrame();
        if (event.evtType == DungeonEnteringSettingData::Event::DoorOpen && entrance) {
            // The collider goes off together with the opening animation, so it does not block the
            // walk through the door.
            if (entrance->m_SwtCollider)
                entrance->m_SwtCollider->SetEnabled(false);
            if (entrance->m_AnimationController)
                entrance->m_AnimationController->Play(DungeonEntrance::ANIM_NAME_OPEN);
        } else if (event.evtType == DungeonEnteringSettingData::Event::StartEnterDungeon && character) {
            // The walk follows the character's own facing, which Run has set to that of the
            // entrance's origin node.
            character->EnqueueCommand(Make<MoveStartCommand>(character->RootTransform()->Forward(), true));
        }
        co_await NextFrame();
    }
}

} // namespace

Routine DungeonEnteringPerformance::Run() {
    DispatchScene(InGameScene::Event::HideUI);
    const Ptr<QuestStageModel> stage = QuestManager::IsValid() ? QuestManager::I()->QuestStage() : nullptr;
    const Ptr<QuestEnteringMapModel> enteringMap = stage ? stage->EnteringMap : nullptr;
    const Handle<DungeonEntrance> entrance = FindEntrance();
    SetInputEnabled(false);
    const Handle<Character> character = CurrentPlayer();
    if (character) {
        // The character is moved to the entrance before the setting loads and the screen fades in,
        // so a screen that is already covered hides the jump.
        TakeControl(character);
        if (entrance && entrance->m_OriginNode)
            character->RootTransform()->SetPositionAndRotation(entrance->m_OriginNode->Position(),
                                                               entrance->m_OriginNode->Rotation());
    }
    const auto setting = std::make_shared<Ptr<DungeonEnteringSettingData>>();
    co_await LoadEnteringSetting(enteringMap, setting);
    co_await Fade(false);
    // Without its setting or its entrance the crossing shows nothing: the screen fades in and out and play goes on.
    if (*setting && entrance && InGameManager::IsValid()) {
        // Clips and events run as separate routines because both wait on their own: the clips for
        // their ends, the events for the clock.
        auto cameraDone = std::make_shared<bool>(false);
        const RoutineHandle camera = InGameManager::I()->StartRoutine(PlayCameraClips(*setting, entrance, cameraDone));
        const RoutineHandle events = InGameManager::I()->StartRoutine(RunEnteringEvents(*setting, entrance, character));
        // The entering map needs no null check here, since a setting is loaded only when there is
        // one.
        if (enteringMap->BuildingType == BuildingType::Temple)
            SoundManager::PlaySE(TEMPLE_SE_ID);
        else if (enteringMap->BuildingType == BuildingType::Ruin)
            SoundManager::PlaySE(RUIN_SE_ID);
        // The clips alone decide the length. If they last 5 seconds in all, an event timed at 6 is
        // cut off by the stop below and does not run.
        co_await WaitUntil([cameraDone] { return *cameraDone; });
        camera.Stop();
        events.Stop();
    }
    co_await Fade(true);
    // The quest is marked as played even when there was no setting or entrance to show.
    if (QuestManager::IsValid())
        SetPlayedEnteringPerformance(QuestManager::I()->QuestId());
    if (character) {
        // The walk started by the events is ended before the player gets control back, while the
        // screen is still faded out.
        character->MoveEnd();
        GiveControlBack(character);
    }
    SetInputEnabled(true);
    DispatchScene(InGameScene::Event::ShowUI);
}

// The next floor

DungeonProceedNextFloorPerformance::DungeonProceedNextFloorPerformance() {
    // Any missing link leaves the transition setting empty, and CanPerformance then answers false.
    const Handle<DungeonController> dungeon = MapManager::IsValid() ? MapManager::I()->GetDungeonController() : nullptr;
    const Ptr<DungeonPartArea> area = dungeon ? dungeon->GetCurrentArea() : nullptr;
    const Handle<DungeonParts> part = area ? area->Part() : nullptr;
    if (!part)
        return;
    m_TransitionSetting = part->GetSceneObject()->GetComponent<DungeonTransroomTransitionSetting>();
    if (!m_TransitionSetting)
        return;
    m_ObjectSwitcher = part->GetSceneObject()->GetComponent<DungeonPartObjectSwitchBehaviour>();
    // The part's switchable objects go off as soon as the performance is constructed, whether or
    // not Run follows. A part without a transition setting keeps them as they are.
    if (m_ObjectSwitcher)
        m_ObjectSwitcher->Off();
}

bool DungeonProceedNextFloorPerformance::CanPerformance() const {
    return m_TransitionSetting && m_TransitionSetting->m_DestNode;
}

Routine DungeonProceedNextFloorPerformance::RunEvents(Ptr<DungeonProceedNextFloorSettingData> setting,
                                                      Handle<Character> character) {
    using Event = DungeonProceedNextFloorSettingData::Event;
    const std::vector<DungeonProceedNextFloorSettingData::SequenceEvent> events =
        SortedByTime(setting->m_SequenceEvents);
    const float start = SecondsNow();
    // The destination is read once, before the first wait. Without one, the walk and the camera
    // reset are passed over, but the blackout still runs.
    const Handle<Transform> destination = m_TransitionSetting ? m_TransitionSetting->m_DestNode : nullptr;
    for (const auto& event : events) {
        while (event.time > SecondsNow() - start)
            co_await NextFrame();
        // Finish ends the sequence at its time, and events sorted after it are dropped.
        if (event.evtType == Event::Finish)
            break;
        if (event.evtType == Event::ProceedNextFloor && character && destination) {
            // The direction is the whole offset to the destination, with its length: from (2, 0,
            // 3) to (2, 0, 8) it is (0, 0, 5).
            character->EnqueueCommand(
                Make<MoveStartCommand>(destination->Position() - character->RootTransform()->Position(), false));
        } else if (event.evtType == Event::CameraReset && destination) {
            const Handle<Camera> camera = FindMainCamera();
            if (camera && CameraManager::IsValid()) {
                const Vector3 facing = camera->GetTransform()->Forward();
                const Vector3 way = destination->Forward();
                const float threshold =
                    std::cos(setting->m_CameraResetAngleThreshold * std::numbers::pi_v<float> / 180);
                // The threshold angle is compared by its cosine, so a smaller product means a
                // wider angle. At 60 degrees the limit is 0.5: a camera facing (0, 0, 1) with the
                // way along (1, 0, 0) gives 0 and is turned, while one already facing along the
                // way gives 1 and is left alone.
                if (threshold > facing.x * way.x + facing.z * way.z) {
                    // The height is set to zero to keep the new view direction level.
                    // MoveImmediate comes after it, once the direction is set.
                    CameraManager::I()->LookDirection({way.x, 0, way.z}, false);
                    CameraManager::I()->MoveImmediate();
                }
            }
        } else if (event.evtType == Event::Blackout) {
            // This fade is only started, not waited for, so later events keep their times while
            // the screen darkens. Nothing in this routine fades the screen in again.
            if (UIManager::IsValid())
                UIManager::I()->Fade()->Out(UIFade::FadeOutColor, {}, FADE_TIME);
        }
        co_await NextFrame();
    }
    // The walk is ended here whether the loop ran out of events or stopped at Finish.
    if (character)
        character->MoveEnd();
}

Routine DungeonProceedNextFloorPerformance::Run() {
    const Ptr<DungeonProceedNextFloorSettingData> setting =
        Resources::Load<DungeonProceedNextFloorSettingData>(DungeonProceedNextFloorSettingData::PATH);
    SetInputEnabled(false);
    const Handle<Character> character = CurrentPlayer();
    if (character)
        TakeControl(character);
    // Without the setting asset no events run, but control and input are still given back below.
    if (setting)
        co_await RunEvents(setting, character);
    GiveControlBack(character);
    SetInputEnabled(true);
}

Routine DungeonProceedNextFloorPerformance::RunAndReport(std::shared_ptr<bool> done) {
    // The pause is lifted first, since the scene needs the character to move.
    if (GameManager::IsValid())
        GameManager::I()->Pause(false);
    // The local reference keeps the performance alive while its routine is suspended. When it
    // cannot play, the done flag is set all the same, so whoever waits on it goes on.
    const auto performance = Make<DungeonProceedNextFloorPerformance>();
    if (performance->CanPerformance())
        co_await performance->Run();
    *done = true;
}

} // namespace Velk
