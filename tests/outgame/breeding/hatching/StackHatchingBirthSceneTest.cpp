/*
 * Drives the stack scene from its opening dialog through one birth scene per egg to the list of
 * results, and checks each hand-over. Open stores the records and pushes the scene, PassDialog
 * gets it beyond the dialog, and WaitForTop waits for the screen that should come next. With
 * StartAssets the births really play; without it they end at once, which keeps the tests about
 * order and shared state short. A handle turns empty when its scene ends, and the tests read
 * closing from that.
 */
#include "outgame/breeding/hatching/StackHatchingBirthScene.h"
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/ui/widgets/Button.h"
#include "outgame/breeding/hatching/HatchingResult.h"
#include "outgame/breeding/hatching/HatchingResultScene.h"
#include "outgame/breeding/hatching/NewHatchingBirthScene.h"
#include "outgame/breeding/result/BreedingResultViewModel.h"
#include "outgame/home/HomeHatchingDialogViewModel.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

using namespace Testing;

struct StackHatchingBirthSceneTest : testing::TestWithParam<Multilingual::Language> {
    StackHatchingBirthSceneTest() { StartScreens(GetParam()); }

    /// Eggs of monsters that the registry holds.
    Handle<StackHatchingBirthScene> Open(int eggs) {
        // The ids form a chain: a born result names "egg0", that user monster names mount monster
        // 1, and that one names monster 1. The whole chain is stored before the scene is pushed.
        Store<MonsterModel>(R"({"MonsterId": 1, "ModelId": 1})");
        Store<MountMonsterModel>(
            R"({"MountMonsterId": 1, "MonsterId": 1, "Name": "Meadow Runner", "Grade": 1, "MountType": 1})");
        const auto param = Make<StackHatchingBirthScene::SceneParam>();
        for (int egg = 0; egg < eggs; ++egg) {
            const std::string id = "egg" + std::to_string(egg);
            Store<UserMountMonsterModel>(R"({"UserMountMonsterId": ")" + id + R"(", "MountMonsterId": 1})");
            const auto born = Make<MountMonsterBornResultModel>();
            born->UserMountMonsterId = id;
            born->Egg = Make<MonsterEggModel>();
            param->Models.push_back(born);
        }
        // The callback writes into the fixture, and the counter tells a stack that has ended from
        // one that has only opened its list.
        param->OnComplete = [this] { ++completions; };
        return PushScreen<StackHatchingBirthScene>(Value(param));
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so a caller goes on
    // and fails at its next wait.
    void PassDialog(const Handle<StackHatchingBirthScene>& stack) {
        ASSERT_TRUE(RunUntil([&] { return stack->Dialog()->TapButtonActivated(); }, 2));
        Tap(FindUI("Tap"));
    }

    // The result of the wait is dropped because the return value carries it: a null handle means
    // another screen, or none, is on top. The top is read again after settling, since the screens
    // may have moved on meanwhile.
    template <class TScene>
    Handle<TScene> WaitForTop(double seconds = 5) {
        (void)RunUntil([] { return TopScreen() && TopScreen().As<TScene>() && TopScreen()->IsActive(); }, seconds);
        SettleScreens();
        return TopScreen() ? TopScreen().As<TScene>() : nullptr;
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
    // Without an asset host the births have nothing to play: each ends at once, and the list follows.
    const auto list = WaitForTop<HatchingResultScene>();
    ASSERT_TRUE(list) << "the hide clip's end starts the births";
    EXPECT_EQ(list->Result()->MountMonsterSelectList.size(), 2u);
}

TEST_P(StackHatchingBirthSceneTest, ASkipInTheFirstOfThreeBirthsGoesStraightToTheListOfAllThree) {
    // With assets started the first birth lasts long enough to be skipped.
    StartAssets();
    SignIn("hatcher");
    const auto stack = Open(3);
    PassDialog(stack);
    const auto first = WaitForTop<NewHatchingBirthScene>();
    ASSERT_TRUE(first);
    // The wait also ends when the birth scene has gone, so the view model is never read through an
    // empty handle. The assertion that follows tells the two outcomes apart.
    ASSERT_TRUE(RunUntil([&] { return !first || first->ViewModel()->Hatching(); }, 5));
    ASSERT_TRUE(first) << "the birth plays with its set-up loaded";
    RunSeconds(0.5);
    screen.Screenshot(GetParam() == Multilingual::Language::English ? "hatching-birth-en" : "hatching-birth-ja");
    PressKey(Key::Escape);
    RunSeconds(0.3);
    EXPECT_EQ(TopScreen().As<NewHatchingBirthScene>(), first)
        << "away from the desktop Escape neither skips nor closes";
    // One skip covers the births still to come, yet their monsters stay in the result: three are
    // listed after a single birth was seen.
    first->ViewModel()->ClickSkip();

    const auto list = WaitForTop<HatchingResultScene>();
    ASSERT_TRUE(list) << "no second birth after the skip";
    EXPECT_EQ(list->Result()->MountMonsterSelectList.size(), 3u);
    RunSeconds(0.5);
    screen.Screenshot(GetParam() == Multilingual::Language::English ? "hatching-list-en" : "hatching-list-ja");
    // Opening the list does not count as completion. The count goes from 0 to 1 only after the
    // list is closed and the stack has ended with it.
    EXPECT_EQ(completions, 0);
    list->ViewModel()->OnClickReturnHome();
    ASSERT_TRUE(RunUntil([&] { return !stack; }, 5)) << "closing the list ends the stack";
    SettleScreens();
    EXPECT_EQ(completions, 1);
}

// Every birth of the stack draws into one picture, made for the first and let go before the list opens.
TEST_P(StackHatchingBirthSceneTest, TheBirthsShareOnePictureThatGoesBeforeTheList) {
    const auto stack = Open(3);
    PassDialog(stack);
    // Holding the pictures keeps them alive, so equal pointers later on mean one shared picture
    // and not a new one at a reused address.
    std::vector<Ptr<Engine::RenderTexture>> pictures;
    std::size_t births = 0;
    Handle<NewHatchingBirthScene> last;
    const bool listed = RunUntil(
        [&] {
            // The condition does the recording as well as the waiting. The same birth may be on
            // top for several checks, and comparing with the last one seen keeps it from being
            // counted twice.
            if (const auto birth = TopScreen() ? TopScreen().As<NewHatchingBirthScene>() : nullptr;
                birth && birth != last) {
                last = birth;
                ++births;
                pictures.push_back(birth->Param()->RenderTexture);
                EXPECT_EQ(birth->Param()->RenderTexture, stack->Texture()) << "the stack's own";
            }
            return TopScreen() && TopScreen().As<HatchingResultScene>();
        },
        10);
    ASSERT_TRUE(listed);
    EXPECT_EQ(births, 3u);
    ASSERT_EQ(pictures.size(), 3u);
    // Checked first, because three null pictures would also be equal to one another.
    EXPECT_TRUE(pictures[0]);
    EXPECT_EQ(pictures[1], pictures[0]);
    EXPECT_EQ(pictures[2], pictures[0]);
    EXPECT_FALSE(stack->Texture()) << "let go before the list";
}

TEST_P(StackHatchingBirthSceneTest, OneEggIsAnnouncedAsOne) {
    const auto stack = Open(1);
    EXPECT_EQ(stack->Dialog()->Text(), TextHolder::Get(TextIdPage::HomeHatching));
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_TRUE(stack) << "Escape does nothing here";
}

// The language reaches the fixture through GetParam. Screenshot names depend on it too, so the
// second run does not overwrite the pictures of the first.
INSTANTIATE_TEST_SUITE_P(Languages, StackHatchingBirthSceneTest,
                         testing::Values(Multilingual::Language::English, Multilingual::Language::Japanese));

} // namespace
} // namespace Velk
