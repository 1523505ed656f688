/*
 * Runs the victory performance as a routine: fade out, line the party up, start the motions and
 * the camera, fade in, wait for the camera, finish. Beside it AfterFrameStep watches the clock,
 * opening the skip button and starting the effect when their times come. A skip stops the routine
 * and takes the same Finish, and the parameter empties its callback as it is used, so the end is
 * reported once whichever path gets there first.
 */
#include "outgame/quests/result/ResultVictoryScene.h"

#include "actors/character/BodyEffectModule.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/CharacterTransform.h"
#include "actors/character/OptionalModule.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/LookDirection.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/gimmicks/GimmickParams.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/dungeon/DungeonPartArea.h"
#include "ingame/dungeon/DungeonParts.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/map/MapManager.h"
#include "outgame/quests/result/UIVictoryMotion.h"
#include "presentation/camera/AnimationCamera.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

namespace {

constexpr int LAYOUT_PRIORITY = 50;

// Null without a character manager; the callers test for it, so the scene also runs with no party.
Ptr<PlayerUnitSet> TheParty() {
    return CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
}

Ptr<PlayableCharacterModel> PlayableOf(const Ptr<PlayerUnit>& unit) {
    return unit && unit->UserCharacter ? unit->UserCharacter->PlayableCharacter() : nullptr;
}

// A missing link anywhere in the chain gives Middle, so the camera has a shape to work with even
// for an empty unit.
CharacterBodyShape BodyShapeOf(const Ptr<PlayerUnit>& unit) {
    const Ptr<PlayableCharacterModel> playable = PlayableOf(unit);
    const Ptr<CharacterModel> character = playable ? playable->Character() : nullptr;
    const Ptr<CharacterProfileModel> profile = character ? character->CharacterProfile() : nullptr;
    return profile ? profile->BodyShape : CharacterBodyShape::Middle;
}

/// The marked victory spot of the map, if it has one.
Handle<PositionNodeGimmickSetting> VictorySpot() {
    if (!MapManager::IsValid() || !MapManager::I()->GetGimmickController())
        return nullptr;
    for (const Handle<GimmickSetting>& setting :
         MapManager::I()->GetGimmickController()->GetGimmickSettings(GimmickType::PositionNode)) {
        const Handle<PositionNodeGimmickSetting> node = setting.As<PositionNodeGimmickSetting>();
        // The first matching node wins. Param() is tested here, which is why ResetInitialPosition
        // can read the returned spot's Param() without a test of its own.
        if (node && node->Param() && node->Param()->GroupType == PositionNodeGroup::VictoryPerformance)
            return node;
    }
    return nullptr;
}

/// In a dungeon without a victory spot the party lines up in the boss room, or in the room it is in.
Handle<Transform> DungeonAnchor() {
    if (!MapManager::IsValid())
        return nullptr;
    const Handle<DungeonController>& dungeon = MapManager::I()->GetDungeonController();
    if (!dungeon)
        return nullptr;
    // The boss room comes first even when the party is standing in another area; the current area
    // is the fallback.
    if (const Handle<DungeonParts> boss = dungeon->GetBossRoomPart())
        return boss->GetTransform();
    const Ptr<DungeonPartArea> area = dungeon->GetCurrentArea();
    return area && area->Part() ? area->Part()->GetTransform() : nullptr;
}

} // namespace

VELK_REGISTER(ResultVictoryParameter) {}
VELK_REGISTER(ResultVictoryScene) {
    VELK_SCENE_EVENT(ResultVictoryScene::Event::Skip, OnSkip);
}

void ResultVictoryParameter::InvokeFinishOnce(const ResultVictoryFinishParameter& finish) {
    // The callback is moved out before it is called, so a call back into this method from inside
    // it finds nothing left to run.
    Action<ResultVictoryFinishParameter> onFinish = std::exchange(m_OnFinish, {});
    onFinish.Invoke(finish);
}

// Units without a character in the field are left out, so callers can use each handle without
// testing it.
std::vector<Handle<Character>> ResultVictoryScene::PartyCharacters() const {
    std::vector<Handle<Character>> characters;
    if (const Ptr<PlayerUnitSet> party = TheParty())
        for (const Ptr<PlayerUnit>& unit : party->Units())
            if (unit && unit->Player)
                characters.push_back(unit->Player);
    return characters;
}

