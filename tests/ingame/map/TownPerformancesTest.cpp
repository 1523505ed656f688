/*
 * Checks the short performances that play when a player arrives in a town and departs from it. The
 * earlier tests mostly call the static helpers straight: placement, clip names, sounds, settings
 * and the dismount's schedule. The later ones run the routines on a virtual clock of sixty frames
 * a second, where ArrivalClock and DepartureClock each offer a Play helper that starts a routine,
 * feeds it taps and hands back the times at which it ended. Those expected times rest on the
 * loaded settings as well as on the clip lengths, so changing a setting asset moves them.
 */
#include "ingame/map/TownPerformances.h"

#include "actors/character/Character.h"
#include "app/input/InputManager.h"
#include "app/input/TouchInfo.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/town/TownArrivalController.h"
#include "ingame/map/town/TownPerformanceSettings.h"
#include "ingame/map/town/TownPerformanceSkip.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/sound/library/objects/SoundPlayback.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/RegisteredCharacters.h"
#include "support/game/ScreenTest.h"
#include "support/game/SoundStage.h"

namespace Velk {
namespace {

using namespace Testing;

// A town without the nodes of its arrival group plays neither performance: the arrival ends at once, and the
// departure starts the fade-out at once, so that whoever waits for it goes on.
// The UI's lock, held by the state that starts the map, lets the skip's tap through while it is armed; when its holder
// gives it back meanwhile, as when the town is left before its arrival is over, the disarmed skip takes none again.
TEST(TownPerformanceTest, AnArmedSkipLetsTapsThroughTheUILockAndTakesNoLockOfItsOwn) {
    Testing::StartScreens();
    const Handle<UIManager> ui = UIManager::I();
    const auto skip = Make<TownPerformanceSkip>();
    ui->Lock();
    // Arming comes after the lock, so there is a held lock to let the tap through; disarming must
    // then bring that same lock back into force.
    skip->Arm();
    EXPECT_FALSE(ui->IsEscapeLocked()) << "taps and the back key come through";
    skip->Disarm();
    EXPECT_TRUE(ui->IsEscapeLocked()) << "the lock still held stands again";
    skip->Arm();
    // The lock goes between Arm and Disarm. A Disarm that put back what Arm had found, without
    // looking at the present state, would leave the UI locked with nobody left to unlock it.
    ui->Unlock();
    skip->Disarm();
    EXPECT_FALSE(ui->IsLocked());
    skip->Arm();
    skip->Disarm();
    EXPECT_FALSE(ui->IsLocked()) << "without a lock, arming takes none";
}

// Covers both ways for the nodes to be absent: no MapManager at all, and a MapManager that has
// none to give.
TEST(TownPerformanceTest, WithoutItsNodesATownSkipsBothAndTheDepartureFadesOutAtOnce) {
    for (const bool withMap : {false, true}) {
        SCOPED_TRACE(withMap ? "a map without nodes" : "no map");
        const Handle<SceneObject> host = SceneObject::Create("Host");
        if (withMap)
            host->AddComponent<MapManager>();
        const RoutineHandle arriving = host->GetTransform()->StartRoutine(TownArrivalPerformance::Run());
        // No frame has run since StartRoutine, so the routine must have ended within the start
        // call itself, without a single wait.
        EXPECT_FALSE(arriving.IsRunning());
        // A counter rather than a flag, so that a fade-out started twice fails just as one that
        // never starts.
        int fadeOuts = 0;
        const RoutineHandle leaving =
            host->GetTransform()->StartRoutine(TownDeparturePerformance::Run([&fadeOuts] { ++fadeOuts; }, true));
        EXPECT_FALSE(leaving.IsRunning());
        EXPECT_EQ(fadeOuts, 1);
        Destroy(host);
        RunFrames(1);
    }
}

// A performance puts a character itself on its node, turned as the node is, not the point that stands in for it as
// a target, which stays where it was.
TEST(TownPerformanceTest, ACharacterItselfIsPutOnItsNodeWhileItsStandInStays) {
    const Handle<Character> character = SceneObject::Create("Player")->AddComponent<Character>();
    character->InitFields();
    const Handle<Character> standIn = StandIn(*character, {-7, 1, 9});
    const Handle<Transform> node = SceneObject::Create("EndNode")->GetTransform();
    node->SetPositionAndRotation({5, 0, 5}, Quaternion::Euler(0, 90, 0));
    TownArrivalPerformance::PerformanceController::ResetCharacterPosition(character, node);
    EXPECT_EQ(character->RootTransform()->Position(), Vector3(5, 0, 5));
    // The angle has been through a quaternion and back, so it gets a tolerance, while the position
    // is compared exactly.
    EXPECT_NEAR(character->RootTransform()->EulerAngles().y, 90, 1e-3);
    EXPECT_EQ(standIn->GetTransform()->Position(), Vector3(-7, 1, 9));
    EXPECT_NEAR(standIn->GetTransform()->EulerAngles().y, 0, 1e-3);
}

// A mount monster or rider brought in for a performance stands on the player itself and looks its way, whatever
// point stands in for either of them as a target; a stand-in without a node is no obstacle.
TEST(TownPerformanceTest, AMountStandsWhereThePlayerItselfStandsAndLooksItsWay) {
    const auto character = [](const char* name) {
        const Handle<Character> made = SceneObject::Create(name)->AddComponent<Character>();
        made->InitFields();
        return made;
    };
    const Handle<Character> player = character("Player");
    // A yaw of 90 degrees turns forward from +Z to +X, which is why the mount's forward is
    // compared with Vector3::Right() below.
    player->RootTransform()->SetPositionAndRotation({4, 1, -2}, Quaternion::Euler(0, 90, 0));
    StandIn(*player, {-7, 1, 9});
    const Handle<Character> mount = character("Mount");
    const Handle<Character> mountStandIn = StandIn(*mount, {20, 0, 20});
    // The first argument is the one that moves and the second the one it is placed by; swapped,
    // the player would jump to the mount.
    TownPerformance::PlaceBeside(mount, player);
    EXPECT_EQ(mount->RootTransform()->Position(), Vector3(4, 1, -2));
    EXPECT_TRUE(IsNear(mount->RootTransform()->Forward(), Vector3::Right()));
    EXPECT_EQ(mountStandIn->GetTransform()->Position(), Vector3(20, 0, 20)) << "the mount's own stand-in stays";

    const Handle<Character> turned = character("Turned");
    turned->RootTransform()->SetPositionAndRotation({-3, 0, 5}, Quaternion::Euler(0, 180, 0));
    StandInWithoutNode(*turned);
    const Handle<Character> rider = character("Rider");
    StandInWithoutNode(*rider);
    TownPerformance::PlaceBeside(rider, turned);
    EXPECT_EQ(rider->RootTransform()->Position(), Vector3(-3, 0, 5));
    EXPECT_TRUE(IsNear(rider->RootTransform()->Forward(), Vector3::Back()));
}

TEST(TownPerformanceTest, ClipsAreNamedByGenderMountTypeAndBodyShape) {
    struct Case {
        Gender gender;
        MountType mountType;
        CharacterBodyShape bodyShape;
        const char* rider;
        const char* mount;
        const char* camera;
    };
    // The rider's name joins gender, mount number and body shape: a female on a Power mount with a
    // Big body gives pf, 02 and 01. The shapes count Middle 00, Big 01, Small 02, and
    // Gender::Other shares the female prefix. The mount's clip depends on the mount type alone,
    // while the camera's spells the body shape out.
    const std::vector<Case> cases = {
        {Gender::Male, MountType::Strike, CharacterBodyShape::Middle, "pm_01_00", "mm_01", "cam_01_middle"},
        {Gender::Female, MountType::Power, CharacterBodyShape::Big, "pf_02_01", "mm_02", "cam_02_big"},
        {Gender::Other, MountType::RapidMagic, CharacterBodyShape::Small, "pf_05_02", "mm_05", "cam_05_small"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TownPerformanceClips::RiderClipName(c.gender, c.mountType, c.bodyShape), c.rider);
        EXPECT_EQ(TownPerformanceClips::MountClipName(c.mountType), c.mount);
        EXPECT_EQ(TownPerformanceClips::CameraClipName(c.mountType, c.bodyShape), c.camera);
    }
}

TEST(TownPerformanceTest, OnlyTheFirstFourMountTypesHaveTheirOwnSounds) {
    struct Case {
        MountType mountType;
        std::optional<int32_t> dismount;
        std::optional<int32_t> mounting;
    };
    // Each mount type with sounds has two neighbouring ids, the dismount first: Strike has 9040003
    // for the arrival and 9040004 for the departure. None and RapidMagic yield an empty optional,
    // not an id of 0.
    const std::vector<Case> cases = {
        {MountType::None, std::nullopt, std::nullopt}, {MountType::Strike, 9040003, 9040004},
        {MountType::Power, 9040005, 9040006},          {MountType::Wide, 9040007, 9040008},
        {MountType::HeavyMagic, 9040009, 9040010},     {MountType::RapidMagic, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TownPerformanceClips::ArrivalSeId(c.mountType), c.dismount);
        EXPECT_EQ(TownPerformanceClips::DepartureSeId(c.mountType), c.mounting);
    }
    // The stage knows just the mounting sound of Strike. PlaySE takes the optional as it is, so
    // callers need no check of their own: an empty one simply gives no playback.
    SoundStage stage;
    stage.AddEffect(9040004, 1);
    EXPECT_TRUE(TownPerformanceClips::PlaySE(TownPerformanceClips::DepartureSeId(MountType::Strike)));
    EXPECT_FALSE(TownPerformanceClips::PlaySE(TownPerformanceClips::DepartureSeId(MountType::RapidMagic)));
}

TEST(TownPerformanceTest, TheSettingsComeFromTheResources) {
    // Asserted rather than expected, so that a missing resource ends the test here, before any
    // value is read through Load().
    ASSERT_TRUE(Resources::Load<TownDepartureSettingData>(TownDepartureSettingData::PATH));
    ASSERT_TRUE(Resources::Load<TownArrivalSettingData>(TownArrivalSettingData::PATH));
    const Ptr<TownDepartureSettingData> departure = TownDepartureSettingData::Load();
    EXPECT_FLOAT_EQ(departure->EnableSkipTime(), 1);
    // A negative start time counts back from the end of the shorter clip: with 2.5 s and -0.5 the
    // fade starts at 2.0 s. The departure tests below build on this value and on the skip time of
    // 1.
    EXPECT_FLOAT_EQ(departure->FadeStartTime(), -0.5f);
    const Ptr<TownArrivalSettingData> arrival = TownArrivalSettingData::Load();
    EXPECT_FLOAT_EQ(arrival->CameraBlendTime(), 0.5f);
    EXPECT_FLOAT_EQ(arrival->Home().m_SkipFadeTime, 0.5f);
    // -1 means that the dismount doesn't end itself early, as the schedule test below shows for
    // values of 0 and less.
    EXPECT_FLOAT_EQ(arrival->Home().m_RideOffFadeOutAt, -1);
}

TEST(TownPerformanceTest, TheDepartureFadesOutBeforeTheShorterCharacterClipEnds) {
    Clock::UseVirtualTime(1.0 / 60);
    bool requested = false;
    const double start = Clock::Time();
    double at = 0;
    // The caller passes the shorter of the two clip lengths. Going by the longer one would start
    // the fade at 2.5 s, just as the shorter clip runs out.
    const float shorter = std::min(3.0f, 2.5f);
    const RoutineHandle waiting = SceneObject::Create("Host")->GetTransform()->StartRoutine(
        TownDeparturePerformance::PlayAnimationRoutine(TownDepartureSettingData::Load(), nullptr, shorter, [&] {
            requested = true;
            at = Clock::Time();
        }));
    ASSERT_TRUE(RunUntil([&] { return requested; }, 5));
    // The request can come up to one frame late, as time moves in steps of a sixtieth; the small
    // extra absorbs rounding.
    EXPECT_NEAR(at - start, 2.0, 1.0 / 60 + 1e-6) << "half a second before the 2.5 s clip ends";
}

using TownArrivalPerformance::PerformanceController;
using TownArrivalPerformance::RideOffStep;
using Kind = RideOffStep::Kind;

TEST(TownPerformanceTest, TheDismountClosesItsSkipWindowASecondBeforeItsCameraClipEndsAndTimesTheVoices) {
    using Voice = TownArrivalSettingData::CharaVoice;
    struct Case {
        const char* name;
        float fadeOutAt;
        std::vector<Voice> voices;
        std::vector<RideOffStep> expected;
    };
    // Both voices share a delay of 0.5 s, counted from the start of the dismount, and differ only
    // in their id, which shows whether their order is kept.
    const Voice hello{TownArrivalSettingData::CharaType::Player, 0.5f, 101};
    const Voice again{TownArrivalSettingData::CharaType::Player, 0.5f, 102};
    const Voice late{TownArrivalSettingData::CharaType::Player, 9, 103};
    // All steps are absolute times for a dismount that starts at 10 and whose camera clip lasts 4:
    // the skip window closes at 10 + 4 - 1 = 13, an end asked for at 2 falls on 12, and a voice at
    // 0.5 on 10.5. Steps are in order of time, with equal times in the order of the setting. A
    // voice due at 9 stays in the list at 19, although the clip ends at 14.
    const std::vector<Case> cases = {
        {"never ends itself", -1, {}, {{13, Kind::CannotSkip}}},
        {"0 is never too", 0, {}, {{13, Kind::CannotSkip}}},
        {"ends itself", 2, {}, {{12, Kind::Terminate}, {13, Kind::CannotSkip}}},
        {"two voices at once",
         -1,
         {hello, again},
         {{10.5, Kind::Voice, 101}, {10.5, Kind::Voice, 102}, {13, Kind::CannotSkip}}},
        {"a voice after the end", -1, {late}, {{13, Kind::CannotSkip}, {19, Kind::Voice, 103}}},
    };
    for (const Case& c : cases) {
        TownArrivalSettingData::TownTypeSetting setting;
        setting.m_RideOffFadeOutAt = c.fadeOutAt;
        setting.m_CharaVoices = c.voices;
        // Comparing whole lists checks the number and order of the steps too, so a stray Terminate
        // for 0 or -1 would fail.
        EXPECT_EQ(PerformanceController::RideOffSchedule(setting, 10, 4), c.expected) << c.name;
    }
}

/// An arrival without characters on a virtual clock: one-second town cuts, a four-second dismount camera clip, the
/// screen fade and the in-game manager that runs it.
struct ArrivalClock : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        Clock::UseVirtualTime(1.0 / 60);
        SceneObject::Create("Cameras")->AddComponent<CameraManager>();
        SceneObject::Create("Play")->AddComponent<InGameManager>();
        RunFrames();
    }

