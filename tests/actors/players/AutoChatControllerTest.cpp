#include "actors/players/AutoChatController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "data/characters/CharacterRecords.h"
#include "engine/scene/SceneObject.h"
#include "ingame/questevents/QuestEventManager.h"
#include "support/game/RegisteredCharacters.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

// The chatter remembers where the controlled character itself stands when its timer starts, so a point of its model
// that stands in for it as a target without a node of its own leaves the timer to start as it would.
TEST(AutoChatControllerTest, TheTimerStartsWhileAPointWithoutANodeStandsInForThePlayer) {
    const Handle<SceneObject> managers = SceneObject::Create("Managers");
    managers->AddComponent<QuestEventManager>();
    const Handle<CharacterManager> characters = managers->AddComponent<CharacterManager>();
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    player->InitFields();
    player->SetParameter(nullptr, nullptr, nullptr);
    characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
    Testing::StandInWithoutNode(*player);
    ASSERT_FALSE(player->GetTransform());

    AutoChatController::SetEnable(true);
    const auto chat = Make<AutoChatController>();
    chat->Initalize({Make<CharacterDialogModel>()});
    EXPECT_TRUE(chat->HasPendingTimer());
    chat->DeleteChatTimer();
    AutoChatController::SetEnable(false);
}

} // namespace
} // namespace Velk