Routine ResultVictoryScene::OnCreateSceneImpl() {
    // Read before the routine starts, because both the effect's time and the camera depend on it.
    // With no current character the member keeps its default value.
    if (const Ptr<PlayerUnitSet> party = TheParty())
        if (const Ptr<PlayableCharacterModel> playable = PlayableOf(party->Current()))
            m_TargetCharaMountType = playable->MountType;
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    // The component can be looked up only in a loaded layout. The code below still allows for a
    // layout without it and then runs the performance with no fades, button or effect.
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_UI = layout->GetComponent<UIVictoryMotion>();
    if (m_UI)
        m_UI->SetInteractableSkipButton(false);
    // Started and not awaited, so creating the scene does not last as long as the performance. The
    // handle is kept for OnSkip to stop it.
    m_Routine = StartRoutine(StartVictoryMotions());
}

Routine ResultVictoryScene::StartVictoryMotions() {
    // Awaited so that the party is moved only after the fade-out has ended.
    if (m_UI)
        co_await m_UI->PlayFadeOutAnimation();
    ResetInitialPosition();
    co_await NextFrame();
    for (const Handle<Character>& character : PartyCharacters()) {
        if (const Ptr<BodyEffectModule> effects = character->Optional().BodyEffectModule.Module())
            effects->ForceReleaseAllEffect();
        if (const Ptr<CharacterRenderer> renderer = character->GetCharacterRenderer())
            renderer->ResetMaterial();
    }
    // The loop goes to the whole party, the leader included. The leader's own call further down
    // then starts the same motion from its beginning, so it has to come second.
    PlayLoopMotion();
    const Ptr<PlayerUnitSet> party = TheParty();
    const Handle<Character> leader = party ? party->CurrentControlCharacter() : nullptr;
    if (leader) {
        const Handle<Transform> head =
            leader->Transforms() ? leader->Transforms()->Find(FOCUS_MODEL_NODE_NAME) : nullptr;
        // Taken once and handed over in Finish; later movement of the head does not change it. A
        // leader without the head node reports its own transform's position.
        m_FocusHeadPosition = head ? head->Position() : leader->Component::GetTransform()->Position();
        leader->PlayAnimationImmediate(MotionKey::UIVictory, -1, 0, 0, {}, {});
    }
    // Raised before the call, since the call may lower it at once when no camera can play. In the
    // other order the flag would stay up and the wait at the end of this routine would never
    // finish.
    m_IsCameraAnimationRunning = true;
    PlayVictoryCameraAnimation();
    const Ptr<Parameter> param = Param();
    // Until this line the time is NOT_PENDING, so no skip can cut in before the party is placed
    // and the focus position is known. With the clock at 20 and a wait of 2, the button opens on
    // the first frame step at 22 or later; without performance data the wait is 0.
    m_EnableSkipTimeAt =
        Clock::Time() + (param && param->performanceData ? param->performanceData->enableSkipWaitTime : 0);
    if (m_UI) {
        const float effectTime = m_UI->GetEffectPlayTime(m_TargetCharaMountType);
        // A negative effect time leaves m_EffectPlayAt at NOT_PENDING, and the effect is not
        // started. With the clock at 20 and a time of 0.5 it starts from 20.5 on.
        if (effectTime >= 0)
            m_EffectPlayAt = Clock::Time() + effectTime;
    }
    if (SoundManager::IsValidFieldSound())
        SoundManager::ChangeFieldSoundState(FieldMusicPlayer::States::UXScene, 0);
    SoundManager::ChangeMusic(VICTORY_MUSIC_ID, 0);
    if (m_UI)
        co_await m_UI->PlayFadeInAnimation();
    // Passes at once if the camera already ended during the fade-in, as the flag stays down.
    co_await WaitUntil([this] { return !m_IsCameraAnimationRunning; });
    Finish();
}

