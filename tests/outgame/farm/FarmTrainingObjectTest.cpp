/*
 * Loads farm training objects together with their preview monsters and checks what a finished,
 * failed or cancelled load leaves in the scene. A building record's template name, motion type and
 * preview monster decide what is loaded, and the tests run frames until the loading has reached
 * the state they need. On success the object arrives inactive and is driven through activation,
 * training and release. After a failure, or a cancel before success, no character or training
 * object may remain, and since that count covers the whole world, each pass has to clear away what
 * it loaded.
 */
#include "outgame/farm/training/FarmTrainingObjectLoader.h"

#include "actors/character/Character.h"
#include "data/farm/FarmRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "engine/scene/World.h"
#include "outgame/farm/FarmCharacterController.h"
#include "outgame/farm/FarmMonsterEmoteAnimationSet.h"
#include "outgame/farm/training/FarmTrainingObjects.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// The sample training objects with a preview monster of the sample mount's model: 1 of mount type Strike, 2 of
/// mount type None, 3 of a model that no bundle holds.
struct FarmTrainingObjectTest : testing::Test {
    // Mounts 1 and 2 share one monster and differ only in mount type, so a load that fails for 2
    // alone fails because of the type and not because of the model.
    FarmTrainingObjectTest() {
        Store<MonsterModel>(R"({"MonsterId": 1, "ModelId": 1})");
        Store<MonsterModel>(R"({"MonsterId": 3, "ModelId": 9999})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 1, "MonsterId": 1, "MountType": 1})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 2, "MonsterId": 1, "MountType": 0})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 3, "MonsterId": 3, "MountType": 1})");
    }

    // Every record gets building number 7, which is the number that the error for a missing
    // template name has to quote.
    static Ptr<FarmBuildingModel> Building(const std::string& prefab, FarmMotionType motion, int monster = 1) {
        return Store<FarmBuildingModel>(R"({"FarmBuildingId": 7, "PrefabName": ")" + prefab + R"(", "MotionType": )" +
                                        std::to_string(static_cast<int>(motion)) + R"(, "PreviewMountMonsterId": )" +
                                        std::to_string(monster) + "}");
    }

    /// Runs the loading to its end and long enough after it for any build that it failed to stop.
    static void Finish(const Ptr<FarmTrainingObjectLoader::Loading>& loading) {
        // A failed assertion here leaves only this helper and not the calling test, so the callers
        // check the outcome again themselves.
        ASSERT_TRUE(RunUntil([&] { return loading->IsCompleted() || loading->IsCanceled(); }));
        RunSecondsWithLoads(2);
    }

    // Inactive objects are counted as well, because a training object arrives switched off and a
    // leftover would otherwise go unnoticed. A sum of 0 means that neither kind is left.
    static size_t Left() {
        return World::FindComponents<Character>(Inactive::Include).size() +
               World::FindComponents<FarmTrainingObjectBase>(Inactive::Include).size();
    }

    // As a member initializer this runs before the constructor's body, so the assets are started
    // before the records are stored.
    Handle<ResourceManager> assets = StartAssets();
};

TEST_F(FarmTrainingObjectTest, EachKindArrivesInactiveWithItsMonsterOnItsPlace) {
    // The first template name is written with capitals and the others without, so both spellings
    // must lead to their object.
    const struct {
        const char* prefab;
        FarmMotionType motion;
        const TypeInfo& kind;
    } cases[] = {
        {"TW102_00001", FarmMotionType::TrainingHp, TypeOf<FarmTrainingObjectHp>()},
        {"tw102_00002", FarmMotionType::TrainingAttack, TypeOf<FarmTrainingObjectAtk>()},
        {"tw102_00003", FarmMotionType::TrainingPhysicalDefense, TypeOf<FarmTrainingObjectDef>()},
        {"tw102_00004", FarmMotionType::TrainingSp, TypeOf<FarmTrainingObjectSp>()},
    };
    for (const auto& [prefab, motion, kind] : cases) {
        SCOPED_TRACE(prefab);
        const auto loading = FarmTrainingObjectLoader::Load(Building(prefab, motion));
        ASSERT_TRUE(RunUntil([&] { return loading->IsCompleted(); }));
        ASSERT_TRUE(loading->IsSucceeded()) << loading->GetError().Message();
        const Handle<SceneObject> object = loading->GetValue();
        EXPECT_FALSE(object->IsActiveSelf());
        // The object is still switched off here, so the search has to include inactive ones.
        const Handle<FarmTrainingObjectBase> training =
            object->GetComponentInChildren<FarmTrainingObjectBase>(Inactive::Include);
        ASSERT_TRUE(training);
        EXPECT_TRUE(training->GetTypeInfo().IsA(kind));
        ASSERT_TRUE(training->FarmCharacter());
        EXPECT_EQ(training->GetCharacter()->Component::GetTransform()->Parent(), training->FarmCharacterPositionNode());
        EXPECT_EQ(training->FarmCharacter()->GetMountType(), MountType::Strike);
        ASSERT_TRUE(training->CameraNode());
        EXPECT_GT(training->CameraNode()->LocalScale().x, 10) << "the camera node's scale carries the field of view";

        // The host's calling order: shown, placed, trained, released.
        training->SetActiveCharacters(true);
        object->SetActive(true);
        training->ResetCharactersPosition();
        training->StartTraining();
        RunFrames(3);
        // For TrainingSp this holds either way, so the check binds only the other three kinds.
        EXPECT_TRUE(training->IsTraining() || motion == FarmMotionType::TrainingSp)
            << "every round but the seat's goes on";
        training->Release();
        EXPECT_FALSE(training->IsTraining());
        Destroy(object);
        // Gives the removal a frame to take effect before the next object arrives and before the
        // final count.
        RunFrames(1);
    }
    EXPECT_EQ(Left(), 0u);
}