    /// A cut's end is seen after the frame that passes it, and the run-in goes on in the next.
    static double Slack(int cuts) { return (2 * cuts + 3) / 60.0; }

    // Only the length is filled in: the performance's timing is under test here, not what a clip
    // moves.
    static Ptr<AnimationClip> Clip(float length) { return Make<AnimationClip>(ClipData{.length = length}); }

    /// Starts the performance; `tapAt` seconds after its start a tap comes (none below 0). Returns the seconds from
    /// the start until the controller finished, and until the performance was over.
    std::pair<double, double> Play(const TownArrivalSettingData::TownTypeSetting& setting, int cuts, double tapAt) {
        TownArrivalPerformance::AnimationSet clips;
        // Each cut lasts one second, so the dismount starts `cuts` seconds in and its camera clip
        // ends at `cuts` + 4.
        for (int i = 0; i < cuts; ++i)
            clips.cameraHomeStart.push_back(Clip(1));
        clips.cameraRideOff = Clip(4);
        const Handle<Transform> start = SceneObject::Create("Start")->GetTransform();
        const Handle<Transform> end = SceneObject::Create("End")->GetTransform();
        // Kept in the fixture rather than in a local, since the tests still ask for its final
        // state after Play has returned.
        controller = Make<PerformanceController>(setting, clips, TownArrivalSettingData::Load(), start, end);
        controller->Ready();
        const auto skip = Make<TownPerformanceSkip>();
        // Armed before the start, so that a tap can be taken from the first frame on.
        skip->Arm();
        const double started = Clock::Time();
        controller->Start();
        const RoutineHandle playing = SceneObject::Create("Host")->GetTransform()->StartRoutine(
            TownArrivalPerformance::PlayToEnd(controller, skip));
        // Below 0 until the controller is first seen to have stopped; a run in which it never
        // stops therefore fails the caller's comparison.
        double finished = -1;
        // The limit of 20 virtual seconds keeps a performance that never ends from hanging the
        // test; the longest one here takes about 6.
        while (playing.IsRunning() && Clock::Time() - started < 20) {
            if (tapAt >= 0 && Clock::Time() - started >= tapAt) {
                InputManager::onTap(TouchInfo{});
                // Used up, so that the performance gets one tap and not another in each later
                // frame.
                tapAt = -1;
                // Read before the next frame runs, while the controller is still in the stage the
                // tap fell in, because the run-in and the dismount have different fade times.
                fadeTime = controller->FinishFadeTime();
            }
            RunFrames();
            // The controller and the routine are watched apart: after a skip the controller
            // finishes in full black, but the routine goes on until the screen has faded back in.
            if (finished < 0 && !controller->IsRunning())
                finished = Clock::Time() - started;
        }
        skip->Disarm();
        return {finished, Clock::Time() - started};
    }

