/*
 * Checks that handling input allocates nothing while two fingers and a gamepad cursor move at
 * once. The scene is a canvas with a virtual stick and a button panel, made from the game's
 * resources. Everything that happens once, such as loading, spawning and putting the fingers down,
 * comes before the measured part, which then only posts moves.
 */
#include "app/input/InputManager.h"
#include "app/input/actions/ActionMaps.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/sticks/UIInputVirtualStick.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/engine/Pad.h"
#include "support/engine/Player.h"
#include "support/services/ScratchKeys.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

Handle<SceneObject> Spawn(std::string_view resource, const Handle<Transform>& parent = nullptr) {
    return Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>(resource)), parent);
}

VELK_BENCHMARK(InputFrame) {
    constexpr Vector2 ON_STICK{190, 170};
    constexpr Vector2 ON_FIELD{1000, 400};
    constexpr int FRAMES = 60;
    Clock::UseVirtualTime();
    UseScratchKeys();
    LoadTexts();
    const auto input = SceneObject::Create()->AddComponent<InputManager>();
    const Handle<Transform> canvas = Spawn("UI/Kit/Canvas")->AddComponent<EventSystem>()->GetTransform();
    input->SetVirtualStick(Spawn("UI/New/InGameMain/UIInputVirtualStick", canvas)->GetComponent<UIInputVirtualStick>());
    Spawn("UI/Kit/Panel", canvas)->AddComponent<Button>();
    input->OutGameUI().Enable();

    const Pad pad;
    const auto cursor = Spawn("UI/System/UIPadInput")->GetComponent<UIPadInput>();
    RunFrames();
    cursor->SetDevice(PointerDeviceType::Gamepad);
    cursor->Initalize(true, {}, Make<GamePadControllInfo>());
    // The ids 0 and 1 are those of the moves below, which continue these two touches.
    FingerDown(ON_STICK, 0);
    FingerDown(ON_FIELD, 1);

    // The cursor stays over the panel. Posting the events counts too, as the window does that in every frame.
    Bench::ReportNoAllocation("60 frames with two moving touches and a moving cursor", [&] {
        for (int frame = 0; frame < FRAMES; ++frame) {
            // Alternating sides makes every post a real move: the first finger's x goes from 240
            // to 140 and back, the second's from 1050 to 950. The positions stay bounded however
            // many frames run.
            const Vector2 side = frame % 2 == 0 ? Vector2::Right() : Vector2::Left();
            Input::PostTouch(0, TouchPhase::Moved, ON_STICK + side * 50);
            Input::PostTouch(1, TouchPhase::Moved, ON_FIELD + side * 50);
            pad.LeftStick(side);
        }
    });
}

} // namespace

} // namespace Velk
