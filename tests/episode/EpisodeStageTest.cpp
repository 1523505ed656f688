/*
 * Exercises the parts that put an episode on stage: the status built from its commands, the
 * placement of cast and camera by named marks, the building of the cast, and the render settings
 * and screen effects it borrows. Scenes, profiles and rigs are mostly built by the tests in code
 * or inline JSON, and the sample assets serve where the real rig or models matter. Much of what is
 * checked is hand-over: a value or object is taken, used and given back, or a failed lookup leaves
 * the caller's value as it was. Work that spans frames is driven by running frames or seconds, or
 * by stepping a routine by hand, before the result is read. Expected log errors are declared ahead
 * of the call that raises them.
 */
#include "support/game/EpisodeStage.h"
#include "actors/character/Character.h"
#include "actors/lookat/LookAtTargets.h"
#include "actors/motions/UniqueMotions.h"
#include "app/animation/SimpleAnimationPlayer.h"
#include "app/shell/GameManager.h"
#include "data/GameEnums.h"
#include "engine/animation/ClipInstance.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/pipeline/RenderQuality.h"
#include "engine/render/post/PostProcessLayer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/Canvas.h"
#include "episode/Episode.h"
#include "episode/commands/CastEntryCommands.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "episode/stage/EpisodeCharacterSet.h"
#include "episode/stage/EpisodeGraphicsController.h"
#include "episode/stage/EpisodeGraphicsController3D.h"
#include "episode/stage/EpisodeLayoutHelper.h"
#include "episode/stage/EpisodeStageSets.h"
#include "ingame/map/MapSetting.h"
#include "presentation/animation/MotionKey.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/graphics/PostEffects.h"
#include "presentation/sound/SoundDef.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/MainCamera.h"
#include "support/game/ShowWidget.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using Size = Episode::AvaterBodySizeType;
using Testing::ExpectError;
using Testing::IsNear;

// Builds an episode from a header alone, since the constructor works out CanSkip from the header's
// flag and the request's read state. Each call makes its own header and request, so one case can't
// leak into the next.
Ptr<Episode> EpisodeWith(bool disableSkip, bool alreadyRead) {
    const Ptr<EpisodeTypeEpisodeCommand> header = EpisodeStage::Header();
    header->IsDisableSkip = disableSkip;
    return Make<Episode>(nullptr, Make<EpisodeParameter>("1_001_001_001", alreadyRead),
                         std::vector<Ptr<EpisodeCommandBase>>{header}, nullptr);
}

// CanSkip is false in one combination: the header disables skipping and the episode is unread.
// Having read it overrides the header, and a header that permits skipping gives true for an unread
// episode too.
TEST(EpisodeRecordTest, AHeaderThatForbidsSkippingLetsOnlyAReadEpisodeBeSkipped) {
    EXPECT_FALSE(EpisodeWith(true, false)->Parameter->CanSkip);
    EXPECT_TRUE(EpisodeWith(true, true)->Parameter->CanSkip);
    const Ptr<Episode> free = EpisodeWith(false, false);
    // The request is spoilt by hand and handed to a second episode with the same commands, which
    // shows that the constructor writes CanSkip afresh instead of combining it with the value it
    // finds.
    free->Parameter->CanSkip = false;
    EXPECT_TRUE(Make<Episode>(nullptr, free->Parameter, free->Commands, nullptr)->Parameter->CanSkip)
        << "whatever the request said";
    // The additional status is looked up by type, and the one the header gave answers for its own
    // type alone, so code that asks for the other kind must expect null.
    EXPECT_TRUE(EpisodeWith(false, false)->Status->GetAddtionalStatus<EpisodeTalk3dStatus>());
    EXPECT_FALSE(EpisodeWith(false, false)->Status->GetAddtionalStatus<EpisodeTalkStatus>());
}

// The layered effects' canvases: each camera draws one at a time, and a key registered again keeps its canvas.
TEST(EpisodeRecordTest, ACameraDrawsOneVirtualSpaceCanvasAtATime) {
    EpisodeTalk3dStatus stage;
    const Handle<SceneObject> host = SceneObject::Create("Host");
    const Handle<Camera> back = SceneObject::Create("Back")->AddComponent<Camera>();
    const Handle<Camera> front = SceneObject::Create("Front")->AddComponent<Camera>();
    // The objects start inactive and without a Canvas, so an active object or a Canvas found on
    // one later is the stage's doing.
    const auto canvas = [](const char* name) {
        const Handle<SceneObject> object = SceneObject::Create(name);
        object->SetActive(false);
        return object;
    };
    const Handle<SceneObject> dusk = canvas("Dusk");
    const Handle<SceneObject> rain = canvas("Rain");
    const Handle<SceneObject> mist = canvas("Mist");
    stage.RegisterVirtualSpaceCanvas("dusk", dusk, host->GetTransform());
    // A different object under a key already in use is ignored, not swapped in. The rain gets its
    // own key further down.
    stage.RegisterVirtualSpaceCanvas("dusk", rain, host->GetTransform());
    EXPECT_EQ(stage.VirtualSpaceCanvas("dusk"), dusk) << "a key registered before stays as it was";
    // Registration itself added this component, as the object was created bare. The assert stops
    // the test here because the next lines dereference it.
    ASSERT_TRUE(dusk->GetComponent<Canvas>());
    EXPECT_FALSE(dusk->GetComponent<Canvas>()->IsEnabled()) << "off until a camera draws it";
    EXPECT_EQ(dusk->GetComponent<Canvas>()->Space(), CanvasSpace::Camera);
    EXPECT_EQ(dusk->GetTransform()->Parent(), host->GetTransform());
    stage.RegisterVirtualSpaceCanvas("rain", rain, host->GetTransform());
    stage.RegisterVirtualSpaceCanvas("mist", mist, host->GetTransform());

    // Two cameras hold a canvas each, so that the next change can show that taking over one camera
    // leaves the other alone.
    stage.SetVirtualSpaceCanvasCamera("dusk", back);
    stage.SetVirtualSpaceCanvasCamera("mist", front);
    EXPECT_TRUE(dusk->IsActiveSelf());
    EXPECT_TRUE(dusk->GetComponent<Canvas>()->IsEnabled());
    EXPECT_EQ(dusk->GetComponent<Canvas>()->WorldCamera(), back);
    // The back camera passes from dusk to rain. The canvas it drew before must lose its active
    // state, its enabled flag and its camera together, or two canvases would show through one
    // camera.
    stage.SetVirtualSpaceCanvasCamera("rain", back);
    EXPECT_TRUE(rain->IsActiveSelf());
    EXPECT_EQ(rain->GetComponent<Canvas>()->WorldCamera(), back);
    EXPECT_FALSE(dusk->IsActiveSelf()) << "the back camera drew the dusk before";
    EXPECT_FALSE(dusk->GetComponent<Canvas>()->IsEnabled());
    EXPECT_FALSE(dusk->GetComponent<Canvas>()->WorldCamera());
    EXPECT_TRUE(mist->IsActiveSelf()) << "the front camera's canvas stays";

    // Covers canvases on both cameras as well as the dusk, which is already off, so switching off
    // has to cope with a canvas that has no camera.
    stage.DeactivateAllVirtualSpaceCanvas();
    for (const Handle<SceneObject>& each : {dusk, rain, mist}) {
        EXPECT_FALSE(each->IsActiveSelf());
        EXPECT_FALSE(each->GetComponent<Canvas>()->IsEnabled());
        EXPECT_FALSE(each->GetComponent<Canvas>()->WorldCamera());
    }
    stage.UnRegisterVirtualSpaceCanvas("rain");
    // The frame gives the destroyed object time to go before its handle is read. Unregistering
    // therefore destroys the canvas's object and doesn't merely forget the key.
    Testing::RunFrames(1);
    EXPECT_FALSE(rain);
    EXPECT_FALSE(stage.VirtualSpaceCanvas("rain"));
}

