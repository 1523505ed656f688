/*
 * Runs units over loaded maps and checks footsteps by the effect that appears and by the loudness
 * and number of sounds recorded. The fixture's constructor readies camera, sounds and the footstep
 * table; a test then loads a scene, places a unit with Unit and drives it with RunFor, in that
 * order, since placing needs the scene's ground. RunFor returns the effect names and leaves the
 * sound results in loudestStep and stepsHeard. The farm test skips the running and invokes the
 * step event directly on a bare object.
 */
#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/control/PlayerController.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "assets/AssetPath.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "ingame/LayerDefine.h"
#include "ingame/map/MapManager.h"
#include "outgame/farm/FarmAnimationEvents.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundIds.h"
#include "support/engine/Frames.h"
#include "support/engine/Sounds.h"
#include "support/game/MainCamera.h"
#include "support/game/SoundStage.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

constexpr std::uint64_t HOME_TOWN = 10100000001;
constexpr std::uint64_t FIELD = 20100000001;

// Both levels must stay further apart than the 0.02 tolerance of the checks, because the loudest
// sample alone tells which ground's sound was played.
constexpr float GRASS_LEVEL = 0.125f;
constexpr float ROCK_LEVEL = 0.25f;

// RunFor looks up each of these and returns the played ones in this order, so a test comparing the
// whole vector also fails when a step of the wrong ground or the wrong mount kind shows up.
const std::vector<std::string> STEP_EFFECTS{"ef_footstep_grass", "ef_footstep_grass_mount", "ef_footstep_rock",
                                            "ef_footstep_rock_mount"};

/// A sample map with the footstep table loaded, and the current player's unit built from the sample characters.
struct Footsteps : testing::Test {
    // The members below are already constructed when this body runs, so maps can start the loading
    // routine here. Failures are only recorded with EXPECT, as gtest's ASSERT macros return and
    // cannot be used in a constructor.
    Footsteps() {
        StartMainCamera();
        PlayerController::InitDummyTouchInfo();
        sounds.AddEffect(SE_ID::FOOTSTEP_GRASS, GRASS_LEVEL, 0.05);
        sounds.AddEffect(SE_ID::FOOTSTEP_ROCK, ROCK_LEVEL, 0.05);
        const RoutineHandle loading = maps->StartRoutine(maps->LoadFootStepData());
        EXPECT_TRUE(RunUntil([&] { return !loading.IsRunning(); }));
    }

    // Additive loading keeps the fixture's own objects alive beside the map. The sync afterwards
    // brings the physics colliders up to date with the scene's transforms before a ray is cast at
    // the ground. A failed ASSERT leaves only this helper, not the test that called it.
    void LoadScene(const AssetPath::AssetPathData& scene) {
        const auto loading = assets->LoadScene(scene, LoadSceneMode::Additive);
        ASSERT_TRUE(RunUntil([&] { return loading->Completed(); }));
        Physics::SyncTransforms();
    }