TEST_F(FarmTrainingObjectTest, TheSeatSitsItsMonsterInTheMeditationLoopOfItsMountType) {
    const auto loading = FarmTrainingObjectLoader::Load(Building("tw102_00004", FarmMotionType::TrainingSp));
    ASSERT_TRUE(RunUntil([&] { return loading->IsCompleted(); }));
    ASSERT_TRUE(loading->IsSucceeded()) << loading->GetError().Message();
    const Handle<FarmTrainingObjectBase> training =
        loading->GetValue()->GetComponentInChildren<FarmTrainingObjectBase>(Inactive::Include);
    loading->GetValue()->SetActive(true);
    // Training starts only after the object is switched on, and the frames that follow give the
    // monster's animation player time to take up the default clip that the checks read.
    training->StartTraining();
    RunFrames(2);
    ASSERT_TRUE(training->FarmCharacter()->AnimationPlayer().IsValid());
    const Handle<AnimationPlayer> main = training->GetCharacter()->GetSequencePlayer()->MainAnimationPlayer();
    ASSERT_TRUE(main->DefaultAnimation());
    EXPECT_EQ(main->DefaultAnimation()->clip->Name(), "Idle") << "the sample meditation is the idle loop";
    Destroy(loading->GetValue());
}

// A load that fails before the monster is built stops its build, so that no monster turns up in the map later.
TEST_F(FarmTrainingObjectTest, AFailingLoadLeavesNoMonsterOrObjectBehind) {
    // The rows break different steps of the load: an unknown template, mount 2 without an
    // animation set for its type, mount 3 without a model, and a missing template name. The last
    // must name the building in its error.
    const struct {
        const char* name;
        Ptr<FarmBuildingModel> building;
        const char* message;
    } cases[] = {
        {"no such template", Building("tw102_09999", FarmMotionType::TrainingHp), ""},
        {"no animation set of the mount type", Building("tw102_00004", FarmMotionType::TrainingSp, 2), ""},
        {"a monster whose model is missing", Building("tw102_00001", FarmMotionType::TrainingHp, 3), ""},
        {"no template name", Building("", FarmMotionType::TrainingHp), "FarmBuildingId: 7"},
    };
    // The failures are expected to be reported as errors, so these are allowed before the first
    // load starts.
    AllowErrors();
    for (const auto& [name, building, message] : cases) {
        SCOPED_TRACE(name);
        bool monsterBuilt = false;
        const auto loading = FarmTrainingObjectLoader::Load(building);
        // A loading that gives up early may have no character load, so it is checked before the
        // flag is attached. Without one, the flag simply stays false.
        if (loading->CharacterLoad)
            loading->CharacterLoad->AddSucceeded([&](const Handle<Character>&) { monsterBuilt = true; });
        Finish(loading);
        ASSERT_TRUE(loading->IsCompleted());
        EXPECT_FALSE(loading->IsSucceeded());
        EXPECT_NE(loading->GetError().Message().find(message), std::string::npos) << loading->GetError().Message();
        EXPECT_FALSE(monsterBuilt) << "the failure stopped the monster's build";
        EXPECT_EQ(Left(), 0u);
    }
}