// The camera's look-at target is the one the main camera has, made once, and goes when the stage lets it go.
TEST(EpisodeRecordTest, TheCameraLookAtTargetIsTakenOrMadeOnceOnTheMainCamera) {
    const Handle<CameraManager> cameras = Testing::StartMainCamera();
    const Handle<SceneObject> camera = cameras->MainCamera()->GetSceneObject();
    // Added before the stage first asks, so the stage has to find this component; the count of one
    // further down shows that it didn't add a second.
    const Handle<LookAtTransformTarget> own = camera->AddComponent<LookAtTransformTarget>();
    EpisodeTalk3dStatus stage;
    EXPECT_EQ(stage.RegisterCameraLookAtTarget(), Ptr<Object>(own.Pin())) << "the one the camera has";
    EXPECT_EQ(stage.RegisterCameraLookAtTarget(), Ptr<Object>(own.Pin()));
    EXPECT_EQ(camera->GetComponents<LookAtTransformTarget>().size(), 1u);
    // This removes the component from the camera even though the stage didn't make it, so nothing
    // else should count on a look-at target that the stage has taken over.
    stage.UnRegisterCameraLookAtTarget();
    Testing::RunFrames(1);
    EXPECT_FALSE(camera->GetComponent<LookAtTransformTarget>());
    // Letting go also clears what the stage remembered. If it kept the old target, this call would
    // hand back something already destroyed.
    EXPECT_TRUE(stage.RegisterCameraLookAtTarget()) << "a new one once it went";
    EXPECT_EQ(camera->GetComponents<LookAtTransformTarget>().size(), 1u);
}

// Two degrees of incomplete script: with no commands the episode keeps neither request nor status,
// and with commands but no header it keeps the request alone. Code that reads Status must allow
// for null in both cases.
TEST(EpisodeRecordTest, AScriptWithoutTheHeaderGivesNoStatusAndAnEmptyOneNothing) {
    const auto request = Make<EpisodeParameter>("1_001_001_001", false);
    const Episode empty(nullptr, request, {}, nullptr);
    EXPECT_FALSE(empty.Parameter);
    EXPECT_FALSE(empty.Status);
    const Episode headless(nullptr, request, {Make<WaitEpisodeCommand>()}, nullptr);
    EXPECT_TRUE(headless.Parameter);
    EXPECT_FALSE(headless.Status);
}

TEST(EpisodeRecordTest, APlacedCharacterIsKeptByKindIdAndUniqueId) {
    EpisodeTalk3dStatus stage;
    // The three placements share the ids 3 and 1 and differ in the monster flag, so they end up
    // under two keys. The third has the same key as the first and overwrites it, turning HumanS
    // into HumanL.
    stage.RegisterAvaterCharacter(3, 1, false, {.BodySizeType = Size::HumanS});
    stage.RegisterAvaterCharacter(3, 1, true, {.BodySizeType = Size::WideL});
    stage.RegisterAvaterCharacter(3, 1, false, {.BodySizeType = Size::HumanL});
    AvaterInfo info;
    ASSERT_TRUE(stage.GetLocationAvater(3, 1, false, info));
    EXPECT_EQ(info.BodySizeType, Size::HumanL) << "the later placement replaces the earlier";
    ASSERT_TRUE(stage.GetLocationAvater(3, 1, true, info));
    EXPECT_EQ(info.BodySizeType, Size::WideL) << "a monster's key is its own";
    EXPECT_FALSE(stage.GetLocationAvater(3, 2, false, info));
    // The key joins the kind and both ids: true, 3 and 1 give m_3_1. Without the kind in it, a
    // human and a monster with equal ids would overwrite each other.
    EXPECT_EQ(EpisodeTalk3dStatus::AvaterKey(3, 1, true), "m_3_1");
}

TEST(EpisodeRecordTest, ATalkInfoWithoutASubIdStandsForEverySubIdOfItsCharacter) {
    const auto any = Make<EpisodeTalkCharacterInfo>();
    any->CharaId = 7;
    const auto five = Make<EpisodeTalkCharacterInfo>();
    five->CharaId = 7;
    five->CharaSubId = 5;
    // Equals is not symmetric: an info with no sub id matches any sub id of character 7, while one
    // that names sub id 5 does not match the general one. Swapping the two sides changes the
    // answer.
    EXPECT_TRUE(any->Equals(*five));
    EXPECT_FALSE(five->Equals(*any));
    EpisodeTalkStatus talk;
    // The general info goes in first, so the one for sub id 5 is already covered when it arrives
    // and the list stays at one entry.
    talk.RegisterInfo(any);
    talk.RegisterInfo(five);
    EXPECT_EQ(talk.GetInfos().size(), 1u);
}

