/*
 * Opens item details from thumbnails and checks which request, if any, reaches the in-game scene.
 * The fixture pushes a listening screen whose handler appends the parameter of each DetailItem
 * event to a list; the tests set up a thumbnail, call ShowDetail and read that list. The
 * parameter's type tells the cases apart: a GeneralItemModel for a known item, an
 * ItemDetailParameter for a hidden reward. Thumbnails with nothing to describe must add no entry,
 * so the list's size is asserted before its entries are read.
 */
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/items/TicketRecords.h"
#include "data/quests/QuestModel.h"
#include "data/stages/QuestResultRecords.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/quests/list/QuestListViewModels.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

using namespace Testing;

/// Notes the detail requests that reach the in-game scene.
struct DetailEventLog : AppGameScene {
    bool OnDetailItem(const Value& param) {
        items.push_back(param);
        return true;
    }

    std::vector<Value> items;
};

// Ties the DetailItem event to OnDetailItem; without this entry the list would stay empty and the
// size checks would fail.
VELK_REGISTER(DetailEventLog) {
    VELK_SCENE_EVENT(InGameScene::Event::DetailItem, OnDetailItem);
}

struct ThumbnailDetailTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        log = PushScreen<DetailEventLog>();
    }

    Handle<DetailEventLog> log;
};

TEST_F(ThumbnailDetailTest, AnItemOrARewardAsksForTheItemDetailAndAnUnknownModelForNone) {
    const auto item = Record<GeneralItemModel>(R"({"Type": 24, "Id": 7, "Count": 3})");
    const auto general = Make<ThumbnailViewModel>();
    general->Setup(item);
    general->ShowDetail();
    const auto reward = Make<ThumbnailViewModel>();
    // The model is assigned directly, with no Setup call, so ShowDetail has to find the item
    // inside the reward from the model alone.
    reward->Model = Make<RewardItem>(RewardItem::Type::ClearReward, item, false);
    reward->ShowDetail();
    const auto unknown = Make<ThumbnailViewModel>();
    unknown->Model = Make<QuestRewardInfo>();
    unknown->ShowDetail();
    // A thumbnail with no model must send nothing either, which keeps the total at two requests
    // from four ShowDetail calls.
    Make<ThumbnailViewModel>()->ShowDetail();
    ASSERT_EQ(log->items.size(), 2u);
    EXPECT_EQ(log->items[0].As<Ptr<GeneralItemModel>>(), item);
    EXPECT_EQ(log->items[1].As<Ptr<GeneralItemModel>>(), item) << "a reward asks for its item";
}

TEST_F(ThumbnailDetailTest, AHiddenQuestRewardShowsTheUnidentifiedDetailWhateverItHides) {
    QuestPopupViewModel panel;
    panel.Setup(Record<QuestModel>(R"({"State": 5, "FirstClearRewards": [
        {"IsHidden": true, "ClearReward": {"Type": 4, "Id": 0, "Count": 999}},
        {"ClearReward": {"Type": 4, "Id": 0, "Count": 10}}]})"));
    ASSERT_EQ(panel.Rewards().Count(), 2) << "a hidden reward keeps its place";
    const Ptr<ThumbnailViewModel> hidden = panel.Rewards().GetAt(0)->Thumbnail();
    EXPECT_TRUE(hidden->IsUndefinedObject());
    // The hidden reward has a count of 999, so the dash proves that the count is withheld along
    // with the picture.
    EXPECT_EQ(hidden->AdditionalInfo()->Text(), "-");
    hidden->ShowDetail();
    ASSERT_EQ(log->items.size(), 1u);
    // The request for a hidden reward carries a detail of its own and not the GeneralItemModel,
    // which would give away the type and id.
    const auto detail = log->items[0].As<Ptr<ItemDetailParameter>>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->Name(), TextHolder::Get(TextIdItem::UnidentifiedName));
    EXPECT_EQ(detail->Description(), TextHolder::SystemTxt(TextIdSystem::QuestUnidentifiedItemDescription));
    EXPECT_TRUE(detail->CreateThumbnailViewModel()->IsUndefinedObject());
}

// An entry of a list that things are given up from asks for the detail of one of its master record: a stack whatever
// its count; a ticket, and an entry whose master the data lacks, for none.
TEST_F(ThumbnailDetailTest, AGivenUpEntryAsksForTheDetailOfOneOfItsMasterRecord) {
    Store<UpgradeMaterialModel>(R"({"UpgradeMaterialId": 31, "Name": "Whetstone"})");
    const auto stack = Record<UserUpgradeMaterialModel>(R"({"UpgradeMaterialId": 31, "Count": 12})");
    // No master with id 99 is stored, so this entry has a count but nothing to describe.
    const auto lost = Record<UserUpgradeMaterialModel>(R"({"UpgradeMaterialId": 99, "Count": 1})");
    const auto ticket = Record<UserUtilityTicketModel>(R"({"UtilityTicketId": 1, "Count": 2})");
    for (const Ptr<ProvidableItemInfo>& info : std::vector<Ptr<ProvidableItemInfo>>{
             Make<ProvidableUpgradeMaterialInfo>(stack), Make<ProvidableUpgradeMaterialInfo>(lost),
             Make<ProvidableUtilityTicketInfo>(ticket)}) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(info, true);
        thumbnail->ShowDetail();
    }
    // Three entries give one request: 31 gets through, while 99 and the ticket send none.
    ASSERT_EQ(log->items.size(), 1u);
    const auto item = log->items[0].As<Ptr<GeneralItemModel>>();
    EXPECT_EQ(item->Type, GeneralItemType::UpgradeMaterial);
    EXPECT_EQ(item->Id, 31);
    EXPECT_EQ(item->Count, 1) << "one of it, not the stack";
}

} // namespace
} // namespace Velk
