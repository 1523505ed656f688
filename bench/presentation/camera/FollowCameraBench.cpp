/*
 * Times a follow-camera step against the two physics casts it makes, to show how much the camera
 * costs beyond its queries. The stage builds a small world and drives the camera directly through
 * ForceExecute, without running frames. The bare casts copy their rays from the camera's current
 * state, so they must be built after the stage has been stepped to rest. Both sides then run the
 * same number of steps in alternation.
 */
#include "actors/character/Character.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraParameter.h"
#include "presentation/camera/CameraSettings.h"
#include "presentation/camera/FollowCamera.h"
#include "support/Figure.h"

namespace Velk {
namespace {

constexpr float FRAME = 1.0f / 30;
constexpr int STEPS = 1000;
constexpr int GROUND_LAYER = 10;
constexpr int WALL_LAYER = 11;
constexpr int THROUGH_LAYER = 24;
// A layer number becomes one bit of the mask: layer 10 gives 1 << 10 = 1024. Physics queries take
// the mask, SetLayer takes the number.
constexpr int GROUND_MASK = 1 << GROUND_LAYER;
constexpr float PROBE_RADIUS = 0.3f;

Handle<SceneObject> Box(const std::string& name, int layer, Vector3 position, Vector3 size) {
    const Handle<SceneObject> box = SceneObject::Create(name);
    box->SetLayer(layer);
    box->GetTransform()->SetPosition(position);
    box->AddComponent<BoxCollider>()->SetSize(size);
    return box;
}

/// The follow camera behind a character on a field: ground, a ring of walls and a see-through obstacle between the
/// character and the camera, which the camera eases in front of.
struct Stage {
    Stage() {
        Resources::Add("Bench/CameraRig.json", R"({
            "CameraManager": {"m_MainCamera": "#Main"},
            "/Main": {"Camera": {"isMain": true, "fieldOfView": 60}}
        })");
        root = Instantiate(Resources::Load<SceneObject>("Bench/CameraRig"));
        manager = CameraManager::I();
        // A box is placed by its centre, so one unit of height at y = -0.5 puts the ground's top
        // at y = 0, the level the probe length in BareCasts counts on.
        Box("Ground", GROUND_LAYER, {0, -0.5f, 0}, {200, 1, 200});
        for (int i = 0; i < 48; ++i) {
            // Walls stand every 7.5 degrees on a circle of radius 30, about 3.9 units apart. They
            // give the queries a populated scene while staying far from the character at the
            // origin.
            const float angle = static_cast<float>(i) * 6.2831853f / 48;
            Box("Wall", WALL_LAYER, {30 * std::sin(angle), 2, 30 * std::cos(angle)}, {3, 4, 3});
        }
        Box("Hedge", THROUGH_LAYER, {0, 1, -4}, {6, 3, 1});
        // The boxes were moved through their transforms, so the physics scene has to take over
        // those positions before anything casts against them.
        Physics::SyncTransforms();
        character = SceneObject::Create("Player")->AddComponent<Character>();
        manager->ChangeTargetCharacter(character);
        manager->ChangeFollowCamera();
        manager->LookForward(true);
        manager->MoveImmediate();
        follow = manager->Behaviour(CameraBehaviourType::Follow).Cast<FollowCamera>();
        World::RunFrame(FRAME);
        // ForceExecute is called outside a frame, so the step length has to be set here for the
        // steps to advance by the same 1/30 s as the frame just run.
        Clock::SetFixedDeltaTime(FRAME);
    }

    void Steps() {
        for (int i = 0; i < STEPS; ++i)
            follow->ForceExecute();
    }

    Handle<SceneObject> root;
    Handle<CameraManager> manager;
    Handle<Character> character;
    Ptr<FollowCamera> follow;
};

/// The two casts of a step, made bare with the same arguments: the ground probe ahead of the focus and the sphere
/// from the character's top towards the camera.
class BareCasts {
public:
    // Copies everything it needs out of the stage, so later camera steps don't change the rays.
    // The stage's follow camera must already have run.
    explicit BareCasts(const Stage& stage) {
        const CameraParameter& parameter = *stage.manager->Parameter();
        const FollowCameraCommonParameterSetting& common = *parameter.FollowCommonSetting;
        const CameraTransform& current = stage.follow->CurrentTransform();
        const Vector3 focus = parameter.TargetFocusPosition();
        const float d = common.InclinationTargetDist;
        const float k = FollowCamera::INCLINATION_HEIGHT_TAN;
        const Vector3 ahead = stage.manager->MainCamera()->GetTransform()->Forward();
        const Vector3 flat = Vector3(ahead.x, 0, ahead.z).Normalized();
        m_Probe = Ray{focus + flat * d + Vector3{0, 1.5f * k * d, 0}, Vector3::Down()};
        // The probe starts 1.5kd above the focus, so a length of focus.y + 3kd ends it 1.5kd below
        // y = 0. With kd = 1 and the focus at 1.2 it runs from 2.7 down to -1.5, crossing the
        // ground's top.
        m_ProbeLength = focus.y + 3 * k * d;
        m_Sphere = Ray{parameter.TargetTopPosition(), current.Rotation() * Vector3::Forward()};
        m_SphereLength = current.distance + common.OvertakeDestinationOffsetD;
    }

    void Steps() {
        for (int i = 0; i < STEPS; ++i) {
            Bench::DoNotOptimize(Physics::Raycast(m_Probe, m_ProbeLength, {.layerMask = GROUND_MASK}));
            Bench::DoNotOptimize(
                Physics::SphereCast(m_Sphere, PROBE_RADIUS, m_SphereLength,
                                    {.layerMask = CameraBehaviourBase::BLOCKING_LAYER_MASK, .hitTriggers = false}));
        }
    }

    // Repeats the timed sphere cast with the same arguments, so the printed note tells whether the
    // baseline pays for a hit or for a miss.
    bool SphereHits() const {
        return Physics::SphereCast(m_Sphere, PROBE_RADIUS, m_SphereLength,
                                   {.layerMask = CameraBehaviourBase::BLOCKING_LAYER_MASK, .hitTriggers = false})
            .has_value();
    }

private:
    Ray m_Probe;
    float m_ProbeLength = 0;
    Ray m_Sphere;
    float m_SphereLength = 0;
};

VELK_BENCHMARK(FollowCamera) {
    Stage stage;
    // The first thousand steps let the camera ease to rest, so that the note, the allocation count
    // and the copied rays below all describe the steady state.
    stage.Steps();
    Bench::Note("the camera's distance in front of the see-through obstacle", stage.follow->CurrentTransform().distance,
                "units");
    Bench::ReportNoAllocation("a steady follow-camera step", [&] { stage.follow->ForceExecute(); });
    BareCasts bare(stage);
    Bench::Note("the bare sphere cast hits the obstacle", bare.SphereHits() ? 1 : 0, "");
    Bench::Profiled("1,000 follow-camera steps", [&] { stage.Steps(); });
    Bench::Profiled("their casts made bare", [&] { bare.Steps(); });
    const auto [ours, casts] = Bench::TimeAlternately([&] { stage.Steps(); }, [&] { bare.Steps(); });
    Bench::ReportRatio("1,000 follow-camera steps, against their casts made bare", ours, casts, 1.5);
}

} // namespace
} // namespace Velk