TEST(EpisodeRecordTest, TheConvertersMapTheScriptsValuesToTheGames) {
    EXPECT_EQ(Episode::ConvertBodySize(Episode::BodyShape::Big, MountType::Wide), Size::WideL);
    EXPECT_EQ(Episode::ConvertBodySize(Episode::BodyShape::Small, MountType::Strike), Size::StrikeS);
    // Shape and mount together decide the size. A mount with no size for the given shape yields
    // None, while leaving the mount out altogether yields the human sizes.
    EXPECT_EQ(Episode::ConvertBodySize(Episode::BodyShape::Big, MountType::RapidMagic), Size::None);
    EXPECT_EQ(Episode::ConvertBodySize(Episode::BodyShape::Small), Size::HumanS);
    EXPECT_EQ(Episode::ConvertBodySize(MountType::HeavyMagic), Size::HeavyMagic);
    EXPECT_EQ(Episode::ConvertMotionKey(Episode::MotionType::Walk), MotionKey::WalkForward);
    EXPECT_EQ(Episode::ConvertMotionKey(Episode::MotionType::ButtleIdle), MotionKey::Idle);
    // A unique clip has no shared motion key, so the conversion answers None and the caller has to
    // get the clip another way.
    EXPECT_EQ(Episode::ConvertMotionKey(Episode::MotionType::UniqueClip), MotionKey::None);
    EXPECT_EQ(Episode::ConvertEaseType(Episode::TweenEaseType::Linear), UIExtension::Ease::Type::Linear);
    EXPECT_EQ(Episode::ConvertEaseType(Episode::TweenEaseType::InOutSine), UIExtension::Ease::Type::InOutSine);
    EXPECT_EQ(Episode::ConvertTweeningEaseType(Episode::TweenEaseType::OutSine), TweenEase::Unset);
    // Num, the enum's count and not a scene, falls back to Normal instead of giving a value
    // outside the target enum.
    EXPECT_EQ(Episode::ConvertToSceneType(Episode::SoundSceneTyoe::Num), SoundDef::SCENE_TYPE::Normal);
}

// The layout rig: each cast layout's marks, and camera marks of a solo and a pair shot.
struct EpisodeLayoutTest : testing::Test {
    // Builds the smallest rig that the helper can search. Marks are found by name under a group
    // object, so the names here must match exactly what LayoutGroupName, CameraGroupName and
    // CameraMarkName produce, including the spelling "rayout".
    EpisodeLayoutTest() {
        const Handle<SceneObject> host = SceneObject::Create("Episodes");
        helper = host->AddComponent<EpisodeLayoutHelper>();
        const Handle<SceneObject> rig = SceneObject::Create("ScenarioObject");
        helper->SetScenarioObject(rig);
        const auto add = [](const Handle<SceneObject>& parent, const char* name, Vector3 position) {
            const Handle<SceneObject> child = SceneObject::Create(name);
            child->GetTransform()->SetParent(parent->GetTransform());
            child->GetTransform()->SetLocalPosition(position);
            return child;
        };
        const Handle<SceneObject> pair = add(rig, "ep_rayout_02shot", {});
        // A and B form the front row at z 0, C and D the back row at z 4. Both pairs are centred
        // on x 0, so the midpoint of either row differs in z alone.
        add(pair, "charaA", {-1, 0, 0});
        add(pair, "charaB", {1, 0, 0});
        add(pair, "charaC", {-1, 0, 4});
        add(pair, "charaD", {1, 0, 4});
        // The solo camera mark is 1 high and the pair mark 2 high, so the height of a result tells
        // which of the two was used.
        add(add(rig, "cam_01shot", {}), "01s_h999_ws_c_000_hzn", {0, 1, -3});
        add(add(rig, "cam_02shot", {}), "02s_h000_ws_c_000_hzn", {0, 2, -3});
        location = SceneObject::Create("Location")->GetTransform();
        // Moved off the origin but not turned, so an expected position is simply the mark plus
        // (10, 0, 20).
        location->SetPosition({10, 0, 20});
    }

    // Asks for a pair shot with all presets fixed except the subject's position and size. The
    // start value goes in through the same reference that brings the result out, so it comes back
    // unchanged if no mark is found. The angles are dropped.
    Vector3 PairCamera(Episode::AvaterLayoutPositionType position, Size size, Vector3 start = {}) {
        Vector3 at = start;
        Vector3 angles;
        helper->GetCameraPositionAndRotation(
            Episode::AvaterLayoutType::Pair, position, Episode::CameraPresetLayoutType::Pair, size,
            Episode::CameraPresetShotType::WaistShot, Episode::CameraPresetDirectionType::Center,
            Episode::CameraPresetPositionType::Forward, Episode::CameraPresetAngleType::Horizon, location, false, at,
            angles);
        return at;
    }

    Handle<EpisodeLayoutHelper> helper;
    Handle<Transform> location;
};

// Each preset contributes one code, joined by underscores in a fixed order: layout, size, shot,
// direction, position, angle. The two full names differ in every code, so a swapped or missing
// part would show.
TEST_F(EpisodeLayoutTest, MarkNamesJoinTheCodesOfEachPreset) {
    using Layout = Episode::CameraPresetLayoutType;
    EXPECT_EQ(EpisodeLayoutHelper::CameraMarkName(Layout::Solo, Size::HumanM, Episode::CameraPresetShotType::WaistShot,
                                                  Episode::CameraPresetDirectionType::Center,
                                                  Episode::CameraPresetPositionType::Forward,
                                                  Episode::CameraPresetAngleType::Horizon),
              "01s_h000_ws_c_000_hzn");
    EXPECT_EQ(EpisodeLayoutHelper::CameraMarkName(Layout::Other, Size::None, Episode::CameraPresetShotType::ChestShot,
                                                  Episode::CameraPresetDirectionType::Left,
                                                  Episode::CameraPresetPositionType::Back,
                                                  Episode::CameraPresetAngleType::High),
              "99s_h999_chest_l_003_high");
    EXPECT_EQ(EpisodeLayoutHelper::CameraGroupName(Layout::OneOnOne), "cam_1on1");
    EXPECT_EQ(EpisodeLayoutHelper::LayoutGroupName(Episode::AvaterLayoutType::OneOnTwo), "ep_rayout_1on2");
}

TEST_F(EpisodeLayoutTest, APairCameraStandsBetweenTheFrontOrTheBackMarks) {
    // The midpoint of A and B is the rig's origin, so the pair mark (0, 2, -3) plus the location
    // (10, 0, 20) gives (10, 2, 17). For D the midpoint of C and D lies 4 further on, which gives
    // z 21.
    EXPECT_TRUE(IsNear(PairCamera(Episode::AvaterLayoutPositionType::B, Size::HumanM), Vector3(10, 2, 17)))
        << "A and B, at the location";
    EXPECT_TRUE(IsNear(PairCamera(Episode::AvaterLayoutPositionType::D, Size::HumanM), Vector3(10, 2, 21)))
        << "C and D";
    // Reading a mark must not leave the helper's own object moved, whatever it does to the rig on
    // the way.
    EXPECT_TRUE(IsNear(helper->GetSceneObject()->GetTransform()->Position(), Vector3()));
}

