/*
 * Builds a player unit and an enemy from the sample assets and plays their real sequence lists, to
 * check that motions hand over to one another as the data says. Each unit is built asynchronously,
 * set up while inactive and then activated, after which a listener on its sequence player writes
 * down the motions. The tests start one motion, or one attack after another, advance virtual time
 * and compare the record, the current sequence and the transition flags.
 */
#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "actors/character/CharacterSound.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/players/PlayerParameter.h"
#include "combat/attack/HitSequenceEvents.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/registry/Database.h"
#include "engine/core/Clock.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "ingame/LayerDefine.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/Frames.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;
using testing::ElementsAre;

/// The sample mounted unit and the actions of its sequence list.
class SampleSequencesTest : public testing::Test {
protected:
    void SetUp() override {
        // Fixed steps of a thirtieth of a second make the windows and follow-ups fall on the same
        // frames in each run.
        Clock::UseVirtualTime(1.0 / 30);
        // The tap combo of the mount type names the attacks whose bundles the unit loads.
        StoreTapCombo(static_cast<int32_t>(MountType::Strike), {1, 2, 3});
        PlayerBuildParam param(1, 1, 1, MountType::Strike, 0, CharacterBodyShape::Middle, MonsterCategory::Normal,
                               nullptr);
        param.PlayerParameter = Make<PlayerParameter>();
        const auto loading = CharacterBuilder::Player(param)->Build(assets);
        // Building loads bundles over several frames. An assertion that fails in SetUp keeps the
        // test body from running with an empty unit.
        ASSERT_TRUE(RunUntil([&] { return loading->Completed(); }));
        unit = loading->GetValue();
        ASSERT_TRUE(unit);
        unit->SetParameter(CharacterStatus::CreateDummy(ElementalType::None), param.PlayerParameter, nullptr);
        // There is no floor in this scene. With gravity on, the unit would drop and falling would
        // mix into the motions under test.
        unit->Physics()->enableGravity = false;
        unit->GetSceneObject()->SetActive(true);
        RunFrames(2);
        // Added after two frames of settling, so that the motions of activation stay out of the
        // record and a test sees what it caused itself.
        unit->GetSequencePlayer()->onPlay.Add(unit, [this](MotionKey key) { played.push_back(EnumName(key)); });
    }

    Handle<ResourceManager> assets = StartAssets();
    Handle<Character> unit;
    std::vector<std::string> played;
};

TEST_F(SampleSequencesTest, AComboChainsItsThreeAttacksThroughTheirWindows) {
    std::vector<int> chained;
    for (int hit = 1; hit <= 3; ++hit) {
        // As its tap skills play them: by the names of their attacks.
        ASSERT_TRUE(unit->GetSequencePlayer()->Play(MotionKey::Attack, 0, MotionKeyToString::GetPlayerAttackString(hit),
                                                    0, false, 0));
        // The third hit opens no window, so its wait runs the full 2 seconds and is excused by the
        // second condition. The first two must open theirs within that time.
        ASSERT_TRUE(RunUntil([&] { return unit->canTransitionToNextAttack; }, 2) || hit == 3);
        if (unit->canTransitionToNextAttack)
            chained.push_back(hit);
    }
    EXPECT_THAT(chained, ElementsAre(1, 2)) << "the last hit opens no window";
    // Left alone after the last hit, the unit must find its way back to idle, with all three flags
    // closed again. A flag left open would let a later input cut in at the wrong moment.
    ASSERT_TRUE(RunUntil([&] { return unit->CurrentSequenceType() == MotionKey::Idle; }, 3));
    EXPECT_FALSE(unit->canTransitionToNextAttack);
    EXPECT_FALSE(unit->canPrecedeAttackInput);
    EXPECT_FALSE(unit->canTransitionToMove);
}

TEST_F(SampleSequencesTest, TheUnitPlaysItsSoundsThroughItsOwnSoundModule) {
    EXPECT_TRUE(dynamic_cast<CharacterSound*>(unit->Optional().Sound.Module().Get()));
}

TEST_F(SampleSequencesTest, TheLastHitOfTheComboKnocksDown) {
    // Takes the first sphere hit of the action's first sequence. An unknown action, or one without
    // such a hit, gives Damage and -1, so a missing asset shows up as a failed comparison instead
    // of a crash.
    const auto reactionOf = [this](const std::string& action) {
        const Ptr<SequenceAsset> set = unit->GetSequencePlayer()->FindSequence(action);
        for (const Ptr<SequenceEvent>& event : set ? set->GetSequence(0)->EventList() : MotionSequence::Events{}) {
            if (const Ptr<SphereHitEvent> hit = event.As<SphereHitEvent>())
                return std::pair(hit->DamageReactionType(), hit->ActionBlowValueId());
        }
        return std::pair(DamageReactionType::Damage, -1);
    };
    EXPECT_EQ(reactionOf("attack_00000001"), std::pair(DamageReactionType::ShrinkSmall, 0));
    EXPECT_EQ(reactionOf("attack_00000002"), std::pair(DamageReactionType::ShrinkSmall, 0));
    // Two light hits lead up to one that blows the target away. The second number is the id of the
    // blow value and differs along with the reaction.
    EXPECT_EQ(reactionOf("attack_00000003"), std::pair(DamageReactionType::Blow, 3));
}

