#include "assets/AssetPath.h"
#include "data/gimmicks/GimmickModel.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "ingame/LayerDefine.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/MapSetting.h"
#include "ingame/map/minimap/MiniMapSetting.h"
#include "presentation/camera/CameraBehaviour.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using namespace Testing;

constexpr std::uint64_t HOME_TOWN = 10100000001;
constexpr std::uint64_t FIELD = 20100000001;
constexpr std::uint64_t DUNGEON_APPROACH = 20100000002;
constexpr std::uint64_t SCOUT_HALL = 90010004101;

/// Where the server puts each map's start point, and which way it faces.
struct SampleMap {
    std::uint64_t id;
    AssetPath::AssetPathData scene;
    Vector3 start;
    float startAngle;
};

const SampleMap MAPS[] = {
    {HOME_TOWN, AssetPath::TownScene::NameData(HOME_TOWN), {0, 0, -14}, 20},
    {FIELD, AssetPath::FieldScene::NameData(FIELD), {0, 0, 0}, 45},
};

struct SampleMaps : testing::Test {
    static auto Await(const auto& future) {
        EXPECT_TRUE(RunUntil([&] { return future->Completed(); }));
        return future->GetValue();
    }

    Handle<Scene> Load(const SampleMap& map) {
        EXPECT_TRUE(Await(assets->LoadScene(map.scene, LoadSceneMode::Additive)));
        return Scene::Find(std::to_string(map.id));
    }

    static void UnloadScene(const Handle<Scene>& scene) {
        const Ptr<AsyncOperation> unload = Scene::Unload(scene);
        EXPECT_TRUE(RunUntil([&] { return unload->IsDone(); }));
    }

    static std::optional<RaycastHit> GroundBelow(Vector3 place) {
        return Physics::Raycast(Ray(place + Vector3::Up() * 50, Vector3::Down()), 100,
                                {.layerMask = 1 << LayerDefine::Ground});
    }

    Handle<ResourceManager> assets = StartAssets();
};

TEST_F(SampleMaps, EachStandsOnGroundAtItsStartAndHasItsEnvironment) {
    for (const SampleMap& map : MAPS) {
        SCOPED_TRACE(map.id);
        const Handle<Scene> scene = Load(map);
        ASSERT_TRUE(scene);
        Physics::SyncTransforms();
        const std::optional<RaycastHit> ground = GroundBelow(map.start);
        ASSERT_TRUE(ground);
        EXPECT_NEAR(ground->point.y, map.start.y, 0.05f);
        EXPECT_GT(ground->normal.y, 0.99f);

        for (const Handle<MeshRenderer>& renderer : World::FindComponents<MeshRenderer>())
            EXPECT_EQ(renderer->SharedMaterial()->GetShader()->Name(), "Velk/Map/Surface")
                << renderer->GetSceneObject()->Name();

        const Handle<MapSetting> setting = World::FindComponent<MapSetting>();
        ASSERT_TRUE(setting);
        ASSERT_TRUE(setting->DefaultParam());
        EXPECT_TRUE(setting->MainLight());
        setting->Initialize();
        EXPECT_TRUE(setting->IsInitialized());

        const auto miniMap =
            Await(assets->Load<MiniMapSetting>(AssetPath::MiniMapSetting::NameData(std::to_string(map.id))));
        ASSERT_TRUE(miniMap);
        EXPECT_GT(miniMap->FieldSize().x, 100);
        const std::string sprite = "minimap_field_" + std::to_string(map.id);
        EXPECT_TRUE(Await(assets->Load<Sprite>(AssetPath::MiniMapField::NameData(sprite))));
        UnloadScene(scene);
    }
}

