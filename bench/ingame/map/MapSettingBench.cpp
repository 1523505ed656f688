/*
 * Measures what a map setting adds to a frame. LitMap builds the scene first: camera and player,
 * then lights and walls placed from the settled camera, then the setting itself. PlainCalls takes
 * handles to the same lights, camera and player and does comparable work directly in Frame. The
 * benchmark checks that the cast meets every wall, times frames with the setting enabled and
 * disabled in turns, and sets the difference against the plain calls. A steady frame with the
 * setting enabled is then checked for allocation.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "engine/content/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/render/Camera.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/pipeline/Frustum.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "ingame/map/MapSetting.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/graphics/GraphicsManager.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

// The lamp distances are all different only while this count shares no factor with the 37 in the
// constructor. The reported texts spell out 40 and 32, so they must change together with these
// constants.
constexpr int POINT_LIGHTS = 40;
constexpr int SEE_THROUGH_WALLS = 32;
/// A layer of scenery that the camera sees through.
constexpr int THROUGH_CAMERA_LAYER = 19;
constexpr float SEE_THROUGH_RADIUS = 0.2f;

/// A map setting seen by the follow camera behind the player: 40 point lights in view, and 32 thin walls across the
/// line from the camera to the player, each hit by the see-through cast.
struct LitMap {
    // The managers already exist here, because the member initialisers below run before this body.
    LitMap() {
        Resources::Add("Bench/MapSetting.json", R"({
            "MapSetting": {"defaultParam": "#Default"},
            "/Default": {"MapSettingFadeParam": {}}})");
        const Handle<SceneObject> sun = SceneObject::Create("MainLight");
        sun->SetTag("MainLight");
        sun->AddComponent<Light>();
        const Handle<SceneObject> eye = SceneObject::Create("Eye");
        camera = eye->AddComponent<Camera>();
        camera->isMain = true;
        camera->farClip = 500;
        const Handle<SceneObject> body = SceneObject::Create("Player");
        player = body->AddComponent<Character>();
        player->InitFields();
        characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
        cameras->ChangeTargetCharacter(player);
        cameras->ChangeFollowCamera(0);
        cameras->MoveImmediate();
        // The lamps and walls are laid out from the camera's position and direction as read after
        // these frames, so a camera still moving afterwards would leave them off its line of
        // sight.
        Testing::RunFrames(10);

        const Vector3 from = camera->GetTransform()->Position();
        const Vector3 forward = camera->GetTransform()->Forward();
        for (int index = 0; index < POINT_LIGHTS; ++index) {
            const Handle<Light> light = SceneObject::Create("Lamp")->AddComponent<Light>();
            light->type = LightType::Point;
            light->range = 3;
            const float angle = static_cast<float>(index) * 2.39996f;
            // Multiplying by 37 modulo 40 visits each distance from 8 to 47 once, out of order:
            // index 0 gives 8, index 1 gives 45, index 2 gives 42. The lights are therefore not
            // already sorted by distance when they are gathered.
            const float ahead = 8 + static_cast<float>((index * 37) % POINT_LIGHTS);
            // The sideways shift is at most a fifth of the distance ahead, so the lamps stay in a
            // narrow cone around the view direction however far they stand.
            light->GetTransform()->SetPosition(from + forward * ahead +
                                               camera->GetTransform()->Right() * (std::sin(angle) * 0.2f * ahead));
            lights.push_back(light);
        }
        const Vector3 to = PlayerPlace();
        const Quaternion across = Quaternion::LookRotation(to - from, Vector3::Up());
        for (int index = 0; index < SEE_THROUGH_WALLS; ++index) {
            const Handle<SceneObject> wall = SceneObject::Create("Wall");
            wall->SetLayer(THROUGH_CAMERA_LAYER);
            // Dividing by 33 keeps the walls off both ends of the line: the first stands at 1/33
            // of the way and the last at 32/33, so none sits on the camera or on the player.
            const float along = (static_cast<float>(index) + 1) / (SEE_THROUGH_WALLS + 1);
            wall->GetTransform()->SetPositionAndRotation(Vector3::Lerp(from, to, along), across);
            wall->AddComponent<BoxCollider>()->SetSize({2, 2, 0.02f});
            wall->AddComponent<MeshRenderer>();
        }
        // The setting comes last, so the lights, the walls and the followed player are all in the
        // scene when it initialises.
        setting = Load("Bench/MapSetting")->GetComponent<MapSetting>();
        setting->Initialize();
        Testing::RunFrames(3);
    }

    static Handle<SceneObject> Load(const char* path) {
        const Ptr<SceneObject> loaded = Resources::Load<SceneObject>(path);
        // Throwing here names the path that failed, before a null resource reaches Instantiate.
        if (!loaded)
            throw std::runtime_error(std::string(path) + " did not load");
        return Instantiate(loaded);
    }

    /// Where the see-through cast aims.
    Vector3 PlayerPlace() const { return player->GetTransform()->Position(); }

    // Members are initialised in the order of declaration, so the graphics manager is loaded
    // before the camera and character managers are created.
    Handle<GraphicsManager> graphics = Load("Graphics/GraphicsManager")->GetComponent<GraphicsManager>();
    Handle<CameraManager> cameras = SceneObject::Create("Cameras")->AddComponent<CameraManager>();
    Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Handle<Camera> camera;
    Handle<Character> player;
    std::vector<Handle<Light>> lights;
    Handle<MapSetting> setting;
};

/// The least that the step must do by hand: test each light's box against the view, sort those in view by their
/// distance, light the ten nearest, and cast for the walls between the camera and the player.
struct PlainCalls {
    explicit PlainCalls(const LitMap& map) : lights(map.lights), camera(map.camera), player(map.player) {}

    int Frame() {
        const Frustum view(camera->ProjectionMatrix() * camera->ViewMatrix());
        const Vector3 eye = camera->GetTransform()->Position();
        // Clearing keeps the vector's capacity, so later calls refill it without growing it while
        // the number of lights in view stays the same.
        seen.clear();
        for (const Handle<Light>& light : lights) {
            const Vector3 place = light->GetTransform()->Position();
            if (view.Sees(Bounds(place, Vector3::One() * (light->range * 2))))
                seen.emplace_back((place - eye).SqrMagnitude(), light.Get());
        }
        // Squared distances sort in the same order as distances and need no square root. The
        // projection compares the distance alone, so lights equally far away keep their order.
        std::ranges::stable_sort(seen, {}, &std::pair<float, Light*>::first);
        // With a limit of ten and 40 lights in view, indices 0 to 9 are enabled and 10 to 39
        // disabled. Lights outside the view are left as they were.
        for (std::size_t index = 0; index < seen.size(); ++index)
            seen[index].second->SetEnabled(index < MapSetting::POINT_LIGHT_MAX);
        const Vector3 toPlayer = player->GetTransform()->Position() - eye;
        // The cast is as long as the distance to the player, and the mask limits it to the
        // see-through layers. The returned hit count is what the benchmark compares with the
        // number of walls.
        return Physics::SphereCast(Ray(eye, toPlayer.Normalized()), SEE_THROUGH_RADIUS, hits, toPlayer.Magnitude(),
                                   {.layerMask = MapSetting::THROUGH_CAMERA_LAYER_MASK});
    }

    std::vector<Handle<Light>> lights;
    Handle<Camera> camera;
    Handle<Character> player;
    std::vector<std::pair<float, Light*>> seen;
    std::array<RaycastHit, MapSetting::TRANSPARENT_OBJECT_MAX> hits;
};

VELK_BENCHMARK(MapSettingAfterFrame) {
    LitMap map;
    PlainCalls plain(map);
    if (plain.Frame() != SEE_THROUGH_WALLS)
        throw std::runtime_error("the cast does not meet every wall");
    if (!map.cameras->IsEnableBlockedObjectFade())
        throw std::runtime_error("the camera does not fade what blocks its view, so the map setting casts for nothing");
    // Makes a timed body for one state. The flag is set only when it differs, so repeated runs in
    // the same state time the frame alone.
    const auto frameWith = [&map](bool enabled) {
        return [&map, enabled] {
            if (map.setting->IsEnabled() != enabled)
                map.setting->SetEnabled(enabled);
            Testing::RunFrames(1);
        };
    };
    const auto [with, without] = Bench::TimeAlternately(frameWith(true), frameWith(false));
    // Timing in turns may end with the setting disabled. It is enabled again, with two frames to
    // settle, so that the allocation check covers a frame in which it works.
    map.setting->SetEnabled(true);
    Testing::RunFrames(2);
    const double baseline = Bench::Time([&] { Bench::DoNotOptimize(plain.Frame()); });
    Bench::Note("a frame with the map setting of 40 point lights and 32 see-through walls", with * 1e6, "us");
    Bench::Note("the same frame without the map setting", without * 1e6, "us");
    // The step's cost is a difference: 300 us with the setting and 250 us without would count as
    // 50 us. Timing noise can make the difference negative, so it is held at zero.
    Bench::ReportRatio(
        "the map setting's after-frame step, 40 point lights and a full 32-hit see-through cast, against the same "
        "frustum tests, sort and sphere cast as plain calls",
        std::max(with - without, 0.0), baseline, 2);
    Bench::ReportNoAllocation("a steady frame of the map setting", [] { Testing::RunFrames(1); });
}

} // namespace
} // namespace Velk
