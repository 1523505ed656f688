/*
 * Checks the lookup of party units by number and the counting, listing and spending of utility
 * tickets for the dungeon pause menu. The ticket tests share a fixture that stores three ticket
 * definitions in the database, then pair them with held records built by hand. Those records go
 * either straight into the counters or into an item list, which the view model presents and a use
 * request is made from.
 */
#include "ingame/pause/DungeonPauseModels.h"
#include "ingame/pause/DungeonTicketListScene.h"

#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

Ptr<UserPartyUnitModel> Unit(int32_t no, bool withCharacter) {
    const auto unit = Make<UserPartyUnitModel>();
    unit->No = no;
    // The number stays even without a character, so a lookup can ask for a unit that exists but
    // must be passed over.
    unit->UserCharacterId = withCharacter ? "c" + std::to_string(no) : "";
    return unit;
}

TEST(DungeonPauseModelTest, FindUnitWrapsAroundTheUnitsWithACharacter) {
    const auto model = Make<DungeonPauseModel>();
    EXPECT_FALSE(model->FindUnit(1)) << "no units";
    model->SetupCurrentPlayingPartyUnits({Unit(1, false), Unit(2, true), Unit(3, true), Unit(4, true)});
    // Units 2 to 4 can be found. Asking past the end wraps to the first of them (5 and 9 give 2),
    // and asking below the start wraps to the last (1 and 0 give 4), unit 1 being skipped.
    const std::vector<std::pair<int32_t, int32_t>> cases{{2, 2}, {3, 3}, {4, 4}, {5, 2}, {1, 4}, {0, 4}, {9, 2}};
    for (const auto& [asked, found] : cases) {
        const Ptr<UserPartyUnitModel> unit = model->FindUnit(asked);
        ASSERT_TRUE(unit) << asked;
        EXPECT_EQ(unit->No, found) << asked;
    }
}

// The ids and types differ on purpose: ticket 3 has type 1 and ticket 2 has type 2, so code that
// mixed up id and type would fail here.
struct TicketRecords : testing::Test {
    TicketRecords() {
        Database::I().UtilityTickets().Update(Record<UtilityTicketModel>(R"({"UtilityTicketId": 1, "Type": 0})"),
                                              false);
        Database::I().UtilityTickets().Update(Record<UtilityTicketModel>(R"({"UtilityTicketId": 2, "Type": 2})"),
                                              false);
        Database::I().UtilityTickets().Update(Record<UtilityTicketModel>(R"({"UtilityTicketId": 3, "Type": 1})"),
                                              false);
    }
    static Ptr<UserUtilityTicketModel> Held(const char* id, int32_t ticketId, int32_t count) {
        const auto record = Make<UserUtilityTicketModel>();
        record->UserUtilityTicketId = id;
        record->UtilityTicketId = ticketId;
        record->Count = count;
        return record;
    }
};

TEST_F(TicketRecords, CountersShowTheLastRecordOfEachTypeAndZeroWithoutOne) {
    EXPECT_EQ(DungeonTicketCounts::Of({}).ReviveCount(), 0);
    EXPECT_EQ(DungeonTicketCounts::Of({}).BossDropBonusCount(), 0);
    // Records "a" and "c" are both for ticket 1, and the later count replaces the earlier one: 5,
    // not the sum 7.
    const DungeonTicketCounts counts = DungeonTicketCounts::Of({Held("a", 1, 2), Held("b", 3, 9), Held("c", 1, 5)});
    EXPECT_EQ(counts.ReviveCount(), 5);
    EXPECT_EQ(counts.BossDropBonusCount(), 0) << "the cool-time ticket is ignored";
}

TEST_F(TicketRecords, TheBonusRequestSpendsOneOfTheHeldBonusTickets) {
    EXPECT_FALSE(Make<DungeonItemList>(std::vector{Held("a", 1, 2)})->CreateEnableBossBonusDropTicketApi())
        << "no bonus ticket held, none can be used";
    const auto list = Make<DungeonItemList>(std::vector{Held("a", 1, 2), Held("b", 2, 4)});
    ASSERT_TRUE(list->BossBonusDropTicket().IsValid());
    EXPECT_EQ(list->ReviveTicket().UserTicket->Count, 2);
    const auto api = list->CreateEnableBossBonusDropTicketApi();
    ASSERT_TRUE(api);
    // The request names the held record, not the ticket definition, and carries the count before
    // spending: 4 held, 1 consumed.
    EXPECT_EQ(std::string(api->Param->UserUtilityTicketId), "b");
    EXPECT_EQ(api->Param->ConsumedCount, 1);
    EXPECT_EQ(api->Param->CurrentCount, 4);
}

TEST_F(TicketRecords, TheListOffersOnlyAHeldBonusTicketForUseAndFollowsTheRecords) {
    // Kept in a variable because the list holds this same record, whose count is changed further
    // down.
    const Ptr<UserUtilityTicketModel> bonus = Held("b", 2, 1);
    const auto list = Make<DungeonItemList>(std::vector{Held("a", 1, 0), bonus});
    const auto view = Make<DungeonItemListViewModel>();
    std::vector<int32_t> offered;
    const auto owner = Make<DungeonTicketSubmitParameter>();
    view->onShowUseTicket.Add(
        owner, [&offered](const UserUtilityTicketInfo& info) { offered.push_back(info.Ticket->UtilityTicketId); });
    view->Setup(list);
    EXPECT_TRUE(view->BossBonusDropTicket()->Available());
    EXPECT_FALSE(view->ReviveTicket()->Available()) << "none held";
    view->ReviveTicket()->ShowUse();
    EXPECT_TRUE(offered.empty()) << "the revive ticket offers no use";
    view->BossBonusDropTicket()->ShowUse();
    EXPECT_EQ(offered, std::vector<int32_t>{2});

    bonus->Count = 0;
    // The count has just dropped from 1 to 0, and this call passes the change on to the view's
    // items without another Setup.
    list->UpdateInnerModel();
    EXPECT_FALSE(view->BossBonusDropTicket()->Available()) << "the items follow the records once told";
}

} // namespace
} // namespace Velk