// The scouts' hall, which the character shop shows in place of the town, lights its stage with a main light of its
// own: its look turns that light, and the characters on its dais are lit by it.
TEST_F(SampleMaps, TheScoutHallHasAMainLightForItsLook) {
    const SampleMap hall{SCOUT_HALL, AssetPath::TownScene::NameData(SCOUT_HALL), {}, 0};
    const Handle<Scene> scene = Load(hall);
    ASSERT_TRUE(scene);
    const Handle<MapSetting> setting = World::FindComponent<MapSetting>();
    ASSERT_TRUE(setting);
    const Handle<Light> light = setting->MainLight();
    ASSERT_TRUE(light);
    EXPECT_EQ(light->GetSceneObject()->GetScene(), scene);
}

TEST_F(SampleMaps, TheTownHasASlopeTooSteepToWalkAndTwelveLanterns) {
    Load(MAPS[0]);
    Physics::SyncTransforms();
    const std::optional<RaycastHit> slope = GroundBelow({24, 0, -15});
    ASSERT_TRUE(slope);
    EXPECT_LT(slope->normal.y, std::cos(Math::DEG_TO_RAD * 50));
    EXPECT_NEAR(GroundBelow({30, 0, -15})->point.y, 6, 0.05f);
    const auto lights = World::FindComponents<Light>();
    EXPECT_EQ(std::ranges::count(lights, LightType::Point, [](const Handle<Light>& light) { return light->type; }), 12);
}

TEST_F(SampleMaps, TheFieldsSceneryTurnsSeeThroughInSmallPieces) {
    Load(MAPS[1]);
    int pieces = 0;
    for (const Handle<MeshRenderer>& renderer : World::FindComponents<MeshRenderer>()) {
        if (renderer->GetSceneObject()->Layer() != LayerDefine::ObstacleThroughCamera)
            continue;
        ++pieces;
        const Vector3 size = renderer->WorldBounds().Size();
        EXPECT_LT(std::max(size.x, size.z), 30) << renderer->GetSceneObject()->Name();
    }
    EXPECT_GT(pieces, 20);
}

// The foliage of the field's trees hangs between the camera and the player as often as not. The see-through cast from
// the camera meets it and turns its part see-through; the follow camera's own cast passes it, so the camera does not
// jump in under every tree; and bodies walk under it, however low it hangs, as they would without it.
TEST_F(SampleMaps, TheFieldsFoliageMeetsTheSeeThroughAloneAndStopsNoBody) {
    Load(MAPS[1]);
    Physics::SyncTransforms();
    int crowned = 0;
    for (const Handle<MeshCollider>& collider : World::FindComponents<MeshCollider>()) {
        if (!collider->IsQueryOnly())
            continue;
        ++crowned;
        const Handle<SceneObject> part = collider->GetSceneObject();
        SCOPED_TRACE(part->Name());
        EXPECT_TRUE(collider->IsTrigger());
        EXPECT_EQ(part->Layer(), LayerDefine::ObstacleThroughCamera);
        EXPECT_TRUE(part->GetComponent<MeshRenderer>()) << "what the see-through swaps the materials of";
    }
    EXPECT_GT(crowned, 20);

    // Looking down through the crowns from above: where the see-through's cast first meets foliage, the follow
    // camera's cast from below meets nothing of it, and a body on the ground below walks exactly as it does with the
    // foliage's colliders gone.
    constexpr float REACH = 100;
    constexpr float STEP = 4;
    const QueryFilter seeThrough{.layerMask = MapSetting::THROUGH_CAMERA_LAYER_MASK};
    const QueryFilter cameraBlock{.layerMask = CameraBehaviourBase::BLOCKING_LAYER_MASK, .hitTriggers = false};
    std::vector<Vector3> underFoliage;
    for (float x = -REACH; x <= REACH; x += STEP) {
        for (float z = -REACH; z <= REACH; z += STEP) {
            const Ray down(Vector3(x, 60, z), Vector3::Down());
            const std::optional<RaycastHit> leaves = Physics::SphereCast(down, 0.2f, 120, seeThrough);
            if (!leaves || !leaves->collider->IsQueryOnly())
                continue;
            const std::optional<RaycastHit> ground = GroundBelow({x, 0, z});
            ASSERT_TRUE(ground);
            const Ray up(ground->point + Vector3::Up() * 1.5f, Vector3::Up());
            const std::optional<RaycastHit> block = Physics::SphereCast(up, 0.3f, 60, cameraBlock);
            EXPECT_FALSE(block && block->collider->IsQueryOnly()) << x << ", " << z;
            underFoliage.push_back(ground->point + Vector3::Up() * 0.05f);
        }
    }
    EXPECT_GT(underFoliage.size(), 20);

    const Handle<SceneObject> walker = SceneObject::Create("Walker");
    walker->SetLayer(LayerDefine::Player);
    const Handle<CharacterController> body = walker->AddComponent<CharacterController>();
    body->SetCenter({0, 0.9f, 0});
    body->SetRadius(0.4f);
    body->SetHeight(1.8f);
    const auto walkEach = [&] {
        std::vector<Vector3> ends;
        for (const Vector3 foot : underFoliage) {
            for (const Vector3 along : {Vector3::Right(), Vector3::Back()}) {
                walker->GetTransform()->SetPosition(foot);
                Physics::SyncTransforms();
                body->Move(along * 1.5f);
                ends.push_back(walker->GetTransform()->Position());
            }
        }
        return ends;
    };
    const std::vector<Vector3> withFoliage = walkEach();
    for (const Handle<MeshCollider>& collider : World::FindComponents<MeshCollider>()) {
        if (collider->IsQueryOnly())
            collider->SetEnabled(false);
    }
    const std::vector<Vector3> without = walkEach();
    ASSERT_EQ(withFoliage.size(), without.size());
    for (std::size_t walk = 0; walk < without.size(); ++walk)
        EXPECT_LT(Vector3::Distance(withFoliage[walk], without[walk]), 1e-4f)
            << "from " << underFoliage[walk / 2].x << ", " << underFoliage[walk / 2].z;
}

