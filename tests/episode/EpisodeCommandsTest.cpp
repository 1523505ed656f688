/*
 * Runs episode commands through the steps an episode takes them through, such as load, enter,
 * execute, complete and exit, and checks what they leave behind. The camera tests share an episode
 * manager and a camera rig: a command's routine runs on the manager, and the main camera's
 * transform is read after some frames. The cast, scene and prop tests either step a routine by
 * hand until it is done or start it on a host and wait for it. Naming, angle and curve helpers are
 * called directly with tables of cases. Load comes before execute or enter, since it reserves or
 * finds what the later steps use.
 */
#include "actors/character/Character.h"
#include "data/GameEnums.h"
#include "data/characters/CharacterEnums.h"
#include "engine/content/Resources.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "episode/Episode.h"
#include "episode/EpisodeResource.h"
#include "episode/commands/AnimationCameraCommands.h"
#include "episode/commands/AnimationCameraEpisodePreLoadParam.h"
#include "episode/commands/CameraPlacementCommands.h"
#include "episode/commands/CastEntryCommands.h"
#include "episode/commands/CastExitCommands.h"
#include "episode/commands/CastMovementCommands.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "episode/commands/MotionCommands.h"
#include "episode/commands/MovieCommands.h"
#include "episode/commands/SceneChangeCommands.h"
#include "episode/stage/EpisodeCharacterSet.h"
#include "episode/stage/EpisodeLayoutHelper.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/animation/AnimationTransitionSet.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/EpisodeStage.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using namespace Testing;
using Size = Episode::AvaterBodySizeType;

/// An episode of a 3D header, whether or not it places its cast by the location, with its execute parameter.
struct EpisodeOnStage {
    // Both flags end up in the header, which the placement of the cast reads through the status of
    // the execute parameter. The episode is made without resources, which is enough for commands
    // that need just that status.
    explicit EpisodeOnStage(bool autoLocation = false, bool is3D = true) {
        header = EpisodeStage::Header(is3D);
        header->AutoLocation = autoLocation;
        episode = EpisodeStage::HeaderOnly("4_900_001_001", nullptr, header);
        parameter = Make<ExecuteParameter>(episode, nullptr, nullptr, false);
    }
    Ptr<EpisodeTypeEpisodeCommand> header;
    Ptr<Episode> episode;
    Ptr<ExecuteParameter> parameter;
};

/// A camera manager over a main camera, beside the episode manager that runs the camera routines.
struct EpisodeCameraTest : testing::Test {
    // The members are constructed before this body runs, so the episode manager in stage already
    // exists when the rig is instantiated.
    EpisodeCameraTest() {
        // Registered with its extension and loaded without it. The rig needs a camera marked as
        // main and the # reference to it, because Main() goes through the camera manager.
        Resources::Add("Test/EpisodeCameraRig.json", R"({
            "CameraManager": {"m_MainCamera": "#Main"},
            "/Main": {"Camera": {"isMain": true, "fieldOfView": 60}}
        })");
        rig = Instantiate(Resources::Load<SceneObject>("Test/EpisodeCameraRig"));
        RunFrames(1);
    }

    RoutineHandle Run(const Ptr<EpisodeCommandBase>& command) {
        // Running on the stage's manager matters for two reasons: the first part of the routine
        // executes within this call, and KillAllCoroutine on the same manager can later stop what
        // a command started there.
        return stage.manager->StartRoutine(command->Execute(onStage.parameter));
    }
    Handle<Transform> Main() const { return CameraManager::I()->MainCamera()->GetTransform(); }
    /// A quarter turn about the upright axis through (0, 2, 0), from 5 along -z of it, in so many seconds.
    static Ptr<RotateAxisCameraEpisodeCommand> QuarterOrbit(float seconds) {
        const auto orbit = Make<RotateAxisCameraEpisodeCommand>();
        orbit->StartPosition = {0, 2, -5};
        orbit->CenterPosition = {0, 2, 0};
        // Rotating the offset (0, 0, -5) by a positive 90 degrees about Y gives (-5, 0, 0), so the
        // orbit ends at (-5, 2, 0), facing +x towards its centre.
        orbit->Degrees = 90;
        orbit->Time = seconds;
        orbit->Axis = UIEpisodeParam::Axis::Y;
        return orbit;
    }

    EpisodeStage stage;
    Handle<SceneObject> rig;
    EpisodeOnStage onStage;
};

TEST_F(EpisodeCameraTest, AFixedCameraWithoutADurationCutsToItsPlace) {
    const auto fixed = Make<FixedCameraEpisodeCommand>();
    fixed->Position = {1, 2, 3};
    // A yaw of 90 turns the forward axis (0, 0, 1) to (1, 0, 0), which is how the rotation is
    // checked below.
    fixed->Rotation = {0, 90, 0};
    fixed->Fov = 40;
    const RoutineHandle routine = Run(fixed);
    EXPECT_FALSE(routine.IsRunning()) << "it ends at once";
    // The routine is already over, but the camera's transform is read after two more frames.
    RunFrames(2);
    EXPECT_TRUE(IsNear(Main()->Position(), {1, 2, 3}));
    EXPECT_TRUE(IsNear(Main()->Rotation() * Vector3(0, 0, 1), {1, 0, 0}));
    EXPECT_NEAR(CameraManager::I()->MainCamera()->fieldOfView, 40, 1e-3);
}