    Ptr<PerformanceController> controller;
    float fadeTime = 0;
};

TEST_F(ArrivalClock, ATapCutsItShortThroughBlackUntilTheLastSecondOfTheDismount) {
    TownArrivalSettingData::TownTypeSetting setting;
    // The two fade times differ so that the results tell which of them was used: 0.7 s for the
    // run-in, 0.3 s for the dismount.
    setting.m_SkipFadeTime = 0.7f;
    setting.m_RideOffFadeOutTime = 0.3f;
    struct Case {
        const char* name;
        int cuts;
        double tapAt;
        double finishedAt;
        double overAt;
        float fade;
    };
    // A tap that is taken adds one fade until the controller finishes and two until all is over:
    // at 1.5 s in the run-in that is 2.2 and 2.9. With two cuts the dismount runs from 2 to 6 and
    // its window closes at 5, so the tap at 5.2 changes nothing; the 0.3 there is only the fade it
    // would have had.
    const std::vector<Case> cases = {
        // Two cuts, then the dismount: its clip ends 6 s in, the blend back takes its last half second.
        {"no tap", 2, -1, 6, 6, 0},
        {"in the run-in", 2, 1.5, 1.5 + 0.7, 1.5 + 1.4, 0.7f},
        {"in the dismount", 2, 3.5, 3.5 + 0.3, 3.5 + 0.6, 0.3f},
        {"in its last second", 2, 5.2, 6, 6, 0.3f},
        {"no cuts: the dismount at once", 0, 2.5, 2.5 + 0.3, 2.5 + 0.6, 0.3f},
    };
    for (const Case& c : cases) {
        const auto [finished, over] = Play(setting, c.cuts, c.tapAt);
        EXPECT_NEAR(finished, c.finishedAt, Slack(c.cuts)) << c.name;
        EXPECT_NEAR(over, c.overAt, Slack(c.cuts)) << c.name;
        EXPECT_FLOAT_EQ(fadeTime, c.fade) << c.name;
        EXPECT_EQ(controller->CurrentState(), PerformanceController::State::Finished) << c.name;
        EXPECT_FALSE(UIManager::I()->Fade()->IsFadeOut()) << c.name << ": the screen is back";
        // Only a run with a tap writes this field, so without the reset a run without one would
        // show the value of the case before it.
        fadeTime = 0;
    }
}