// The field's rocks stand low and solid: the follow camera's cast meets them, so that the camera stays in front of them
// as it does of the ledge, where it passes through the trees and turns them see-through. Looking down over the field,
// every rock that the see-through's cast would meet the follow camera's meets too.
TEST_F(SampleMaps, TheFieldsRocksStandInTheFollowCamerasWay) {
    Load(MAPS[1]);
    Physics::SyncTransforms();
    constexpr float REACH = 120;
    constexpr float STEP = 1;
    const QueryFilter cameraBlock{.layerMask = CameraBehaviourBase::BLOCKING_LAYER_MASK, .hitTriggers = false};
    const QueryFilter rocks{.layerMask = 1 << LayerDefine::Obstacles, .hitTriggers = false};
    const auto isRock = [](const RaycastHit& hit) {
        return hit.collider->GetSceneObject()->Name().starts_with("Rocks_");
    };
    int met = 0;
    for (float x = -REACH; x <= REACH; x += STEP) {
        for (float z = -REACH; z <= REACH; z += STEP) {
            const Ray down(Vector3(x, 60, z), Vector3::Down());
            const std::optional<RaycastHit> rock = Physics::SphereCast(down, 0.3f, 120, rocks);
            if (!rock || !isRock(*rock))
                continue;
            ++met;
            EXPECT_EQ(rock->collider->GetSceneObject()->Layer(), LayerDefine::Obstacles);
            const std::optional<RaycastHit> camera = Physics::SphereCast(down, 0.3f, 120, cameraBlock);
            ASSERT_TRUE(camera) << x << ", " << z;
            EXPECT_LE(camera->distance, rock->distance + 1e-3f) << x << ", " << z;
        }
    }
    EXPECT_GT(met, 50);
}

