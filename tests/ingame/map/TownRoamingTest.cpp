/*
 * Checks two things frame by frame: how the town camera settles around its focus, and how a
 * human's town run starts, loops and stops. The camera tests change settings on a small rig and
 * measure the camera's position. The motion tests come in two layers: one puts single sequence
 * events on hand-made one-second clips, the other drives the sample human through its controller
 * in a loaded town. Both layers follow the same path, from a move or loop request through the
 * sequence player to the motion key it reports, and both check that no subscription or request
 * outlives the run.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/control/PlayerController.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "data/maps/MapGenerateRecords.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Instantiate.h"
#include "ingame/LayerDefine.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/town/TownRunMotionEvents.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraSettings.h"
#include "presentation/camera/TownCamera.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/MainCamera.h"
#include "support/game/SampleHuman.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// A camera manager over a main camera, framing a target that stands still.
struct TownCameraRig {
    // The target has a default initializer, so it already exists when this body hands it to the
    // manager. It stands off the origin, so a camera placed around the world's centre instead of
    // the focus would fail the position checks.
    TownCameraRig() {
        Resources::Add("Test/TownCameraRig.json", R"({
            "CameraManager": {"m_MainCamera": "#Main"},
            "/Main": {"Camera": {"isMain": true, "fieldOfView": 60}}
        })");
        root = Instantiate(Resources::Load<SceneObject>("Test/TownCameraRig"));
        manager = CameraManager::I();
        target->SetPosition({3, 0, -4});
        manager->ChangeTarget(target);
    }

    // Read from the manager's parameters on each call, so the checks compare the camera with the
    // focus the manager holds at that moment.
    Vector3 Focus() const { return manager->Parameter()->TargetFocusPosition(); }
    Handle<Transform> Camera() const { return manager->MainCamera()->GetTransform(); }
    float Distance() const { return Vector3::Distance(Camera()->Position(), Focus()); }

    Handle<SceneObject> root;
    Handle<CameraManager> manager;
    Handle<Transform> target = SceneObject::Create("Player")->GetTransform();
};

// With both angles at 90 the camera lies level with the focus, straight along +z. The field of
// view of 40 differs from the 60 in the rig's camera, so finding 40 later shows that the town
// setting was applied.
CameraTownInfo Info(float distance, float smoothTime = 0.25f, float vertical = 90, float horizontal = 90) {
    CameraTownInfo info;
    info.Distance = distance;
    info.SmoothTime = smoothTime;
    info.Vertical = vertical;
    info.Horizontal = horizontal;
    info.FOV = 40;
    return info;
}

TEST(TownCameraTest, RightAnglesPutTheCameraAheadOfTheFocusLookingBack) {
    Clock::UseVirtualTime(1.0 / 60);
    TownCameraRig rig;
    CameraTownInfo info = Info(12);
    info.Offset = {0, 2, 0};
    rig.manager->ChangeTownDefaultInfo(info);
    rig.manager->ChangeTownCamera();
    RunFrames();
    ASSERT_EQ(rig.manager->CurrentBehaviourType(), CameraBehaviourType::Town);
    // The offset of 2 lifts the camera and the distance of 12 moves it along +z. The first town
    // setting is taken up at once, without a glide, so one round of frames is enough.
    EXPECT_TRUE(IsNear(rig.Camera()->Position(), rig.Focus() + Vector3{0, 2, 12}));
    EXPECT_TRUE(IsNear(rig.Camera()->Forward(), Vector3{0, 0, -1})) << "it looks back at the focus";
    EXPECT_NEAR(rig.manager->MainCamera()->fieldOfView, 40, 1e-4f);

    // A vertical angle of 60 raises the camera by 30 degrees over the focus.
    rig.manager->ChangeTownDefaultInfo(Info(12, 0.25f, 60, 90));
    rig.manager->ChangeTownCamera();
    RunSeconds(5);
    const Vector3 fromFocus = rig.Camera()->Position() - rig.Focus();
    // Of the distance of 12, the 30 degrees give 12 * 0.5 = 6 in height and about 10.39 along z.
    // This setting leaves the offset alone, so nothing is added to the height.
    EXPECT_NEAR(fromFocus.y, 12 * std::sin(30 * Math::DEG_TO_RAD), 1e-2f);
    EXPECT_NEAR(fromFocus.z, 12 * std::cos(30 * Math::DEG_TO_RAD), 1e-2f);
}

TEST(TownCameraTest, GlidesToTheZoneAtTwiceItsSmoothTimeAndOtherwiseToTheTownsAngle) {
    Clock::UseVirtualTime(1.0 / 60);
    TownCameraRig rig;
    rig.manager->ChangeTownDefaultInfo(Info(10));
    rig.manager->ChangeTownCamera();
    RunFrames();
    EXPECT_NEAR(rig.Distance(), 10, 1e-3f);

    rig.manager->ChangeTownInfo(Info(40, 0.25f));
    RunFrames();
    // The smooth time of 0.25 is doubled to 0.5 seconds, and a frame of 1/60 second is a thirtieth
    // of that: 30 / 30 = 1, so 10 becomes 11.
    EXPECT_NEAR(rig.Distance(), 11, 1e-3f) << "a thirtieth of the 30 left, at 60 frames a second";
    const auto town = rig.manager->Behaviour(CameraBehaviourType::Town).Cast<TownCamera>();
    EXPECT_FLOAT_EQ(town->LastSmoothTime(), 0.5f);
    RunSeconds(5);
    EXPECT_NEAR(rig.Distance(), 40, 1e-2f);

    // With no zone, the town's own angle: a new default is glided to as well.
    rig.manager->Parameter()->townInfo.reset();
    rig.manager->ChangeTownDefaultInfo(Info(20, 0.5f));
    const float before = rig.Distance();
    RunFrames();
    // The smooth time of 0.5 doubles to one second, so a frame covers a sixtieth of the way: from
    // about 40 towards 20 that is a third of a unit.
    EXPECT_NEAR(rig.Distance(), before - (before - 20) / 60, 1e-3f);
    // This glide is twice as slow as the one before. Closing a sixtieth of the gap per frame, five
    // seconds would still leave about 0.13, more than the tolerance; ten leave under 0.001.
    RunSeconds(10);
    EXPECT_NEAR(rig.Distance(), 20, 1e-2f);
}

TEST(TownCameraTest, WithoutTheTownsAngleTheFollowCameraTakesOver) {
    TownCameraRig rig;
    // Announced before the call, because the warning comes from the change itself. No default town
    // setting was given to this rig.
    ExpectWarning("街カメラの情報がありません");
    rig.manager->ChangeTownCamera();
    EXPECT_EQ(rig.manager->CurrentBehaviourType(), CameraBehaviourType::Follow);
}

/// A town human on its own, with an idle, a run-start, a run loop and both stops.
class TownRunMotionEventsTest : public testing::Test {
protected:
    // A power of two, so frame times add up without rounding error and the spans used below are
    // whole frames: 0.25 is 4 and 0.625 is 10.
    static constexpr double FRAME = 1.0 / 16;

    void SetUp() override {
        Clock::UseVirtualTime(FRAME);
        character->InitFields();
    }

    // The clip number follows the order in which Start adds its clips: 0 idle, 1 start, 2 loop, 3
    // stop.
    static Ptr<SequenceSet> Sequence(std::string name, int clip, MotionSequence::Events events = {}) {
        const Ptr<SequenceSet> set = SequenceSet::CreateAssetRuntime(std::move(name), clip);
        set->GetSequence(0)->SetEvents(std::move(events));
        return set;
    }

    // Hands back the event itself, so a test can keep it, set it up further and question it after
    // the sequence has played.
    template <class T>
    static Ptr<T> At(float begin, float end) {
        const auto event = Make<T>();
        event->SetBeginTime(begin);
        event->SetEndTime(end);
        return event;
    }

    // Builds the clip and sequence lists before the player receives them, and resets the player
    // before the character is initialized. The plain idle is added for each test; the caller
    // brings only the sequences it is about.
    void Start(std::vector<Ptr<SequenceSet>> actions) {
        const auto clips = Make<AnimationSetList>();
        // Only the first entry spells out its pair type; the braced ones after it take theirs from
        // it and could not be deduced alone.
        for (const auto& [name, loop] : {std::pair("idle", true), {"start", false}, {"loop", true}, {"stop", false}}) {
            const auto set = Make<AnimationSet>(name, Make<AnimationClip>(ClipData{.loop = loop, .length = 1}));
            set->SetId();
            clips->Add(set);
        }
        const auto sets = Make<SequenceSetList>();
        sets->AddSequence(Sequence("idle_001", 0));
        for (const Ptr<SequenceSet>& action : actions)
            sets->AddSequence(action);
        player->Initialize(character);
        player->SetAnimationPlayer(animation, nullptr);
        player->SetSequence(sets, clips, nullptr);
        player->Reset();
        character->Initialize();
        RunFrames();
    }

    static void Run(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / FRAME))); }

    // The order of these fields matters: the player is fetched from the character, which must be
    // created first.
    Handle<Character> character = SceneObject::Create("Townsfolk")->AddComponent<Character>();
    Handle<AnimationPlayer> animation = SceneObject::Create("Body")->AddComponent<AnimationPlayer>();
    Ptr<SequencePlayer> player = character->GetSequencePlayer();
};

TEST_F(TownRunMotionEventsTest, StoppingDuringTheRunStartFallsBackToIdleUntilTheEventEnds) {
    const auto runStart = At<TownHumanRunStartExclusiveEvent>(0, 0.5f);
    // The fallback plays the idle out of battle.
    Start({Sequence("run_f", 1, {runStart}), Sequence("idle_normal_001", 0)});
    for (const bool stopEarly : {true, false}) {
        SCOPED_TRACE(stopEarly ? "stopped within the event" : "stopped after it");
        ASSERT_TRUE(player->Play(MotionKey::Run, 0));
        // The event covers the first 0.5 seconds. Four frames reach 0.25, inside it, where the
        // fallback is subscribed; ten reach 0.625, when it has been removed and ending the move
        // changes nothing.
        Run(stopEarly ? 0.25 : 0.625);
        ASSERT_EQ(player->CurrentPlaySequenceKey(), MotionKey::Run);
        EXPECT_EQ(character->onMoveEnd.Count(), stopEarly ? 1U : 0U);
        character->onMoveEnd.Invoke();
        RunFrames();
        EXPECT_EQ(player->CurrentPlaySequenceKey(), stopEarly ? MotionKey::Idle : MotionKey::Run);
        // Longer than the one-second clip, so nothing of this pass is still running when the next
        // one plays the run again.
        Run(2);
    }
    EXPECT_EQ(character->onMoveEnd.Count(), 0U) << "nothing is left subscribed";

    // Cancelled before its end, it leaves no fallback behind either.
    ASSERT_TRUE(player->Play(MotionKey::Run, 0));
    Run(0.25);
    EXPECT_EQ(character->onMoveEnd.Count(), 1U);
    player->Play(MotionKey::Idle, 0);
    // Checked without running a frame: switching to another motion must remove the subscription by
    // itself, although the event had 0.25 seconds to go.
    EXPECT_EQ(character->onMoveEnd.Count(), 0U);
}

TEST_F(TownRunMotionEventsTest, TheLoopEndsOnTheFootOfTheNextStopEventOnlyWhenAsked) {
    const auto loop = At<TownHumanRunLoopExclusiveEvent>(1, 0);
    const auto left = At<TownHumanRunEndExclusiveEvent>(0.25f, 0.25f);
    const auto right = At<TownHumanRunEndExclusiveEvent>(0.75f, 0.75f);
    right->SetRight(true);
    Start({Sequence("town_run_f", 2, {loop, left, right}), Sequence("town_runend_l", 3), Sequence("town_runend_r", 3)});
    ASSERT_TRUE(player->PlayImmediate(MotionKey::TownRun, 0));
    // Two and a half rounds of the one-second loop pass the left foot three times and the right
    // foot twice, and none of them may end the run unasked.
    Run(2.5);
    EXPECT_EQ(player->CurrentPlaySequenceKey(), MotionKey::TownRun) << "no request: the run goes on";
    EXPECT_TRUE(player->LoopEndControlBySequence());

    Run(0.0625); // at 0.5625 of the loop: the right foot comes next
    player->LoopEnd();
    EXPECT_EQ(player->CurrentPlaySequenceKey(), MotionKey::TownRun) << "the request waits for a foot";
    // Moves the loop from 0.5625 to 0.9375, across the right foot at 0.75 but short of the next
    // left one.
    Run(0.375);
    EXPECT_EQ(player->CurrentPlaySequenceKey(), MotionKey::TownRunEndRight);
    // Starts as true, so a false afterwards must have been written by the lookup.
    bool found = true;
    player->ObjectContainer()->GetReferenceValue(SequenceObjectName::RequestLoopEnd(), found);
    EXPECT_FALSE(found) << "the request is taken";
    EXPECT_EQ(left->GetMotionKey(), MotionKey::TownRunEndLeft);
}

/// The sample human on foot in the sample home town, under the player's control.
class SampleTownRun : public testing::Test {
protected:
    // Too large for 32 bits, hence the 64-bit type.
    static constexpr std::uint64_t HOME_TOWN = 10100000001;

    // The order counts: the map must be ready and its transforms synced before the ray in
    // PlaceOnThePlaza can find the ground. Fatal assertions cannot be used in a constructor, so a
    // human that could not be built stays null and each test asserts it first.
    SampleTownRun() {
        StartMainCamera();
        PlayerController::InitDummyTouchInfo();
        maps->StartRoutine(
            maps->Initialize(Record<MapGenerateInfoModel>(Format(R"({{"Map": {{"MapId": {0}, "Type": {1}}}}})",
                                                                 HOME_TOWN, static_cast<int>(MapType::Town))),
                             nullptr, /*isHome=*/true));
        EXPECT_TRUE(RunUntil([&] { return maps->Initialized(); }));
        Physics::SyncTransforms();

        human = BuildSampleHuman(assets);
        if (!human)
            return;
        characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, human, nullptr, nullptr));
        human->GetSceneObject()->SetActive(true);
        PlaceOnThePlaza();
    }

    /// Standing on the plaza's south side, facing north.
    void PlaceOnThePlaza() {
        // Cast from a height of 100 over a length of 200, and against the ground layer alone, so
        // neither the human nor other scenery can be taken for the floor. A miss is reported and
        // the origin used in its place.
        const std::optional<RaycastHit> ground =
            Physics::Raycast(Ray({0, 100, -14}, Vector3::Down()), 200, {.layerMask = 1 << LayerDefine::Ground});
        EXPECT_TRUE(ground);
        const Vector3 place = ground ? ground->point : Vector3();
        // Both the physics and the transform are given the place, so they agree before the next
        // frames run.
        human->Physics()->SetPosition(place);
        human->LookDirectionImmediately(Vector3::Forward(), true);
        human->GetTransform()->SetPositionAndRotation(place, {});
        RunFrames(2);
    }

    /// The motions played while the stick is held that long and then let go, each once in the order they came,
    /// until the human stands in its idle again.
    std::vector<MotionKey> RunAndLetGo(double seconds) {
        const Handle<PlayerController> controller = human->GetPlayerController();
        EXPECT_TRUE(controller);
        std::vector<MotionKey> played;
        // From the run on: before it, the human stands in whichever idle it was left in.
        const auto note = [&] {
            // A key is noted only when it differs from the last one, so many frames of one motion
            // give one entry. The run start and the loop both show as Run here.
            const MotionKey key = human->CurrentSequenceType();
            if ((played.empty() && key == MotionKey::Run) || (!played.empty() && played.back() != key))
                played.push_back(key);
        };
        // The request is repeated for each frame the stick is held, counted at 60 frames a second:
        // 0.45 seconds are 27 frames.
        for (int frame = 0; controller && frame < static_cast<int>(std::lround(seconds * 60)); ++frame) {
            controller->RequestMove({0, 1});
            RunFrames();
            note();
        }
        if (controller)
            controller->RequestMoveEnd();
        letGo = human->GetTransform()->Position();
        // Gives up after 120 frames, so a human that never reaches its idle yields a list that
        // fails the comparison instead of hanging the test. The counter is reset here because one
        // test calls this several times.
        for (framesToIdle = 0; framesToIdle < 120 && (played.empty() || played.back() != MotionKey::Idle);
             ++framesToIdle) {
            RunFrames();
            note();
        }
        return played;
    }

    Handle<ResourceManager> assets = StartAssets();
    Handle<MapManager> maps = SceneObject::Create("MapManager")->AddComponent<MapManager>();
    Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Handle<Character> human;
    Vector3 letGo;
    /// How many frames after the stick was let go the idle came.
    int framesToIdle = 0;
};

