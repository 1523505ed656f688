/*
 * Pushes the detail popup with hand-built records and checks which headings appear for the content
 * given. A field passes enemy groups and an item list, while a quest passes a detail response
 * together with its quest record. Both go in as a SceneParam wrapped in a Value, and the result is
 * read from the screen by object path or by text.
 */
#include "outgame/quests/detail/QuestDetailPopupScene.h"

#include "data/enemies/EnemyThumbnailModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/quests/QuestModel.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "net/endpoints/quests/QuestApis.h"
#include "support/engine/OffScreen.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// Each of these four paths is expected present in one test and absent in the other, so a renamed
// object fails a test instead of passing as a hidden heading.
constexpr std::string_view OBJECTIVE = "Detail/Viewport/Content/ObjectiveHeading";
constexpr std::string_view DESCRIPTION = "Detail/Viewport/Content/Description";
constexpr std::string_view ITEMS = "Detail/Viewport/Content/ItemHeading";
constexpr std::string_view ENEMIES = "Detail/Viewport/Content/EnemyHeading";

struct QuestDetailPopupSceneTest : ScreenTest {
    OffScreen screen;
};

// A field says nothing of a description or an objective, and its detail shows only what it has: no empty heading.
TEST_F(QuestDetailPopupSceneTest, AFieldsDetailShowsOnlyTheHeadingsOfWhatItHas) {
    const auto group = Record<PopEnemyListModel>(
        R"({"Description": "Native monsters", "EnemyThumbnails": [{"IconId": 3, "MonsterIndexStatus": 4}]})");
    PushScreen<QuestDetailPopupScene>(Value(Make<QuestDetailPopupScene::SceneParam>(
        std::vector<Ptr<PopEnemyListModel>>{group}, std::vector<Ptr<QuestObtainGeneralItemInfo>>{}, true)));
    screen.Screenshot("field-detail-monsters");
    EXPECT_TRUE(FindUI(ENEMIES));
    EXPECT_TRUE(FindUIText("Native monsters"));
    for (const std::string_view empty : {OBJECTIVE, DESCRIPTION, ITEMS})
        EXPECT_FALSE(FindUI(empty)) << empty << " has nothing under it";
}

TEST_F(QuestDetailPopupSceneTest, AQuestsDetailShowsItsDescriptionObjectiveAndItems) {
    // Two of the three regulations are empty strings, and they still count as lines below.
    const auto detail = Record<QuestDetailResponse>(R"({"DescriptionTitle": "On the road", "Description": "Walk on.",
        "Regulations": ["", "Water units may not enter.", ""], "UsuallyObtainableItems": [{"Type": 4, "Count": 80}]})");
    const auto quest =
        Record<QuestModel>(R"({"QuestId": 1, "Name": "Greenway Errand", "ClearCondition": "Defeat\n3"})");
    PushScreen<QuestDetailPopupScene>(Value(Make<QuestDetailPopupScene::SceneParam>(detail, false, quest)));
    for (const std::string_view shown : {OBJECTIVE, DESCRIPTION, ITEMS})
        EXPECT_TRUE(FindUI(shown)) << shown;
    // The JSON escape in the clear condition is a line break, yet the text is matched as one word
    // without it.
    EXPECT_TRUE(FindUIText("Defeat3"));
    EXPECT_EQ(FindAllUI("Conditions/ConditionLine(Clone)").size(), 3u) << "the spacing lines stay";
    EXPECT_TRUE(FindUIText("Water units may not enter.")) << "each line shows its own words";
    EXPECT_FALSE(FindUI(ENEMIES)) << "no enemy group was given";
}

} // namespace
} // namespace Velk