// Enemies see their targets along a ray a hand above the ground, and walk with bodies about a man's height: scenery
// that stops a body must stop that ray too, or an enemy runs on the spot against what it cannot see: foliage hanging
// low, a trunk standing above the ground's facets. Rays in two directions from every other metre of a map's level
// ground, a hand and a metre above it: none is stopped high and not low by the map's trees, rocks and posts.
TEST_F(SampleMaps, TheSceneryStopsNothingAtBodyHeightThatItLetsPassAtTheGround) {
    struct Case {
        SampleMap map;
        int layer;
        /// The start of the names of the objects that hold the scenery, where other solids share its layer; any when
        /// empty.
        const char* part;
        /// The square of the map that the rays cover.
        float reach;
    };
    const Case cases[] = {
        {MAPS[0], LayerDefine::Obstacles, "Props", 72},
        {MAPS[1], LayerDefine::ObstacleThroughCamera, "", 120},
        {MAPS[1], LayerDefine::Obstacles, "Rocks_", 120},
        {{DUNGEON_APPROACH, AssetPath::FieldScene::NameData(DUNGEON_APPROACH), {}, 0},
         LayerDefine::Obstacles,
         "Temple",
         48},
    };
    constexpr float STEP = 2;
    // Where the ground rises more over a step, a straight ray does not stay a hand above it.
    constexpr float LEVEL = 0.2f;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.map.id);
        const Handle<Scene> scene = Load(test.map);
        ASSERT_TRUE(scene);
        Physics::SyncTransforms();
        const QueryFilter scenery{.layerMask = 1 << test.layer, .hitTriggers = false};
        // True when the ray meets the scenery first; none when something else of its layer stands nearer.
        const auto stops = [&](Vector3 from, Vector3 along) -> std::optional<bool> {
            const std::optional<RaycastHit> hit = Physics::Raycast(Ray(from, along), STEP, scenery);
            if (!hit)
                return false;
            if (*test.part && !hit->collider->GetSceneObject()->Name().starts_with(test.part))
                return std::nullopt;
            return true;
        };
        int stoppedAbove = 0;
        int stopped = 0;
        for (float x = -test.reach; x <= test.reach; x += STEP) {
            for (float z = -test.reach; z <= test.reach + 10; z += STEP) {
                const std::optional<RaycastHit> ground = GroundBelow({x, 0, z});
                if (!ground)
                    continue;
                for (const Vector3 along : {Vector3::Right(), Vector3::Forward()}) {
                    const std::optional<RaycastHit> groundAhead = GroundBelow(ground->point + along * STEP);
                    if (!groundAhead || std::abs(groundAhead->point.y - ground->point.y) > LEVEL)
                        continue;
                    const std::optional<bool> low = stops(ground->point + Vector3::Up() * 0.1f, along);
                    const std::optional<bool> high = stops(ground->point + Vector3::Up(), along);
                    if (!low || !high)
                        continue;
                    stopped += *low;
                    stoppedAbove += *high && !*low;
                }
            }
        }
        EXPECT_GT(stopped, 10) << "trunks, rocks and posts stop both";
        EXPECT_EQ(stoppedAbove, 0) << "of " << stopped << " stopped low";
        UnloadScene(scene);
    }
}