TEST_F(ArrivalClock, ItEndsItselfWithTheDismountsFadeWhenTheSettingAsksBeforeTheDismountEnds) {
    TownArrivalSettingData::TownTypeSetting setting;
    setting.m_RideOffFadeOutTime = 0.3f;
    setting.m_RideOffFadeOutAt = 1.5f;
    const auto [finished, over] = Play(setting, 1, -1);
    // One cut of 1 s, then 1.5 s of dismount, puts the start of the fade at 2.5; black is reached
    // at 2.8 and the picture is back at 3.1.
    EXPECT_NEAR(finished, 1 + 1.5 + 0.3, Slack(1));
    EXPECT_NEAR(over, 1 + 1.5 + 0.6, Slack(1));

    // The blend back to the game camera takes the last 0.5 s of the 4 s clip, so the dismount
    // proper is over at 3.5 and a request for 3.8 comes too late.
    setting.m_RideOffFadeOutAt = 3.8f;
    const auto [late, lateOver] = Play(setting, 1, -1);
    EXPECT_NEAR(late, 1 + 4, Slack(1)) << "asked after the dismount's end: it ends with the blend";
    // No fade follows the blend, so the controller and the routine are seen to end in the same
    // frame, at the very same clock reading.
    EXPECT_NEAR(lateOver, late, 1e-9);
}

