/*
 * Builds an enemy from JSON records through the character builder, and checks its motions, attack
 * events, behaviour trees, targeting and death. A test first stores the enemy's data set in the
 * database, then builds from a unit record with the same enemy id, running frames until the
 * loading completes. The fixture's resource manager serves all builds of a test, so a later build
 * can find its assets cached, and several tests rely on that. The death tests activate the body's
 * death module and follow it through the loop flag and the end-motion event.
 */
#include "actors/ai/VelkBehaviourTree.h"
#include "actors/assembly/CharacterAssets.h"
#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/CharacterTransform.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyController.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/death/EnemyDead.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/targeting/TargetPositionOffsetSetting.h"
#include "combat/attack/AttackCollision.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/registry/Database.h"
#include "engine/core/Clock.h"
#include "engine/core/format/Format.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ingame/gimmicks/InteractiveObject.h"
#include "presentation/sequences/SequencePlayer.h"
#include "presentation/sequences/events/AttackEvents.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/game/PlayingEffects.h"
#include "support/game/RegisteredCharacters.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// Attack id 1 is the one that the sequence attack_001 ends with, which ties this action to that
// attack's events.
constexpr const char* SAMPLE_ACTIONS =
    R"([{"EnemyActionId": 10101, "AttackType": 1, "Range": 3, "AttackPower": 100, "AttackId": 1}])";

/// The sample quests' enemy, as the quest's enter answer gives it, with those actions.
void StoreSampleEnemy(const std::string& actions) {
    // The actions are spliced in as they stand, so they must be a complete JSON array. Enemy id
    // 101 is the one that the unit records in these tests name.
    const auto dataSet = Record<EnemyDataSetModel>(R"({"Enemies": [{"EnemyId": 101, "MonsterId": 1,
        "EnemyAi": {"EnemyAiId": 1, "AiId": 1, "BattleRange": 24, "SearchRange": 16, "PersonalSpace": 2,
                    "FieldOfView": 160, "SearchOperationType": 1},
        "EnemyActions": )" + actions + "}]}");
    Database::I().UpdateEnemyActionDataSet(dataSet);
}

/// A gimmick that enemies' attacks break.
class EnemyBreakable final : public AttackInteractionObject {
public:
    // The return type needs its namespace because the method of the same name hides the enum
    // inside the class. In the body the plain name works, since a name before :: is looked up as a
    // type or namespace only.
    Velk::InteractCharacterGroupType InteractCharacterGroupType() const override {
        return InteractCharacterGroupType::Enemy;
    }
    bool CanInteractByParam(const Ptr<AttackData>& /*attackData*/, CharacterGroup /*group*/) override { return true; }
    void Interact(const Ptr<AttackData>& /*attackData*/, bool /*isRemoteExecute*/) override {}
};

/// The sample quests' thornback, built as the enemy pool builds it.
class SampleEnemyTest : public testing::Test {
protected:
    /// The thornback of a unit record with `extra` members besides its own; none when it cannot be built.
    Handle<Character> BuildThornback(const std::string& extra = "") {
        // Stored anew on every build, so a test changes the enemy's actions by setting the field
        // before it calls this.
        StoreSampleEnemy(actions);
        // The extra members land just before the closing brace, so they must start with a comma,
        // as in `, "HasMergePotential": true`.
        unit = Record<EnemyUnitModel>(R"({"MapEnemyId": 101, "EnemyId": 101, "PopCount": 1, "EnemyUniqueIds": [1011],
            "Hp": 120, "ScaleFactor": 1, "ModelId": 101, "MotionId": 101, "SequenceId": 101)" +
                                      extra + "}");
        const auto loading = CharacterBuilder::Enemy({EnemyParameter::CreateFrom(unit)})->Build(assets);
        if (!RunUntil([&] { return loading->Completed(); })) {
            // ASSERT macros return without a value and cannot be used in a function that returns a
            // handle. The failure is recorded here instead, and callers assert on the handle to
            // stop.
            ADD_FAILURE() << "the build never ends";
            return nullptr;
        }
        // Completed covers failure as well, so success is checked on its own before the value is
        // read.
        if (!loading->Succeeded()) {
            ADD_FAILURE() << loading->GetError().Message();
            return nullptr;
        }
        return loading->GetValue();
    }

    // One manager for the whole test, which is what lets a second build find the first one's
    // assets cached.
    Handle<ResourceManager> assets = StartAssets();
    // Kept after the build, so that a test can make further slots and parameters from the same
    // record.
    Ptr<EnemyUnitModel> unit;
    std::string actions = SAMPLE_ACTIONS;
};