// Enemies steer straight at a target that their ray sees, and the ray passes gaps that no body does: two trunks closer
// than a body's width hold an enemy pressed between them for ever, running at a unit that stands beyond. So between
// the field's solids there is room for the widest body that walks it, a thornback's controller with its skin. Every
// side face that a ray along the ground meets looks out along its normal over at least that width of free ground.
TEST_F(SampleMaps, TheFieldsSceneryLeavesRoomForABodyWhereverItLetsASightLinePass) {
    constexpr float WIDEST_BODY = 2 * (0.6f + 0.08f);
    constexpr float REACH = 60;
    constexpr float STEP = 1;
    Load(MAPS[1]);
    Physics::SyncTransforms();
    const QueryFilter scenery{.layerMask = 1 << LayerDefine::ObstacleThroughCamera | 1 << LayerDefine::Obstacles,
                              .hitTriggers = false};
    int seen = 0;
    std::vector<std::string> narrow;
    for (float x = -REACH; x <= REACH; x += STEP) {
        for (float z = -REACH; z <= REACH; z += STEP) {
            const std::optional<RaycastHit> ground = GroundBelow({x, 0, z});
            if (!ground)
                continue;
            const Vector3 from = ground->point + Vector3::Up() * 0.3f;
            std::array<std::optional<RaycastHit>, 8> faces;
            for (int turn = 0; turn < 8; ++turn) {
                faces[turn] = Physics::Raycast(Ray(from, Quaternion::Euler(0, 45.0f * turn, 0) * Vector3::Forward()),
                                               2 * STEP, scenery);
            }
            // Inside a trunk, whose inner side every ray meets.
            if (std::ranges::all_of(faces, [](const std::optional<RaycastHit>& face) { return face.has_value(); }))
                continue;
            for (const std::optional<RaycastHit>& face : faces) {
                const Vector3 out = face ? Vector3(face->normal.x, 0, face->normal.z) : Vector3();
                if (!face || face->distance == 0 || out.Magnitude() < 0.8f)
                    continue;
                ++seen;
                const Vector3 start = face->point + out.Normalized() * 0.02f;
                const std::optional<RaycastHit> across =
                    Physics::Raycast(Ray(start, out.Normalized()), WIDEST_BODY, scenery);
                // The ledge's own faces, which meet one another, aside.
                const auto isLedge = [](const RaycastHit& hit) {
                    return hit.collider->GetSceneObject()->Layer() == LayerDefine::Obstacles;
                };
                if (across && !(isLedge(*face) && isLedge(*across)))
                    narrow.push_back("at " + std::to_string(start.x) + ", " + std::to_string(start.z) + ": " +
                                     std::to_string(across->distance) + " m");
            }
        }
    }
    EXPECT_GT(seen, 100);
    EXPECT_THAT(narrow, testing::IsEmpty());
}

// The farm counter screen fixes the camera beside the plaza's east side, looking up to the east-north-east, with its
// panel at the left and its buttons at the right. Above them the view stays open from edge to edge, and there the
// counter's barn and sign stand close by rather than the sky or the hills far off; below them, between the panel and
// the buttons, the keeper's place behind the desk is in sight.
TEST_F(SampleMaps, TheFarmCountersViewLooksAtTheCounterAndItsKeeper) {
    constexpr Vector3 EYE{9.26f, 1.64f, -0.93f};
    const Quaternion view = Quaternion::Euler(341.79f, 61.27f, 0);
    constexpr float HALF_HEIGHT = 0.57735f; // tan 30 degrees: the main camera's field of view of 60
    constexpr float ASPECT = 16.0f / 9;
    constexpr Vector3 KEEPER{14.52f, 1.5f, 1.95f};
    const QueryFilter scenery{.layerMask = 1 << LayerDefine::Obstacles, .hitTriggers = false};
    Load(MAPS[0]);
    Physics::SyncTransforms();
    const auto through = [&](float across, float up) {
        return (view * Vector3(across * HALF_HEIGHT * ASPECT, up * HALF_HEIGHT, 1)).Normalized();
    };
    // The lower half of the band between the header and the panels, all the way across.
    std::vector<std::string> open;
    for (float up = 0.4f; up <= 0.56f; up += 0.04f) {
        for (float across = -0.6f; across <= 0.6f; across += 0.2f) {
            const std::optional<RaycastHit> hit = Physics::Raycast(Ray(EYE, through(across, up)), 15, scenery);
            if (!hit)
                open.push_back(std::to_string(across) + "," + std::to_string(up));
        }
    }
    EXPECT_THAT(open, testing::IsEmpty()) << "screen places that see past the counter";
    // The keeper stands in the lower third of the view, near its middle, with nothing between it and the eye.
    const Vector3 toKeeper = KEEPER - EYE;
    const Vector3 local = view.Inverse() * toKeeper;
    ASSERT_GT(local.z, 0);
    EXPECT_LT(std::abs(local.x / local.z / (HALF_HEIGHT * ASPECT)), 0.2f);
    EXPECT_LT(local.y / local.z / HALF_HEIGHT, -0.4f);
    EXPECT_FALSE(Physics::Raycast(Ray(EYE, toKeeper.Normalized()), toKeeper.Magnitude(), scenery));
}

