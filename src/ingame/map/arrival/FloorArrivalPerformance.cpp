/*
 * Plays the walk-in at the start of a floor: Run sets the character down at an offset from the
 * start point, disables its controller and has it walk until it has covered the offset's
 * horizontal length. Meanwhile ZoomOut runs as a routine of its own and eases the camera back by
 * the distance walked. The two share a Done flag, which Run waits on before it ends the camera
 * override and enables the controller again. If the setting, the start point or the character is
 * absent, the camera is still turned forward and the screen uncovered, but nobody walks.
 */
#include "ingame/map/arrival/FloorArrivalPerformance.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "actors/character/CharacterManager.h"
#include "actors/control/PlayerController.h"
#include "actors/targeting/Targeting.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "engine/content/Resources.h"
#include "engine/scene/Transform.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/MapStartPoint.h"
#include "ingame/quests/QuestManager.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {
namespace {

constexpr float FADE_IN_TIME = 0.5f;
constexpr float NO_OVERRIDE = -1;

float HorizontalDistance(Vector3 a, Vector3 b) {
    return Vector2(a.x - b.x, a.z - b.z).Magnitude();
}

// Held by Ptr in both Run and ZoomOut, so the flag lives on whichever routine ends first.
struct Done final : Object {
    bool value = false;
};

/// A zero offset walks nothing: the blend ends at once rather than divide by it.
float BlendAt(const FloorArrivalSettingData& setting, float walked, float whole) {
    // Having walked 1 of 4 reads the curve at 0.25; walking past the whole reads it at 1.
    return whole > 0 ? setting.CameraDistanceCurve().Evaluate(Math::Clamp01(walked / whole)) : 1;
}

/// Fades the map in, unless the screen is clear already or held covered.
void UncoverScreen() {
    const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
    if (fade && fade->IsFadeOut() && !fade->IsFadeOutKeep())
        fade->In({}, FADE_IN_TIME);
}

void WalkForward(Character& character) {
    // The direction is the character's facing at the time of the call, not a bearing towards the
    // start point.
    character.EnqueueCommand(Make<MoveStartCommand>(character.RootTransform()->Forward(), false));
}

/// Draws the camera back from close by as the character walks onto the start point.
Routine ZoomOut(Ptr<FloorArrivalSettingData> setting, Handle<Character> character, Vector3 destination,
                Ptr<Done> done) {
    const Handle<CameraManager> camera = CameraManager::IsValid() ? CameraManager::I() : nullptr;
    if (camera && character) {
        // Read before the override is set, so the blend ends at the distance that was in use
        // before the zoom.
        const float normal = camera->CurrentCameraDistance();
        camera->SetOverrideDistance(setting->CameraDistanceAtStart());
        const Vector3 start = character->RootTransform()->Position();
        const float whole = HorizontalDistance(start, destination);
        while (character) {
            const float walked = HorizontalDistance(character->RootTransform()->Position(), start);
            // The end is judged by the curve's value, not by the distance: a curve that reaches 1
            // halfway ends the zoom there.
            if (BlendAt(*setting, walked, whole) >= 1)
                break;
            camera->SetOverrideDistance(FloorArrivalPerformance::CameraDistanceAt(*setting, walked, whole, normal));
            co_await NextFrame();
        }
        camera->SetOverrideDistance(NO_OVERRIDE);
    }
    // Set on each way out, with or without a camera or a character, because Run waits for it.
    done->value = true;
}

} // namespace

VELK_REGISTER(FloorArrivalSettingData) {
    VELK_FIELDS(m_StartOffset, m_CameraDistanceCurve, m_CameraDistanceAtStart);
}

std::string FloorArrivalPerformance::SettingPath(bool isPrologue, int32_t questId) {
    const std::string path = FloorArrivalSettingData::PATH;
    return isPrologue && questId == PROLOGUE_QUEST_ID ? path + "Prologue" : path;
}

float FloorArrivalPerformance::CameraDistanceAt(const FloorArrivalSettingData& setting, float walked, float whole,
                                                float normalDistance) {
    // From 2 to a normal distance of 10, a blend of 0.25 gives 4. The lerp is unclamped, so a
    // curve that dips below 0 goes beyond the start distance.
    return Math::LerpUnclamped(setting.CameraDistanceAtStart(), normalDistance, BlendAt(setting, walked, whole));
}

Routine FloorArrivalPerformance::Run() {
    const bool isPrologue = GameManager::IsValid() && GameManager::I()->IsPrologue();
    const int32_t questId = QuestManager::IsValid() ? QuestManager::I()->QuestId() : 0;
    const Ptr<FloorArrivalSettingData> setting =
        Resources::Load<FloorArrivalSettingData>(SettingPath(isPrologue, questId));
    if (CameraManager::IsValid()) {
        CameraManager::I()->LookForward(true);
        CameraManager::I()->MoveImmediate();
    }
    co_await NextFrame();

    const Ptr<MapStartPoint> startPoint = MapManager::IsValid() ? MapManager::I()->MapStartPoint() : nullptr;
    const Handle<Character> character =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    // A map without a start point has nothing to walk onto; it is shown all the same, or play goes on in the dark.
    if (!setting || !startPoint || !character) {
        UncoverScreen();
        co_return;
    }
    // The offset is turned by the character's rotation, so one setting serves start points facing
    // different ways.
    const Vector3 start = startPoint->Position() + character->RootTransform()->Rotation() * setting->StartOffSet();
    character->RootTransform()->SetPosition(start);
    const Handle<PlayerController> control = character->GetPlayerController();
    if (control)
        control->SetEnabled(false);
    character->ClearCommand();
    if (const Ptr<Targeting> targeting = character->GetTargeting())
        targeting->SetTarget(startPoint->Position());
    WalkForward(*character);

    const auto zoomed = Make<Done>();
    const Vector3 destination(startPoint->Position().x, 0, startPoint->Position().z);
    // The zoom has to run beside the walk loop below. Without a manager to run it the flag is set
    // at once, or the wait after the walk would not end.
    if (InGameManager::IsValid())
        InGameManager::I()->StartRoutine(ZoomOut(setting, character, destination, zoomed));
    else
        zoomed->value = true;
    UncoverScreen();

    const Vector3 offset = setting->StartOffSet();
    // Turning the offset about the vertical axis does not change this length, so the unturned one
    // serves. An offset of (3, 0, 4) gives 25: the walk ends 5 units from where it began.
    const float sqrOffset = offset.x * offset.x + offset.z * offset.z;
    while (character) {
        const Vector3 here = character->RootTransform()->Position();
        // Measures the way come from the start, not the way left, so a step that passes the start
        // point still ends the walk. A zero offset ends it on the first check.
        if (Vector2(here.x - start.x, here.z - start.z).SqrMagnitude() >= sqrOffset) {
            character->MoveEnd();
            if (const Ptr<Targeting> targeting = character->GetTargeting())
                targeting->UnsetTarget();
            break;
        }
        // A character that has dropped back to idle before arriving is sent on again; otherwise it
        // would stand still and the loop would go on.
        if (character->IsPlayingSequence(MotionKey::Idle))
            WalkForward(*character);
        co_await NextFrame();
    }
    while (!zoomed->value)
        co_await NextFrame();
    if (CameraManager::IsValid())
        CameraManager::I()->SetOverrideDistance(NO_OVERRIDE);
    // Frames have passed since the controller was disabled, so the handle is tested again.
    if (control)
        control->SetEnabled(true);
}

} // namespace Velk
