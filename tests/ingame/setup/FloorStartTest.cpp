/*
 * Checks which character starts a later dungeon floor, and where. The saved status names the unit
 * played last; RestoreFloorStart makes that unit's character the current one and gives it the
 * position and heading of the character controlled until then, both taken from the root transform.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/movement/LookDirection.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "engine/scene/SceneObject.h"
#include "ingame/setup/InGameSetupPostProcesses.h"
#include "net/store/SaveData.h"
#include "support/engine/NearVectors.h"
#include "support/game/RegisteredCharacters.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// On a later floor of a dungeon the unit that played last takes over where the controlled one stands, turned as it
// is, even while points of their models stand in for them elsewhere as targets.
TEST(FloorStartTest, TheUnitThatPlayedLastTakesOverWhereTheControlledOneStandsNotAtItsStandIn) {
    // Unit 2 played last while the first unit is in control when the floor starts, so the restore
    // has to switch.
    SaveData::SetString(SaveData::Key::DungeonPlayerStatusSinglePlay, "",
                        R"({"m_PlayerStatusSet": [{}, {}, {}], "m_LastPlayingUnitNo": 2})");
    const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    const Handle<Character> first = RegisteredCharacter(*characters, "First", {4, 0, 6}, Make<PlayerParameter>());
    const Handle<Character> second = RegisteredCharacter(*characters, "Second", {}, Make<PlayerParameter>());
    characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, first, nullptr, nullptr));
    characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(2, nullptr, second, nullptr, nullptr));
    first->RootTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
    StandIn(*first, {-30, 2, 30})->GetTransform()->SetRotation(Quaternion::Euler(0, 180, 0));
    const Handle<Character> secondStandIn = StandIn(*second, {9, 0, -9});
    ASSERT_EQ(characters->CurrentPlayerCharacter(), first);

    ASSERT_TRUE(InGameQuestDungeonSetupPostProcess::RestoreFloorStart(false));
    ASSERT_EQ(characters->CurrentPlayerCharacter(), second);
    EXPECT_TRUE(IsNear(second->RootTransform()->Position(), {4, 0, 6}));
    EXPECT_TRUE(IsNear(secondStandIn->GetTransform()->Position(), {9, 0, -9}));
    ASSERT_TRUE(second->Look());
    // A yaw of 90 degrees turns forward to Right, the heading given to the first character.
    EXPECT_TRUE(IsNear(second->Look()->GetDirection(), Vector3::Right()));
}

} // namespace
} // namespace Velk