// The lookup has two stages: a missing mark for the asked layout is replaced by the solo mark with
// the same codes, and if that is missing too, an error is logged and the output is left alone.
TEST_F(EpisodeLayoutTest, AMissingMarkFallsBackToTheSoloOneOrGivesNoPlacement) {
    // No pair mark for a small human: the solo one, placed as the pair's rig stands.
    EXPECT_TRUE(IsNear(PairCamera(Episode::AvaterLayoutPositionType::A, Size::HumanS), Vector3(10, 1, 17)));
    // The rig has no full shot mark at all, so this name is the one reported. The error has to be
    // announced before the call that logs it.
    ExpectError("01s_h999_fs_c_000_hznがscenario_objectで見つかりませんでした");
    // A start value other than zero, so that an output left alone can be told from one that was
    // cleared.
    Vector3 at{5, 5, 5};
    Vector3 angles;
    helper->GetCameraPositionAndRotation(
        Episode::AvaterLayoutType::Solo, Episode::AvaterLayoutPositionType::A, Episode::CameraPresetLayoutType::Solo,
        Size::HumanS, Episode::CameraPresetShotType::FullShot, Episode::CameraPresetDirectionType::Center,
        Episode::CameraPresetPositionType::Forward, Episode::CameraPresetAngleType::Horizon, location, false, at,
        angles);
    EXPECT_EQ(at, Vector3(5, 5, 5)) << "the script's values stay";
}

// A body size that the offset table has no entry for stands the member on its mark, with no offset.
TEST_F(EpisodeLayoutTest, ABodySizeBeyondTheOffsetTableStandsOnTheMark) {
    Vector3 at;
    float yaw = 0;
    // The table has 20 entries and GetParameter throws beyond them, yet size 25 must get through
    // here. Mark A at (-1, 0, 0) plus the location gives (9, 0, 20), with nothing added.
    helper->GetCharacterPositionAndRotation(Episode::AvaterLayoutType::Pair, Episode::AvaterLayoutPositionType::A,
                                            location, false, static_cast<Episode::AvaterBodySizeType>(25), at, yaw);
    EXPECT_TRUE(IsNear(at, Vector3(9, 0, 20)));
}

/// Where a cast entry stands, which way it faces and how big it counts.
struct Placed {
    Vector3 at;
    // The defaults are values that no case below expects, so an entry that fails to write its yaw
    // or size is noticed.
    float yaw = -1;
    Size size = Size::None;
};

// A template because the human and the monster command are used by the same Placement signature;
// any entry command that has it can be passed.
template <class Entry>
Placed Place(const Entry& entry, const EpisodeStatus& status) {
    Placed placed;
    entry.Placement(status, placed.at, placed.yaw, placed.size);
    return placed;
}

// With the header's AutoLocation and a registered location, a member enters at its mark of the location's layout,
// sized by its shape or its mount; without AutoLocation it stands where the script says.
TEST_F(EpisodeLayoutTest, AMemberEntersAtItsMarkOfTheLocationOnlyUnderAutoLocation) {
    // A fresh header and episode for each pass, because the flag has to be set before the episode
    // builds its status from the header.
    for (const bool autoLocation : {true, false}) {
        const Ptr<EpisodeTypeEpisodeCommand> header = EpisodeStage::Header();
        header->AutoLocation = autoLocation;
        const Ptr<Episode> episode = EpisodeStage::HeaderOnly("4_900_001_001", nullptr, header);
        const auto stage = episode->Status->GetAddtionalStatus<EpisodeTalk3dStatus>();
        ASSERT_TRUE(stage);
        // The location and the helper are registered in both passes, so the header's flag alone
        // decides whether they are used.
        stage->RegisterLocationTransform(location, Episode::AvaterLayoutType::Pair);
        stage->RegisterLayoutHelper(helper);

        EnterAvaterPresetEpisodeCommand rider;
        // The script's position is far from every mark of the rig at the location, so the two
        // sources can't be mistaken for each other.
        rider.Position = {4, 0, 2};
        rider.Rotation = 45;
        rider.AvaterPositionType = Episode::AvaterLayoutPositionType::B;
        rider.HBodyShape = CharacterBodyShape::Big;
        const Placed human = Place(rider, *episode->Status);
        EnterMonsterPresetEpisodeCommand monster;
        monster.Position = {-4, 0, 2};
        monster.AvaterPositionType = Episode::AvaterLayoutPositionType::D;
        monster.MountType = MountType::Wide;
        const Placed mount = Place(monster, *episode->Status);
        // The mount's size comes from its mount type in both passes. The human's does not: its Big
        // shape counts as HumanL under AutoLocation and as HumanM without it.
        EXPECT_EQ(mount.size, Size::Wide) << autoLocation;
        if (autoLocation) {
            EXPECT_EQ(human.size, Size::HumanL);
            // The pair's B mark stands 1 right of the location, D also 4 ahead; a body size offsets it by less than a
            // unit.
            EXPECT_TRUE(IsNear(human.at, Vector3(11, 0, 20), 1)) << human.at.x << " " << human.at.z;
            // Mark D is (1, 0, 4) in the rig, so at the location it is (11, 0, 24). The tolerance
            // of 1 leaves room for the size's offset but not for another mark, the nearest being 2
            // away.
            EXPECT_TRUE(IsNear(mount.at, Vector3(11, 0, 24), 1)) << mount.at.x << " " << mount.at.z;
        } else {
            EXPECT_EQ(human.size, Size::HumanM);
            // The script's values pass through exactly, with no offset, hence the equality where
            // the other branch allows a tolerance.
            EXPECT_EQ(human.at, Vector3(4, 0, 2));
            EXPECT_EQ(human.yaw, 45);
            EXPECT_EQ(mount.at, Vector3(-4, 0, 2));
        }
    }
}