TEST_F(SampleSequencesTest, ADodgeFallsOnIntoTheFallLoop) {
    // Only the dodge is asked for. The fall has to come from the dodge's own follow-up.
    ASSERT_TRUE(unit->PlayAnimation(MotionKey::Dodge, 0, 0, false, 0, nullptr, nullptr));
    ASSERT_TRUE(RunUntil([&] { return unit->CurrentSequenceType() == MotionKey::Fall; }, 3))
        << testing::PrintToString(played);
    // Index 0 would start the fall from its beginning, which would look like a second take-off
    // after the dodge.
    EXPECT_EQ(unit->GetSequencePlayer()->GetCurrentIndex(), 1) << "the fall goes on from its loop";
    EXPECT_THAT(played, ElementsAre("Dodge", "Fall"));
}

// Knocked down in the air, the sample enemy tumbles until it lands, lies until its down ends and gets up, each motion
// taken over by the follow-up of the one before, and ends idle with no window of the chain left open.
TEST(SampleEnemySequencesTest, AKnockedDownEnemyLandsLiesAndRisesByItsFollowUps) {
    Clock::UseVirtualTime(1.0 / 30);
    const Handle<ResourceManager> assets = StartAssets();
    // Registered before the enemy is built. The id 101 is the same one that the unit record below
    // refers to.
    Database::I().UpdateEnemyActionDataSet(Record<EnemyDataSetModel>(R"({"Enemies": [{"EnemyId": 101, "MonsterId": 1,
        "EnemyAi": {"EnemyAiId": 1, "AiId": 1, "BattleRange": 24, "SearchRange": 16, "PersonalSpace": 2,
                    "FieldOfView": 160, "SearchOperationType": 1}}]})"));
    const auto unit = Record<EnemyUnitModel>(R"({"MapEnemyId": 101, "EnemyId": 101, "PopCount": 1, "BlowRate": 100,
        "EnemyUniqueIds": [1011], "Hp": 120, "ScaleFactor": 1, "ModelId": 101, "MotionId": 101, "SequenceId": 101})");
    const Handle<SceneObject> floor = SceneObject::Create("Floor");
    floor->SetLayer(LayerDefine::Ground);
    // The box is 1 high and centred at -0.5, so its top lies at height 0. The ground layer marks
    // it as something to land on.
    floor->GetTransform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
    const auto loading = CharacterBuilder::Enemy({EnemyParameter::CreateFrom(unit)})->Build(assets);
    ASSERT_TRUE(RunUntil([&] { return loading->Completed(); }));
    const Handle<Character> enemy = loading->GetValue();
    ASSERT_TRUE(enemy);
    // Placed before it is activated, so that its first active frame is already in the air, 6 units
    // above the floor.
    enemy->GetTransform()->SetPosition({0, 6, 0});
    enemy->GetSceneObject()->SetActive(true);
    std::vector<std::string> played;
    enemy->GetSequencePlayer()->onPlay.Add(enemy, [&played](MotionKey key) { played.push_back(EnumName(key)); });

    // The single motion the test asks for. The other four in the expected record are follow-ups.
    ASSERT_TRUE(enemy->PlayAnimation(MotionKey::FallFaceUpLoop, 0, 0, true, 0, nullptr, nullptr));
    // A quarter of a second is too short to fall 6 units, so leaving the loop by now would mean
    // that it ended on time and not on landing.
    RunSeconds(0.25);
    EXPECT_EQ(enemy->CurrentSequenceType(), MotionKey::FallFaceUpLoop) << "it tumbles until it lands";
    ASSERT_TRUE(RunUntil([&] { return enemy->CurrentSequenceType() == MotionKey::DownFaceUpLoop; }, 3))
        << testing::PrintToString(played);
    // Lying down has a length of its own, and half a second is still inside it.
    RunSeconds(0.5);
    EXPECT_EQ(enemy->CurrentSequenceType(), MotionKey::DownFaceUpLoop) << "it lies until its down ends";
    ASSERT_TRUE(RunUntil([&] { return enemy->CurrentSequenceType() == MotionKey::Idle; }, 4))
        << testing::PrintToString(played);
    // The complete record also catches a motion that is skipped or started twice, which the waits
    // above would miss.
    EXPECT_THAT(played, ElementsAre("FallFaceUpLoop", "FallFaceUpEnd", "DownFaceUpLoop", "RiseFaceUp", "Idle"));
    // An event still playing in idle would keep its effect, for instance an open window, beyond
    // the motion it belongs to.
    EXPECT_TRUE(enemy->GetSequencePlayer()->PlayingEvents().empty());
}

} // namespace
} // namespace Velk
