#include "outgame/breeding/hatching/StackHatchingBirthScene.h"
#include "data/breeding/BreedingRecords.h"
#include "engine/ui/widgets/Button.h"
#include "outgame/home/HomeHatchingDialogViewModel.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

using namespace Testing;

struct StackHatchingBirthSceneTest : testing::TestWithParam<Multilingual::Language> {
    StackHatchingBirthSceneTest() { StartScreens(GetParam()); }

    Handle<StackHatchingBirthScene> Open(int eggs) {
        const auto param = Make<StackHatchingBirthScene::SceneParam>();
        for (int egg = 0; egg < eggs; ++egg)
            param->Models.push_back(Make<MountMonsterBornResultModel>());
        param->OnComplete = [this] { ++completions; };
        return PushScreen<StackHatchingBirthScene>(Value(param));
    }

    int completions = 0;
    OffScreen screen;
};

TEST_P(StackHatchingBirthSceneTest, TheDialogTakesATapOnceShownAndHidesBeforeTheBirths) {
    const auto stack = Open(2);
    ASSERT_TRUE(stack->Dialog());
    EXPECT_EQ(stack->Dialog()->Text(), TextHolder::Get(TextIdPage::HomeHatchingSomeEggs)) << "two eggs";

    ASSERT_TRUE(RunUntil([&] { return stack->Dialog()->TapButtonActivated(); }, 2)) << "the show clip reports its end";
    RunSeconds(0.3);
    screen.Screenshot(GetParam() == Multilingual::Language::English ? "home-hatching-en" : "home-hatching-ja");
    Tap(FindUI("Tap"));
    EXPECT_EQ(stack->Dialog()->DialogAnimation(), "hide");
    ExpectWarning("NewHatchingBirthScene");
    ASSERT_TRUE(RunUntil([&] { return !stack; }, 2)) << "the hide clip's end starts the births";
    SettleScreens();
    EXPECT_EQ(completions, 1);
}

TEST_P(StackHatchingBirthSceneTest, OneEggIsAnnouncedAsOne) {
    const auto stack = Open(1);
    EXPECT_EQ(stack->Dialog()->Text(), TextHolder::Get(TextIdPage::HomeHatching));
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_TRUE(stack) << "Escape does nothing here";
}

INSTANTIATE_TEST_SUITE_P(Languages, StackHatchingBirthSceneTest,
                         testing::Values(Multilingual::Language::English, Multilingual::Language::Japanese));

} // namespace
} // namespace Velk