// The sample rig's solo and pair shots, read at a turned location, stand in front of the characters their cast
// layout places and look at them; so does the long shot, read at the location itself.
TEST(EpisodeSampleRigTest, EachShotOfTheSampleRigFacesTheCastItFrames) {
    using Position = Episode::AvaterLayoutPositionType;
    using Layout = Episode::CameraPresetLayoutType;
    using Shot = Episode::CameraPresetShotType;
    const Handle<SceneObject> manager = Instantiate(Resources::Load<SceneObject>("Episode/EpisodeManager"));
    const Handle<EpisodeLayoutHelper> helper = manager->GetComponent<EpisodeLayoutHelper>();
    ASSERT_TRUE(helper);
    const Handle<Transform> location = SceneObject::Create("Location")->GetTransform();
    // A yaw of 270 turns the forward axis from +z to -x, so a mark that is moved to the location
    // but not turned with it would end up facing the wrong way.
    location->SetPositionAndRotation({2, 0, 3}, Quaternion::Euler({0, 270, 0}));
    struct Case {
        Episode::AvaterLayoutType cast;
        Position subject;
        Layout camera;
        Shot shot;
        Size size;
    };
    // Each row gives the cast layout, the subject, the camera layout, the shot and the size. The
    // fourth row points a solo camera at one member of a pair, so the cast's layout and the
    // camera's may differ.
    const Case cases[] = {
        {Episode::AvaterLayoutType::Solo, Position::A, Layout::Solo, Shot::WaistShot, Size::HumanM},
        {Episode::AvaterLayoutType::Solo, Position::A, Layout::Solo, Shot::FullShot, Size::HumanM},
        {Episode::AvaterLayoutType::Solo, Position::A, Layout::Solo, Shot::UpShot, Size::HumanM},
        {Episode::AvaterLayoutType::Pair, Position::A, Layout::Solo, Shot::WaistShot, Size::HumanL},
        {Episode::AvaterLayoutType::Pair, Position::B, Layout::Pair, Shot::WaistShot, Size::HumanM},
        {Episode::AvaterLayoutType::Pair, Position::B, Layout::Other, Shot::LongShot, Size::HumanM},
    };
    for (const Case& shot : cases) {
        Vector3 camera;
        Vector3 angles;
        helper->GetCameraPositionAndRotation(shot.cast, shot.subject, shot.camera, shot.size, shot.shot,
                                             Episode::CameraPresetDirectionType::Center,
                                             Episode::CameraPresetPositionType::Forward,
                                             Episode::CameraPresetAngleType::Horizon, location, false, camera, angles);
        // The direction in which the camera looks, taken by turning the forward axis by the angles
        // that the helper returned.
        const Vector3 looking = Quaternion::Euler(angles) * Vector3(0, 0, 1);
        const Position framed[] = {Position::A, Position::B};
        for (const Position member : framed) {
            // A solo shot answers for its subject alone. The pair and long shots must face both A
            // and B, so no member is skipped there.
            if (shot.camera == Layout::Solo && member != shot.subject)
                continue;
            Vector3 at;
            float yaw = 0;
            helper->GetCharacterPositionAndRotation(shot.cast, member, location, false, shot.size, at, yaw);
            const Vector3 toMember = at - camera;
            const Vector3 facing = Quaternion::Euler({0, yaw, 0}) * Vector3(0, 0, 1);
            const std::string which = EnumName(shot.camera) + " " + EnumName(shot.shot) + " " + EnumName(member);
            // A positive dot product means that the member is less than 90 degrees off the
            // camera's axis. That proves it is in front of the camera, not that it is centred in
            // the frame.
            EXPECT_GT(Vector3::Dot(looking, toMember), 0) << which << ": the camera looks at the member";
            // The same check from the other side: the member's facing is compared with the
            // direction back to the camera, so a member seen from behind would fail.
            EXPECT_GT(Vector3::Dot(facing, -toMember), 0) << which << ": the member faces the camera";
        }
    }
}

TEST(EpisodeCastTest, AReservationWithoutAUniqueIdRepeatsAnyOfItsKindIdAndModel) {
    EpisodeCharacterSet cast;
    // The sixth argument is the unique id: 2 here, then 0, which means none and matches the
    // reservation already there, then 3, which matches nothing and adds a second.
    cast.ReserveCreateMonsterIfDontReserve(false, 11, 110, 1, 1, 2, -1, false, false);
    cast.ReserveCreateMonsterIfDontReserve(false, 11, 110, 1, 1, 0, -1, false, false);
    EXPECT_EQ(cast.Reservations().size(), 1u);
    cast.ReserveCreateMonsterIfDontReserve(false, 11, 110, 1, 1, 3, -1, false, false);
    EXPECT_EQ(cast.Reservations().size(), 2u) << "another unique id is another member";
    // Same character and model, again with no unique id, yet it is added, because a mount monster
    // of an NPC doesn't count as a repeat of a plain monster.
    cast.ReserveCreateNPCMountMonsterIfDontReserve(11, 110, 1, 1, 0, -1, MountType::Wide);
    EXPECT_EQ(cast.Reservations().size(), 3u) << "another kind";
}

TEST(EpisodeCastTest, ABorrowedMonsterWithoutAnIdIsLeftOutWithAnError) {
    EpisodeCharacterSet cast;
    // The monster is to be borrowed, but its id is 0, which counts as having none, so there is
    // nothing to look up.
    cast.ReserveCreateMonsterIfDontReserve(false, 11, 110, 1, 1, 1, 0, true, false);
    ExpectError("シームレス対応のモンスターを利用する場合は");
    const Handle<SceneObject> host = SceneObject::Create("Host");
    Routine create = cast.CreateCharacter(host->AddComponent<EpisodeLayoutHelper>());
    // The routine is stepped directly, without running frames, which is enough because this path
    // ends without waiting for a load.
    while (create.Step()) {
    }
    EXPECT_TRUE(cast.Members().empty());
}

TEST(EpisodeGraphicsTest, AnEpisodeRaisesTheShadowsAndPutsThemBackAfter) {
    RenderQuality& quality = RenderQuality::Current();
    // RenderQuality::Current is shared state, so the test sets known starting values that differ
    // from the 60 and 2048 expected later. Otherwise an unchanged setting could pass for a raised
    // one.
    quality.shadowDistance = 40;
    quality.shadowMapSize = 512;
    quality.renderScale = 0.5f;
    const auto header = Make<EpisodeTypeEpisodeCommand>();
    header->ShadowSetting = Episode::EpisodeShadowResolution::Middle2048;
    const Episode episode(nullptr, Make<EpisodeParameter>("1_001_001_001", false), {header}, nullptr);
    EpisodeGraphicsController3D graphics;
    graphics.ChangeGraphicsSetting(episode);
    EXPECT_EQ(quality.shadowDistance, 60);
    EXPECT_EQ(quality.shadowMapSize, 2048);
    // The render scale is a separate decision from the shadows: the header's shadow setting raises
    // the distance and the map size and leaves the scale at 0.5.
    EXPECT_EQ(quality.renderScale, 0.5f) << "without the graphics manager's High quality or the prologue";
    graphics.ResetGraphicsSetting();
    EXPECT_EQ(quality.shadowDistance, 40);
    EXPECT_EQ(quality.shadowMapSize, 512);
    graphics.ResetGraphicsSetting();
    EXPECT_EQ(quality.shadowDistance, 40) << "a second reset restores nothing more";
}