TEST_F(EpisodeCameraTest, AnOrbitEndsAQuarterTurnAboutTheCentreLookingAtItAsItsCompletionDoes) {
    const auto orbit = QuarterOrbit(1);
    const RoutineHandle routine = Run(orbit);
    RunSeconds(0.5);
    EXPECT_TRUE(routine.IsRunning());
    const float halfWay = (Main()->Position() - Vector3(0, 2, 0)).Magnitude();
    // A straight line from start to end would pass about 3.54 from the centre at its middle, so a
    // distance of 5 proves a true arc.
    EXPECT_NEAR(halfWay, 5, 1e-2) << "the orbit keeps its distance";
    RunSeconds(0.7);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(IsNear(Main()->Position(), {-5, 2, 0}, 1e-2f));
    EXPECT_TRUE(IsNear(Main()->Rotation() * Vector3(0, 0, 1), {1, 0, 0}, 1e-2f)) << "looking at the centre";
    // OrbitPoint(1) gives the end point without running the routine; it has to agree with where
    // the executed orbit stopped.
    EXPECT_TRUE(IsNear(orbit->OrbitPoint(1), {-5, 2, 0}));
}

TEST_F(EpisodeCameraTest, AMoveStartsAtItsStartEndsAtItsEndAndIsStoppedByTheNextCameraCommand) {
    const auto move = Make<MoveCameraEpisodeCommand>();
    move->StartPosition = {0, 1, 0};
    move->MovedPosition = {10, 1, 0};
    move->MoveTime = 1;
    move->IsImmediateExecute = true;
    move->EaseType = Episode::TweenEaseType::InOutSine;
    Run(move);
    RunFrames(2);
    // Two frames into an eased move of 10 units the camera has hardly left its start, so a jump to
    // the end would fail here.
    EXPECT_LT(Main()->Position().x, 0.5f);
    RunSeconds(1.2);
    EXPECT_TRUE(IsNear(Main()->Position(), {10, 1, 0}));
    const auto second = Make<MoveCameraEpisodeCommand>();
    second->StartPosition = {0, 5, 0};
    second->MovedPosition = {0, 5, 10};
    second->MoveTime = 2;
    second->IsImmediateExecute = true;
    Run(second);
    // Leaves 1.5 s of the 2 s move to run. If the cut did not stop it, the camera would be dragged
    // back to the line at x 0 and y 5 during the next second.
    RunSeconds(0.5);
    const auto cut = Make<FixedCameraEpisodeCommand>();
    cut->Position = {3, 3, 3};
    cut->Fov = 60;
    Run(cut);
    RunSeconds(1);
    EXPECT_TRUE(IsNear(Main()->Position(), {3, 3, 3})) << "the move no longer drives the camera";
}

// Each camera command's complete step, run mid-way as a skip runs it, leaves the placement its execute step ends at.
TEST_F(EpisodeCameraTest, EachCompleteStepLeavesTheCameraWhereItsExecuteEnds) {
    const auto fixed = Make<FixedCameraEpisodeCommand>();
    fixed->Position = {1, 2, 3};
    fixed->Rotation = {0, 90, 0};
    fixed->Fov = 40;
    // Three seconds for the blend, the moves and the orbit alike, so the one-second wait in the
    // loop interrupts each of them well before its end.
    fixed->Duration = 3;
    const auto moveOf = [](bool bezier) {
        const auto move = Make<MoveCameraEpisodeCommand>();
        move->StartPosition = {0, 1, 0};
        move->MovedPosition = {10, 1, 0};
        move->MoveTime = 3;
        move->IsTarget = true;
        // From the end position (10, 1, 0) the target lies straight along +z, hence the expected
        // forward of (0, 0, 1).
        move->TargetPosition = {10, 1, 10};
        move->IsChangeFov = true;
        move->StartFov = 60;
        move->MovedFov = 30;
        move->IsUseBezier = bezier;
        return move;
    };
    const auto move = moveOf(false);
    const auto bezier = moveOf(true);
    // The tangents bend the path alone. The curve still ends at the moved position, so the
    // straight and the Bezier case share one expected placement.
    bezier->StartTangent = {0, 6, 0};
    bezier->MovedTangent = {10, 6, 0};
    const auto orbit = QuarterOrbit(3);
    struct Case {
        const char* what;
        Ptr<CameraEpisodeCommandBase> command;
        Vector3 position, forward;
        // A negative value means the case makes no statement about the field of view, as with the
        // orbit.
        float fov;
    };
    for (const Case& c : {Case{"a fixed camera's blend", fixed, {1, 2, 3}, {1, 0, 0}, 40},
                          Case{"a straight move", move, {10, 1, 0}, {0, 0, 1}, 30},
                          Case{"a Bezier move", bezier, {10, 1, 0}, {0, 0, 1}, 30},
                          Case{"an orbit", orbit, {-5, 2, 0}, {1, 0, 0}, -1}}) {
        // Sends the camera far off before each case. The two moves end at the same place, so
        // without this the second could pass merely because the first left the camera there.
        const auto start = Make<FixedCameraPresetEpisodeCommand>();
        start->Position = {0, 5, -20};
        start->Fov = 60;
        Run(start);
        RunFrames(2);
        const RoutineHandle routine = Run(c.command);
        RunSeconds(1);
        EXPECT_FALSE(IsNear(Main()->Position(), c.position, 0.1f)) << c.what << ": still on its way";
        // A skip stops the command and the routines it registered, then completes it.
        routine.Stop();
        // The handle's Stop above ends the command's own routine, while this ends those still
        // running on the manager. One left alive could go on moving the camera after Complete has
        // placed it.
        stage.manager->KillAllCoroutine();
        c.command->Complete(onStage.parameter);
        RunFrames(2);
        EXPECT_TRUE(IsNear(Main()->Position(), c.position, 1e-3f)) << c.what;
        EXPECT_TRUE(IsNear(Main()->Rotation() * Vector3(0, 0, 1), c.forward, 1e-3f)) << c.what;
        if (c.fov > 0)
            EXPECT_NEAR(CameraManager::I()->MainCamera()->fieldOfView, c.fov, 1e-3) << c.what;
    }
}