// Looks for an anchor in order: the marked victory spot, the dungeon room, the current player's
// own place. If none exists the party is left wholly as it was, with its effects, faces and active
// state untouched.
void ResultVictoryScene::ResetInitialPosition() {
    const Ptr<PlayerUnitSet> party = TheParty();
    if (!party)
        return;
    Handle<Transform> anchor;
    if (const Handle<PositionNodeGimmickSetting> spot = VictorySpot()) {
        anchor = spot->GetTransform();
        if (MapManager::IsValid() && !spot->Param()->StringValue.empty())
            MapManager::I()->ApplyFadeParam(std::string(spot->Param()->StringValue));
    }
    if (!anchor)
        anchor = DungeonAnchor();
    if (!anchor)
        anchor = party->GetCurrentPlayerTransform();
    if (!anchor)
        return;
    // Both values are copied before anyone moves. The anchor may be the current player's own
    // transform, which is the first to be moved and turned; reading it again for the next member
    // would shift the rest of the line.
    const Vector3 anchorPosition = anchor->Position();
    const Quaternion anchorRotation = anchor->Rotation();
    const auto line = [&](const Ptr<PlayerUnit>& unit, int32_t number) {
        if (!unit || !unit->Player)
            return;
        SetPlayerPosition(unit->Player, number, anchorPosition, anchorRotation);
        unit->HideOptionMonster();
        if (const Ptr<CharacterEffectPlayer> effects = unit->Player->EffectPlayer())
            effects->Clear();
        if (const Ptr<CharacterRenderer> renderer = unit->Player->GetCharacterRenderer())
            renderer->SetFaceType(CharacterFaceType::Normal);
    };
    line(party->Current(), 1);
    // The current unit holds number 1 and the others count up from 2 in party order. Units without
    // a character use up no number: with A, B, C and B current, B gets 1, A gets 2 and C gets 3.
    int32_t number = 2;
    for (const Ptr<PlayerUnit>& unit : party->Units()) {
        if (!unit || unit == party->Current() || !unit->Player)
            continue;
        line(unit, number++);
        // Members other than the current one may be switched off, so they are turned on here,
        // after being placed, and appear at their new spot.
        unit->SetActive(true);
    }
    SetUpdateWhenOffscreen(true);
}

Vector3 ResultVictoryScene::LineUpPosition(const VictoryPerformanceData& data, int32_t positionNumber,
                                           const Vector3& anchorPosition, const Quaternion& anchorRotation) {
    // Offsets are in the anchor's own axes, so they turn with it. With the anchor at (10, 0, 0)
    // turned half round about the vertical, a centre offset of (0, 0, 2) puts the centre at (10,
    // 0, -2), and a position 1 of (1, 0, 0) puts that member at (9, 0, -2).
    const Vector3 centre = anchorPosition + anchorRotation * data.playerPositioningCenterOffset;
    switch (positionNumber) {
    case 1:
        return centre + anchorRotation * data.playerPosition1;
    case 2:
        return centre + anchorRotation * data.playerPosition2;
    case 3:
        return centre + anchorRotation * data.playerPosition3;
    // Numbers outside 1 to 3 stand on the centre itself, so a fourth member would get no offset of
    // its own.
    default:
        return centre;
    }
}

Vector3 ResultVictoryScene::FacingAwayFromCentre(const Vector3& centre, const Vector3& standing) {
    const Vector3 away = standing - centre;
    // Height is dropped before normalizing, so the result is level and of length 1. Standing at
    // (3, 1, 4) from a centre at the origin gives (3, 0, 4), then (0.6, 0, 0.8).
    return Vector3(away.x, 0, away.z).Normalized();
}

Vector3 ResultVictoryScene::GetPlayerGroundedPosition(const Vector3& target) {
    // The ray starts above the target so that ground somewhat higher than it is still found. For a
    // target at height 1 it starts at 4, and ground at 1.5 puts the member at 1.5. Where nothing
    // is hit the target is used ungrounded.
    const auto hit = Physics::Raycast(Ray(target + Vector3(0, GROUND_RAY_LIFT, 0), Vector3(0, -1, 0)),
                                      std::numeric_limits<float>::infinity(),
                                      {.layerMask = GROUND_LAYER_MASK, .hitTriggers = false});
    return hit ? hit->point : target;
}

void ResultVictoryScene::SetPlayerPosition(const Handle<Character>& character, int32_t positionNumber,
                                           const Vector3& anchorPosition, const Quaternion& anchorRotation) {
    const Ptr<Parameter> param = Param();
    // Without performance data the member keeps its place and heading, though the caller still
    // clears its effects and resets its face.
    if (!param || !param->performanceData)
        return;
    const VictoryPerformanceData& data = *param->performanceData;
    // The same centre as in LineUpPosition, not grounded. That does no harm, since the facing
    // ignores height.
    const Vector3 centre = anchorPosition + anchorRotation * data.playerPositioningCenterOffset;
    const Vector3 grounded =
        GetPlayerGroundedPosition(LineUpPosition(data, positionNumber, anchorPosition, anchorRotation));
    if (const Ptr<CharacterPhysics>& physics = character->Physics())
        physics->SetPosition(grounded);
    else
        character->Component::GetTransform()->SetPosition(grounded);
    const Vector3 direction = FacingAwayFromCentre(centre, grounded);
    if (direction == Vector3::Zero())
        return;
    // The look direction and the transform get the same heading, so neither is left with the old
    // one.
    if (const Ptr<LookDirection> look = character->Look())
        look->SetDirection(direction, true);
    character->Component::GetTransform()->SetRotation(Quaternion::LookRotation(direction, Vector3::Up()));
}

