#include "ingame/flow/PushbackEnableArea.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/LayerDefine.h"
#include "support/engine/Frames.h"
#include "support/game/RegisteredCharacters.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

struct PushbackEnableAreaTest : testing::Test {
    /// A character whose body collider, a child of it, lies on the layer; marks are looked up through it.
    static Handle<Character> Place(Vector3 position, int layer) {
        const Handle<SceneObject> object = SceneObject::Create("Character");
        object->GetTransform()->SetPosition(position);
        const Handle<Character> character = object->AddComponent<Character>();
        character->InitFields();
        for (int part = 0; part < 2; ++part) {
            const Handle<SceneObject> body = SceneObject::Create("Body");
            body->GetTransform()->SetParent(object->GetTransform(), KeepPose::Local);
            body->SetLayer(layer);
            body->AddComponent<SphereCollider>();
        }
        return character;
    }
    static bool Marked(const Handle<Character>& character) { return character->Physics()->isInPushbackArea; }

    Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Ptr<PushbackEnableArea> area = Make<PushbackEnableArea>(20);
};

TEST_F(PushbackEnableAreaTest, MarksAtMostThirtyCharactersInRangeOnceEachAndUnmarksThoseThatLeave) {
    const Handle<Character> player = Place({0, 0, 0}, LayerDefine::Player);
    characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
    std::vector<Handle<Character>> near;
    for (int index = 0; index < 34; ++index)
        near.push_back(
            Place({static_cast<float>(index % 6) * 2, 0, static_cast<float>(index / 6) * 2}, LayerDefine::Enemy));
    const Handle<Character> far = Place({60, 0, 0}, LayerDefine::Enemy);
    // A collider of no character, in range on a push-back layer, is passed over.
    const Handle<SceneObject> rock = SceneObject::Create("Rock");
    rock->SetLayer(LayerDefine::Enemy);
    rock->AddComponent<SphereCollider>();
    RunFrames(1);

    area->Update();
    EXPECT_EQ(area->EnableList().size(), PushbackEnableArea::LIMIT) << "two colliders each, one mark each";
    EXPECT_FALSE(Marked(far));
    const auto marked = std::ranges::count_if(near, &PushbackEnableAreaTest::Marked) + (Marked(player) ? 1 : 0);
    EXPECT_EQ(marked, static_cast<std::ptrdiff_t>(PushbackEnableArea::LIMIT));

    // Everyone but one leaves the range: the marks follow in the next update.
    for (const Handle<Character>& character : near)
        character->GetTransform()->SetPosition({100, 0, 100});
    near.front()->GetTransform()->SetPosition({3, 0, 0});
    RunFrames(1);
    area->Update();
    EXPECT_TRUE(Marked(near.front()));
    EXPECT_FALSE(Marked(near.back()));
    EXPECT_EQ(area->EnableList().size(), 2u);

    // Without a current player the last marks stay.
    characters->PlayerUnitSet()->RemoveAllUnit();
    area->Update();
    EXPECT_TRUE(Marked(near.front()));
}

// While a point of its model stands in for the player elsewhere as a target, the area lies around the player itself.
TEST_F(PushbackEnableAreaTest, TheAreaLiesAroundWhereThePlayerStandsNotAroundItsStandIn) {
    const Handle<Character> player = Place({0, 0, 0}, LayerDefine::Player);
    characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
    StandIn(*player, {100, 0, 100});
    const Handle<Character> near = Place({3, 0, 0}, LayerDefine::Enemy);
    const Handle<Character> byTheStandIn = Place({100, 0, 97}, LayerDefine::Enemy);
    RunFrames(1);
    area->Update();
    EXPECT_TRUE(Marked(near));
    EXPECT_FALSE(Marked(byTheStandIn));
}

} // namespace
} // namespace Velk
