#include "actors/players/PlayerManager.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(PlayerManagerTest, AWarpPlacesAndTurnsTheControlledUnitThenCallsBack) {
    const Handle<SceneObject> managers = SceneObject::Create("Managers");
    const Handle<PlayerManager> players = managers->AddComponent<PlayerManager>();
    const Handle<CharacterManager> characters = managers->AddComponent<CharacterManager>();
    int called = 0;
    players->Warp({.exists = true, .position = {5, 0, 5}, .yRotation = 90}, [&] { ++called; });
    RunSeconds(2);
    EXPECT_EQ(called, 0) << "without a controlled unit a warp never calls back";
    EXPECT_TRUE(players->IsWarping());

    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    player->InitFields();
    player->SetParameter(nullptr, nullptr, nullptr);
    characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
    players->Warp({.exists = true, .position = {5, 0, 5}, .yRotation = 90}, [&] { ++called; });
    RunSeconds(0.3);
    EXPECT_EQ(called, 0) << "it waits before it moves the unit";
    ASSERT_TRUE(RunUntil([&] { return called > 0; }, 3));
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(players->IsWarping());
    EXPECT_TRUE(IsNear(player->GetTransform()->Position(), Vector3{5, 0, 5}));
    RunFrames(30);
    EXPECT_TRUE(IsNear(player->GetTransform()->Forward(), Vector3::Right(), 0.05f)) << "a y rotation of 90 faces +x";
}

TEST(PlayerManagerTest, TheSafePositionTakesAFallenCharacterBack) {
    const Handle<PlayerManager> players = SceneObject::Create("Players")->AddComponent<PlayerManager>();
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    player->GetTransform()->SetPosition({0, -100, 0});
    players->SetInitPosition({1, 2, 3});
    players->WarpToSafePotision(player);
    EXPECT_TRUE(IsNear(player->GetTransform()->Position(), Vector3{1, 2, 3}));
}

} // namespace
} // namespace Velk
