/*
 * Builds mission, class and reward records from JSON, feeds them to the view models of the breeder
 * mission screens and checks the rows and values that come back. The list, dialog and class tests
 * work on view models alone, with no screen started. The last test starts the screens, shows two
 * row layouts as widgets, binds a view model to each and reads the resulting scene objects. Setup
 * has to run first, since the checks read what it derived from the records.
 */
#include "data/breeding/BreederRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/social/EmblemRecords.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "framework/binding/binders/ContextBinder.h"
#include "outgame/breeding/missions/BreederMissionRewardDialogScene.h"
#include "outgame/breeding/missions/BreederMissionViewModel.h"
#include "outgame/breeding/missions/BreederRankScenes.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/game/ShowWidget.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// The doubled braces are Format's escape for literal ones; only {0} to {2} are filled in. Both
// action counts are fixed at 1, even for an Active mission, so missions here differ in id, state
// and points only.
Ptr<BreederMissionModel> Mission(int32_t id, BreederMissionState state, int32_t points = 10) {
    return Record<BreederMissionModel>(Format(R"({{"BreederMissionId": {0}, "State": {1},
        "RewardBreederRankPoint": {2}, "ClearActionCount": 1, "CurrentActionCount": 1}})",
                                              id, static_cast<int>(state), points));
}

// Keeps the order of the view's list, so that one comparison checks both which rows remain and
// where they stand.
std::vector<int32_t> Ids(const BreederMissionViewModel& view) {
    std::vector<int32_t> ids;
    for (const Ptr<BreederMissionListItemViewModel>& item : view.CurrentMissionList())
        ids.push_back(item->Model()->BreederMissionId);
    return ids;
}