// In the prologue an episode draws at the 1080p render scale, and gives the field's scale back with its shadows.
TEST(EpisodeGraphicsTest, ThePrologueRaisesTheRenderScaleAndPutsItBackAfter) {
    RenderQuality& quality = RenderQuality::Current();
    quality.shadowDistance = 40;
    quality.shadowMapSize = 512;
    quality.renderScale = 0.5f;
    const Handle<GameManager> game = SceneObject::Create("Game")->AddComponent<GameManager>();
    game->SetPrologueSetting();
    ASSERT_TRUE(game->IsPrologue());
    const float wanted = GraphicsManager::GetRenderScale(GraphicsManager::Resolution::_1080p);
    // Guards the test itself: if the 1080p scale happened to be 0.5, the checks below couldn't
    // tell a raised scale from an untouched one.
    ASSERT_NE(wanted, 0.5f);
    const Episode episode(nullptr, Make<EpisodeParameter>("1_001_001_001", false), {Make<EpisodeTypeEpisodeCommand>()},
                          nullptr);
    EpisodeGraphicsController3D graphics;
    graphics.ChangeGraphicsSetting(episode);
    EXPECT_EQ(quality.renderScale, wanted);
    // This header names no shadow size, so the result depends on the quality in force. The check
    // is therefore that 512 was replaced, not by which number.
    EXPECT_NE(quality.shadowMapSize, 512) << "the shadows take the quality's own resolution";
    graphics.ResetGraphicsSetting();
    EXPECT_EQ(quality.renderScale, 0.5f);
    EXPECT_EQ(quality.shadowDistance, 40);
    EXPECT_EQ(quality.shadowMapSize, 512);
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

/// The screens' graphics over a volume whose default profile has both screen effects, switched off, and the
/// screen's own environment beside another one.
class EpisodeScreenGraphicsTest : public testing::Test {
protected:
    // Initialize has to run before EffectProfile is read, since the tests need the profile that
    // the controller works on and not the loaded template. The second environment starts inactive,
    // so that its being switched on can be seen.
    void SetUp() override {
        Resources::Add("ScreenEffects.json", R"({"type": "PostProcessProfile", "settings": [
            {"type": "VelkZoomBlur", "active": false}, {"type": "VelkSepiaFilter", "active": false, "progress": 1}]})");
        const Handle<SceneObject> screen = Testing::ShowWidget(R"(
            "PostProcessVolume": {},
            "EpisodeGraphicsController": {"currentVolume": "#Widget", "defaultProfile": "ScreenEffects",
                                          "defaultMapSetting": "#Widget/Own"},
            "/Own": {"MapSetting": {}}, "/Elsewhere": {"active": false, "MapSetting": {}})");
        graphics = screen->GetComponent<EpisodeGraphicsController>();
        own = screen->GetTransform()->Find("Own")->GetSceneObject()->GetComponent<MapSetting>();
        elsewhere = screen->GetTransform()->Find("Elsewhere")->GetSceneObject()->GetComponent<MapSetting>();
        graphics->Initialize(nullptr);
        profile = graphics->EffectProfile();
    }
    // Both accessors read from the working profile on each call, so they show what the controller
    // animates.
    Ptr<VelkZoomBlur> Blur() const { return profile->GetSetting<VelkZoomBlur>(); }
    Ptr<VelkSepiaFilter> Sepia() const { return profile->GetSetting<VelkSepiaFilter>(); }

    Handle<EpisodeGraphicsController> graphics;
    Handle<MapSetting> own;
    Handle<MapSetting> elsewhere;
    Ptr<PostProcessProfile> profile;
};

TEST_F(EpisodeScreenGraphicsTest, TheEffectsWorkOnACopyOfTheDefaultProfile) {
    ASSERT_TRUE(profile && Blur() && Sepia());
    const Ptr<PostProcessProfile> template_ = Resources::Load<PostProcessProfile>("ScreenEffects");
    EXPECT_NE(profile, template_);
    // The arguments are power, blank radius, and the seconds of rise, hold and fall. At 0.75
    // seconds the blur is inside its hold, from 0.5 to 1.5, so it must be active when the template
    // is compared.
    graphics->PlayZoomBlur(2, 0.4f, 0.5f, 1, 0.5f);
    graphics->EnabledSepiaFilter(0.5f);
    Testing::RunSeconds(0.75);
    EXPECT_TRUE(Blur()->active);
    // Resources hands out the template itself, so an effect that wrote to it would still be there
    // for the next user of the profile.
    EXPECT_FALSE(template_->GetSetting<VelkZoomBlur>()->active);
    EXPECT_FALSE(template_->GetSetting<VelkSepiaFilter>()->active);
}

TEST_F(EpisodeScreenGraphicsTest, AZoomBlurRisesHoldsAndFallsAndANewOneStartsFromNothing) {
    graphics->PlayZoomBlur(2, 0.4f, 1, 1, 1);
    // Half way through a rise of one second the eased ratio is 0.25, so power is 2 x 0.25 = 0.5
    // and the radius 0.4 x 0.25 = 0.1. The tolerance absorbs the frame steps.
    Testing::RunSeconds(0.5);
    // A quadratic ease-in: half the time, a quarter of the way.
    EXPECT_NEAR(Blur()->power, 0.5f, 0.05f);
    EXPECT_NEAR(Blur()->blankRadius, 0.1f, 0.01f);
    EXPECT_TRUE(Blur()->active);
    EXPECT_TRUE(std::ranges::find(Blur()->inherited, "power") == Blur()->inherited.end());
    // Now 1.5 seconds in, the middle of the hold, where both values must equal the requested ones
    // exactly.
    Testing::RunSeconds(1);
    EXPECT_FLOAT_EQ(Blur()->power, 2);
    EXPECT_FLOAT_EQ(Blur()->blankRadius, 0.4f);
    // Started while the first blur is still holding at 2. After 0.1 seconds a rise from zero has
    // reached about 0.02, so any remainder of the old blur would break the limit.
    graphics->PlayZoomBlur(2, 0.4f, 1, 1, 1);
    Testing::RunSeconds(0.1);
    EXPECT_LT(Blur()->power, 0.1f) << "the held blur is cut off and the new one rises from 0";
    // Altogether 3.1 seconds, just past the three of rise, hold and fall.
    Testing::RunSeconds(3);
    EXPECT_FALSE(Blur()->active) << "at its end the ratio is 0";
}

TEST_F(EpisodeScreenGraphicsTest, AZoomBlurWithoutPowerKeepsTheEffectOff) {
    graphics->PlayZoomBlur(0, 0.4f, 0.5f, 0.5f, 0.5f);
    // The samples fall at 0.4, 0.8, 1.2 and 1.6 seconds, which is once in the rise, once in the
    // hold, once in the fall and once after the end.
    for (int step = 0; step < 4; ++step) {
        Testing::RunSeconds(0.4);
        EXPECT_FALSE(Blur()->active) << step;
    }
}