// Missing motions are reported one by one with their names, since the loop uses EXPECT and goes on
// after a failure.
TEST_F(SampleEnemyTest, TheThornbackBuildsWithItsMotionsAttackAndTrees) {
    const Handle<Character> enemy = BuildThornback();
    ASSERT_TRUE(enemy);
    for (const MotionKey key : {MotionKey::Idle, MotionKey::WalkForward, MotionKey::Run, MotionKey::TurnLeft,
                                MotionKey::TurnRight, MotionKey::Dead, MotionKey::DeadLoop, MotionKey::Dodge}) {
        EXPECT_TRUE(enemy->GetSequencePlayer()->HasMotionKey(key, 0)) << MotionKeyToString::Get(key);
    }
    EXPECT_TRUE(enemy->GetSequencePlayer()->HasMotionKey(MotionKey::Attack, 1)) << "the charge";
    const Handle<EnemyController> controller = enemy->GetSceneObject()->GetComponent<EnemyController>();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->BehaviourTree()) << "ai/mns_000001";

    const Handle<SceneObject> gimmick = SceneObject::Create("Barrel");
    gimmick->AddComponent<EnemyBreakable>();
    // The collider sits on the same object as the breakable, whose group type is Enemy, so the hit
    // is valid only if the enemy's attacks accept that group.
    EXPECT_TRUE(enemy->GetAttackCollision()->CreateHitInfo(gimmick->AddComponent<SphereCollider>()).IsValid())
        << "its attacks reach gimmicks that admit enemies";
}

// Killed, the thornback plays its death motion into the death loop, then fades out over two seconds before its death
// is reported at an end.
// The events of an attack see the attack actions of the first enemy action whose attack id the attack's name ends
// with, and none when no action has it, whatever an earlier build of the same list saw.
TEST_F(SampleEnemyTest, AnAttacksEventsTakeTheAttackActionsOfTheFirstEnemyActionOfItsAttackId) {
    struct Case {
        const char* actions;
        int32_t attackAction;
    };
    // In the second case action 1 is passed over because its attack id is 2, action 2 matches
    // first and gives 55, and action 3 matches too late for its 66 to count. In the first case the
    // leading id of the list, 77, is the one expected. Without a match the id is 0.
    const Case cases[] = {
        {R"([{"EnemyActionId": 1, "AttackId": 1, "AttackActionIds": [77, 78]}])", 77},
        {R"([{"EnemyActionId": 1, "AttackId": 2, "AttackActionIds": [88]},
             {"EnemyActionId": 2, "AttackId": 1, "AttackActionIds": [55]},
             {"EnemyActionId": 3, "AttackId": 1, "AttackActionIds": [66]}])",
         55},
        {R"([{"EnemyActionId": 1, "AttackId": 2, "AttackActionIds": [88]}])", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.actions);
        // Goes into the fixture's field, from which the build below stores it in the database.
        actions = test.actions;
        const Handle<Character> enemy = BuildThornback();
        ASSERT_TRUE(enemy);
        const Ptr<SequenceAsset> attack = enemy->GetSequencePlayer()->FindSequence("attack_001");
        ASSERT_TRUE(attack);
        Ptr<AnimationCapsuleHitEvent> capsule;
        // The cast gives null for events of other types, so the loop passes over them and keeps
        // the first capsule hit event it meets.
        for (const Ptr<SequenceEvent>& event : attack->GetSequence(0)->EventList())
            if (!capsule)
                capsule = event.As<AnimationCapsuleHitEvent>();
        ASSERT_TRUE(capsule);
        EXPECT_EQ(capsule->AttackActionId(), test.attackAction);
        Destroy(enemy->GetSceneObject());
    }
}

