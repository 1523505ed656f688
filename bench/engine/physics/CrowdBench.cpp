/*
 * Times a crowd of animated actors moving over a hilly mesh, and single ray casts against that
 * mesh. In the crowd, the clip drives 40 bones and the root of each actor, and Runner turns the
 * root motion into a ground test and a controller move. The ray benchmark gives the same triangles
 * to the Bullet library and casts the same rays through both.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "support/Figure.h"

#include <btBulletCollisionCommon.h>

namespace Engine {
namespace {

constexpr std::uint32_t MAP_CELLS = 159; // 50,562 triangles
constexpr float MAP_MIDDLE = MAP_CELLS / 2.0f;
constexpr int BONES_PER_LIMB = 8;
constexpr int LIMBS = 5;
constexpr int KEYS_PER_SECOND = 30;

Ptr<Mesh> BuildHills() {
    MeshData data;
    for (std::uint32_t row = 0; row <= MAP_CELLS; ++row) {
        for (std::uint32_t column = 0; column <= MAP_CELLS; ++column) {
            const Vector2 spot(static_cast<float>(column), static_cast<float>(row));
            // Heights stay between -2 and 2, which the actors' starting height and the rays'
            // length rely on.
            data.positions.emplace_back(spot.x, std::sin(spot.x * 0.3f) + std::cos(spot.y * 0.2f), spot.y);
            const std::uint32_t near = row * (MAP_CELLS + 1) + column;
            const std::uint32_t far = near + MAP_CELLS + 1;
            // The last row and column only close the cells before them. Cell 0 gives the triangles
            // 0, 160, 161 and 0, 161, 1, both wound the same way.
            if (row < MAP_CELLS && column < MAP_CELLS) {
                data.indices.insert(data.indices.end(), {near, far, far + 1, near, far + 1, near + 1});
            }
        }
    }
    const auto mesh = Make<Mesh>(std::move(data));
    SceneObject::Create("Map")->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
    return mesh;
}

/// Every bone moves and turns, and the root walks a circle.
Ptr<AnimationClip> BuildRun() {
    ClipData data{.loop = true, .rootMotion = ""};
    // The root goes 4 units forward and turns 60 degrees in each one-second loop, so six loops
    // close the circle.
    data.nodes.push_back(
        {.position = {{0, 1}, {{}, {0, 0, 4}}}, .rotation = {{0, 1}, {{}, Quaternion::Euler(0, 60, 0)}}});
    for (int limb = 0; limb < LIMBS; ++limb) {
        NodeTrack track{.path = std::to_string(limb)};
        // Key 30 is included: at time 1 the sine is back at its value for time 0, so the loop has
        // no jump.
        for (int key = 0; key <= KEYS_PER_SECOND; ++key) {
            const float time = static_cast<float>(key) / KEYS_PER_SECOND;
            const float swing = std::sin(time * 2 * Math::PI);
            track.position.times.push_back(time);
            track.position.values.emplace_back(0, 0.2f + swing * 0.01f, 0);
            track.rotation.values.push_back(Quaternion::Euler(swing * 20, 0, 0));
        }
        track.rotation.times = track.position.times;
        // The paths run "0", "0/Bone", "0/Bone/Bone" and so on, eight to a limb, and must match
        // the names and nesting that AddActor creates.
        for (int bone = 0; bone < BONES_PER_LIMB; ++bone, track.path += "/Bone") {
            data.nodes.push_back(track);
        }
    }
    return Make<AnimationClip>(std::move(data));
}

/// Moves as a character does: a ground test, then the root motion and a little gravity.
struct Runner : Component, IRootMotionListener {
    void WhenRootMoved() override {
        const auto animator = GetComponent<Animator>();
        std::array<RaycastHit, 6> hits;
        const Ray down(GetTransform()->Position() + Vector3::Up(), Vector3::Down());
        // The actors are on layer 9, so a mask of 1 leaves the test to the map. The result is
        // unused; only its cost counts.
        Bench::DoNotOptimize(Physics::SphereCast(down, 0.5f, hits, 3.5f, {.layerMask = 1, .hitTriggers = false}));
        GetTransform()->SetLocalRotation(GetTransform()->LocalRotation() * animator->DeltaRotation());
        GetComponent<CharacterController>()->Move(animator->DeltaPosition() + Vector3::Down() * 0.1f);
    }
};

void AddActor(int number, const Ptr<AnimationClip>& run) {
    constexpr int actorsPerRow = 12;
    constexpr float spacing = 4;
    const auto actor = SceneObject::Create("Actor");
    actor->SetLayer(9);
    // Twelve to a row from (50, 50), so 120 actors start well inside the map, and at height 3,
    // above the highest hill.
    actor->GetTransform()->SetPosition(
        {50 + spacing * float(number % actorsPerRow), 3, 50 + spacing * float(number / actorsPerRow)});
    actor->GetTransform()->SetEulerAngles({0, 37 * float(number), 0});
    actor->AddComponent<CharacterController>()->SetCenter(Vector3::Up());
    actor->AddComponent<Runner>();

    Handle<SceneObject> bone;
    for (int limb = 0; limb < LIMBS; ++limb) {
        bone = SceneObject::Create(std::to_string(limb), actor->GetTransform());
        // Starts at 1 because the limb's own object is the first of its eight bones.
        for (int joint = 1; joint < BONES_PER_LIMB; ++joint) {
            bone = SceneObject::Create("Bone", bone->GetTransform());
        }
    }
    // bone is now the tip of the last limb, so this trigger is carried along by the animation.
    bone->SetLayer(9);
    bone->AddComponent<SphereCollider>()->SetTrigger(true);
    const auto body = SceneObject::Create("Body", actor->GetTransform());
    body->SetLayer(9);
    body->AddComponent<CapsuleCollider>()->SetTrigger(true);
    // Added last, when the bones that the clip's paths name are in place.
    actor->AddComponent<Animator>()->PlayClip(run);
}

} // namespace

VELK_BENCHMARK(Crowd) {
    constexpr int warmUpFrames = 400;
    const auto frame = [] { World::RunFrame(1.0 / 30); };
    const Ptr<AnimationClip> run = BuildRun();
    BuildHills();

    int actors = 0;
    // Actors stay in the world between calls, so counts must be asked for in rising order: 120
    // after 30 adds 90.
    const auto timeWith = [&](int count) {
        for (; actors < count; ++actors) {
            AddActor(actors, run);
        }
        for (int warmUp = 0; warmUp < warmUpFrames; ++warmUp) {
            frame();
        }
        return Bench::Time(frame);
    };
    const double few = timeWith(30);
    const double many = timeWith(120);
    Bench::Report("a frame of 120 actors", many * 1000, 4, "ms");
    Bench::ReportRatio("120 actors against 30", many, few, 5);
    Bench::ReportNoAllocation("a frame of 120 actors", frame);
}

VELK_BENCHMARK(Raycast) {
    // A copy that must outlive the shape, as Bullet's vertex array keeps pointers into it rather
    // than copying the triangles.
    MeshData data = BuildHills()->Data();
    btTriangleIndexVertexArray triangles(
        static_cast<int>(data.indices.size() / 3), reinterpret_cast<int*>(data.indices.data()), 3 * sizeof(int),
        static_cast<int>(data.positions.size()), &data.positions[0].x, sizeof(Vector3));
    btBvhTriangleMeshShape shape(&triangles, true);
    btCollisionObject map;
    map.setCollisionShape(&shape);
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    // Declared after everything it points to, so that it is destroyed first: its destructor still
    // uses the map object and the broadphase.
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    world.addCollisionObject(&map);

    constexpr float length = 20;
    std::vector<Ray> rays;
    for (float turn = 0; turn < 360; ++turn) {
        const Vector3 outwards = Quaternion::Euler(0, turn, 0) * Vector3::Forward();
        // The rays start 40 units from the middle at height 5 and fall at 45 degrees, so they meet
        // the ground 3 to 7 units further out. That is at most 9.9 units along the ray, within its
        // length and before the map's edge.
        rays.emplace_back(Vector3(MAP_MIDDLE, 5, MAP_MIDDLE) + outwards * 40, outwards + Vector3::Down());
    }

    const double ours = Bench::Time([&] {
        for (const Ray& ray : rays) {
            Bench::DoNotOptimize(Physics::Raycast(ray, length));
        }
    });
    const double library = Bench::Time([&] {
        for (const Ray& ray : rays) {
            const Vector3 end = ray.GetPoint(length);
            // A new callback for each ray, since it keeps the closest hit so far and would reject
            // farther hits of the next ray.
            btCollisionWorld::ClosestRayResultCallback hit({ray.origin.x, ray.origin.y, ray.origin.z},
                                                           {end.x, end.y, end.z});
            world.rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
            Bench::DoNotOptimize(hit);
        }
    });
    Bench::ReportRatio("a ray cast against the library's own", ours, library, 1.5);
}

} // namespace Engine