// Inactive children are included, so meshes switched on later in the performance carry the flag
// too. Finish clears it by the same walk, setting false whatever a mesh had before.
void ResultVictoryScene::SetUpdateWhenOffscreen(bool update) const {
    for (const Handle<Character>& character : PartyCharacters())
        for (const Handle<SkinnedMeshRenderer>& mesh :
             character->GetSceneObject()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include))
            mesh->updateWhenOffscreen = update;
}

void ResultVictoryScene::PlayLoopMotion() const {
    for (const Handle<Character>& character : PartyCharacters()) {
        // A member already in the motion is left alone, so calling this again would not restart
        // it.
        if (character->IsPlayingSequence(MotionKey::UIVictory))
            continue;
        character->PlayAnimationImmediate(MotionKey::UIVictory, -1, 1, 0, {}, {});
        character->GetSceneObject()->SetActive(false);
        character->GetSceneObject()->SetActive(true);
    }
}

// Each way out that plays no camera calls the ended action itself: no data, no leader, or no
// handler returned. The routine waits on the flag this lowers, so a new early return here must
// call it as well.
void ResultVictoryScene::PlayVictoryCameraAnimation() {
    const Ptr<Parameter> param = Param();
    const Ptr<PlayerUnitSet> party = TheParty();
    const Handle<Character> leader = party ? party->CurrentControlCharacter() : nullptr;
    const auto ended = Action<>(this, [this] {
        m_AnimationCameraHandler = nullptr;
        m_IsCameraAnimationRunning = false;
    });
    if (!param || !param->performanceData || !leader) {
        ended.Invoke();
        return;
    }
    m_AnimationCameraHandler =
        PlayVictoryCamera(*param->performanceData, m_TargetCharaMountType, BodyShapeOf(party->Current()),
                          leader->Component::GetTransform(), ended);
    if (!m_AnimationCameraHandler)
        ended.Invoke();
}

void ResultVictoryScene::AfterFrameStep() {
    const double now = Clock::Time();
    // Setting the time back to NOT_PENDING, the largest float, makes this run once instead of on
    // every later frame.
    if (now >= m_EnableSkipTimeAt) {
        m_IsSkipEnabled = true;
        if (m_UI)
            m_UI->SetInteractableSkipButton(true);
        m_EnableSkipTimeAt = NOT_PENDING;
    }
    // Tests the clock apart from the routine, so the effect can start while the routine is still
    // waiting for the fade-in.
    if (m_UI && !m_UI->IsStartedEffect() && now >= m_EffectPlayAt) {
        m_UI->PlayEffect();
        m_EffectPlayAt = NOT_PENDING;
    }
}

bool ResultVictoryScene::OnSkip() {
    // The button reacts only once the wait is over; a skip before that is no skip.
    if (!m_IsSkipEnabled)
        return true;
    // The routine has to stop first. Lowering the camera flag below would otherwise satisfy its
    // last wait, and it would go on to call Finish as well.
    StopRoutine(m_Routine);
    // The handler is taken out of the member before it is ended, so the member is already empty if
    // the ended action runs during the call.
    if (const Ptr<AnimationCameraHandler> camera = std::exchange(m_AnimationCameraHandler, nullptr))
        camera->ImmediateEnd();
    m_IsCameraAnimationRunning = false;
    if (m_UI)
        m_UI->ImmediateEndFadeInAnimation();
    Finish();
    return true;
}

// Reached from the routine's end or from a skip. Motions and music are not stopped here, because
// the scene stays on view after reporting.
void ResultVictoryScene::Finish() {
    if (m_UI)
        m_UI->StopEffect();
    SetUpdateWhenOffscreen(false);
    if (const Ptr<Parameter> param = Param())
        param->InvokeFinishOnce({Handle<ResultVictoryScene>(this), m_FocusHeadPosition});
}

} // namespace Velk