// While points stand in for them as targets elsewhere, the run-in starts at the height of the player itself, which
// stands on the end node, and the camera comes back behind the player looking the way the player itself faces, even
// when its point has no node.
TEST_F(ArrivalClock, TheRunInAndTheCameraGoByThePlayerItselfNotByItsStandIn) {
    const auto character = [](const char* name, Vector3 position, float yaw) {
        const Handle<Character> made = SceneObject::Create(name)->AddComponent<Character>();
        made->InitFields();
        made->RootTransform()->SetPositionAndRotation(position, Quaternion::Euler(0, yaw, 0));
        return made;
    };
    const Handle<Character> player = character("Player", {}, 0);
    StandIn(*player, {0, 7, 0});
    const Handle<Character> unit = character("Unit", {}, 0);
    TownArrivalPerformance::AnimationSet clips;
    clips.cameraHomeStart.push_back(Clip(1));
    clips.cameraRideOff = Clip(4);
    const Handle<Transform> start = SceneObject::Create("Start")->GetTransform();
    start->SetPosition({10, 0, 10});
    const Handle<Transform> end = SceneObject::Create("End")->GetTransform();
    end->SetPosition({0, 2, 0});
    TownArrivalSettingData::TownTypeSetting home;
    home.townType = TownType::Home;
    controller = Make<PerformanceController>(home, clips, TownArrivalSettingData::Load(), start, end);
    // The characters are handed over before Ready and Start, so that the player is already known
    // when the run-in levels its start node.
    controller->SetupCharacter(player, nullptr, unit, MountType::None, {});
    controller->Ready();
    controller->Start();
    RunFrames();
    EXPECT_EQ(start->Position(), Vector3(10, 2, 10)) << "the start node is levelled with the player itself";
    // Ends the performance midway and lets go of its characters before the second half of the
    // test, which needs no controller since ResetCameraPosition is static.
    controller->EndImmediate();
    controller->Release();

    // The yaw of 90 degrees makes the expected direction +X, unlike the unturned forward of +Z, so
    // a camera request that ignored the character's turn would fail.
    const Handle<Character> turned = character("Turned", {3, 0, 3}, 90);
    StandInWithoutNode(*turned);
    PerformanceController::ResetCameraPosition(turned);
    EXPECT_TRUE(IsNear(CameraManager::I()->Parameter()->lookForwardRequestDirection, Vector3::Right()));
}