// The quest counter's camera (its home map node, with a field of view of 44) looks at the notice board over the
// shoulder of the player, who stands before it to read it while the quest screens are open. The reader stands whole in
// the free middle of the view, between the featured quests at the top left and the menu at the right, no taller than
// half the view, with the board's notices in sight above its shoulders, under the featured quests. The roaming riders'
// loop round the plaza keeps clear of the reader and of the line of sight to it.
TEST_F(SampleMaps, TheQuestCountersViewShowsThePlayerReadingTheBoard) {
    constexpr Vector3 EYE{2.26f, 2.2f, -14.15f};
    const Quaternion view = Quaternion::Euler(0, 34, 0);
    constexpr float HALF_HEIGHT = 0.40403f; // tan 22 degrees
    // The roaming riders' loop: the home town's walk path, its four segments each an anchor and two handles, from the
    // ride's first node.
    constexpr Vector2 LOOP_START{0, -10};
    static constexpr Vector2 LOOP[]{{0, 0},  {3, 0},   {6, 3},  {6, 6},  {6, 9},  {3, 12},
                                    {0, 12}, {-3, 12}, {-6, 9}, {-6, 6}, {-6, 3}, {-3, 0}};
    constexpr float CLEARANCE = 1.2f;
    constexpr float ASPECT = 16.0f / 9;
    constexpr Vector3 READER{5.7f, 0, -9.25f};
    constexpr float READER_HEIGHT = 1.7f;
    const Vector3 readerForward = Quaternion::Euler(0, 20, 0) * Vector3::Forward();
    const QueryFilter scenery{.layerMask = 1 << LayerDefine::Obstacles, .hitTriggers = false};
    Load(MAPS[0]);
    Physics::SyncTransforms();
    // Where a point lands on the screen, each axis from -1 to 1.
    const auto onScreen = [&](Vector3 point) {
        const Vector3 local = view.Inverse() * (point - EYE);
        EXPECT_GT(local.z, 0);
        return Vector2(local.x / local.z / (HALF_HEIGHT * ASPECT), local.y / local.z / HALF_HEIGHT);
    };
    const Vector2 feet = onScreen(READER);
    const Vector2 head = onScreen(READER + Vector3::Up() * READER_HEIGHT);
    // The menu starts at about 0.2 across, the featured quests end at about 0.1 across and 0.25 up.
    for (const Vector2 end : {feet, head}) {
        EXPECT_GT(end.x, -0.25f);
        EXPECT_LT(end.x, 0.15f);
    }
    EXPECT_GT(feet.y, -0.95f);
    EXPECT_LT(head.y, 0.3f);
    EXPECT_LT(head.y - feet.y, 1.0f) << "the reader stands taller than half the view";
    // The reader has the board before it, within reach of its eyes.
    const Vector3 eyes = READER + Vector3::Up() * 1.6f;
    const std::optional<RaycastHit> board = Physics::Raycast(Ray(eyes, readerForward), 3, scenery);
    ASSERT_TRUE(board) << "no board before the reader";
    EXPECT_LT(board->distance, 1.5f);
    // The board's face, beside the reader under the featured quests, is what the eye meets there.
    const Vector3 notice = board->point;
    const Vector2 seen = onScreen(notice);
    EXPECT_GT(seen.x, -0.6f);
    EXPECT_LT(seen.y, 0.25f);
    // Nowhere does the loop come near the reader or cross the line of sight to it.
    const Vector2 eye(EYE.x, EYE.z);
    const Vector2 reader(READER.x, READER.z);
    for (int segment = 0; segment < 4; ++segment) {
        const auto point = [&](int k) { return LOOP_START + LOOP[(segment * 3 + k) % 12]; };
        for (float t = 0; t < 1; t += 0.02f) {
            const float u = 1 - t;
            const Vector2 rider = point(0) * (u * u * u) + point(1) * (3 * u * u * t) + point(2) * (3 * u * t * t) +
                                  point(3) * (t * t * t);
            const Vector2 sight = reader - eye;
            const float along = std::clamp(Vector2::Dot(rider - eye, sight) / sight.SqrMagnitude(), 0.0f, 1.0f);
            EXPECT_GT(Vector2::Distance(rider, eye + sight * along), CLEARANCE)
                << "a rider passes at " << rider.x << ", " << rider.y;
        }
    }
    const Vector3 toNotice = notice - EYE;
    const std::optional<RaycastHit> sight = Physics::Raycast(Ray(EYE, toNotice.Normalized()), 15, scenery);
    ASSERT_TRUE(sight);
    EXPECT_NEAR(sight->distance, toNotice.Magnitude(), 0.1f);
}