TEST_F(EpisodeCameraTest, AFixedCamerasBlendTakesItsDuration) {
    const auto start = Make<FixedCameraEpisodeCommand>();
    start->Position = {0, 0, 0};
    start->Fov = 60;
    Run(start);
    // The opening cut has to have reached the camera before the blend starts, as the blend sets
    // out from where the camera is.
    RunFrames(2);
    const auto blend = Make<FixedCameraEpisodeCommand>();
    blend->Position = {6, 0, 0};
    blend->Fov = 60;
    blend->Duration = 1.5f;
    Run(blend);
    RunSeconds(0.75);
    // At 0.75 of 1.5 s an even blend would stand at 3; the wide bounds accept an eased one but
    // reject a cut or a standstill.
    EXPECT_GT(Main()->Position().x, 0.5f);
    EXPECT_LT(Main()->Position().x, 5.5f) << "half-way through its blend";
    RunSeconds(1);
    EXPECT_TRUE(IsNear(Main()->Position(), {6, 0, 0}, 1e-3f));
}

// A preset placement that dollies in cuts to a point behind its place and blends forward; an exit of the episode
// before the blend is over snaps it to its place.
TEST_F(EpisodeCameraTest, APresetDollyCutsBehindBlendsForwardAndAnExitSnapsItHome) {
    const auto presetAt = [](Vector3 position) {
        const auto preset = Make<FixedCameraPresetEpisodeCommand>();
        preset->Position = position;
        preset->Fov = 50;
        preset->Duration = 2;
        preset->PresetMove = Episode::CameraPresetMoveType::DollyIn;
        return preset;
    };
    const auto preset = presetAt({0, 1, 0});
    Run(preset);
    RunFrames(2);
    // The origin lies 0.3 behind the place along the view. The tolerance of 0.02 covers the little
    // that the blend has moved in two frames.
    EXPECT_TRUE(IsNear(Main()->Position(), {0, 1, -0.3f}, 0.02f)) << "behind its place along the view";
    RunSeconds(1);
    const float halfWay = Main()->Position().z;
    // Strictly between the origin at -0.3 and the place at 0, so the blend is under way and the
    // exit below has something to cut short.
    EXPECT_GT(halfWay, -0.29f);
    EXPECT_LT(halfWay, -0.01f);
    stage.manager->StartRoutine(preset->Exit(Make<ExitParameter>(onStage.episode, nullptr, nullptr)));
    RunFrames(1);
    EXPECT_TRUE(IsNear(Main()->Position(), {0, 1, 0}, 1e-3f)) << "the exit ends the blend";

    // The second preset is left to finish its 2 s blend before the exit, which then must not move
    // a camera that is already in place.
    const auto late = presetAt({0, 1, 5});
    Run(late);
    RunSeconds(2.5);
    stage.manager->StartRoutine(late->Exit(Make<ExitParameter>(onStage.episode, nullptr, nullptr)));
    RunFrames(1);
    EXPECT_TRUE(IsNear(Main()->Position(), {0, 1, 5}, 1e-3f));
}

TEST(EpisodeCameraMathTest, BezierPointsDollyOriginsAndAxes) {
    const Vector3 p0{0, 0, 0}, p1{0, 1, 0}, p2{1, 1, 0}, p3{1, 0, 0};
    EXPECT_TRUE(IsNear(MoveCameraEpisodeCommand::GetBezierPoint(p0, p1, p2, p3, 0), p0));
    EXPECT_TRUE(IsNear(MoveCameraEpisodeCommand::GetBezierPoint(p0, p1, p2, p3, 1), p3));
    // At the middle the weights are 1/8, 3/8, 3/8 and 1/8. That makes x = 3/8 + 1/8 = 0.5 and y =
    // 3/8 + 3/8 = 0.75.
    EXPECT_TRUE(IsNear(MoveCameraEpisodeCommand::GetBezierPoint(p0, p1, p2, p3, 0.5f), {0.5f, 0.75f, 0}));
    const Quaternion forward = Quaternion::Identity();
    using Move = Episode::CameraPresetMoveType;
    EXPECT_TRUE(
        IsNear(FixedCameraPresetEpisodeCommand::GetMoveOriginPoint({0, 1, 0}, forward, Move::DollyIn), {0, 1, -0.3f}));
    EXPECT_TRUE(
        IsNear(FixedCameraPresetEpisodeCommand::GetMoveOriginPoint({0, 1, 0}, forward, Move::DollyOut), {0, 1, 0.3f}));
    EXPECT_TRUE(IsNear(CameraEpisodeCommandBase::GetAxis(UIEpisodeParam::Axis::X), {1, 0, 0}));
    // An unknown axis falls back to the upright one here, unlike UIEpisodeParam's own conversion,
    // which gives a zero vector.
    EXPECT_TRUE(IsNear(CameraEpisodeCommandBase::GetAxis(static_cast<UIEpisodeParam::Axis>(9)), {0, 1, 0}));
}

