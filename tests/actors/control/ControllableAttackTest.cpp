#include "actors/control/ControllableAttack.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/movement/LookDirection.h"
#include "engine/core/Clock.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/RegisteredCharacters.h"

namespace Velk {
namespace {

using namespace Testing;

// A steered attack holds and moves the character from where it itself stands and faces, also while a point of its
// model, turned another way and elsewhere, stands in for it as a target.
TEST(ControllableAttackTest, TheCharacterIsSteeredFromItsOwnPlaceAndFacingNotItsStandIns) {
    const Handle<Character> character = SceneObject::Create("Player")->AddComponent<Character>();
    character->InitFields();
    character->SetParameter(nullptr, nullptr, nullptr);
    character->RootTransform()->SetPosition({1, 0, 2});
    character->RootTransform()->SetRotation(Quaternion::AngleAxis(90, Vector3::Up()));
    StandIn(*character, {30, 0, 30});
    const auto attack = Make<ControllableAttack>();
    character->Optional().ControllableAttack.Attach(attack);
    const Ptr<LookDirection> look = character->Look();

    attack->StartControllableAttack(90, 10, true, true);
    EXPECT_TRUE(IsNear(look->GetDirection(), {1, 0, 0})) << "on: no turn pending from the character's own forward";
    look->SetDirection({0, 0, -1}, false);
    attack->OnUpdate(Vector3::Zero());
    EXPECT_TRUE(IsNear(look->GetDirection(), {1, 0, 0})) << "the stick released: the turn stops at its own forward";
    attack->OnUpdate({0, 0, 1});
    const float moved = 10 * static_cast<float>(Clock::DeltaTime());
    EXPECT_TRUE(IsNear(character->RootTransform()->Position(), {1, 0, 2 + moved}))
        << "moved on from its own place by the input";
    look->SetDirection({0, 0, -1}, false);
    attack->End();
    EXPECT_TRUE(IsNear(look->GetDirection(), {1, 0, 0})) << "off: no turn pending";
}

} // namespace
} // namespace Velk
