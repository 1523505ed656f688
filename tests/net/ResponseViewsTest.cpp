/*
 * Checks the derived values that response records offer beside their plain fields, often through
 * an interface shared by several responses. Each record is built from a short JSON text that holds
 * only the fields that matter to the test, so the rest keep their defaults. Several tests call
 * `Reset()` between two reads to show which results outlast the record's own data.
 */
#include "data/record/RecordWire.h"
#include "net/endpoints/items/CharacterShopApis.h"
#include "net/endpoints/quests/CharacterQuestApis.h"
#include "net/endpoints/quests/FreeWalkQuestApis.h"
#include "net/endpoints/quests/QuestApis.h"
#include "net/endpoints/quests/RankQuestApis.h"
#include "net/endpoints/quests/RankingQuestApis.h"
#include "net/endpoints/tutorial/TutorialShopApis.h"
#include "support/services/Records.h"

#include <gmock/gmock.h>

using namespace Velk;
using namespace testing;
using Testing::Record;

TEST(ResponseViews, OneQuestReadsAsAWorldMapOfOneField) {
    const auto info = Record<FreeWalkQuestInfoResponse>(R"({"FreeWalkQuestGroup": {"MapGroupId": 4}})");
    const Ptr<FreeWalkQuestGroupModel> group = info->FreeWalkQuestGroup;
    const IFreeWalkQuestTopParam& view = *info;
    EXPECT_EQ(view.AutoTransitionQuestGroupId(), 4);
    EXPECT_THAT(view.QuestGroupModels(), ElementsAre(group));
    // No quest is given, so the list holds one null entry rather than being empty; callers have to
    // expect it.
    EXPECT_THAT(view.AutoTransitionQuestList(), ElementsAre(nullptr));

    info->Reset();

    EXPECT_THAT(view.QuestGroupModels(), ElementsAre(group));
    // After `Reset()` the group can still be listed, but the map id can no longer be read and
    // throws.
    EXPECT_ANY_THROW(view.AutoTransitionQuestGroupId());
}

TEST(ResponseViews, OpeningPerformancesAreTakenOffOneByOne) {
    using enum QuestDifficulty;
    const auto top =
        Record<QuestTopResponse>(R"({"UserGameContentFlags": [{"Type": 1}, {"Type": 3}, {"Type": 4}, {"Type": 3}]})");
    const auto flags = top->UserGameContentFlags;
    // Types 3 and 4 count as opening performances and type 1 does not. This call comes before
    // `Reset()`, and the flags it found remain available afterwards.
    EXPECT_THAT(top->GetReleasePerformanceUserContentFlags(), ElementsAre(flags[1], flags[2], flags[3]));
    top->Reset();
    // Type 3 answers for Normal and type 4 for Hard. With two flags of type 3 the first one wins.
    EXPECT_EQ(top->GetReleasePerformanceUserContentFlag(Normal), flags[1]);
    EXPECT_EQ(top->GetReleasePerformanceUserContentFlag(Hard), flags[2]);
    EXPECT_FALSE(top->GetReleasePerformanceUserContentFlag(Easy));

    // Takes off exactly the flag that is passed: the second of type 3 goes, and Normal still finds
    // the first.
    top->SetCompletedContentFlag(flags[3]);
    top->SetCompletedContentFlag(flags[2]);
    EXPECT_EQ(top->GetReleasePerformanceUserContentFlag(Normal), flags[1]);
    EXPECT_FALSE(top->GetReleasePerformanceUserContentFlag(Hard));
    EXPECT_TRUE(top->IsNewRankQuestGroupReleasedFlag());

    // With the last flag taken off, nothing new is left to show.
    top->SetCompletedContentFlag(flags[1]);
    EXPECT_FALSE(top->IsNewRankQuestGroupReleasedFlag());
}

