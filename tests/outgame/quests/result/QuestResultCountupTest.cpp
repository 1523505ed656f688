#include "outgame/quests/result/QuestResultGetItemViewModel.h"

#include "app/binding/VelkViewModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/audio/Audio.h"
#include "support/engine/Frames.h"
#include "support/engine/Sounds.h"
#include "support/game/ScreenTest.h"
#include "support/game/SoundStage.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;
using Testing::Record;
using Countup = QuestResultGetItemViewModel::CountupController;

constexpr int32_t START_SE = 3900001;
constexpr int32_t UPDATE_SE = 3900002;
constexpr float START_LEVEL = 0.25f;
constexpr float UPDATE_LEVEL = 0.5f;

struct Amount final : VelkViewModel {
    Property<int> value{this, "Value", -1};
};

struct QuestResultCountupTest : testing::Test {
    QuestResultCountupTest() {
        StartScreens();
        // Each sound is shorter than a frame, so the recording tells the sounds of each frame apart.
        stage.AddEffect(START_SE, START_LEVEL, 0.005);
        stage.AddEffect(UPDATE_SE, UPDATE_LEVEL, 0.005);
    }

    /// The levels heard while a count-up of that amount ran its second to the end.
    std::vector<float> CountUp(int amount) {
        const auto countup = Make<Countup>(shown->value, amount, 1.0f, START_SE, UPDATE_SE);
        Audio::StartRecording();
        countup->StartCountupRoutine();
        EXPECT_TRUE(RunUntil([&] { return !countup->IsProgress(); }, 5));
        RunSeconds(0.1);
        return TakeLeftChannel();
    }

    static bool Heard(const std::vector<float>& levels, float level) {
        return std::ranges::any_of(levels, [level](float each) { return std::abs(each - level) < 0.01f; });
    }

    SoundStage stage;
    Ptr<Amount> shown = Make<Amount>();
};

// The first frame that counts 1 plays the first-count sound and the change sound together; it used to play the first
// alone.
TEST_F(QuestResultCountupTest, TheFirstCountPlaysTheStartAndTheChangeSoundTogetherAndLaterCountsTheChangeAlone) {
    const std::vector<float> heard = CountUp(5);
    EXPECT_EQ(shown->value.Get(), 5);
    EXPECT_TRUE(Heard(heard, START_LEVEL + UPDATE_LEVEL)) << "both at the first count";
    EXPECT_TRUE(Heard(heard, UPDATE_LEVEL)) << "the change alone at the later counts";
    EXPECT_FALSE(Heard(heard, START_LEVEL)) << "never the first-count sound alone";
}

TEST_F(QuestResultCountupTest, ANothingToCountPlaysNoSoundAndShowsZero) {
    const std::vector<float> heard = CountUp(0);
    EXPECT_EQ(shown->value.Get(), 0);
    EXPECT_FALSE(std::ranges::any_of(heard, [](float level) { return level > 0.01f; }));
}

// The plain row of the pause and retire screens lists plain thumbnails, no performance's: money and experience
// count, a quest-only item is left out.
TEST(QuestResultPlainItems, ListsPlainThumbnailsAndCountsTheRest) {
    Testing::LoadTexts();
    QuestResultGetItemViewModel items;
    items.Setup({Make<UserMountMonsterModel>()}, {Record<GeneralItemModel>(R"({"Type": 24, "Id": 7, "Count": 2})"),
                                                  Record<GeneralItemModel>(R"({"Type": 4, "Count": 120})"),
                                                  Record<GeneralItemModel>(R"({"Type": 3, "Count": 30})"),
                                                  Record<GeneralItemModel>(R"({"Type": 19, "Id": 1, "Count": 1})")});
    EXPECT_EQ(items.PlainItems().Count(), 2) << "the mount monster and the material";
    EXPECT_EQ(items.RewardItems().Count(), 0) << "nothing waits for a show-in";
    EXPECT_TRUE(items.IsGetItem());
    EXPECT_EQ(items.ObtainCoin(), 120);
    EXPECT_EQ(items.ObtainExp(), 30);
}

} // namespace
} // namespace Velk
