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
    /// Out of range, one place for each index.
    static Vector3 FarPlace(int index) { return {100, 0, static_cast<float>(index) * 3}; }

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

// Frame after frame the area takes over what it found the frame before, wherever the overlap now lists it: the list
// names exactly the marked characters, each once, as characters come, go and trade places.
TEST_F(PushbackEnableAreaTest, TheListFollowsTheMarksAsCharactersComeGoAndTradePlaces) {
    const Handle<Character> player = Place({0, 0, 0}, LayerDefine::Player);
    characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
    std::vector<Handle<Character>> crowd;
    for (int index = 0; index < 12; ++index)
        crowd.push_back(Place(FarPlace(index), LayerDefine::Enemy));
    RunFrames(1);
    const auto expectListedAsMarked = [&](std::size_t count, const std::string& when) {
        std::vector<const Character*> listed;
        for (const Handle<Character>& character : area->EnableList()) {
            ASSERT_TRUE(character) << when;
            EXPECT_TRUE(Marked(character)) << when;
            listed.push_back(character.Get());
        }
        std::ranges::sort(listed);
        EXPECT_EQ(std::ranges::unique(listed).begin(), listed.end()) << "each once, " << when;
        const auto marked = std::ranges::count_if(crowd, &PushbackEnableAreaTest::Marked) + (Marked(player) ? 1 : 0);
        EXPECT_EQ(static_cast<std::size_t>(marked), listed.size()) << when;
        EXPECT_EQ(listed.size(), count) << when;
    };
    // Rounds of who stands in range, each a set of the crowd's indices at places that change from round to round.
    const std::vector<std::vector<int>> rounds = {
        {0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {2, 3, 6, 7}, {7, 6, 3, 2, 8, 9, 10, 11}, {11}, {}, {0, 11, 5}};
    for (std::size_t round = 0; round < rounds.size(); ++round) {
        for (std::size_t index = 0; index < crowd.size(); ++index)
            crowd[index]->GetTransform()->SetPosition(FarPlace(static_cast<int>(index)));
        for (std::size_t place = 0; place < rounds[round].size(); ++place)
            crowd[static_cast<std::size_t>(rounds[round][place])]->GetTransform()->SetPosition(
                {2 + static_cast<float>(place) * 1.5f, 0, static_cast<float>(round % 3)});
        // Two frames: a body collider whose character moved in each of the frames before may be found where it stood
        // for one frame more, which this test of the area's own lists leaves aside.
        RunFrames(2);
        area->Update();
        for (const int index : rounds[round])
            EXPECT_TRUE(Marked(crowd[static_cast<std::size_t>(index)])) << "round " << round << ", " << index;
        expectListedAsMarked(rounds[round].size() + 1, "round " + std::to_string(round));
    }
    area->Reset();
    EXPECT_TRUE(area->EnableList().empty());
    EXPECT_EQ(std::ranges::count_if(crowd, &PushbackEnableAreaTest::Marked), 0);
    EXPECT_FALSE(Marked(player));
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