TEST_F(SampleMaps, LookFromBehindTheStartPoint) {
    OffScreen screen;
    for (const SampleMap& map : MAPS) {
        const Handle<Scene> scene = Load(map);
        World::FindComponent<MapSetting>()->Initialize();
        const Quaternion facing = Quaternion::Euler(14, map.startAngle, 0);
        const Handle<SceneObject> eye = SceneObject::Create("Eye");
        eye->GetTransform()->SetPositionAndRotation(map.start + Vector3::Up() * 1.6f - facing * Vector3::Forward() * 7,
                                                    facing);
        const Handle<Camera> camera = eye->AddComponent<Camera>();
        camera->isMain = true;
        camera->farClip = 600;
        RunFrames(2);
        screen.Screenshot("map-" + std::to_string(map.id));
        DestroyImmediately(eye);
        UnloadScene(scene);
    }
}

TEST_F(SampleMaps, LookAtTheFieldsGimmicks) {
    OffScreen screen;
    const Handle<Scene> scene = Load(MAPS[1]);
    World::FindComponent<MapSetting>()->Initialize();
    const Handle<MapManager> manager = SceneObject::Create("MapManager")->AddComponent<MapManager>();
    struct Placed {
        GimmickType type;
        Vector3 position;
        std::string param;
    };
    const Placed placed[] = {
        {GimmickType::TreasureBox, {3, 0, 7}, R"({"Rewards": [{"Type": 4, "Id": 1, "Count": 300}]})"},
        {GimmickType::PickUp, {-6, 0, 5}, R"({"Rewards": [{"Type": 4, "Id": 1, "Count": 80}]})"},
        {GimmickType::Egg, {7, 0, -4}, R"({"Rewards": [{"Type": 24, "Id": 1, "Count": 1}]})"},
        {GimmickType::RecoveryObject, {-4, 0, -6}, R"({"AssetName": "RecoveryPot"})"},
        {GimmickType::StationalDamage, {1, 0, -6}, R"({"AssetName": "StationalTrap", "Amount": 20})"},
    };
    uint64_t id = 0;
    for (const Placed& gimmick : placed) {
        const auto record = Make<GimmickModel>();
        record->GimmickId = ++id;
        record->GimmickType = gimmick.type;
        record->RelativePosition = gimmick.position;
        record->Param = gimmick.param;
        manager->GetGimmickController()->UpdateGimmickTable(record);
    }
    const RoutineHandle placing =
        manager->StartRoutine(manager->GetGimmickController()->CreateGimmickByRegisteredModels());
    ASSERT_TRUE(RunUntil([&] { return !placing.IsRunning(); }));
    EXPECT_EQ(manager->GetGimmickController()->GimmickSettingList().size(), std::size(placed));

    const Handle<SceneObject> eye = SceneObject::Create("Eye");
    eye->GetTransform()->SetPositionAndRotation({0, 6, -14}, Quaternion::Euler(18, 0, 0));
    const Handle<Camera> camera = eye->AddComponent<Camera>();
    camera->isMain = true;
    RunFrames(2);
    screen.Screenshot("field-gimmicks");
    UnloadScene(scene);
}

} // namespace
} // namespace Velk