// The attack target's hit effect loads through an effect manager whose template the test holds back, so that the
// target's extra assets fail only once the monster stands in the map.
TEST_F(FarmTrainingObjectTest, AnExtraAssetFailingAfterTheMonsterIsBuiltTakesTheMonsterAndTheObjectDown) {
    AllowErrors();
    // Only the test can complete this future. The effect manager hands it out for every template,
    // so the hit effect cannot arrive and the extra assets stay pending while the monster is
    // built.
    const auto held = Make<Future<Ptr<SceneObject>>>();
    // The manager exists and has its source replaced before the load starts, so that the load
    // meets the held template from the beginning.
    const Handle<EffectManager> effects = SceneObject::Create("Effects")->AddComponent<EffectManager>();
    effects->TemplateSource = [held](const AssetPath::AssetPathData&) -> EffectManager::TemplateLoad { return held; };
    const auto loading = FarmTrainingObjectLoader::Load(Building("tw102_00002", FarmMotionType::TrainingAttack));
    bool monsterBuilt = false;
    loading->CharacterLoad->AddSucceeded([&](const Handle<Character>&) { monsterBuilt = true; });
    ASSERT_TRUE(RunUntil([&] { return monsterBuilt; }));
    RunFrames(2);
    ASSERT_FALSE(loading->IsCompleted()) << "the target waits for its hit effect";
    EXPECT_EQ(World::FindComponents<Character>(Inactive::Include).size(), 1u);
    ASSERT_TRUE(loading->TrainingObjectAdditionalAssetLoad);
    // The extra asset load is failed by hand while the monster already stands in the world, so the
    // loading must take back finished work and not only stop what is pending. The same message has
    // to come out as the loading's own error.
    loading->TrainingObjectAdditionalAssetLoad->Fail(InvalidOperationException("the hit effect is damaged"));
    Finish(loading);
    EXPECT_FALSE(loading->IsSucceeded());
    EXPECT_EQ(loading->GetError().Message(), "the hit effect is damaged");
    EXPECT_EQ(Left(), 0u);
    // Completed at the end so that nothing is left waiting on it when the manager is destroyed.
    held->Success(nullptr);
    Destroy(effects->GetSceneObject());
}

// The target's round on the virtual clock: a wait of half a second to three, an attack, then the round holds until the
// first hit's reaction has played; a second hit of the same attack reacts no more, and the round rests and starts
// again.
TEST_F(FarmTrainingObjectTest, TheTargetsRoundWaitsForTheReactionToTheFirstHitOfAnAttack) {
    const auto loading = FarmTrainingObjectLoader::Load(Building("tw102_00002", FarmMotionType::TrainingAttack));
    ASSERT_TRUE(RunUntil([&] { return loading->IsCompleted(); }));
    ASSERT_TRUE(loading->IsSucceeded()) << loading->GetError().Message();
    const Handle<SceneObject> object = loading->GetValue();
    const auto target = object->GetComponentInChildren<FarmTrainingObjectAtk>(Inactive::Include);
    ASSERT_TRUE(target);
    target->SetActiveCharacters(true);
    object->SetActive(true);
    target->ResetCharactersPosition();
    target->StartTraining();
    // The shortest wait is 0.5 s, so at 0.4 s no attack may have begun. The longest is 3 s, so the
    // further 3 s allowed below, up to 3.4 s in all, are enough to see one start.
    RunSeconds(0.4);
    EXPECT_FALSE(target->IsCooldown()) << "no attack before half a second";
    ASSERT_TRUE(RunUntil([&] { return target->IsCooldown(); }, 3));
    RunSeconds(5);
    EXPECT_TRUE(target->IsCooldown()) << "an attack that hits nothing leaves the round waiting";

    const Handle<SceneObject> blow = SceneObject::Create("Blow");
    // The test reports the hit itself, with a bare object in place of a real blow, so the moment
    // of each hit is exact.
    target->OnHit(blow);
    EXPECT_TRUE(target->IsReactionPlayed());
    // The second hit comes at 0.3 s and the wait below gives up 0.4 s later, at 0.7 s. That is
    // past the 0.6 s end of one reaction yet short of the 0.9 s end of a restarted one.
    RunSeconds(0.3);
    target->OnHit(blow);
    // The sample reaction lasts 0.6 s from the first hit; had the second started it again, it would end at 0.9 s.
    ASSERT_TRUE(RunUntil([&] { return !target->IsCooldown(); }, 0.4)) << "the first hit's reaction ends the attack";
    EXPECT_TRUE(target->IsReactionPlayed()) << "until the next wait begins";
    // The 5 s have to cover the rest and a new wait of up to 3 s.
    ASSERT_TRUE(RunUntil([&] { return target->IsCooldown(); }, 5)) << "after its rest the round attacks again";
    target->Release();
    Destroy(object);
}

TEST_F(FarmTrainingObjectTest, ACancelStopsEveryLoadAndDestroysWhatArrived) {
    // Cancelling after different numbers of frames, from none to 30, catches the load at different
    // stages, with nothing, some or all of its parts arrived.
    for (const int frames : {0, 1, 2, 4, 8, 30}) {
        SCOPED_TRACE(frames);
        const auto loading = FarmTrainingObjectLoader::Load(Building("tw102_00004", FarmMotionType::TrainingSp));
        RunFrames(frames);
        loading->Cancel();
        RunSecondsWithLoads(2);
        // After a cancel the loading may not report plain success: if it counts as succeeded, it
        // has to count as cancelled too.
        EXPECT_FALSE(loading->IsSucceeded() && !loading->IsCanceled());
        // A load cut short must have removed everything itself. One that had already succeeded has
        // handed its object over, so the test destroys it and the next pass starts from an empty
        // count.
        if (!loading->IsSucceeded())
            EXPECT_EQ(Left(), 0u);
        else
            Destroy(loading->GetValue());
        RunFrames(1);
    }
}

} // namespace
} // namespace Velk