TEST(EpisodeAnimationCameraTest, TheClipIsNamedByItsKindWithThePreloadsSuffix) {
    AnimationCameraEpisodeCommand command;
    struct Case {
        int32_t charaId, monsterId;
        const char* motion;
        const char* unique;
        AnimationCameraEpisodeCommand::Type type;
        const char* name;
    };
    using Type = AnimationCameraEpisodeCommand::Type;
    // The type follows from which ids are set: -1 means none, and 0 counts as a real id, as the
    // last row shows. With both ids set, the character wins over the monster. Ids are padded to
    // six digits, while the motion text goes in as written, so "010" and "2" keep their form.
    for (const Case& c : {Case{123, 456, "010", "", Type::Character, "cam_h_000123_episode_010"},
                          Case{-1, 12, "2", "", Type::Monster, "cam_en_000012_episode_2"},
                          Case{-1, -1, "7", "", Type::NonTarget, "cam_episode_7"},
                          Case{-1, -1, "7", "cam_tour_001", Type::EpisodeUnique, "cam_tour_001"},
                          Case{0, -1, "001", "", Type::Character, "cam_h_000000_episode_001"}}) {
        // One command serves the whole table, so each field must be overwritten on each pass, or
        // an id from an earlier row would decide the type.
        command.CharaId = c.charaId;
        command.MonsterId = c.monsterId;
        command.Motion = c.motion;
        command.EpisodeUniqueClipId = c.unique;
        EXPECT_EQ(command.ChooseType(), c.type) << c.name;
        EXPECT_EQ(command.ClipName(command.ChooseType()), c.name);
    }
    EXPECT_EQ(AnimationCameraEpisodePreLoadParam(3, EnemySize::Giant).OverrideSuffix(), "_2_5");
    EXPECT_EQ(AnimationCameraEpisodePreLoadParam(1, EnemySize::Small).OverrideSuffix(), "_1_1");
    // The clip number is padded to two digits, so 4 becomes 04.
    EXPECT_EQ(AnimationCameraFieldEpisodeCommand::CreateAssetPathData("town01", 4).AssetName,
              "cam_bg_town01_episode_04");
}

TEST(EpisodeCastPlacementTest, AHumansPlaceAndBodySizeFollowTheHeaderAndItsMount) {
    struct Case {
        bool autoLocation, is3D, isMount;
        CharacterBodyShape shape;
        MountType mount;
        Size size;
        bool atOwnPlace;
    };
    // A preset slot and a size by body shape apply when the header is 3D and places by location.
    // Turn off either, as in the last two rows, and the command's own position and yaw are used
    // with HumanM, although the shape is Big. In the second row the mount type and the rider's
    // shape together give PowerS.
    for (const Case& c : {Case{true, true, false, CharacterBodyShape::Big, MountType::None, Size::HumanL, false},
                          Case{true, true, true, CharacterBodyShape::Small, MountType::Power, Size::PowerS, false},
                          Case{false, true, false, CharacterBodyShape::Big, MountType::None, Size::HumanM, true},
                          Case{true, false, false, CharacterBodyShape::Big, MountType::None, Size::HumanM, true}}) {
        const EpisodeOnStage onStage(c.autoLocation, c.is3D);
        EnterAvaterPresetEpisodeCommand avatar;
        avatar.Position = {4, 0, 2};
        avatar.Rotation = 45;
        avatar.IsMount = c.isMount;
        avatar.HBodyShape = c.shape;
        avatar.HMountType = c.mount;
        Vector3 position;
        // The yaw of -1 and the size None match no expected result, so an output that Placement
        // failed to write would show up.
        float yaw = -1;
        Size size = Size::None;
        avatar.Placement(onStage.parameter->Status(), position, yaw, size);
        EXPECT_EQ(size, c.size) << static_cast<int>(c.shape);
        EXPECT_EQ(position == Vector3(4, 0, 2) && yaw == 45, c.atOwnPlace)
            << "without a registered location the preset slot is the origin";
    }
}

TEST(EpisodeCastPlacementTest, AMonstersBodySizeFollowsItsMountTypeWithOrWithoutTheLocation) {
    for (const bool autoLocation : {false, true}) {
        const EpisodeOnStage onStage(autoLocation);
        EnterMonsterPresetEpisodeCommand monster;
        Vector3 position;
        float yaw = 0;
        Size size = Size::None;
        monster.MountType = MountType::Wide;
        monster.Placement(onStage.parameter->Status(), position, yaw, size);
        EXPECT_EQ(size, Size::Wide);
        // The same command and the same size variable are used again, so Placement must write None
        // over the earlier Wide and not leave the output as it was.
        monster.MountType = MountType::None;
        monster.Placement(onStage.parameter->Status(), position, yaw, size);
        EXPECT_EQ(size, Size::None);
    }
}