// A stride of the run loop lasts 0.7 seconds and follows a run start of 0.35; the left foot lands a quarter into the
// stride, the right three quarters.
TEST_F(SampleTownRun, LetGoDuringTheLoopTheHumanStopsOnTheNextFootThenStandsInItsIdle) {
    ASSERT_TRUE(human);
    struct Case {
        double held;
        MotionKey stop;
    };
    // In a stride of 0.7 seconds the left foot lands at 0.175 and the right at 0.525. Letting go
    // 0.1 into the loop meets the left foot next, 0.4 meets the right, and 0.8 is 0.1 into the
    // second stride, so the left again.
    for (const Case& each : {Case{0.35 + 0.1, MotionKey::TownRunEndLeft}, Case{0.35 + 0.4, MotionKey::TownRunEndRight},
                             Case{0.35 + 0.7 + 0.1, MotionKey::TownRunEndLeft}}) {
        SCOPED_TRACE(each.held);
        // Each case starts from the same spot, so the ground covered by earlier runs does not add
        // up.
        PlaceOnThePlaza();
        EXPECT_EQ(RunAndLetGo(each.held), (std::vector<MotionKey>{MotionKey::Run, each.stop, MotionKey::Idle}));
        // The idle takes over 0.4 - 0.2 = 0.2 seconds into the stop, which is 12 frames; the wait
        // for the foot can only add to that.
        EXPECT_GE(framesToIdle, 12) << "the stop of 0.4 seconds plays first, the idle fading in over its last 0.2";
        EXPECT_GT(human->GetTransform()->Position().z, letGo.z + 0.5f) << "it slows down over the stop";
        // The stop's last steps fade into the idle.
        RunSeconds(0.5);
        const Vector3 standing = human->GetTransform()->Position();
        RunSeconds(0.5);
        EXPECT_TRUE(IsNear(human->GetTransform()->Position(), standing)) << "and then stands";
        EXPECT_EQ(human->CurrentSequenceType(), MotionKey::Idle);
        bool found = true;
        human->GetSequencePlayer()->ObjectContainer()->GetReferenceValue(SequenceObjectName::RequestLoopEnd(), found);
        EXPECT_FALSE(found) << "no request to end the loop is left over";
    }
}

TEST_F(SampleTownRun, LetGoDuringTheRunStartTheHumanGoesStraightToIdle) {
    ASSERT_TRUE(human);
    // Both times lie within the run start of 0.35 seconds, so no loop has begun and no stop motion
    // may appear in the list.
    for (const double held : {0.1, 0.25}) {
        SCOPED_TRACE(held);
        EXPECT_EQ(RunAndLetGo(held), (std::vector<MotionKey>{MotionKey::Run, MotionKey::Idle}));
        EXPECT_LE(framesToIdle, 3) << "as soon as the controller ends the move";
        EXPECT_EQ(human->onMoveEnd.Count(), 0U) << "the idle fallback is gone with the run start";
        // Well past the point where the run start would have passed into the loop, so a run that
        // was merely hidden by the idle would show up again.
        RunSeconds(1);
        EXPECT_EQ(human->CurrentSequenceType(), MotionKey::Idle) << "the run does not come back";
    }
}

} // namespace
} // namespace Velk