TEST_F(SampleEnemyTest, ACachedBuildEndsInsideBuildACancelledOneCreatesNothingAndAFailedModelFailsIt) {
    // Returns the loading without running a frame, unlike the fixture's build, so the test can see
    // what is already complete when Build returns.
    const auto buildWithModel = [&](int modelId) {
        StoreSampleEnemy(actions);
        // Doubled braces come out of the formatting as single ones; only {0} is replaced, by the
        // model id.
        const auto record = Record<EnemyUnitModel>(Format(R"({{"MapEnemyId": 101, "EnemyId": 101, "PopCount": 1,
            "EnemyUniqueIds": [1011], "Hp": 120, "ScaleFactor": 1, "ModelId": {0}, "MotionId": 101,
            "SequenceId": 101}})",
                                                          modelId));
        return CharacterBuilder::Enemy({EnemyParameter::CreateFrom(record)})->Build(assets);
    };
    // Inactive objects are included, so that a body which has not been switched on still counts.
    const auto characters = [] { return World::FindComponents<Character>(Inactive::Include).size(); };

    // This must be the first build of the test: with the assets cached it would complete at once
    // and leave nothing to cancel.
    const auto cancelled = buildWithModel(101);
    ASSERT_FALSE(cancelled->Completed()) << "nothing is cached yet";
    cancelled->Cancel();
    RunSeconds(1);
    // A cancelled build stays incomplete for good, so code that waits for completion alone would
    // never go on.
    EXPECT_FALSE(cancelled->Completed());
    EXPECT_EQ(characters(), 0U);

    const Handle<Character> first = BuildThornback();
    ASSERT_TRUE(first);
    const auto cached = buildWithModel(101);
    // No frame has run since the call, so the whole build took place inside it.
    ASSERT_TRUE(cached->Completed()) << "every asset of the second thornback is cached";
    ASSERT_TRUE(cached->Succeeded()) << cached->GetError().Message();
    // The assets are shared, but each build makes a character of its own.
    EXPECT_NE(cached->GetValue(), first);
    EXPECT_EQ(characters(), 2U);

    // Announced before the build that reports it. The model id 199 appears in the asset's name
    // padded to seven digits.
    ExpectError("m_0000199");
    const auto failed = buildWithModel(199);
    ASSERT_TRUE(RunUntil([&] { return failed->Completed(); }));
    EXPECT_FALSE(failed->Succeeded());
    EXPECT_NE(failed->GetError().Message().find("m_0000199"), std::string::npos) << failed->GetError().Message();
    // Still the two from before: the failed build leaves no half-made character behind.
    EXPECT_EQ(characters(), 2U);
}

// A tree that the manifest lacks is reported once; the enemy is built without it and stands, to be fought.
TEST_F(SampleEnemyTest, ATreeThatTheManifestLacksLeavesTheEnemyBuiltWithoutIt) {
    struct Case {
        const char* ai;
        const char* missing;
        bool hasBehaviour;
        bool hasSearch;
    };
    // Each case breaks one tree and leaves the other intact: AiId 99 asks for mns_000099 while the
    // search tree loads, and search type 3 asks for cmn_000003 while the behaviour tree loads.
    const Case cases[] = {
        {R"("AiId": 99, "SearchOperationType": 1)", "mns_000099", false, true},
        {R"("AiId": 1, "SearchOperationType": 3)", "cmn_000003", true, false},
    };
    for (const Case& c : cases) {
        // The case's text goes in as an argument, so it is inserted as it is, without doubled
        // braces.
        Database::I().UpdateEnemyActionDataSet(Record<EnemyDataSetModel>(Format(
            R"({{"Enemies": [{{"EnemyId": 101, "MonsterId": 1, "EnemyAi": {{"EnemyAiId": 1, {0}}}}}]}})", c.ai)));
        const auto record = Record<EnemyUnitModel>(R"({"MapEnemyId": 101, "EnemyId": 101, "PopCount": 1,
            "EnemyUniqueIds": [1011], "Hp": 120, "ScaleFactor": 1, "ModelId": 101, "MotionId": 101,
            "SequenceId": 101})");
        ExpectError(c.missing);
        const auto loading = CharacterBuilder::Enemy({EnemyParameter::CreateFrom(record)})->Build(assets);
        ASSERT_TRUE(RunUntil([&] { return loading->Completed(); }));
        ASSERT_TRUE(loading->Succeeded()) << loading->GetError().Message();
        const Handle<EnemyController> controller =
            loading->GetValue()->GetSceneObject()->GetComponent<EnemyController>();
        // The controller must exist even without one of its trees; the two checks below then tell
        // which tree is absent.
        ASSERT_TRUE(controller) << c.missing;
        EXPECT_EQ(static_cast<bool>(controller->BehaviourTree()), c.hasBehaviour) << c.missing;
        EXPECT_EQ(static_cast<bool>(controller->SearchOperationBehaviourTree()), c.hasSearch) << c.missing;
        Destroy(loading->GetValue()->GetSceneObject());
        RunFrames(1);
    }
}

