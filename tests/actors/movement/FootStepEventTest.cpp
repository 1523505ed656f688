/*
 * Checks when a footstep event fires and which ground kind, effect and sound it picks. The ground
 * tests build real collider floors and cast against them, the table test works on plain data, and
 * the event tests run a whole footstep for walkers standing on such a floor. Those last tests have
 * no direct view of the event's decision, so they read it from the error log: a missing node is
 * reported only when every earlier condition has passed.
 */
#include "actors/movement/FootStepEvent.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/sequences/SequenceEventModuleContainer.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;
using GroundType = FootStepData::GroundType;

Ptr<Material> Floor(std::optional<GroundType> ground) {
    const auto material = Make<Material>(Shader::Find("Lit"));
    // Without a kind the property stays unset instead of being written as 0, so a test can tell
    // "no kind" from a real enumerator.
    if (ground)
        material->SetInt("_GroundType", static_cast<int>(*ground));
    return material;
}

/// Two squares side by side at a height, x below 0 and above it, each a sub-mesh with a material of its own.
Handle<SceneObject> TwoKindFloor(float height, std::array<std::optional<GroundType>, 2> grounds) {
    MeshData data;
    data.positions = {{-1, 0, -1}, {-1, 0, 1}, {0, 0, 1}, {0, 0, -1}, {1, 0, 1}, {1, 0, -1}};
    // Vertices 2 and 3 are shared along x = 0. The first six indices form the left square and the
    // last six the right, matching the two sub-mesh ranges below, and all four triangles wind the
    // same way.
    data.indices = {0, 1, 2, 0, 2, 3, 3, 2, 4, 3, 4, 5};
    data.subMeshes = {{0, 6}, {6, 6}};
    const auto mesh = Make<Mesh>(std::move(data));
    const Handle<SceneObject> floor = SceneObject::Create("Floor");
    floor->GetTransform()->SetPosition({0, height, 0});
    floor->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
    const auto renderer = floor->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    // Order matters: material 0 belongs to the sub-mesh with x below 0, material 1 to the one
    // above.
    const std::array materials{Floor(grounds[0]), Floor(grounds[1])};
    renderer->SetSharedMaterials(materials);
    RunFrames();
    return floor;
}

TEST(FootStepEventTest, TheGroundKindComesFromTheMaterialOfTheStruckSubMesh) {
    TwoKindFloor(0, {GroundType::Soil, GroundType::Grass});
    EXPECT_EQ(FootStepEvent::GroundTypeUnder({-0.5f, 0, 0}), GroundType::Soil);
    EXPECT_EQ(FootStepEvent::GroundTypeUnder({0.5f, 0, 0}), GroundType::Grass) << "the second sub-mesh";
    // Together with the next check this brackets the reach below the given point: a floor 0.45
    // down is found, one 0.6 down is not.
    EXPECT_EQ(FootStepEvent::GroundTypeUnder({0.5f, 0.45f, 0}), GroundType::Grass) << "within the ray";
    EXPECT_EQ(FootStepEvent::GroundTypeUnder({0.5f, 0.6f, 0}), std::nullopt) << "beyond the ray's length";
    EXPECT_EQ(FootStepEvent::GroundTypeUnder({5, 0, 0}), std::nullopt) << "off the floor";
}

TEST(FootStepEventTest, TheNearerOfTwoFloorsDecidesAndOneWithoutAKindTellsNone) {
    TwoKindFloor(0, {GroundType::Soil, GroundType::Soil});
    // The first floor stays in the scene, so the two are stacked 0.3 apart. From y = 0.35 the
    // upper one is 0.05 below and the lower 0.35, both within reach. The right half therefore
    // shows that a nearest floor without a kind ends the search instead of falling through to
    // Soil.
    TwoKindFloor(0.3f, {GroundType::Rock, std::nullopt});
    EXPECT_EQ(FootStepEvent::GroundTypeUnder({-0.5f, 0.35f, 0}), GroundType::Rock) << "the bridge over the ground";
    EXPECT_EQ(FootStepEvent::GroundTypeUnder({0.5f, 0.35f, 0}), std::nullopt) << "its material has no kind";
    // The ray begins somewhat above the given point, since from -0.25 it still meets the floor at
    // 0, yet not so high that it meets the one at 0.3.
    EXPECT_EQ(FootStepEvent::GroundTypeUnder({-0.5f, -0.25f, 0}), GroundType::Soil) << "the ray starting under it";
}

