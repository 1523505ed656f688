#include "outgame/upgrade/UpgradeLevelUpScene.h"

#include "app/animation/SimpleAnimationController.h"
#include "engine/audio/Audio.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "outgame/upgrade/UIUpgradeDirection.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/engine/Sounds.h"
#include "support/game/PlayingEffects.h"
#include "support/game/ScreenTest.h"
#include "support/game/ShowWidget.h"
#include "support/game/SoundStage.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// The pop-up plays the direction over its target, bursts its sparks at the level-up text, says when the text shows,
// refuses Escape meanwhile, and closes by itself when the direction ends, telling its caller once.
TEST(UpgradeLevelUpScene, PlaysTheDirectionOverItsTargetAndClosesByItself) {
    StartScreens();
    OffScreen screen;
    LoadPlainEffects({"ef_ui_levelup"});
    const auto below = TopScreen();
    int visible = 0;
    int completed = 0;
    const auto param = Make<UpgradeLevelUpScene::Parameter>();
    param->UpgradeType = UpgradeLevelUpScene::UpgradeType::Weapon;
    param->OnVisibleLevelUp = [&] { ++visible; };
    param->OnCompleteScene = [&] {
        EXPECT_EQ(visible, 1) << "the text showed before the end";
        ++completed;
    };
    const auto popup = PushScreen<UpgradeLevelUpScene>(Value(param));
    ASSERT_TRUE(RunUntil([&] { return visible == 1; }, 5));
    const Handle<SceneObject> text = FindUI("UILevelUp(Clone)/Text");
    ASSERT_TRUE(text) << "in its own layout";
    const std::vector<Vector3> sparks = PlayingEffectPositions();
    ASSERT_EQ(sparks.size(), 1u) << "the level-up effect plays";
    EXPECT_LT((sparks.front() - text->GetTransform()->Position()).Magnitude(), 1.0f) << "at the text";
    screen.Screenshot("upgrade-level-up");
    PressKey(Engine::Key::Escape);
    RunFrames(2);
    EXPECT_EQ(TopScreen(), popup) << "Escape waits for the direction";
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(RunUntil([&] { return TopScreen() == below; }, 10));
    SettleScreens();
    EXPECT_EQ(completed, 1);
}

// The direction ends at the second of its ends: its own clip's (1.4 s in: 0.2 s late and 1.2 s long) and each fade's
// (from 1.4 s in); its text shows 0.4 s in. Without fades its clip's end is the one; with fades of 3, 1 and 5 s, the
// 1 s fade's, at 2.4 s.
TEST(UpgradeLevelUpScene, TheDirectionEndsAtTheSecondOfItsClipsAndFadesEnds) {
    StartScreens();
    OffScreen screen;
    Resources::Add("Clips/Instant.json", R"({"type": "AnimationClip", "length": 0.01})");
    for (const int seconds : {1, 3, 5})
        Resources::Add(Engine::Format("Clips/Fade{0}.json", seconds),
                       Engine::Format(R"({{"type": "AnimationClip", "length": {0}}})", seconds));
    std::string fades;
    for (const int seconds : {3, 1, 5})
        fades += Engine::Format(R"({0}"/Fade{1}": {{"RectTransform": {{}}, "SimpleAnimationController": {{"entries": [
            {{"name": "start", "clip": "Clips/Instant"}}, {{"name": "finish", "clip": "Clips/Fade{1}"}}]}}}})",
                                fades.empty() ? "" : ", ", seconds);
    const Handle<SceneObject> widget = ShowWidget(R"("RectTransform": {}, )" + fades);
    const auto fade = [&](const char* name) {
        return widget->GetTransform()->Find(name)->GetSceneObject()->GetComponent<SimpleAnimationController>();
    };
    const struct {
        const char* what;
        std::vector<Handle<SimpleAnimationController>> fades;
        double afterText;
    } cases[] = {
        {"without fades", {}, 1.0},
        {"with three fades", {fade("Fade3"), fade("Fade1"), fade("Fade5")}, 2.0},
    };
    for (const auto& test : cases) {
        int completed = 0;
        double shown = 0;
        double ended = 0;
        const auto param = Make<UpgradeLevelUpScene::Parameter>();
        param->FadeAnimationCtl = test.fades;
        param->OnVisibleLevelUp = [&] { shown = Engine::Clock::Time(); };
        param->OnCompleteScene = [&] {
            ended = Engine::Clock::Time();
            ++completed;
        };
        const auto below = TopScreen();
        PushScreen<UpgradeLevelUpScene>(Value(param));
        ASSERT_TRUE(RunUntil([&] { return completed > 0; }, 10)) << test.what;
        EXPECT_GT(shown, 0) << test.what;
        EXPECT_NEAR(ended - shown, test.afterText, 0.1) << test.what;
        RunSeconds(5);
        EXPECT_EQ(completed, 1) << test.what << ": the later ends change nothing";
        EXPECT_EQ(TopScreen(), below) << test.what;
    }
}

// Pushed bare, as nothing but a journey does, it plays as a character's level-up and closes all the same.
TEST(UpgradeLevelUpScene, WithoutAParameterItStillPlaysAndCloses) {
    StartScreens();
    OffScreen screen;
    const auto below = TopScreen();
    PushScreen<UpgradeLevelUpScene>();
    EXPECT_TRUE(RunUntil([&] { return TopScreen() == below; }, 10));
}

// The level-up sound starts with the clip and the effect, the start delay after the direction began and as long again
// before the text counts as shown.
TEST(UpgradeLevelUpScene, TheLevelUpSoundStartsWithTheClipAfterTheStartDelay) {
    StartScreens();
    OffScreen screen;
    SoundStage sounds;
    constexpr float LEVEL = 0.25f;
    constexpr double START_DELAY = 0.2; // the layout's
    sounds.AddEffect(UIUpgradeDirection::LEVEL_UP_SOUND, LEVEL, 0.5);
    Audio::StartRecording();
    const double recorded = Engine::Clock::Time();
    double shown = 0;
    const auto param = Make<UpgradeLevelUpScene::Parameter>();
    param->OnVisibleLevelUp = [&] { shown = Engine::Clock::Time(); };
    PushScreen<UpgradeLevelUpScene>(Value(param));
    ASSERT_TRUE(RunUntil([&] { return shown > 0; }, 5));
    RunSeconds(0.2);
    const std::vector<float> heard = TakeLeftChannel();
    double first = -1;
    for (std::size_t sample = 0; sample < heard.size() && first < 0; ++sample)
        if (heard[sample] > LEVEL / 2)
            first = static_cast<double>(sample) / Audio::SampleRate();
    ASSERT_GE(first, 0) << "the level-up sound plays";
    EXPECT_NEAR(recorded + first, shown - START_DELAY, 0.05);
}

} // namespace
} // namespace Velk