TEST(BreederMissionRows, ARowIsTakenOutOrMovedToItsNewPlace) {
    using enum BreederMissionState;
    const auto view = Make<BreederMissionViewModel>();
    view->Setup({Mission(1, Completed, 30), Mission(2, Completed, 200), Mission(3, Active), Mission(4, Received)},
                false);
    ASSERT_EQ(Ids(*view), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(view->CanReceive());
    EXPECT_EQ(view->GetBreederMissionRewardRankPoint(2), 200);
    EXPECT_EQ(view->GetBreederMissionRewardRankPoint(99), 0);

    // A claim while the claimed are shown marks the row and moves it among them.
    view->UpdateBreederMission(1, {[](Ptr<BreederMissionModel> mission) {
                                   mission->State = Received;
                                   return mission;
                               }});
    // Mission 1 is now Received, so it drops behind the unfinished 3 and stands before 4, the
    // other received one: 1, 2, 3, 4 becomes 2, 3, 1, 4.
    EXPECT_EQ(Ids(*view), (std::vector<int32_t>{2, 3, 1, 4}));
    // The callback must not run for an id without a row. ADD_FAILURE is non-fatal, so it may stand
    // in a lambda that returns a value, and the null return only satisfies the return type.
    view->UpdateBreederMission(99, {[](Ptr<BreederMissionModel>) -> Ptr<BreederMissionModel> {
                                   ADD_FAILURE() << "no row has that id";
                                   return nullptr;
                               }});

    // While they are hidden the row goes, and with the last finished one the claim-all button.
    view->RemoveBreederMission(2);
    EXPECT_EQ(Ids(*view), (std::vector<int32_t>{3, 1, 4}));
    EXPECT_FALSE(view->CanReceive());
}

TEST(BreederMissionRewards, ItemsComeInOrderAndThePointsLastWhenThereAreAny) {
    const std::vector<Ptr<GeneralItemModel>> items = {GeneralItemModel::Create(GeneralItemType::Money, 0, 300),
                                                      GeneralItemModel::Create(GeneralItemType::CharacterExp, 0, 50)};
    const auto dialog = Make<BreederMissionRewardDialogViewModel>();
    dialog->Setup("Reward", items, 40);
    // Two items and a nonzero 40 points make three thumbnails, the points at index 2.
    ASSERT_EQ(dialog->Thumbnails().size(), 3u);
    EXPECT_EQ(dialog->Thumbnails()[2]->IconAssetPath().AssetName, "point_icon");
    EXPECT_TRUE(dialog->Thumbnails()[2]->DetailParam());

    // A second Setup replaces the thumbnails of the first: with 0 points the two items remain, not
    // five entries.
    dialog->Setup("Reward", items, 0);
    EXPECT_EQ(dialog->Thumbnails().size(), 2u);
}

TEST(BreederRankList, TheFirstRankIsTheNextAndTheRestFollowInOrder) {
    std::vector<Ptr<BreederRankModel>> ranks;
    for (int rank = 2; rank <= 5; ++rank)
        ranks.push_back(Record<BreederRankModel>(Format(
            R"({{"Rank": {0}, "IconId": {0}, "RequiredTotalRankPoint": {1}, "Rewards": [{{"Type": 4, "Count": 100}}]}})",
            rank, rank * 100)));
    // Ranks 2 to 5 need 200 to 500 points. Rank 2 becomes NextRank and is kept out of RankList,
    // which holds 3, 4 and 5, so index 2 there is rank 5 with 500.
    const auto list = Make<BreederRankListViewModel>();
    list->Setup(ranks);
    ASSERT_TRUE(list->NextRank());
    EXPECT_EQ(list->NextRank()->RequireTotalPoint(), 200);
    // IconId 2 is padded to six digits in the bundle name.
    EXPECT_EQ(list->NextRank()->ImageAssetPath().AssetBundleName, "ui/item/breedermissionemblem/small/bme_000002");
    ASSERT_EQ(list->RankList().size(), 3u);
    EXPECT_EQ(list->RankList()[2]->RequireTotalPoint(), 500);
    EXPECT_EQ(list->RankList()[0]->Rewards().size(), 1u);

    // Without ranks NextRank is null, so a caller has to test it before use.
    const auto empty = Make<BreederRankListViewModel>();
    empty->Setup({});
    EXPECT_FALSE(empty->NextRank());
    EXPECT_TRUE(empty->RankList().empty());
}

TEST(BreederRankUpRewards, ARowForEveryRankReachedInTheServersOrder) {
    std::vector<Ptr<BreederRankUpRewardModel>> rewards;
    for (const int rank : {3, 2, 4})
        rewards.push_back(Record<BreederRankUpRewardModel>(
            Format(R"({{"Rank": {0}, "Rewards": [{{"Type": 4, "Count": 1}}, {{"Type": 3, "Count": 2}}]}})", rank)));
    const auto dialog = Make<BreederRankUpRewardsDialogViewModel>();
    dialog->Setup(rewards);
    ASSERT_EQ(dialog->RankList().size(), 3u);
    for (const auto& row : dialog->RankList())
        EXPECT_EQ(row->Rewards().size(), 2u);
}

// A title among a class's rewards shows as its plate beside the other rewards, in the class list and among the rewards
// of the classes reached; a class that gives none shows no plate.
TEST(BreederRankRows, ATitleRewardShowsAsItsPlate) {
    StartScreens();
    // The title reward below names this emblem by its Id 7, and the plate's text is checked
    // against it, so it is stored before a row is set up.
    Store<EmblemModel>(R"({"EmblemId": 7, "Name": "Egg Whisperer", "Text": "Egg Whisperer"})");
    const auto withTitle = R"([{"Type": 4, "Count": 100}, {"Type": 20, "Id": 7, "Count": 1}])";
    const auto withoutTitle = R"([{"Type": 4, "Count": 100}])";
    struct Case {
        const char* layout;
        std::function<Ptr<ViewModel>(const std::string& rewards)> row;
    };
    const Case cases[] = {
        {"UI/New/BreederMission/BreederRankRow",
         [](const std::string& rewards) {
             const auto row = Make<BreederRankListItemViewModel>();
             row->Setup(Record<BreederRankModel>(
                 R"({"Rank": 3, "IconId": 3, "RequiredTotalRankPoint": 250, "Rewards": )" + rewards + "}"));
             return Ptr<ViewModel>(row);
         }},
        {"UI/New/BreederMission/BreederRankRewardRow",
         [](const std::string& rewards) {
             const auto row = Make<BreederRankRewardListItemViewModel>();
             row->Setup(Record<BreederRankUpRewardModel>(R"({"Rank": 3, "Rewards": )" + rewards + "}"));
             return Ptr<ViewModel>(row);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        for (const bool title : {true, false}) {
            const Handle<SceneObject> row = ShowWidget(std::string(R"("template": ")") + c.layout + R"(")");
            row->GetComponent<ContextBinder>()->SetContext(c.row(title ? withTitle : withoutTitle));
            RunFrames(1);
            const Handle<SceneObject> plate = row->Find("Title/Plate");
            // The plate stands under its node, which shows it only for a title.
            ASSERT_TRUE(plate);
            // Hiding is done by the node above, so the check asks for the state in the hierarchy,
            // not the plate's own flag.
            EXPECT_EQ(plate->IsActiveInHierarchy(), title);
            if (title)
                EXPECT_EQ(plate->Find("Text")->GetComponent<Text>()->GetText(), "Egg Whisperer");
            EXPECT_EQ(row->Find("Rewards")->GetTransform()->ChildCount(), 1) << "the money alone is a thumbnail";
            // Takes the widget away together with its parent before the next pass shows another.
            DestroyImmediately(row->GetTransform()->Parent()->GetSceneObject());
        }
    }
}

} // namespace
} // namespace Velk