TEST_F(SampleEnemyTest, AModelThatNamesATargetPointIsTargetedThereForGood) {
    const Handle<Character> plain = BuildThornback();
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->Optional().TargetableSettingModule.IsAttached());

    // The thornback's model, cached by that build, now carries a target point of its own.
    const auto model = Make<MonsterPrefabAsset>(101);
    // No frames are run before the asset is checked, which works because the first build has
    // already loaded this model.
    assets->StartRoutine(model->Execute());
    ASSERT_TRUE(model->GetAsset());
    // Added to the cached asset itself and not to the first enemy, so only bodies built from now
    // on carry it.
    model->GetAsset()->AddComponent<TargetPositionOffsetSetting>();
    const Handle<Character> pointed = BuildThornback();
    ASSERT_TRUE(pointed);
    const Ptr<TargetableSettingModule>& targetable = pointed->Optional().TargetableSettingModule.Module();
    ASSERT_TRUE(targetable);
    // Moved off the origin so that the zero vector expected below cannot be mistaken for the
    // body's own position.
    pointed->Component::GetTransform()->SetPosition({5, 0, 0});
    EXPECT_TRUE(pointed->Optional().TargetableSettingModule.IsActive());
    EXPECT_EQ(targetable->GetCamouflagePosition(), Vector3()) << "the setting's point, with no node at its offset";
    // A reset must not switch the module off, since the model's target point belongs to the body
    // through all its lives.
    targetable->NotifyReset();
    EXPECT_TRUE(pointed->Optional().TargetableSettingModule.IsActive()) << "forced active";
}

TEST_F(SampleEnemyTest, TheThornbackFadesOutOverTwoSecondsAfterItsDeathMotion) {
    const Handle<Character> enemy = BuildThornback();
    ASSERT_TRUE(enemy);
    enemy->GetSceneObject()->SetActive(true);
    Ptr<EnemyDead> dead;
    ASSERT_TRUE(enemy->GetDead()->TryCast(dead));
    // Negative stands for not yet ended, as a clock time is never below zero here.
    double ended = -1;
    dead->onEndMotion.Add([&](const Handle<Character>&) { ended = Clock::Time(); });
    dead->Activate(DeadReason::Damage);
    ASSERT_TRUE(RunUntil([&] { return dead->IsDeadLoopPlaying; }, 5))
        << "the death motion leads into its loop, not " << MotionKeyToString::Get(enemy->CurrentSequenceType());
    // The fade is timed from the start of the loop, so the length of the death motion does not
    // matter.
    const double fading = Clock::Time();
    EXPECT_LT(ended, 0) << "not before the fade";
    RunSeconds(1);
    // One second into a two-second fade leaves half; the tolerance of 0.05 amounts to a tenth of a
    // second.
    EXPECT_NEAR(dead->Transparency, 0.5f, 0.05f);
    ASSERT_TRUE(RunUntil([&] { return ended >= 0; }, 3));
    EXPECT_NEAR(ended - fading, 2, 0.1);
    EXPECT_FALSE(dead->IsDeadLoopPlaying);
}