TEST_F(EpisodeScreenGraphicsTest, SepiaComesInAndGoesOutStayingEnabled) {
    graphics->EnabledSepiaFilter(1);
    Testing::RunSeconds(0.5);
    EXPECT_TRUE(Sepia()->active);
    // The template starts the filter at progress 1, so a quarter at half time shows that enabling
    // begins at 0 and doesn't carry on from the stored value.
    EXPECT_NEAR(Sepia()->progress, 0.25f, 0.03f);
    Testing::RunSeconds(0.6);
    EXPECT_FLOAT_EQ(Sepia()->progress, 1);
    graphics->DisabledSepiaFilter(1);
    Testing::RunSeconds(0.1);
    EXPECT_GT(Sepia()->progress, 0.9f) << "a disable starts from the full filter";
    Testing::RunSeconds(1);
    EXPECT_FLOAT_EQ(Sepia()->progress, 0);
    // Unlike the zoom blur, which switches its effect off at the end, the sepia signals its end
    // through progress alone. Code that asks whether the filter is visible must read progress, not
    // active.
    EXPECT_TRUE(Sepia()->active) << "a disabled sepia stays enabled at progress 0";
}

TEST_F(EpisodeScreenGraphicsTest, AnEnvironmentFromOutsideTakesTheOwnOnesPlaceUntilNoneIsApplied) {
    graphics->ApplyMapSetting(elsewhere);
    EXPECT_EQ(graphics->CurrentMapSetting(), elsewhere);
    EXPECT_TRUE(elsewhere->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(own->GetSceneObject()->IsActiveSelf());
    // Applying an environment takes it into the screen's own hierarchy as well as switching it on
    // and initializing it, so it no longer hangs where it came from.
    EXPECT_EQ(elsewhere->GetTransform()->Parent(), graphics->GetTransform());
    EXPECT_TRUE(elsewhere->IsInitialized());
    graphics->ApplyMapSetting(elsewhere);
    EXPECT_TRUE(elsewhere->GetSceneObject()->IsActiveSelf()) << "the current one again changes nothing";
    // Null is the way back to the screen's own environment: the borrowed one is switched off and
    // the own one on.
    graphics->ApplyMapSetting(nullptr);
    // The own environment is not reported as current although it is active, so a null here means
    // that nothing from outside is applied.
    EXPECT_FALSE(graphics->CurrentMapSetting());
    EXPECT_FALSE(elsewhere->GetSceneObject()->IsActiveSelf());
    EXPECT_TRUE(own->GetSceneObject()->IsActiveSelf());
    EXPECT_TRUE(own->IsInitialized());
}

// A member built for the episode whose build fails is reported in the log and stays out of the cast.
TEST(EpisodeCastTest, AMemberThatCannotBeBuiltIsLeftOutWithAnError) {
    EpisodeCharacterSet cast;
    cast.ReserveCreateMonsterIfDontReserve(false, 11, 999999, 1, 1, 1, 0, false, false);
    // One failed build logs three errors: two for assets that the manifest lacks and then one for
    // the member itself.
    Testing::ExpectError("m_0999999 is not in the manifest");
    Testing::ExpectError("en_000001_seq_list is not in the manifest");
    Testing::ExpectError("could not be built");
    const Handle<SceneObject> host = SceneObject::Create("Host");
    const Handle<EpisodeLayoutHelper> layout = host->AddComponent<EpisodeLayoutHelper>();
    // The routine runs on the layout helper and frames are run until it ends, because a build may
    // take several frames.
    const RoutineHandle create = layout->StartRoutine(cast.CreateCharacter(layout));
    ASSERT_TRUE(Testing::RunUntil([&] { return !create.IsRunning(); }));
    EXPECT_TRUE(cast.Members().empty());
    // The monster flag is part of the lookup, and a member left out reads as a null handle, which
    // callers have to expect.
    EXPECT_FALSE(cast.GetCharacter(11, true, 1));
}

// Humans built for the episode from the sample models join the cast, hidden until their commands show them, once
// their builds are done; a build that nobody held would never have reported and the cast would wait for ever.
TEST(EpisodeCastTest, HumansBuiltForTheEpisodeJoinTheCast) {
    const Handle<ResourceManager> assets = Testing::StartAssets();
    EpisodeCharacterSet cast;
    // The first has a personality, and its own idle; the second none.
    for (const int32_t model : {1, 2})
        cast.ReserveCreateNPCCharacterIfDontReserve(MountType::None, Gender::Male, model, model,
                                                    CharacterBodyShape::Middle, 0, -1, 0, 0, 0, 1, model == 1 ? 3 : -1,
                                                    -1);
    const Handle<SceneObject> host = SceneObject::Create("Host");
    const Handle<EpisodeLayoutHelper> layout = host->AddComponent<EpisodeLayoutHelper>();
    const RoutineHandle create = layout->StartRoutine(cast.CreateCharacter(layout));
    ASSERT_TRUE(Testing::RunUntil([&] { return !create.IsRunning(); }));
    // Asserted before the lookups below, because a missing member would make them dereference a
    // null handle.
    ASSERT_EQ(cast.Members().size(), 2u);
    for (const int32_t model : {1, 2}) {
        const Handle<Character> member = cast.GetCharacter(model, false, 1);
        ASSERT_TRUE(member) << model;
        EXPECT_FALSE(member->GetSceneObject()->IsActiveSelf());
        EXPECT_TRUE(cast.GetAnimationPlayer(model, false, 1));
        // The controller exists only where a personality was given. Model 1 was reserved with 3
        // and model 2 with -1, which stands for none.
        EXPECT_EQ(static_cast<bool>(member->GetComponent<HumanUniqueMotionController>()), model == 1) << model;
    }
}

TEST(EpisodeCastTest, ABorrowedMonsterThatIsNotInTheFieldIsLeftOutWithAnErrorUnlessItMayBeMissing) {
    for (const bool acceptUnsafe : {false, true}) {
        EpisodeCharacterSet cast;
        // Here the borrowed monster does have an id, 42, but no such monster is in the field. The
        // last argument decides whether that is reported; in both cases the member is left out.
        cast.ReserveCreateMonsterIfDontReserve(true, 11, 110, 1, 1, 1, 42, true, acceptUnsafe);
        if (!acceptUnsafe)
            Testing::ExpectError("指定したIDのモンスターがおらず");
        const Handle<SceneObject> host = SceneObject::Create("Host");
        Routine create = cast.CreateCharacter(host->AddComponent<EpisodeLayoutHelper>());
        while (create.Step()) {
        }
        EXPECT_TRUE(cast.Members().empty());
        // The reservation outlives the failed creation and keeps its kind. The first argument,
        // true here, is what makes it an OptionMonster.
        EXPECT_EQ(cast.Reservations().front()->CharacterType, EpisodeCharacter::EpisodeCharacterType::OptionMonster);
    }
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

// A piece ten long at five a second moves half a piece a second and jumps back by one as it passes a whole piece.
TEST(EpisodeFieldScrollerTest, APieceScrollsHalfItsLengthASecondAndJumpsBackAfterAWhole) {
    // A fixed step of 0.05 seconds per frame makes the distance scrolled the same on every
    // machine.
    Clock::UseVirtualTime(1.0 / 20);
    Resources::Add("Road.json", R"({"Episode3DFieldScroller": {"scrollOffset": [0, 0, 10]}})");
    const Handle<SceneObject> piece = Instantiate(Resources::Load<SceneObject>("Road"));
    const Handle<Episode3DFieldScroller> scroller = piece->GetComponent<Episode3DFieldScroller>();
    // Speed 5 over a length of 10 gives half a piece a second, and index 2 puts the resting place
    // at 2 x 10 = 20 on z.
    scroller->Setup(Vector3(1, 0, 0), 5, 2);
    EXPECT_EQ(scroller->CreateObjectNum(), 3);
    scroller->Play();
    Testing::RunSeconds(0.95);
    EXPECT_NEAR(scroller->MoveRate(), 0.5f, 0.03f);
    EXPECT_NEAR(piece->GetTransform()->Position().z, 20 + 5, 0.3f) << "from its resting place two pieces on";
    // About 2.05 seconds in all make a rate of roughly 1.03, which wraps to about 0.03. Without
    // the wrap the rate would be above 1.
    Testing::RunSeconds(1.1);
    EXPECT_LT(scroller->MoveRate(), 0.1f) << "back by a piece";
    EXPECT_LT(piece->GetTransform()->Position().z, 31);
}

TEST(EpisodeEffectBgSetDataTest, SetsAreFoundByIndexAndAnEmptyNameOrAnIndexBeyondGivesNone) {
    EpisodeEffectBgSetData data;
    // One set with a front effect and no back effect, so a single index gives both a hit and an
    // empty name.
    data.BgSet = {{Episode::EpisodeEffectLayerStyle::Additive, "sparks", Episode::EpisodeEffectLayerStyle::None, ""}};
    AssetPath::AssetPathData path;
    EXPECT_TRUE(data.TryGetFrontPath(0, path));
    EXPECT_EQ(path.AssetBundleName, "episode/effectbg/bgprefab/sparks");
    EXPECT_EQ(path.AssetName, "sparks");
    EXPECT_FALSE(data.TryGetBgPath(0, path)) << "no back effect";
    EXPECT_FALSE(data.TryGetBgPath(1, path)) << "the index equal to the length";
    Episode::EpisodeEffectLayerStyle style = Episode::EpisodeEffectLayerStyle::Additive;
    EXPECT_TRUE(data.TryGetFrontLayerStyle(0, style));
    EXPECT_EQ(style, Episode::EpisodeEffectLayerStyle::Additive);
    // The style still holds Additive from the call before, so None afterwards shows that a failed
    // lookup resets the output and doesn't leave it as it was.
    EXPECT_FALSE(data.TryGetBgLayerStyle(1, style));
    EXPECT_EQ(style, Episode::EpisodeEffectLayerStyle::None);
    // Just the first 22 characters are compared, the length of that prefix, so the name may go on
    // after it.
    EXPECT_EQ(EpisodeEffectBgSetData::GetAssetPath().AssetName.substr(0, 22), "episodeeffectbgsetdata");
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

TEST(EpisodeLocationOffsetTest, TheTableLoadsInTheBackgroundAsAtOnceWithAnEntryForEveryBodySize) {
    Ptr<EpisodeLocationOffsetParameterSetting> loaded;
    bool called = false;
    // The callback writes to locals by reference, so the test must wait for it to run before it
    // leaves the scope.
    EpisodeLocationOffsetParameterSetting::LoadAsync([&](const Ptr<EpisodeLocationOffsetParameterSetting>& setting) {
        loaded = setting;
        called = true;
    });
    ASSERT_TRUE(Testing::RunUntil([&] { return called; }));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Parameters.size(), 20u);
    // HeavyMagic is compared with the table's last entry, which ties the order of the table to the
    // order of the enum: a size added to one needs its entry in the other.
    EXPECT_EQ(loaded->GetParameter(Episode::AvaterBodySizeType::HeavyMagic).LocationOffsetZ,
              EpisodeLocationOffsetParameterSetting::Load()->Parameters.back().LocationOffsetZ);
    // 20 is the first index past the end. The table throws here, so callers that may hold an
    // unknown size have to check it first.
    EXPECT_THROW(loaded->GetParameter(static_cast<Episode::AvaterBodySizeType>(20)), OutOfRangeException);
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

// A prop's clip, at its end, calls back and gives way to the default clip; without one nothing more plays.
TEST(EpisodePropTest, AClipThatEndsGoesBackToTheDefaultClip) {
    Clock::UseVirtualTime(1.0 / 20);
    const Handle<SceneObject> object = SceneObject::Create("Lantern");
    const auto prop = Make<EpisodeProp>(object);
    // The clip lasts half a second and doesn't loop, so each run of one second takes it past its
    // end with time left for what follows.
    const auto swing = Make<AnimationClip>(ClipData{.loop = false, .length = 0.5f});
    const auto rest = Make<AnimationClip>(ClipData{.loop = true, .length = 1});
    int ended = 0;
    prop->AnimationPlayer()->Play(swing, 0, 1, [&] { ++ended; });
    Testing::RunSeconds(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(prop->AnimationPlayer()->Player()->IsPlaying()) << "no default: nothing more plays";

    // The default is set only now, so the first play shows the end without one and the second
    // shows the hand-over.
    prop->AnimationPlayer()->SetDefaultClip(rest);
    prop->AnimationPlayer()->Play(swing, 0, 1, [&] { ++ended; });
    Testing::RunSeconds(1);
    // One more call, not several: the looping default clip doesn't set off the callback of the
    // clip that it replaced.
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(prop->AnimationPlayer()->Player()->IsPlaying());
    ASSERT_TRUE(prop->AnimationPlayer()->Player()->CurrentPlayable());
    EXPECT_EQ(prop->AnimationPlayer()->Player()->CurrentPlayable()->Clip(), rest);
    EXPECT_EQ(prop->Prop(), object);
    // The object was created bare, so the prop offers a renderer even for an object that came
    // without one.
    EXPECT_TRUE(prop->Renderer());
}

} // namespace
} // namespace Velk
