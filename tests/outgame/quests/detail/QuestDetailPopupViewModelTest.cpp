/*
 * Feeds one enemy group to the list view model and reads back how each thumbnail would be drawn.
 * The four enemies differ in status and lock, so an open, a shadowed, a withheld and a locked one
 * are each checked, in the order of the record.
 */
#include "outgame/quests/detail/QuestDetailPopupViewModel.h"

#include "assets/AssetPath.h"
#include "data/enemies/EnemyThumbnailModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "support/services/Records.h"
#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

TEST(PopEnemyListViewModelTest, ShowsEachEnemyAsTheMonsterDictionaryKnowsIt) {
    const auto group = Record<PopEnemyListModel>(R"({"Description": "Meadow", "EnemyThumbnails": [
        {"IconId": 3, "Name": "Known", "MonsterIndexStatus": 4, "IsBoss": true},
        {"IconId": 4, "Name": "Seen", "MonsterIndexStatus": 2},
        {"IconId": 5, "Name": "Unmet", "MonsterIndexStatus": 0},
        {"IconId": 6, "Name": "Hidden", "MonsterIndexStatus": 4, "IsLocked": true}]})");
    const auto view = Make<PopEnemyListViewModel>();
    view->Setup(*group);
    const PopEnemyListViewModel& row = *view;
    ASSERT_EQ(row.Enemies().Count(), 4);
    const auto& known = row.Enemies()[0];
    EXPECT_EQ(known->IconAssetPath().AssetName, AssetPath::MonsterIcon::NameData(3).AssetName);
    EXPECT_TRUE(known->IsBoss());
    EXPECT_FALSE(known->IsSilhouette());
    EXPECT_TRUE(row.Enemies()[1]->IsSilhouette()) << "a monster only seen shows its shadow";
    EXPECT_NE(row.Enemies()[2]->IconAssetPath().AssetName, AssetPath::MonsterIcon::NameData(5).AssetName)
        << "a monster not met yet gives no picture away";
    EXPECT_TRUE(row.Enemies()[3]->IsLocked());
    // The lock outranks the status: this enemy has status 4 like the first, but its asset name is
    // empty.
    EXPECT_TRUE(row.Enemies()[3]->IconAssetPath().AssetName.empty());
}

} // namespace
} // namespace Velk