    /// Built, made that unit of the party (1 is the one the player plays), and standing on the ground at the place,
    /// facing north.
    Handle<Character> Unit(const Ptr<CharacterBuilder>& builder, Vector2 place, int32_t partyUnitNo = 1) {
        const auto loading = builder->Build(assets);
        EXPECT_TRUE(RunUntil([&] { return loading->Completed(); }));
        EXPECT_TRUE(loading->Succeeded()) << loading->GetError().Message();
        const Handle<Character> unit = loading->GetValue();
        // Callers must assert on the result: a failed build ends here with null, before the party,
        // the camera or a transform is touched.
        if (!unit)
            return nullptr;
        characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(partyUnitNo, nullptr, unit, nullptr, nullptr));
        // The place's y is the world's z, so {0, -14} casts from (0, 100, -14). The ray is 200
        // long and therefore finds ground between heights 100 and -100, on the Ground layer only.
        const std::optional<RaycastHit> ground = Physics::Raycast(Ray({place.x, 100, place.y}, Vector3::Down()), 200,
                                                                  {.layerMask = 1 << LayerDefine::Ground});
        EXPECT_TRUE(ground);
        // Without a hit the unit goes to the origin; the expectation above has already failed the
        // test by then.
        unit->GetTransform()->SetPositionAndRotation(ground ? ground->point : Vector3(), {});
        unit->GetSceneObject()->SetActive(true);
        // Heard from the unit itself, so that its steps come through as loud as they were played.
        unit->GetSceneObject()->AddComponent<AudioListener>();
        // The camera is given its new target first and then moved at once, so the run doesn't
        // begin while it is still travelling; two frames let the placement take effect.
        CameraManager::I()->ChangeTargetCharacter(unit);
        CameraManager::I()->ChangeFollowCamera();
        CameraManager::I()->LookForward(true);
        CameraManager::I()->MoveImmediate();
        RunFrames(2);
        return unit;
    }

    /// The effects of steps that have been played since the unit was built; what was heard is kept.
    std::vector<std::string> RunFor(const Handle<Character>& unit, double seconds) {
        // Recording starts before the first move request, so that a step landing at the very start
        // of the run is captured too.
        Audio::StartRecording();
        const Handle<PlayerController> controller = unit->GetPlayerController();
        EXPECT_TRUE(controller);
        // Time is counted at 60 frames a second, so 1 second makes 60 passes. The move is
        // requested again in each pass, and a null controller skips the loop instead of being
        // dereferenced.
        for (int frame = 0; controller && frame < static_cast<int>(seconds * 60); ++frame) {
            controller->RequestMove({0, 1});
            RunFrames();
        }
        // The unit must still be running at the end, or a low count or silence would say nothing
        // about the steps of a run.
        EXPECT_EQ(unit->CurrentSequenceType(), MotionKey::Run);
        const std::vector<float> heard = TakeLeftChannel();
        // std::ranges::max must not be given an empty range, so an empty recording counts as level
        // 0.
        loudestStep = heard.empty() ? 0 : std::ranges::max(heard);
        stepsHeard = 0;
        // A step is counted where silence turns into sound: samples 0, 0, 0.25, 0.25, 0, 0.25 give
        // 2. Starting at 1 gives each sample a predecessor, and an empty recording skips the loop.
        for (std::size_t sample = 1; sample < heard.size(); ++sample)
            stepsHeard += heard[sample - 1] == 0 && heard[sample] != 0;
        std::vector<std::string> played;
        for (const std::string& name : STEP_EFFECTS) {
            const Ptr<EffectManager::EffectContainer> container =
                EffectManager::I()->GetContainer(EffectManager::NameToHash(name));
            EXPECT_TRUE(container) << name << " is loaded with the table";
            // A container exists as soon as the table is loaded, so its presence proves nothing; a
            // cached instance is what counts as played.
            if (container && container->GetCacheCount() > 0)
                played.push_back(name);
        }
        return played;
    }

    // Members are constructed in this order and destroyed in reverse, so the sound stage and the
    // assets outlive the managers declared after them.
    SoundStage sounds;
    Handle<ResourceManager> assets = StartAssets();
    Handle<EffectManager> effects = SceneObject::Create("Effects")->AddComponent<EffectManager>();
    Handle<MapManager> maps = SceneObject::Create("MapManager")->AddComponent<MapManager>();
    Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    /// The level of the loudest step heard, each kind's sound at a level of its own.
    float loudestStep = 0;
    /// Each step's sound is short, and silence comes before the next.
    int stepsHeard = 0;
};

// The mount type goes both into the build parameters and into the PlayerParameter they carry; the
// two must agree.
PlayerBuildParam SampleUnit(MountType mountType) {
    PlayerBuildParam param(SAMPLE_HUMAN, SAMPLE_MOUNT, SAMPLE_WEAPON, mountType, 0, CharacterBodyShape::Middle,
                           MonsterCategory::Normal, nullptr);
    param.PlayerParameter = Make<PlayerParameter>();
    param.PlayerParameter->MountType = mountType;
    return param;
}

TEST_F(Footsteps, TheHumanOnFootStepsOnTheStoneOfTheTownsPlaza) {
    LoadScene(AssetPath::TownScene::NameData(HOME_TOWN));
    const Handle<Character> human =
        Unit(PlayerBuildParamExtensions::Human_NoAttack(SampleUnit(MountType::None)), {0, -14});
    ASSERT_TRUE(human);
    EXPECT_EQ(RunFor(human, 1), std::vector<std::string>{"ef_footstep_rock"});
    EXPECT_NEAR(loudestStep, ROCK_LEVEL, 0.02f);
    // Two landings in 0.7 s are one about every 0.35 s, which leaves room for three in the one
    // second recorded.
    EXPECT_EQ(stepsHeard, 3) << "a foot lands twice in each 0.7 seconds of the run";
    // The start is at z -14, so passing -10 means more than 4 units of real travel.
    EXPECT_GT(human->GetTransform()->Position().z, -10) << "it ran on its root motion";
}