/// The departure from the start of its clips on a virtual clock, with the mounting sound of a Strike mount playing.
struct DepartureClock : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        Clock::UseVirtualTime(1.0 / 60);
        SceneObject::Create("Play")->AddComponent<InGameManager>();
        // Registered under the id that DepartureSeId gives for Strike, which Play asks for;
        // without it there would be no playback to listen to.
        sounds.AddEffect(9040004, 1, 10);
        RunFrames();
    }

    // Holds when the wait for the fade-out ended, in seconds from its start, and whether the sound
    // had been stopped by then.
    struct Outcome {
        double fadeOutAt = 0;
        bool soundStopped = false;
    };
    // A shared object instead of a captured local: the listener on the sound holds its own Ptr, so
    // it stays valid even if it is called after Play has returned.
    struct Flag final : Object {
        bool value = false;
    };

    /// The character clips last `length` seconds at the shorter; a tap comes at each of `taps` seconds.
    Outcome Play(float length, std::vector<double> taps) {
        const Ptr<Sound::SoundPlayback> sound =
            TownPerformanceClips::PlaySE(TownPerformanceClips::DepartureSeId(MountType::Strike));
        const auto stopped = Make<Flag>();
        sound->OnStop.Add([stopped](const Ptr<Sound::SoundPlayback>&) { stopped->value = true; });
        const double started = Clock::Time();
        const RoutineHandle playing = SceneObject::Create("Host")->GetTransform()->StartRoutine(
            TownDeparturePerformance::WaitForFadeOutStart(TownDepartureSettingData::Load(), nullptr, length, sound));
        while (playing.IsRunning() && Clock::Time() - started < 10) {
            // Only the front is looked at and one tap is sent per frame, so `taps` must be in
            // ascending order. The list is passed by value, and erasing leaves the caller's case
            // untouched.
            if (!taps.empty() && Clock::Time() - started >= taps.front()) {
                InputManager::onTap(TouchInfo{});
                taps.erase(taps.begin());
            }
            RunFrames();
        }
        // Taken before the Stop below, which is mere tidying up and must not count as the skip
        // having stopped the sound.
        const Outcome outcome{Clock::Time() - started, stopped->value};
        sound->Stop();
        return outcome;
    }

    SoundStage sounds;
};