TEST(ResponseViews, TheRankUpQuestIsTheFirstImportantOneThatJustOpened) {
    const auto list = Record<RankQuestListResponse>(R"({"Quests": [{"Label": 2, "State": 5}, {"Label": 1, "State": 4},
                                                                   {"Label": 2, "State": 4}, {"Label": 2, "State": 4}]})");
    // A quest needs both label 2 and state 4. The first has state 5, the second label 1, so index
    // 2 is chosen ahead of its equal at index 3.
    EXPECT_EQ(list->CurrentReleasedRankUpQuest(), list->Quests[2]);
    EXPECT_TRUE(list->IsRankUpQuestJustOpened());
    // Leaves only the two that do not qualify; the answer follows the changed list.
    list->Quests.resize(2);
    EXPECT_FALSE(list->IsRankUpQuestJustOpened());
}

TEST(ResponseViews, ALabelFindsItsFirstContainer) {
    const auto top = Record<CharacterQuestTopResponse>(R"({"CharacterQuestGroupContainers": [
        {"CharacterQuestGroupLabel": 1}, {"CharacterQuestGroupLabel": 2}, {"CharacterQuestGroupLabel": 2}]})");
    EXPECT_EQ(top->GetLabelContainer(CharacterQuestGroupLabel{2}), top->CharacterQuestGroupContainers[1]);
    // A label without a container gives null, not an error.
    EXPECT_FALSE(top->GetLabelContainer(CharacterQuestGroupLabel{3}));
}

TEST(ResponseViews, OnlyTheRunningScheduleCanHaveAPreviousRanking) {
    const auto running = Record<RankingQuestCurrentOriginalScheduleResponse>(R"({"PreviousRankingQuestResult": {}})");
    // The previous result is present, but it does not count until a schedule id goes with it.
    EXPECT_FALSE(running->HasPreviousRanking());
    running->PreviousRankingQuestScheduleId = 7;
    EXPECT_TRUE(running->HasPreviousRanking());

    const Ptr<IRankingQuestSchedule> past =
        Record<RankingQuestHistoryScheduleResponse>(R"({"MyRank": 3, "OriginalRankingQuestScheduleId": 7})");
    EXPECT_EQ(past->GetMyRank(), 3);
    // A past schedule denies both, even with an original schedule id of 7.
    EXPECT_FALSE(past->HasPreviousRanking() || past->GetIsHistoryAvailable());
    EXPECT_EQ(past->GetPreviousRankingQuestIconType(), RankingQuestIconType::QuestGroupId);
}

TEST(ResponseViews, TheStoreIsAskedOnlyForWhatGameMoneyCannotBuy) {
    const auto list = Record<CharacterShopListResponse>(R"({"CharacterShopShelves": [
        {"CharacterShopItems": [{"Sku": "b", "Price": 5}, {"Sku": "coins", "IsMoneyPayment": true}]},
        {"CharacterShopItems": [{"Sku": "a"}]}]})");
    // The SKUs keep the order of shelves and items, so "b" stays before "a"; "coins" drops out for
    // its `IsMoneyPayment` flag.
    EXPECT_THAT(list->GetBillingSkuIdList(), ElementsAre("b", "a"));
}

// The same packed bytes are read as two types. Both carry `CanRetry` as true, but the tutorial
// response answers false whatever was sent, while its two items are read as usual.
TEST(ResponseViews, OnlyAnOrdinaryDrawCanBeRepeated) {
    const auto packed =
        PackRecord(*Record<GachaLotResponse>(R"({"GachaResult": {"GachaResultItems": [{}, {}]}, "CanRetry": true})"));
    const Ptr<IGachaLotResponse> ordinary = UnpackRecord<GachaLotResponse>(packed);
    const Ptr<IGachaLotResponse> tutorial = UnpackRecord<TutorialGachaLotResponse>(packed);
    EXPECT_TRUE(ordinary->GetCanRetry());
    EXPECT_FALSE(tutorial->GetCanRetry());
    EXPECT_EQ(tutorial->GetGachaResultItems().size(), 2u);

    tutorial->Reset();
    EXPECT_ANY_THROW(tutorial->GetGachaResultItems());
}
