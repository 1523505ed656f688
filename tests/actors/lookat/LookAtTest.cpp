/*
 * Checks how characters pick someone to look at and turn their bones toward them, and how
 * RotateNeck aims a single transform. Person gives each character a LookAtCharacterTarget, which
 * puts it into the character manager's list, and a LookAtNearCharacter searches for its target
 * among such people. Tests of the choice call AfterFrame by hand, while tests of the turn run
 * whole frames, since the head eases over time and starts each frame from the animation's pose.
 * The fixture makes the manager before any person.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/OptionalModule.h"
#include "actors/lookat/LookAtNearCharacter.h"
#include "actors/lookat/LookAtTargets.h"
#include "actors/lookat/RotateNeck.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

/// Turns of up to 70 degrees, weighed fully up to 5 units and not at all from 8; a search every frame.
Ptr<LookAtNearCharacterSettingData> Settings() {
    const auto data = Make<LookAtNearCharacterSettingData>();
    // Head, neck and spine take 0.5, 0.3 and 0.2 of the yaw, which together make the whole angle.
    // The tests look at the head's half only.
    data->m_YawCurve.head = Curve::Constant(0, 70, 0.5f);
    data->m_YawCurve.neck = Curve::Constant(0, 70, 0.3f);
    data->m_YawCurve.spine = Curve::Constant(0, 70, 0.2f);
    data->m_PitchCurve.head = Curve::Constant(0, 40, 0.5f);
    // The weight falls from 1 at 5 units to 0 at 8, which is also where a player's search ends:
    // someone at 7.5 can still be chosen and someone at 8 can't.
    data->m_DistanceCurve = Curve({{0, 1, 0, 0}, {5, 1, 0, 0}, {8, 0, 0, 0}});
    data->m_TargetUpdateTickWeight = 1;
    data->m_LookAtTickWeight = 1;
    return data;
}

/// People facing +z with a head bone at 1.5, under a character manager.
struct LookAtTest : testing::Test {
    LookAtTest() {
        // Each frame counts as a thirtieth of a second however fast the test runs, so 30 frames
        // are one second of easing.
        Clock::UseVirtualTime(1.0 / 30);
        manager = SceneObject::Create("CharacterManager")->AddComponent<CharacterManager>();
    }

    Handle<Character> Person(Vector3 position, bool isNpc) {
        const Handle<SceneObject> root = SceneObject::Create(isNpc ? "Npc" : "Player");
        root->GetTransform()->SetPosition(position);
        // Both bones hang directly from the root, so a turn of the spine does not carry the head
        // along and the head's own rotation can be read by itself.
        SceneObject::Create("j_spine", root->GetTransform())->GetTransform()->SetLocalPosition({0, 0.9f, 0});
        SceneObject::Create("j_head", root->GetTransform())->GetTransform()->SetLocalPosition({0, 1.5f, 0});
        const Handle<Character> character = root->AddComponent<Character>();
        character->InitFields();
        // This makes the person someone others can look at, and isNpc tells which kind. The one
        // who looks is a target too, so a search has to pass over its own character.
        root->AddComponent<LookAtCharacterTarget>()->Initialize(character, isNpc);
        return character;
    }

    Ptr<LookAtNearCharacter> LookingPlayer(Vector3 position) {
        const Handle<Character> player = Person(position, false);
        player->Optional().LookAtNearCharacter.Attach(
            Make<LookAtNearCharacter>(LookAtNearCharacter::Type::Player, Settings()));
        return player->Optional().LookAtNearCharacter.Module();
    }

    Handle<CharacterManager> manager;
};

TEST_F(LookAtTest, APlayerLooksAtTheNearestTownspersonInsideTheRange) {
    const Ptr<LookAtNearCharacter> look = LookingPlayer({0, 0, 0});
    const Handle<Character> far = Person({0, 0, 7.5f}, true);
    const Handle<Character> beyond = Person({0, 0, 8}, true);
    // Searches at once, without running a frame.
    look->AfterFrame();
    ASSERT_TRUE(look->CharacterTarget());
    EXPECT_EQ(look->CharacterTarget()->Character(), far) << "8 is at the range's end, so out of it";
    const Handle<Character> near = Person({2, 0, 3}, true);
    // The target found before is still in range, but the search starts afresh and takes the nearer
    // one: (2, 0, 3) is about 3.6 units away against 7.5.
    look->AfterFrame();
    EXPECT_EQ(look->CharacterTarget()->Character(), near);
    EXPECT_EQ(near->GroupType(), CharacterGroup::Npc);
    (void)beyond;
}

TEST_F(LookAtTest, APlayerMeasuresFromItsBodyNotFromItsDecoy) {
    const Handle<Character> player = Person({0, 0, 0}, false);
    // The decoy is a bare Character without a LookAtCharacterTarget, so it can't be chosen as a
    // target itself.
    const Handle<Character> decoy = SceneObject::Create("Decoy")->AddComponent<Character>();
    decoy->GetTransform()->SetPosition({0, 0, 100});
    player->Optional().TargetableSettingModule.Attach(Make<TargetableSettingModule>());
    // From here on the player passes for standing at the decoy, 100 units ahead. Measured from
    // there the townsperson would be 97 units away, far outside the range of 8, and no target
    // would be found.
    player->Optional().TargetableSettingModule.Module()->SetCamouflageTargetPosition(Handle<ITargetable>(decoy));
    player->Optional().LookAtNearCharacter.Attach(
        Make<LookAtNearCharacter>(LookAtNearCharacter::Type::Player, Settings()));
    const Ptr<LookAtNearCharacter>& look = player->Optional().LookAtNearCharacter.Module();
    const Handle<Character> townsperson = Person({0, 0, 3}, true);
    look->AfterFrame();
    ASSERT_TRUE(look->CharacterTarget());
    EXPECT_EQ(look->CharacterTarget()->Character(), townsperson);
}

TEST_F(LookAtTest, TheHeadEasesTowardATargetToTheSideAndBackWhenItIsBehind) {
    const Ptr<LookAtNearCharacter> look = LookingPlayer({0, 0, 0});
    const Handle<Character> townsperson = Person({2, 0, 2}, true);
    // Each frame the animation poses the bones anew; the look-at turns them from there.
    const auto animate = [&look](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            look->Head().Node()->SetLocalRotation(Quaternion::Identity());
            RunFrames(1);
        }
    };
    animate(30);
    ASSERT_TRUE(look->Head().Node()) << "the head bone";
    ASSERT_TRUE(look->HasTarget());
    const float turned = Quaternion::Angle(look->Head().CurrentYaw(), Quaternion::Identity());
    // The townsperson at (2, 0, 2) is 45 degrees to the side and about 2.8 units away, so the
    // distance weight is full and the head gets 22.5 degrees.
    EXPECT_NEAR(turned, 45 * 0.5f, 1) << "half of the 45 degrees to it go to the head";

    // At 3 units the townsperson is still well within range, so it is the angle of 180 degrees,
    // against a limit of 70, that ends the turn.
    townsperson->GetTransform()->SetPosition({0, 0, -3});
    animate(60);
    EXPECT_LT(Quaternion::Angle(look->Head().CurrentYaw(), Quaternion::Identity()), 1)
        << "behind, beyond the yaw limit: no turn, and the head eases back";
}

TEST_F(LookAtTest, ALookAtAttachedOrSwitchedOnAfterFramesWithoutOneTurnsTheHeadFromTheNextFrame) {
    const Handle<Character> player = Person({0, 0, 0}, false);
    const Handle<Character> townsperson = Person({2, 0, 2}, true);
    // The bone is looked up by its name because there is no look-at yet to ask for it.
    const Handle<Transform> head = TransformExtension::FindChildByName(player->GetTransform(), "j_head");
    const auto animate = [&head](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            head->SetLocalRotation(Quaternion::Identity());
            RunFrames(1);
        }
    };
    // Reads the bone itself, whereas CurrentYaw is the look-at's own eased value. Both are
    // checked, since that value could move without the bone following it.
    const auto turned = [&head] { return Quaternion::Angle(head->LocalRotation(), Quaternion::Identity()); };
    animate(5);
    EXPECT_EQ(turned(), 0) << "nothing turns the head before a look-at comes";

    player->Optional().LookAtNearCharacter.Attach(
        Make<LookAtNearCharacter>(LookAtNearCharacter::Type::Player, Settings()));
    const Ptr<LookAtNearCharacter> look = player->Optional().LookAtNearCharacter.Module();
    animate(30);
    EXPECT_NEAR(Quaternion::Angle(look->Head().CurrentYaw(), Quaternion::Identity()), 45 * 0.5f, 1);
    EXPECT_GT(turned(), 10) << "attached after frames without one, it turns the head";

    // Kept as a copy, to compare with the yaw after the townsperson has changed sides.
    const Quaternion towardFirstSide = look->Head().CurrentYaw();
    look->SetActive(false);
    animate(5);
    // The animation sets the bone to identity in each frame and nothing may turn it afterwards, so
    // the angle is exactly 0.
    EXPECT_EQ(turned(), 0) << "switched off, it leaves the animation's pose alone";

    townsperson->GetTransform()->SetPosition({-2, 0, 2});
    look->SetActive(true);
    animate(60);
    EXPECT_GT(turned(), 10) << "switched on again, it turns the head toward the townsperson's new side";
    // The head goes from 22.5 degrees on one side to 22.5 on the other, 45 in all. The angle from
    // the rest pose alone would be the same for both sides and could not show the change.
    EXPECT_NEAR(Quaternion::Angle(look->Head().CurrentYaw(), towardFirstSide), 45, 2)
        << "from half of 45 degrees to one side to as much to the other";
}

TEST_F(LookAtTest, ATownspersonLooksAtAPlayerAtAnyDistance) {
    const Handle<Character> npc = Person({0, 0, 0}, true);
    npc->Optional().LookAtNearCharacter.Attach(Make<LookAtNearCharacter>(LookAtNearCharacter::Type::Npc, Settings()));
    const Ptr<LookAtNearCharacter> look = npc->Optional().LookAtNearCharacter.Module();
    // The settings are the same as the player's, whose search ends at 8 units, so finding someone
    // at 30 shows that the limit depends on the look-at's type.
    const Handle<Character> player = Person({0, 0, 30}, false);
    look->AfterFrame();
    ASSERT_TRUE(look->CharacterTarget()) << "no distance limit";
    EXPECT_EQ(look->CharacterTarget()->Character(), player) << "not itself, nor another townsperson";
}

TEST_F(LookAtTest, ADestroyedTargetLeavesTheManagersList) {
    const Handle<Character> townsperson = Person({0, 0, 1}, true);
    ASSERT_EQ(manager->LookAtTargetList().size(), 1u);
    Engine::Destroy(townsperson->GetSceneObject());
    // The target leaves the list as its object is torn down, which gets two frames to happen.
    RunFrames(2);
    EXPECT_TRUE(manager->LookAtTargetList().empty());
}

TEST(RotateNeckTest, AimsAfterEachFinishedTurnCappedAtTheLimit) {
    // This test doesn't use the fixture, so it sets its own frame time.
    Clock::UseVirtualTime(1.0 / 20);
    const Handle<SceneObject> body = SceneObject::Create("Body");
    const Handle<Transform> neck = SceneObject::Create("Neck", body->GetTransform())->GetTransform();
    const Handle<RotateNeck> rotate = body->AddComponent<RotateNeck>();
    rotate->m_NeckTransform = neck;
    // With a rotate time of 0 each turn is finished within a frame, so the neck takes a new aim
    // every frame.
    rotate->m_RotateTime = 0;
    const Handle<Transform> target = SceneObject::Create("Target")->GetTransform();
    // Almost straight to the left, about 90 degrees and so beyond the cap of 60. Euler angles are
    // read from 0 to 360, so a turn of 60 to the left shows as 300.
    target->SetPosition({-10, 0, 0.01f});
    rotate->SetTarget(target);
    rotate->SetEnabled(true);
    RunFrames(2);
    EXPECT_NEAR(neck->Rotation().EulerAngles().y, 300, 0.5f) << "to the left, capped at 60";
    // This is 45 degrees to the right, below the cap, so the neck reaches the full angle.
    target->SetPosition({1, 0, 1});
    RunFrames(2);
    EXPECT_NEAR(neck->Rotation().EulerAngles().y, 45, 0.5f) << "with no rotate time it follows each frame";
}

} // namespace
} // namespace Velk