TEST_F(DepartureClock, ATapSkipsOnlyAfterTheSkipTimeAndElseTheFadeStartsBeforeTheShorterClipEnds) {
    struct Case {
        const char* name;
        bool fadedOut;
        std::vector<double> taps;
        double fadeOutAt;
        bool soundStopped;
    };
    // With a skip time of 1 s, a tap at 0.5 is dropped, not kept for later: the fade still starts
    // at 2.5 - 0.5 = 2.0 rather than at 1.0. A tap that is taken also stops the mounting sound,
    // while the normal end lets it play on.
    const std::vector<Case> cases = {
        {"no tap: half a second before the 2.5 s clip ends", false, {}, 2.0, false},
        {"a tap too soon", false, {0.5}, 2.0, false},
        {"a tap after the skip time", false, {1.2}, 1.2, true},
        {"a tap too soon, then one after", false, {0.5, 1.5}, 1.5, true},
        {"the fade-in counts towards the skip time", true, {1.2}, 1.2, true},
        {"a tap in the fade-in", true, {0.3}, 2.0, false},
    };
    for (const Case& c : cases) {
        // Starts from a black screen, as after a fade-out that went before. The check at the end
        // of the loop then shows that the wait itself brought the picture back.
        if (c.fadedOut)
            UIManager::I()->Fade()->Immediate(UIFade::FadeOutColor);
        const Outcome outcome = Play(2.5f, c.taps);
        // Three frames of tolerance, because the tap is sent in the first frame at or past its
        // time and the end of the routine is seen only after a further frame.
        EXPECT_NEAR(outcome.fadeOutAt, c.fadeOutAt, 3.0 / 60) << c.name;
        EXPECT_EQ(outcome.soundStopped, c.soundStopped) << c.name;
        EXPECT_FALSE(UIManager::I()->Fade()->IsFadeOut()) << c.name;
    }
}

// The largest float stands for the length when neither clip exists, and half a second less is
// still never reached. Were the tap ignored, Play would give up at 10 s, far from the expected 5.
TEST_F(DepartureClock, WithoutEitherCharacterClipOnlyATapEndsIt) {
    const Outcome outcome = Play(std::numeric_limits<float>::max(), {5});
    EXPECT_NEAR(outcome.fadeOutAt, 5, 3.0 / 60);
}

} // namespace
} // namespace Velk