TEST_F(Footsteps, AMountedUnitStepsOnTheFieldsGrassAsAMountDoes) {
    LoadScene(AssetPath::FieldScene::NameData(FIELD));
    const Handle<Character> unit = Unit(CharacterBuilder::Player(SampleUnit(MountType::Strike)), {0, 0});
    ASSERT_TRUE(unit);
    EXPECT_EQ(RunFor(unit, 1), std::vector<std::string>{"ef_footstep_grass_mount"});
    EXPECT_NEAR(loudestStep, GRASS_LEVEL, 0.02f);
    // Landings 0.15 s apart from time 0 fall at 0, 0.15, 0.3, 0.45, 0.6, 0.75 and 0.9, which makes
    // seven within the second.
    EXPECT_EQ(stepsHeard, 7) << "a hoof lands four times in each 0.6 seconds of the run, the first as it begins";
}

TEST_F(Footsteps, NoOtherUnitOfThePartyMakesSteps) {
    LoadScene(AssetPath::FieldScene::NameData(FIELD));
    // Number 1 is taken by a party unit without a character, so the real one, added as number 2,
    // is not the current player character. RunFor still requires it to run, which rules out
    // standing still as the cause of the silence.
    characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, nullptr, nullptr, nullptr));
    const Handle<Character> unit = Unit(CharacterBuilder::Player(SampleUnit(MountType::Strike)), {0, 0}, 2);
    ASSERT_TRUE(unit);
    ASSERT_NE(characters->CurrentPlayerCharacter(), unit);
    EXPECT_EQ(RunFor(unit, 1), std::vector<std::string>{});
    EXPECT_EQ(loudestStep, 0);
}

// A farm member's footstep goes by the kind of ground under its move node and its mount type, and off the ground it
// makes nothing.
TEST_F(Footsteps, AFarmMonstersStepOnThePlazaIsTheStoneStepOfAMount) {
    LoadScene(AssetPath::TownScene::NameData(HOME_TOWN));
    // This is the spot where the human test starts its run, so the ground is known to give the
    // rock step.
    const std::optional<RaycastHit> ground =
        Physics::Raycast(Ray({0, 100, -14}, Vector3::Down()), 200, {.layerMask = 1 << LayerDefine::Ground});
    ASSERT_TRUE(ground);
    const Handle<SceneObject> monster = SceneObject::Create("Monster");
    const Handle<SceneObject> move = SceneObject::Create("c_move");
    // The node is made a child before the monster is moved, so it follows to the ground now and
    // into the air later.
    move->GetTransform()->SetParent(monster->GetTransform());
    monster->GetTransform()->SetPosition(ground->point);
    monster->AddComponent<AudioListener>();
    FarmAnimationFootStepEvent step({});
    step.Setup(monster, MountType::Strike);
    const auto played = [&](const char* name) {
        const auto container = EffectManager::I()->GetContainer(EffectManager::NameToHash(name));
        return container && container->GetCacheCount() > 0;
    };

    Audio::StartRecording();
    step.Invoke();
    RunFrames(6);
    const std::vector<float> heard = TakeLeftChannel();
    EXPECT_TRUE(played("ef_footstep_rock_mount"));
    EXPECT_FALSE(played("ef_footstep_rock")) << "a monster steps as a mount";
    EXPECT_NEAR(heard.empty() ? 0 : std::ranges::max(heard), ROCK_LEVEL, 0.02f);

    monster->GetTransform()->SetPosition(ground->point + Vector3(0, 3, 0));
    // A fresh recording keeps the first step out of this check. Only sound is compared, because
    // the first step has already left an instance in the effect's container.
    Audio::StartRecording();
    step.Invoke();
    RunFrames(6);
    const std::vector<float> aloft = TakeLeftChannel();
    EXPECT_EQ(aloft.empty() ? 0 : std::ranges::max(aloft), 0) << "nothing under its feet";
}

} // namespace
} // namespace Velk
