#include "outgame/sale/ItemSellPopScenes.h"

#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;
using Multilingual::Language;

struct SaleDoneCase {
    Language language;
    const char* message;
};

struct ItemSellDonePopSceneTest : testing::TestWithParam<SaleDoneCase> {
    ItemSellDonePopSceneTest() { StartScreens(GetParam().language); }
};

// The money won reads as the language writes an amount and its unit: a space between them in English, none in
// Japanese.
TEST_P(ItemSellDonePopSceneTest, TellsTheMoneyWonAsTheLanguageWritesIt) {
    PushScreen<ItemSellDonePopScene>(Value(400));
    EXPECT_TRUE(FindUIText(GetParam().message)) << GetParam().message;
}

INSTANTIATE_TEST_SUITE_P(Languages, ItemSellDonePopSceneTest,
                         testing::Values(SaleDoneCase{Language::English, "You received 400 Coins."},
                                         SaleDoneCase{Language::Japanese, "400コインを獲得しました。"}));

} // namespace
} // namespace Velk
