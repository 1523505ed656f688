/*
 * Runs the sepia and zoom blur episode commands against a talk view and reads the results off the
 * post-processing profile that the view's graphics hold. The fixture builds the view, an episode
 * and the parameter that hands both to a command. Each test starts a command's Execute as a
 * routine on the view, lets a set time pass, then checks the effect's settings. Complete is called
 * directly, with no routine.
 */
#include "engine/content/Resources.h"
#include "engine/render/post/PostProcessLayer.h"
#include "engine/scene/SceneObject.h"
#include "episode/Episode.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "episode/commands/ScreenEffectCommands.h"
#include "episode/stage/EpisodeGraphicsController.h"
#include "episode/ui/EpisodeTalkView.h"
#include "presentation/graphics/PostEffects.h"
#include "support/engine/Frames.h"
#include "support/game/EpisodeStage.h"
#include "support/game/ShowWidget.h"

namespace Velk {
namespace {

using Testing::RunSeconds;

/// A 2D episode whose talk view's graphics carry both screen effects, switched off.
class EpisodeScreenEffectCommandsTest : public testing::Test {
protected:
    void SetUp() override {
        Resources::Add("TalkEffects.json", R"({"type": "PostProcessProfile", "settings": [
            {"type": "VelkZoomBlur", "active": false}, {"type": "VelkSepiaFilter", "active": false}]})");
        // defaultProfile names the resource registered just above, without its .json ending.
        view = Testing::ShowWidget(R"(
            "EpisodeTalkView": {"graphicsController": "#Widget"},
            "PostProcessVolume": {},
            "EpisodeGraphicsController": {"currentVolume": "#Widget", "defaultProfile": "TalkEffects"})")
                   ->GetComponent<EpisodeTalkView>();
        view->Graphics()->Initialize(nullptr);
        episode = EpisodeStage::HeaderOnly("4_900_001_002", nullptr, EpisodeStage::Header(false));
        parameter = Make<ExecuteParameter>(episode, nullptr, view, false);
    }

    Ptr<VelkSepiaFilter> Sepia() const { return view->Graphics()->EffectProfile()->GetSetting<VelkSepiaFilter>(); }
    Ptr<VelkZoomBlur> Blur() const { return view->Graphics()->EffectProfile()->GetSetting<VelkZoomBlur>(); }
    static Ptr<SepiaFilterEpisodeCommand> SepiaCommand(bool on, float duration) {
        const auto command = Make<SepiaFilterEpisodeCommand>();
        command->IsOn = on;
        command->Duration = duration;
        return command;
    }

    Handle<EpisodeTalkView> view;
    Ptr<Episode> episode;
    Ptr<ExecuteParameter> parameter;
};

TEST_F(EpisodeScreenEffectCommandsTest, SepiaFadesByItsDurationAndASkipSetsItAtOnce) {
    // 0.7 seconds outlasts the 0.5 second fade, so progress must have reached exactly 1.
    view->StartRoutine(SepiaCommand(true, 0.5f)->Execute(parameter));
    RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(Sepia()->progress, 1);
    view->StartRoutine(SepiaCommand(false, 1)->Execute(parameter));
    // Halfway through the one-second fade; the wide bounds leave room for frame timing. The next
    // 0.7 seconds bring the total to 1.2, past its end.
    RunSeconds(0.5f);
    EXPECT_GT(Sepia()->progress, 0.2f);
    EXPECT_LT(Sepia()->progress, 0.8f) << "on its way out over a second";
    RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(Sepia()->progress, 0);

    // With a duration of 3, a fade would be only about 0.017 along after 0.05 seconds, so a
    // progress of 1 shows that Complete ignores the duration.
    SepiaCommand(true, 3)->Complete(parameter);
    RunSeconds(0.05f);
    EXPECT_FLOAT_EQ(Sepia()->progress, 1) << "skipped, at once";
}

TEST_F(EpisodeScreenEffectCommandsTest, AZoomBlurPlaysOnTheTalkViewAndNothingHappensWithoutOne) {
    const auto blur = [] {
        const auto command = Make<ZoomBlurEpisodeCommand>();
        command->Power = 2;
        command->BlankRadius = 0.4f;
        command->StartDuration = 0.2f;
        command->KeepDuration = 0.5f;
        command->EndDuration = 0.2f;
        return command;
    };
    // Only the parameter lacks a view; the routine still runs on the real one. 0.3 seconds is past
    // the 0.2 second start, when a playing blur would be active.
    const auto without = Make<ExecuteParameter>(episode, nullptr, nullptr, false);
    view->StartRoutine(blur()->Execute(without));
    RunSeconds(0.3f);
    EXPECT_FALSE(Blur()->active);
    view->StartRoutine(blur()->Execute(parameter));
    // 0.4 seconds falls in the keep phase, from 0.2 to 0.7, where power stands at its full 2. The
    // whole blur takes 0.9 seconds, so it is over by 1.4.
    RunSeconds(0.4f);
    EXPECT_TRUE(Blur()->active);
    EXPECT_FLOAT_EQ(Blur()->power, 2);
    RunSeconds(1);
    EXPECT_FALSE(Blur()->active);
}

} // namespace
} // namespace Velk