// A body whose model has no height node shows its end where it stands, even while a point of its model stands in for
// it elsewhere as a target.
TEST_F(SampleEnemyTest, WithoutAHeightNodeTheEndShowsWhereTheBodyStands) {
    LoadPlainEffects({"efs_extinction"}, 5);
    const Handle<Character> enemy = BuildThornback();
    ASSERT_TRUE(enemy);
    enemy->GetSceneObject()->SetActive(true);
    // Checked first, so that the test is known to take away a node which the model really had.
    ASSERT_TRUE(enemy->Transforms()->Height());
    Destroy(enemy->Transforms()->Height()->GetSceneObject());
    RunFrames(1);
    ASSERT_FALSE(enemy->Transforms()->Height());
    enemy->Physics()->SetPosition({3, 0, 4});
    StandIn(*enemy, {30, 2, -40});
    Ptr<EnemyDead> dead;
    ASSERT_TRUE(enemy->GetDead()->TryCast(dead));
    dead->Activate(DeadReason::Damage);
    ASSERT_TRUE(RunUntil([&] { return dead->IsDeadLoopPlaying; }, 5));
    const std::vector<Vector3> at = PlayingEffectPositions();
    // Exactly one effect may be playing, or the position read below could belong to another.
    ASSERT_EQ(at.size(), 1u);
    // Only x and z are compared; the height of the effect is left open.
    EXPECT_NEAR(at.front().x, 3, 1e-4);
    EXPECT_NEAR(at.front().z, 4, 1e-4);
}

// A thornback that died into a merge that no merge point took goes back to the pool like any body; in its next life
// it plays its death again and fades out, rather than lying at no hit points for ever.
TEST_F(SampleEnemyTest, ABodyThatDiedIntoAMergeDiesAndFadesAgainInItsNextLife) {
    const Handle<Character> enemy = BuildThornback(R"(, "HasMergePotential": true)");
    ASSERT_TRUE(enemy);
    enemy->GetSceneObject()->SetActive(true);
    Ptr<EnemyDead> dead;
    ASSERT_TRUE(enemy->GetDead()->TryCast(dead));
    // Counts across both lives, so the second death has to bring it from 1 to 2.
    int ends = 0;
    dead->onEndMotion.Add([&](const Handle<Character>&) { ++ends; });
    // Gives the same body a new life: a fresh slot, fresh status and parameters made from it. The
    // merge state is set before the parameters are created from the slot.
    const auto live = [&](MergeStateType merge) {
        const auto slot = Make<EnemyPopState>(Make<EnemyUnitState>(unit, nullptr), 1011, nullptr, false);
        slot->MergeState = merge;
        enemy->SetParameter(CharacterStatus::CreateFrom(*unit, *enemy), EnemyParameter::CreateFrom(slot, 1011),
                            nullptr);
        return slot;
    };

    const Ptr<EnemyPopState> merged = live(MergeStateType::Fail);
    dead->Activate(DeadReason::Damage);
    ASSERT_TRUE(RunUntil([&] { return ends == 1; }, 5)) << "a merge death ends at its death loop";
    // This death ends as the loop is reached, so the loop flag must not stay set as it does during
    // a fade.
    EXPECT_FALSE(dead->IsDeadLoopPlaying) << "without a fade";

    // Back to the pool, and out again for a slot of its own.
    enemy->Reset();
    // The new slot has no merge, so this life must take the ordinary path of death motion, loop
    // and fade, with nothing carried over from the first.
    const Ptr<EnemyPopState> plain = live(MergeStateType::None);
    RunFrames(2);
    dead->Activate(DeadReason::Damage);
    ASSERT_TRUE(RunUntil([&] { return dead->IsDeadLoopPlaying; }, 5))
        << "its death motion plays again, not " << MotionKeyToString::Get(enemy->CurrentSequenceType());
    // Three seconds cover the two-second fade that starts with the loop.
    EXPECT_TRUE(RunUntil([&] { return ends == 2; }, 3)) << "and its fade ends it";
}

} // namespace
} // namespace Velk
