/*
 * Checks two layers of the episode's picture effects: the conversions that turn named steps into
 * seconds, distances and rotations, and the background view that plays fades and shakes. The
 * conversions are called directly, with fixed, manual and out-of-range steps. The view is built
 * from a page description and run frame by frame, then judged by its two images, by a captured
 * pixel and by its position. During a fade the new picture lives in the effect image, and it moves
 * to the main picture when the fade ends.
 */
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "episode/ui/EpisodeTalkViews.h"
#include "episode/ui/UIEpisodeParam.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"

namespace Velk {
namespace {

using Testing::RunFrames;
using Testing::RunSeconds;
using Param = UIEpisodeParam;
using Chara = UIEpisodeParam::Chara;

TEST(UIEpisodeParamTest, StepsTurnIntoTimesDistancesAndStrengths) {
    struct Case {
        // The converters share one signature, so plain function pointers let a single loop test
        // them all.
        float (*convert)(Param::Time, float);
        // Indexed by the numeric value of the step. The fourth step hands back the manual value,
        // here the 7 passed in, while the first three ignore it.
        float expected[4];
    };
    for (const Case& c : {Case{&Chara::FadeParam::CovertTimeToFloat, {3, 1, 0.1f, 7}},
                          Case{&Chara::ColorParam::CovertTimeToFloat, {3, 1, 0.1f, 7}},
                          Case{&Chara::MoveParam::CovertTimeToFloat, {5, 3, 1, 7}},
                          Case{&Chara::RotateParam::CovertTimeToFloat, {5, 3, 1, 7}},
                          Case{&Chara::ShakeParam::CovertTimeToFloat, {3, 1, 0.5f, 7}},
                          Case{&Chara::ScaleParam::CovertTimeToFloat, {3, 1, 0.5f, 7}}}) {
        for (int step = 0; step < 4; ++step)
            EXPECT_FLOAT_EQ(c.convert(static_cast<Param::Time>(step), 7), c.expected[step]) << step;
        // An out-of-range step gives -1 seconds, while the distance and shake conversions below
        // give a zero vector, so a caller has to know which fallback applies.
        EXPECT_FLOAT_EQ(c.convert(static_cast<Param::Time>(9), 7), -1) << "beyond the steps";
    }
    // The amount sets the length and the direction the sign and axis; the last argument counts for
    // Amount::Any alone, as the 12 below shows.
    EXPECT_EQ(Chara::MoveParam::CovertDistanceToVector3(Param::Amount::Large, Param::Direction::Left, 0),
              Vector3(-1000, 0, 0));
    EXPECT_EQ(Chara::MoveParam::CovertDistanceToVector3(Param::Amount::Small, Param::Direction::Down, 0),
              Vector3(0, -200, 0));
    EXPECT_EQ(Chara::MoveParam::CovertDistanceToVector3(Param::Amount::Any, Param::Direction::Up, 12),
              Vector3(0, 12, 0));
    // -1 stands for "no distance given" and yields zero, not the (0, -1, 0) that its sign would
    // suggest.
    EXPECT_EQ(Chara::MoveParam::CovertDistanceToVector3(Param::Amount::Any, Param::Direction::Up, -1), Vector3(0, 0, 0))
        << "a manual distance of exactly -1";
    // Without a definite direction even a fixed amount moves nothing.
    EXPECT_EQ(Chara::MoveParam::CovertDistanceToVector3(Param::Amount::Normal, Param::Direction::Any, 0),
              Vector3(0, 0, 0));
    EXPECT_EQ(Chara::ShakeParam::ConvertAmountToVector3(Param::Amount::Normal, Param::Axis::Y, 0), Vector3(0, 50, 0));
    EXPECT_EQ(Chara::ShakeParam::ConvertAmountToVector3(static_cast<Param::Amount>(8), Param::Axis::Y, 0),
              Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(Chara::ShakeParam::CovertFrequencyToFloat(Param::Frequency::High, 0), 10);
    EXPECT_FLOAT_EQ(Chara::ShakeParam::CovertFrequencyToFloat(Param::Frequency::Low, 0), 3);
    EXPECT_FLOAT_EQ(Chara::ScaleParam::CovertAmountToFloat(Param::Amount::Large, 0), 1.2f);
    EXPECT_FLOAT_EQ(Chara::ScaleParam::CovertAmountToFloat(Param::Amount::Any, 2.5f), 2.5f);
    EXPECT_EQ(Param::ConvertAxisToVector3(static_cast<Param::Axis>(5)), Vector3(0, 0, 0));
}

TEST(UIEpisodeParamTest, FixedTurnsFollowTheClockAndManualOnesTheirSign) {
    const auto angleOf = [](const Quaternion& rotation) { return rotation.EulerAngles().z; };
    using Rotate = Chara::RotateParam;
    EXPECT_NEAR(angleOf(Rotate::CovertAmountToQuaternion(Param::Amount::Large, Param::Axis::Z, 0, true)), 60, 0.01f);
    // Euler angles read back between 0 and 360, so a turn of -10 shows as 350 and the manual -20
    // below as 340.
    EXPECT_NEAR(angleOf(Rotate::CovertAmountToQuaternion(Param::Amount::Small, Param::Axis::Z, 0, false)), 350, 0.01f);
    // The manual turn keeps its own negative sign although the flag is true, which turned the
    // fixed amount above the positive way.
    EXPECT_NEAR(angleOf(Rotate::CovertAmountToQuaternion(Param::Amount::Any, Param::Axis::Z, -20, true)), 340, 0.01f);
    EXPECT_EQ(Rotate::CovertAmountToQuaternion(static_cast<Param::Amount>(7), Param::Axis::Z, 0, true),
              Quaternion::Identity());
}

/// The talk stage's background over a black page: an old picture, and the image that fades a new one in.
class EpisodeBackGroundTest : public testing::Test {
protected:
    void SetUp() override {
        // The view finds its two images through the # paths, so these must match the child names.
        // The effect starts disabled and the view has to switch it on for a fade.
        const Handle<SceneObject> page = Testing::ShowPage(R"("Image": {"color": "black"},
            "/Background": {"RectTransform": {"anchor": "Fill"},
                "EpisodeBackGroundView": {"screenEffect": "#Background/Effect", "bg": "#Background/Picture"},
                "/Picture": {"RectTransform": {"anchor": "Fill"}, "RawImage": {}},
                "/Effect": {"RectTransform": {"anchor": "Fill"}, "RawImage": {"enabled": false}}})");
        view = page->GetTransform()->Find("Background")->GetSceneObject()->GetComponent<EpisodeBackGroundView>();
        view->Set(Texture::Black());
        RunFrames(1);
    }

    // Declared ahead of the view and constructed before SetUp runs, so the 64 by 64 target exists
    // when the page is shown; (32, 32) is its middle pixel.
    Testing::OffScreen offScreen{64, 64};
    Handle<EpisodeBackGroundView> view;
};

TEST_F(EpisodeBackGroundTest, ANewPictureFadesInOverTheOldAndThenTakesItsPlace) {
    view->StartRoutine(view->Fade(Texture::White(), 1));
    RunSeconds(0.5f);
    EXPECT_TRUE(view->ScreenEffect()->IsEnabled());
    EXPECT_EQ(view->ScreenEffect()->GetTexture(), Texture::White());
    EXPECT_EQ(view->Picture()->GetTexture(), Texture::Black()) << "the old picture stays under it meanwhile";
    const Bitmap halfway = offScreen.Capture();
    const Color32 middle = halfway.At(32, 32);
    // Half-way through, white at about half strength over black gives a red near 128. The wide
    // bounds of 60 and 200 leave room for timing and colour blending.
    EXPECT_GT(middle.r, 60) << "the new picture shows by half";
    EXPECT_LT(middle.r, 200);
    // Brings the total to 1.2 s, past the 1 s fade. The effect image must then be off and back on
    // the black texture, so that it no longer holds the new picture.
    RunSeconds(0.7f);
    EXPECT_EQ(view->Picture()->GetTexture(), Texture::White());
    EXPECT_FALSE(view->ScreenEffect()->IsEnabled());
    EXPECT_EQ(view->ScreenEffect()->GetTexture(), Texture::Black());
    EXPECT_GT(offScreen.Capture().At(32, 32).r, 250);
}

TEST_F(EpisodeBackGroundTest, AFadeOfNoTimeShowsTheNewPictureAtOnce) {
    view->StartRoutine(view->Fade(Texture::White(), 0));
    // Read without running a frame: a fade of no time has to finish inside StartRoutine, with the
    // effect image left disabled.
    EXPECT_EQ(view->Picture()->GetTexture(), Texture::White());
    EXPECT_FALSE(view->ScreenEffect()->IsEnabled());
}

TEST_F(EpisodeBackGroundTest, AShakeSwingsThePictureAndSettlesWhereItWas) {
    const Handle<RectTransform> picture = RectTransform::Of(*view->Picture()->GetSceneObject());
    const Vector3 before = picture->LocalPosition();
    int shaken = 0;
    Chara::ShakeParam shake;
    shake.Time = Param::Time::Short;
    shake.Amount = Param::Amount::Small;
    shake.Axis = Param::Axis::X;
    // The end of the shake is reported through the parameter itself, since PunchPosition takes no
    // separate callback here.
    shake.Callback = [&] { ++shaken; };
    view->PunchPosition(shake);
    RunFrames(3);
    EXPECT_NE(picture->LocalPosition(), before);
    RunSeconds(0.7f);
    EXPECT_EQ(shaken, 1);
    // An exact comparison on purpose: the shake must put the stored position back, as a small
    // leftover would add up over repeated shakes.
    EXPECT_EQ(picture->LocalPosition(), before);
}

} // namespace
} // namespace Velk
