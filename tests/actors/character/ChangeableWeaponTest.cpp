/*
 * Builds a character over a bare set of named nodes, attaches the weapon module to it, and checks
 * which node each weapon hangs on and when it is shown. The visibility test drives the module
 * through the character's own action and sequence changes, so it also covers the link between the
 * two. Hiding and replacement are checked only after frames have run.
 */
#include "actors/character/ChangeableWeapon.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "actors/character/OptionalModule.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "presentation/animation/MotionKey.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

/// A character whose main model has the nodes named, and a sword and a shield that it holds.
struct ArmedCharacter {
    // The model and its nodes must be registered with the character before the module is attached,
    // because the module looks up its hand nodes and hangs the weapons by the time construction
    // ends.
    explicit ArmedCharacter(std::vector<std::string> nodes, bool rider = false) {
        character->InitFields();
        const Handle<SceneObject> model = SceneObject::Create("Model");
        for (const std::string& node : nodes)
            SceneObject::Create(node)->GetTransform()->SetParent(model->GetTransform());
        // A rider's model is set as the sub character only, with no main model, so the module has
        // to search the sub character's nodes.
        if (rider)
            character->Transforms()->SetSub(model->GetTransform(), "");
        else
            character->Transforms()->SetMain(model->GetTransform());
        // The left-hand weapon is passed first and the right-hand one second: the shield ends on
        // c_weapon_l and the sword on c_weapon_r.
        weapon = character->Optional().Weapon.Attach(
            Make<ChangeableWeapon>(shield->GetTransform(), sword->GetTransform(), rider));
    }

    Handle<Transform> Node(std::string_view name) const { return character->Transforms()->Find(name); }

    // These initialisers run before the constructor body, which already uses the character, sword
    // and shield.
    Handle<Character> character = SceneObject::Create("Hero")->AddComponent<Character>();
    Handle<SceneObject> sword = SceneObject::Create("Sword");
    Handle<SceneObject> shield = SceneObject::Create("Shield");
    Ptr<ChangeableWeapon> weapon;
};

TEST(ChangeableWeaponTest, HangsEachWeaponOnItsHandAndSwitchingTwiceBringsThemBack) {
    ArmedCharacter armed({"c_weapon_r", "c_weapon_l"});
    const Ptr<ChangeableWeapon>& weapon = armed.weapon;
    EXPECT_EQ(armed.sword->GetTransform()->Parent(), armed.Node("c_weapon_r"));
    EXPECT_EQ(armed.shield->GetTransform()->Parent(), armed.Node("c_weapon_l"));
    weapon->SwitchParent();
    EXPECT_EQ(armed.sword->GetTransform()->Parent(), armed.Node("c_weapon_l"));
    EXPECT_EQ(armed.shield->GetTransform()->Parent(), armed.Node("c_weapon_r"));
    weapon->SwitchParent();
    EXPECT_EQ(armed.sword->GetTransform()->Parent(), armed.Node("c_weapon_r"));
    EXPECT_EQ(armed.shield->GetTransform()->Parent(), armed.Node("c_weapon_l"));
}

TEST(ChangeableWeaponTest, AModelOnFootFallsBackToItsRestingNodesButARiderDoesNot) {
    ArmedCharacter onFoot({"c_rest_weapon_r", "c_rest_weapon_l"});
    EXPECT_EQ(onFoot.weapon->RightHandNode(), onFoot.Node("c_rest_weapon_r"));
    EXPECT_EQ(onFoot.sword->GetTransform()->Parent(), onFoot.Node("c_rest_weapon_r"));

    // The errors are announced before the rider is built, since the failing lookups happen during
    // its construction.
    ExpectError("c_weapon_r");
    ExpectError("c_weapon_l");
    // The right resting node does exist here, so a null right-hand node proves that a rider
    // ignores it rather than that it was missing.
    ArmedCharacter rider({"c_rest_weapon_r"}, /*rider=*/true);
    EXPECT_FALSE(rider.weapon->RightHandNode());
    EXPECT_FALSE(rider.weapon->LeftHandNode());
    const Handle<Transform> model = rider.character->Transforms()->SubCharacter();
    EXPECT_EQ(rider.sword->GetTransform()->Parent(), model) << "without a node, on the model itself";
    EXPECT_EQ(rider.shield->GetTransform()->Parent(), model);
    // With both hands on the model itself, a switch has nothing to exchange and must leave the
    // sword there.
    rider.weapon->SwitchParent();
    EXPECT_EQ(rider.sword->GetTransform()->Parent(), model);
}

TEST(ChangeableWeaponTest, IsHiddenUntilAnActionAndPutAwayShortlyAfterALaterChangeWhenAsked) {
    // On virtual time the wait before hiding depends on the frames run, not on the speed of the
    // machine.
    Clock::UseVirtualTime(1.0 / 200);
    ArmedCharacter armed({"c_weapon_r", "c_weapon_l"});
    Character& character = *armed.character;
    EXPECT_FALSE(armed.sword->IsActiveSelf()) << "no quest stage";
    character.onPlayAction(MotionKey::Run, 0);
    EXPECT_TRUE(armed.sword->IsActiveSelf());
    EXPECT_TRUE(armed.shield->IsActiveSelf());

    armed.weapon->SetAutoUnequip(true);
    character.SetCurrentSequenceType(MotionKey::Attack);
    EXPECT_FALSE(armed.weapon->HasPendingDeactivate()) << "an attack keeps it out";
    character.SetCurrentSequenceType(MotionKey::Idle);
    character.SetCurrentSequenceType(MotionKey::Run);
    EXPECT_TRUE(armed.weapon->HasPendingDeactivate());
    RunFrames(4);
    EXPECT_FALSE(armed.sword->IsActiveSelf());

    // This action shows the sword again, and the next one arrives before any frame has run. The
    // same four frames that hid the sword above must now leave it visible.
    character.onPlayAction(MotionKey::Attack, 1);
    character.SetCurrentSequenceType(MotionKey::Idle);
    character.onPlayAction(MotionKey::Attack, 2);
    RunFrames(4);
    EXPECT_TRUE(armed.sword->IsActiveSelf()) << "an action within the wait keeps it out";
}

TEST(ChangeableWeaponTest, AChangedWeaponReplacesTheOldOneAndTakesTheModulesState) {
    ArmedCharacter armed({"c_weapon_r", "c_weapon_l"});
    const Handle<SceneObject> axe = SceneObject::Create("Axe");
    armed.weapon->ChangeRight(axe->GetTransform());
    RunFrames();
    EXPECT_FALSE(armed.sword);
    EXPECT_EQ(axe->GetTransform()->Parent(), armed.Node("c_weapon_r"));
    // No action has been played, so the module is still hiding its weapons, and the axe takes over
    // that state.
    EXPECT_FALSE(axe->IsActiveSelf());
}

} // namespace
} // namespace Velk