TEST(FootStepEventTest, TheTableGivesTheFirstStepOfTheMountType) {
    FootStepData table;
    // Grass is listed twice on purpose: Power exists only in the second entry, and the expected
    // miss shows that entries of one ground are not merged.
    table.grounds = {{GroundType::Grass, {{MountType::Wide, "ef_grass_wide", 11}, {MountType::Strike, "", 12}}},
                     {GroundType::Grass, {{MountType::Power, "ef_later", 13}}},
                     {GroundType::Rock, {}}};
    struct Case {
        GroundType ground;
        MountType mount;
        std::string effect;
        int32_t sound;
    };
    for (const auto& [ground, mount, effect, sound] :
         std::vector<Case>{{GroundType::Grass, MountType::Wide, "ef_grass_wide", 11},
                           {GroundType::Grass, MountType::Strike, "", 12},
                           {GroundType::Grass, MountType::Power, "", -1},
                           {GroundType::Rock, MountType::Wide, "", -1},
                           {GroundType::Water, MountType::Wide, "", -1}}) {
        // Both outputs start with values no case expects, so a lookup that finds nothing must
        // actively write "" and -1 to pass.
        std::string name = "x";
        int32_t id = 0;
        table.GetEffectAndSound(ground, mount, name, id);
        EXPECT_EQ(name, effect);
        EXPECT_EQ(id, sound);
    }
}

/// A character at x on the x axis, grounded or not.
Handle<Character> Walker(const char* name, float x, const Ptr<CharacterParameter>& parameter, bool grounded) {
    const Handle<SceneObject> object = SceneObject::Create(name);
    object->GetTransform()->SetPosition({x, 0, 0});
    const Handle<Character> character = object->AddComponent<Character>();
    character->InitFields();
    character->SetParameter(nullptr, parameter, nullptr);
    character->Physics()->IsGrounded = grounded;
    return character;
}

/// Steps of a character at a node it lacks: the footstep that gets as far as its node reports the missing node, and
/// one that stops earlier says nothing.
void Step(const Handle<Character>& character) {
    FootStepEvent event;
    event.SetNodeName("NoSuchNode");
    const auto context = Make<SequenceObjectContainer>();
    context->SetReferenceValue(SequenceObjectName::Character(), Value(character));
    const auto modules = Make<SequenceEventModuleContainer>(character);
    // Initialize comes before Begin, and the character reaches the event both through the context
    // and through the modules.
    SequenceEvent& base = event;
    base.Initialize(modules);
    base.Begin(context, modules, 0);
}

/// The current player's unit and a second unit of the party on grass, and an enemy beside them.
struct FootStepWalkers : testing::Test {
    FootStepWalkers() {
        TwoKindFloor(0, {GroundType::Grass, GroundType::Grass});
        registry->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
        registry->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(2, nullptr, other, nullptr, nullptr));
    }

    Handle<CharacterManager> registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Handle<Character> player = Walker("Player", -0.5f, Make<PlayerParameter>(), true);
    Handle<Character> other = Walker("Other", 0.5f, Make<PlayerParameter>(), true);
    Handle<Character> enemy = Walker("Enemy", 0.5f, Make<EnemyParameter>(), true);
};

TEST_F(FootStepWalkers, TheCurrentPlayersUnitOnTheGroundStepsAsFarAsItsNode) {
    // The text contains both the node name set in Step and the object name given to Walker, so
    // changing either breaks the match.
    ExpectError("[FootStepEvent] ノード(NoSuchNode)がPlayerの子要素から見つかりませんでした。");
    Step(player);
}

// Any error fails the test: none of these gets as far as its node.
TEST_F(FootStepWalkers, NoOtherCharacterStepsNorTheUnitInTheAirOrOffAFloorOfAKnownKind) {
    // This walker and the enemy are grounded on grass, so only who they are can stop them.
    Step(other);
    Step(enemy);
    player->Physics()->IsGrounded = false;
    Step(player);
    // Grounded again before moving to x = 5, past the floor's edge at 1, so that the missing floor
    // alone stops this step.
    player->Physics()->IsGrounded = true;
    player->GetTransform()->SetPosition({5, 0, 0});
    Step(player);
}

} // namespace
} // namespace Velk