TEST(EpisodeCastKeyTest, AMountKeyIsPassedOnlyForARiderWithANumber) {
    EXPECT_EQ(EpisodeMountKey(true, "1200"), std::optional<int64_t>(1200));
    EXPECT_FALSE(EpisodeMountKey(false, "1200"));
    EXPECT_FALSE(EpisodeMountKey(true, ""));
    // The warning is announced before the call that raises it. Text with trailing letters is
    // refused as a whole and not cut to 12, while the empty text above yields no key without a
    // warning being expected.
    ExpectWarning("The episode's MonsterId \"12ab\" is no number");
    EXPECT_FALSE(EpisodeMountKey(true, "12ab"));
    // 1234 and 1299 share their hundreds, 12, and count as the same monster; 1300 falls into the
    // next hundred and does not.
    EXPECT_TRUE(EnterVariableMonsterFixTransformEpisodeCommand::CheckVariableMonster(1234, 1299));
    EXPECT_FALSE(EnterVariableMonsterFixTransformEpisodeCommand::CheckVariableMonster(1234, 1300));
    EnterVariableMonsterFixTransformEpisodeCommand variable;
    variable.MotionId = 1234;
    EXPECT_EQ(variable.CreateReserveMonster().EnemyId, 0) << "no character manager, no enemy";
}

// Each monster entry reserves its member as it is meant to be found: built for the episode, or borrowed from the
// field, quietly left out when the live enemy that a variable monster was matched to has gone.
TEST(EpisodeCastKeyTest, EachMonsterEntryReservesItsMemberAsItIsMeantToBeFound) {
    const Handle<SceneObject> host = SceneObject::Create("Host");
    const auto preset = Make<EnterMonsterPresetEpisodeCommand>();
    const auto fixed = Make<EnterMonsterFixTransformEpisodeCommand>();
    fixed->ParamId = "42";
    const auto variable = Make<EnterVariableMonsterFixTransformEpisodeCommand>();
    struct Row {
        const char* name;
        Ptr<EpisodeCommandBase> command;
        int64_t enemyId;
        bool isNpc;
        bool acceptUnsafe;
    };
    // An enemy id of -1 goes with a member built for the episode, 42 is the ParamId text turned
    // into a number, and 0 stands for a variable monster with no live enemy matched. The last of
    // these is the one that accepts an unsafe reservation.
    for (const Row& row : {Row{"preset", preset, -1, true, false}, Row{"fixed", fixed, 42, false, false},
                           Row{"variable", variable, 0, false, true}}) {
        // A new resource for each row keeps the reservations apart, so the count of one below
        // belongs to this row's command.
        const auto resource = Make<EpisodeResource>(host->AddComponent<EpisodeLayoutHelper>());
        Routine load = row.command->Load(resource);
        // Steps the routine by hand until it reports that it is done, without frames or a host.
        while (load.Step()) {
        }
        // An assertion and not an expectation, because front() on an empty list is undefined
        // behaviour.
        ASSERT_EQ(resource->CharacterSet()->Reservations().size(), 1u);
        const Ptr<EpisodeCharacter>& member = resource->CharacterSet()->Reservations().front();
        EXPECT_EQ(member->EnemyID, row.enemyId) << row.name;
        EXPECT_EQ(member->IsEpisodeNPC, row.isNpc) << row.name;
        EXPECT_EQ(member->AcceptUnSafeSeamlessReserve, row.acceptUnsafe) << row.name;
    }
}

TEST(EpisodeCastExitTest, ExitingAMemberThatIsNotThereLogsItsError) {
    const EpisodeOnStage onStage;
    const auto exit = Make<ExitMonsterEpisodeCommand>();
    exit->MonsterId = 9;
    // Has to be set before Complete, which logs it; the text says that a monster that is not being
    // shown is being removed.
    ExpectError("表示されていないモンスターが削除されてます");
    exit->Complete(onStage.parameter);
}

// A monster held still for the episode gets its controller back at the end, and its motions cut over without a blend
// from then on; one left to move keeps its blends.
TEST(EpisodeCastExitTest, AMonsterHeldStillCutsOverBetweenMotionsAfterTheEpisode) {
    // The assets are started first, as instantiating the reserved monster draws on them.
    const Handle<ResourceManager> assets = StartAssets();
    for (const bool heldStill : {true, false}) {
        SCOPED_TRACE(heldStill);
        const Ptr<EpisodeResource> resource = EpisodeStage::Resources();
        const auto preset = Make<EnterMonsterPresetEpisodeCommand>();
        preset->MonsterId = 7;
        preset->UniqueMonster = 1;
        preset->IsMountMonster = true;
        preset->ModelId = 1;
        preset->MountType = MountType::Strike;
        preset->Scale = 1;
        // The one difference between the two passes: it decides whether the monster is held still,
        // and so what the exit does to its motions.
        preset->IsInvalidPhysical = heldStill;
        Routine load = preset->Load(resource);
        while (load.Step()) {
        }
        const Handle<Component> host = resource->LayoutHelper();
        // Load merely reserved the member; this creates it. It takes several frames, so it runs on
        // the layout helper and is waited for, unlike the routines stepped by hand around it.
        const RoutineHandle create = host->StartRoutine(resource->InstantiateReservedCharacters());
        ASSERT_TRUE(RunUntil([&] { return !create.IsRunning(); }));
        // Looked up with the same id and mount flag that the preset reserved it with, so the two
        // places have to be changed together.
        const Handle<Character> member = resource->GetCharacter(7, true, 1);
        ASSERT_TRUE(member);
        // The episode is given the resource that holds the created member, so the preset's execute
        // and exit steps can reach it.
        const Ptr<Episode> episode = EpisodeStage::HeaderOnly("4_900_001_001", resource);
        Routine execute = preset->Execute(Make<ExecuteParameter>(episode, nullptr, nullptr, false));
        while (execute.Step()) {
        }
        const Handle<AnimationPlayer> animations = member->GetSequencePlayer()->MainAnimationPlayer();
        ASSERT_TRUE(animations);
        // Taken after execute and before exit, so the comparison below isolates what the exit step
        // changes.
        const Ptr<AnimationTransitionSet> before = animations->Transition();
        Routine exit = preset->Exit(Make<ExitParameter>(episode, nullptr, nullptr));
        while (exit.Step()) {
        }
        if (!heldStill) {
            EXPECT_EQ(animations->Transition(), before);
            continue;
        }
        // Asserted because the next lines dereference it: a monster held still must leave with a
        // transition set.
        ASSERT_TRUE(animations->Transition());
        EXPECT_EQ(animations->Transition()->DefaultSeconds(), 0);
        const auto idle = Make<AnimationSet>("idle", Make<AnimationClip>(ClipData{.length = 1}));
        const auto walk = Make<AnimationSet>("walk", Make<AnimationClip>(ClipData{.length = 1}));
        // -1 says that the pair has no entry of its own, which leaves the set's default of 0
        // seconds, a hard cut.
        EXPECT_EQ(animations->Transition()->GetTransitionSec(idle, walk), -1) << "no transition of its own";
        EXPECT_TRUE(member->GetCharacterController()->IsEnabled());
    }
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

TEST(EpisodeMovementTest, TurnsTakeTheShortWayAndTheirClipBySide) {
    struct Case {
        float from, to, turnedFrom, turnedTo;
        int32_t clip;
    };
    for (const Case& c :
         {Case{0, 45, 0, 45, 19}, Case{0, 135, 0, 135, 20}, Case{0, -45, 0, -45, 21}, Case{30, 30, 30, 30, 21},
          Case{0, -135, 0, -135, 22}, Case{170, -170, 170, 190, 19}, Case{350, 10, -10, 10, 19}}) {
        const auto [from, to] = RotateAvaterEpisodeCommand::ClipTurn(c.from, c.to);
        EXPECT_FLOAT_EQ(from, c.turnedFrom) << c.from << " to " << c.to;
        EXPECT_FLOAT_EQ(to, c.turnedTo) << c.from << " to " << c.to;
        EXPECT_EQ(RotateAvaterEpisodeCommand::ClipIdOf(to - from), c.clip) << c.from << " to " << c.to;
    }
    // The range runs from -180 up to but not including 180, so 180 itself wraps round and -190
    // becomes 170.
    EXPECT_FLOAT_EQ(RotateAvaterEpisodeCommand::AdjustAngle(180), -180);
    EXPECT_FLOAT_EQ(RotateAvaterEpisodeCommand::AdjustAngle(-190), 170);
    // Takes the facing, then the point left and the point aimed for: facing +z and heading for +x
    // is a right turn of 90, and for -x it is -90.
    EXPECT_FLOAT_EQ(EpisodeTravelTurn({0, 0, 1}, {0, 0, 0}, {1, 0, 0}), 90);
    EXPECT_FLOAT_EQ(EpisodeTravelTurn({0, 0, 1}, {0, 0, 0}, {-1, 0, 0}), -90);
    EXPECT_FLOAT_EQ(EpisodeTravelTurn({0, 0, 1}, {2, 0, 2}, {2, 0, 2}), 0) << "no direction, no turn";
}

TEST(EpisodeMovementTest, APropSlidesFromItsStartAndArrivesAtItsEndInItsTime) {
    const Handle<SceneObject> prop = SceneObject::Create("Prop");
    bool arrived = false;
    const RoutineHandle move = prop->GetTransform()->StartRoutine(
        MovePropEpisodeCommand::MoveCharacter(prop, 1, {10, 0, 0}, {0, 0, 0}, [&arrived] { arrived = true; }));
    // Read before a frame has run, so the routine must place the prop at its start inside
    // StartRoutine.
    EXPECT_TRUE(IsNear(prop->GetTransform()->Position(), {0, 0, 0})) << "the first frame is at the start";
    RunSeconds(0.5);
    EXPECT_NEAR(prop->GetTransform()->Position().x, 5, 0.5);
    EXPECT_FALSE(arrived);
    RunSeconds(0.6);
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(IsNear(prop->GetTransform()->Position(), {10, 0, 0}));
    bool atOnce = false;
    prop->GetTransform()->StartRoutine(
        MovePropEpisodeCommand::MoveCharacter(prop, 0, {1, 2, 3}, {0, 0, 0}, [&atOnce] { atOnce = true; }));
    // With no duration the move ends within the call, ignoring the start, and still reports its
    // arrival.
    EXPECT_TRUE(atOnce);
    EXPECT_TRUE(IsNear(prop->GetTransform()->Position(), {1, 2, 3}));
    // An empty callback is allowed. The prop still has its initial rotation, as the moves above
    // did not turn it, so 90 degrees bring its forward axis to +x.
    prop->GetTransform()->StartRoutine(MovePropEpisodeCommand::RotateCharacter(prop, 0.5f, 90, {}));
    RunSeconds(0.6);
    EXPECT_TRUE(IsNear(prop->GetTransform()->Rotation() * Vector3(0, 0, 1), {1, 0, 0}));
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

TEST(EpisodeMotionTest, EachMotionTypeNamesItsClipOrNone) {
    MotionCharacter3dEpisodeCommand human;
    human.ClipCategory = 3;
    human.BodyType = CharacterBodyShape::Big;
    human.CharacterProfileId = 42;
    // The name is built from the category 3 and the shape Big, both in two digits, and the clip
    // number 12 in three.
    EXPECT_EQ(human.SetPath(Episode::HumanMotionType::Common, 12, "")->AssetName, "h_03_01_012");
    // A unique motion is named by the profile id in six digits and leaves out category and body
    // shape.
    EXPECT_EQ(human.SetPath(Episode::HumanMotionType::Unique, 5, "")->AssetName, "h_000042_005");
    // The third argument is the whole name, and the clip number goes unused.
    EXPECT_EQ(human.SetPath(Episode::HumanMotionType::EpisodeUnique, 0, "talk_tour")->AssetName, "talk_tour");
    // A type that needs no clip of its own gives no path, so a caller has to test the result
    // before reading it.
    EXPECT_FALSE(human.SetPath(Episode::HumanMotionType::Idle, 12, ""));
    MotionMonster3dEpisodeCommand monster;
    monster.MotionId = 1234;
    monster.MountType = MountType::Wide;
    // Monster motions pad the id to seven digits, not to the six used for a character profile; the
    // mount type takes the id's place in the common ones.
    EXPECT_EQ(monster.ClipPath(Episode::MonsterMotionType::Unique, 5, "")->AssetName, "m_0001234_005");
    EXPECT_EQ(monster.ClipPath(Episode::MonsterMotionType::MountMonsterCommon, 2, "")->AssetName, "m_03_002");
    EXPECT_FALSE(monster.ClipPath(Episode::MonsterMotionType::Sequence, 2, ""));
    MotionMonsterEpisodeCommand enemy;
    enemy.MotionType = Episode::MotionType::Walk;
    // A shared motion type asks for no asset, so the list is empty and nothing has to be loaded
    // for it.
    EXPECT_TRUE(enemy.GetPathData().empty());
    enemy.MotionType = Episode::MotionType::UniqueClip;
    enemy.MotionId = 12;
    enemy.ClipNumber = 3;
    EXPECT_EQ(enemy.GetPathData().at(0).AssetName, "en_000012_episode_003");
    MotionProp3dEpisodeCommand prop;
    // 0.12 is four fifths of 0.15, while 1 gives 0.2 and not 0.8, so the fade has an upper limit.
    // Switching transitions off, as below, overrides both.
    EXPECT_FLOAT_EQ(prop.CrossFadeTime(0.15f), 0.12f);
    EXPECT_FLOAT_EQ(prop.CrossFadeTime(1), 0.2f);
    prop.IsInvalidTransition = true;
    EXPECT_FLOAT_EQ(prop.CrossFadeTime(1), 0);
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

TEST(EpisodeSceneChangeTest, ASceneIsNamedByItsMapAndUniqueIdAndItsLocationFoundInIt) {
    // The map id is padded to eleven digits and the unique id to three. The bundle carries the
    // same name under its own folder.
    EXPECT_EQ(SceneChange3dEpisodeCommand::ScenePath("12", "3")->AssetName, "00000000012_ep_003");
    EXPECT_EQ(SceneChange3dEpisodeCommand::ScenePath("12", "3")->AssetBundleName, "episode/scene/00000000012_ep_003");
    ExpectWarning("The episode's MapId \"twelve\" is no number");
    // A map id that is no number gives no path at all, after a warning, and not a scene named by
    // zero.
    EXPECT_FALSE(SceneChange3dEpisodeCommand::ScenePath("twelve", "3"));
}

bool RootsShown(const char* sceneName) {
    const Handle<Scene> scene = Scene::Find(sceneName);
    // A scene that is not found counts as not shown. One without roots counts as shown, because
    // all_of holds for an empty range.
    return scene && std::ranges::all_of(scene->Roots(), [](const Handle<SceneObject>& root) {
               return root && root->IsActiveInHierarchy();
           });
}

// A scene change that loads its scene hides the episode's other scenes; a scrolling one loads beside them. The jetty
// shows, as a scene change that has run leaves it, while the river loads.
TEST(EpisodeSceneChangeTest, LoadingAScrollingSceneLeavesTheOtherScenesShowingAndAPlainOneHidesThem) {
    const Handle<ResourceManager> assets = StartAssets();
    for (const bool scrolling : {true, false}) {
        SCOPED_TRACE(scrolling ? "scrolling" : "plain");
        // A new stage for each pass, so the scrolling and the plain change do not share a manager
        // or a holder.
        EpisodeStage stage;
        const Ptr<EpisodeResource> resource = EpisodeStage::Resources();
        const auto load = [&](const Ptr<SceneChange3dEpisodeCommand>& command, const char* uniqueId) {
            command->MapId = "1";
            command->UniqueId = uniqueId;
            // Loading a scene spans frames, so it runs on the stage's holder while RunUntil
            // advances them; the result tells whether it ended.
            const RoutineHandle loading = stage.holder->StartRoutine(command->Load(resource));
            return RunUntil([&] { return !loading.IsRunning(); });
        };
        const auto jetty = Make<SceneChange3dEpisodeCommand>();
        ASSERT_TRUE(load(jetty, "1"));
        EXPECT_FALSE(RootsShown("00000000001_ep_001")) << "hidden until it runs";
        // Shows the roots by hand, in place of executing the command, so that there is something
        // for the second load to hide or to leave alone.
        for (const Handle<SceneObject>& root : jetty->KeptScene()->Roots())
            root->SetActive(true);
        const Ptr<SceneChange3dEpisodeCommand> river =
            scrolling ? Make<SceneChange3dLoopEpisodeCommand>() : Make<SceneChange3dEpisodeCommand>();
        ASSERT_TRUE(load(river, "2"));
        // The visibility of the first scene has to equal the flag: still shown beside a scrolling
        // scene, hidden by a plain one. The newly loaded scene stays hidden in both cases until it
        // runs.
        EXPECT_EQ(RootsShown("00000000001_ep_001"), scrolling);
        EXPECT_FALSE(RootsShown("00000000001_ep_002"));
        // Both commands exit before the next pass, which loads scenes of the same two names again.
        for (const auto& command : {jetty, river}) {
            const RoutineHandle exiting =
                stage.holder->StartRoutine(command->Exit(Make<ExitParameter>(nullptr, nullptr, nullptr)));
            ASSERT_TRUE(RunUntil([&] { return !exiting.IsRunning(); }));
        }
    }
}

TEST(EpisodeSceneChangeTest, AChangeOfASceneThatAnotherCommandLoadsRegistersThatScenesLocation) {
    const Handle<Scene> scene = Scene::Create("00000000001_ep_008");
    const Handle<Scene> previous = Scene::Active();
    // New root objects land in the active scene, so the created scene is made active for a moment
    // and the former one restored afterwards. The assertion below makes sure that the root really
    // went there.
    Scene::SetActive(scene);
    const Handle<SceneObject> root = SceneObject::Create("EpisodeLocation");
    const Handle<SceneObject> spot = SceneObject::Create("Spot", root->GetTransform());
    spot->GetTransform()->SetPosition({3, 0, 4});
    Scene::SetActive(previous);
    ASSERT_EQ(root->GetScene(), scene);
    // An empty name finds the root called EpisodeLocation, a given name finds the object under it,
    // and an unknown name gives null and not the root.
    EXPECT_EQ(SceneChange3dEpisodeCommand::FindLocation(scene, ""), root->GetTransform());
    EXPECT_EQ(SceneChange3dEpisodeCommand::FindLocation(scene, "Spot"), spot->GetTransform());
    EXPECT_FALSE(SceneChange3dEpisodeCommand::FindLocation(scene, "Nowhere"));

    const EpisodeOnStage onStage;
    const auto second = Make<SceneChange3dEpisodeCommand>();
    // Map 1 and unique id 8 make up the name of the scene created above, which is how this command
    // finds a scene it did not load.
    second->MapId = "1";
    second->UniqueId = "8";
    second->LocationName = "Spot";
    second->LayoutType = Episode::AvaterLayoutType::Pair;
    EpisodeStage stage;
    // Load runs before Enter and without a resource. Enter then registers the location in the
    // status of the episode it is given, which is why the status is read from onStage and not from
    // stage.
    stage.manager->StartRoutine(second->Load(nullptr));
    stage.manager->StartRoutine(second->Enter(Make<EnterParameter>(onStage.episode, nullptr, nullptr)));
    const auto talk = onStage.episode->Status->GetAddtionalStatus<EpisodeTalk3dStatus>();
    EXPECT_EQ(talk->LocationTransform(), spot->GetTransform()) << "not an empty location";
    EXPECT_EQ(talk->LayoutType(), Episode::AvaterLayoutType::Pair);
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

TEST(EpisodeMovieTest, TheDownloadQuestionNamesTheSizeWithOneDecimal) {
    EXPECT_EQ(PlayMovieEpisodeCommand::SizeText(12.34f), "12.3");
    // A leading zero is dropped, so 0.5 reads ".5", while the decimal place stays even for a whole
    // number, as in "3.0".
    EXPECT_EQ(PlayMovieEpisodeCommand::SizeText(0.5f), ".5");
    EXPECT_EQ(PlayMovieEpisodeCommand::SizeText(3), "3.0");
}

} // namespace
} // namespace Velk
