#include "outgame/presents/PresentBox.h"

#include "data/account/MenuRecords.h"
#include "data/account/UserAttributeModel.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/core/format/Format.h"
#include "outgame/presents/PresentBoxViewModels.h"
#include "outgame/presents/ReceiveCheck.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

constexpr const char* USER = "gifted";

Ptr<UserPresentModel> Present(const std::string& id, int type = 10, int count = 1) {
    auto present = Record<UserPresentModel>(Engine::Format(
        R"({{"UserPresentId": "{0}", "Status": 1, "GeneralItem": {{"Type": {1}, "Id": 1, "Count": {2}}}}})", id, type,
        count));
    present->ExpireAt = DateTime::Now() + TimeSpan::FromDays(30);
    return present;
}

WireArray<Ptr<UserPresentModel>> Presents(const std::string& prefix, int count) {
    WireArray<Ptr<UserPresentModel>> presents;
    for (int index = 1; index <= count; ++index)
        presents.push_back(Present(prefix + std::to_string(index)));
    return presents;
}

/// A list answer of a page.
void Answer(PresentBoxControllerPresent& presents, int page, int totalPages, int count,
            const WireArray<Ptr<UserPresentModel>>& list) {
    PresentListResponse answer;
    answer.UserPresents = list;
    answer.DisplayPage = page;
    answer.TotalPage = totalPages;
    answer.PresentCount = count;
    presents.OnListAnswered(answer);
}

std::vector<std::string> Ids(const PresentBoxListCacheController::List* list) {
    std::vector<std::string> ids;
    if (list)
        for (const auto& present : *list)
            ids.emplace_back(present->UserPresentId);
    return ids;
}

struct PresentBoxTest : testing::Test {
    PresentBoxTest() {
        Database::I().Clear();
        SignIn(USER);
        LoadTexts();
        Database::I().SetMenuTopModel(Record<MenuTopModel>(R"({"PresentCount": 40})"));
    }
};

// A present received on page 2 of 4 leaves the page as long as before with the present that moved up, keeps page 1
// and drops the pages after it; a limited one is taken off the page all the same, without the sound.
TEST_F(PresentBoxTest, AReceiveUpdatesItsPageInPlaceAndDropsThePagesAfterIt) {
    PresentBox box;
    PresentBoxControllerPresent& presents = *box.Presents();
    for (int page = 1; page <= 4; ++page)
        Answer(presents, page, 4, 40, Presents("p" + std::to_string(page) + "-", 10));
    presents.NowPage = 2;
    for (const ReceiveStatus status : {ReceiveStatus::Received, ReceiveStatus::Limited}) {
        const std::string received = status == ReceiveStatus::Received ? "p2-1" : "p2-2";
        PresentReceiveResponse answer;
        answer.ReceiveStatus = status;
        answer.DisplayPage = 2;
        answer.TotalPage = 4;
        answer.NextUserPresents = {Present(received + "-next")};
        presents.OnReceived(received, answer);
        const auto page = Ids(presents.Cache().GetList(2));
        EXPECT_EQ(page.size(), 10u);
        EXPECT_EQ(std::ranges::count(page, received), 0);
        EXPECT_EQ(page.back(), received + "-next");
    }
    EXPECT_TRUE(presents.Cache().GetList(1));
    EXPECT_FALSE(presents.Cache().GetList(3));
    EXPECT_FALSE(presents.Cache().GetList(4));
    EXPECT_EQ(presents.TotalPresentCount, 38);
    EXPECT_EQ(Database::I().GetMenuTopModel()->PresentCount, 38);
}

// The last present of the last page received, the server shows the page before it. Held, that page stays as it was;
// not held (the box had opened past the last page), it is asked for whole, not made up of what moved up.
TEST_F(PresentBoxTest, AReceiveShowingAPageNotHeldAsksForItWhole) {
    for (const bool held : {true, false}) {
        PresentBox box;
        PresentBoxControllerPresent& presents = *box.Presents();
        if (held)
            Answer(presents, 2, 3, 21, Presents("b", 10));
        Answer(presents, 3, 3, 21, Presents("c", 1));
        ASSERT_EQ(presents.NowPage, 3);
        PresentReceiveResponse answer;
        answer.ReceiveStatus = ReceiveStatus::Received;
        answer.DisplayPage = 2;
        answer.TotalPage = 2;
        presents.OnReceived("c1", answer);
        EXPECT_EQ(presents.NowPage, 2);
        EXPECT_EQ(presents.TotalPresentCount, 20);
        EXPECT_FALSE(presents.Cache().GetList(3));
        EXPECT_EQ(Ids(presents.Cache().GetList(2)).size(), held ? 10u : 0u) << held;
        EXPECT_EQ(presents.GetNeedRefresh(), !held) << held;
    }
}

// Receiving the last page, emptied, the server shows the page before it: the counters go down by the presents sent,
// not by what that other page held, and only the page shown stays cached.
TEST_F(PresentBoxTest, AReceiveAllCountsDownByThePresentsSentWhateverPageComesBack) {
    PresentBox box;
    PresentBoxControllerPresent& presents = *box.Presents();
    Answer(presents, 1, 3, 24, Presents("a", 10));
    Answer(presents, 2, 3, 24, Presents("b", 10));
    Answer(presents, 3, 3, 24, Presents("c", 4));
    ASSERT_EQ(presents.NowPage, 3);
    const Ptr<PresentReceiveAllApi> api = presents.CreatePresentBoxReiceiveAllApi();
    ASSERT_EQ(api->Param->UserPresentIds.size(), 4u);
    PresentReceiveAllResponse answer;
    answer.ReceiveStatuses = WireArray<ReceiveStatus>(std::vector<ReceiveStatus>(4, ReceiveStatus::Received));
    answer.DisplayPage = 2;
    answer.TotalPage = 2;
    answer.NextUserPresents = Presents("b", 10);
    presents.OnReceivedAll(api->Param->UserPresentIds.size(), answer);
    EXPECT_EQ(presents.TotalPresentCount, 20);
    EXPECT_EQ(Database::I().GetMenuTopModel()->PresentCount, 36);
    EXPECT_EQ(presents.NowPage, 2);
    EXPECT_TRUE(presents.Cache().GetList(2));
    EXPECT_FALSE(presents.Cache().GetList(1));
}

// A list answer for a page other than the one asked for is shown as that page, so that the box does not ask again
// and again for a page that the server no longer has; paging stays within the pages there are and tells each time.
TEST_F(PresentBoxTest, AListAnswerForAnotherPageBecomesThePageShown) {
    PresentBox box;
    PresentBoxControllerPresent& presents = *box.Presents();
    int told = 0;
    presents.OnUpdateListAction.Add(box.Presents(), [&] { ++told; });
    presents.NowPage = 5;
    ASSERT_TRUE(presents.GetNeedRefresh());
    Answer(presents, 3, 3, 25, Presents("c", 5));
    EXPECT_EQ(presents.NowPage, 3);
    EXPECT_FALSE(presents.GetNeedRefresh());
    presents.ToNextPage();
    EXPECT_EQ(presents.NowPage, 3);
    presents.NowPage = 1;
    presents.ToPrevPage();
    EXPECT_EQ(presents.NowPage, 1);
    EXPECT_EQ(told, 3);
}

// The check of storage counts the player's own active weapons only and lets a reward fill the storage exactly; an
// expiry passed makes a present expired; the texts come expired first, each on its line.
TEST_F(PresentBoxTest, TheReceiveCheckWeighsExpiryAndStorage) {
    UserManager::I()->My()->Attribute()->MaxWeaponNum = 100;
    for (int index = 0; index < 100; ++index)
        Store<UserWeaponModel>(
            Engine::Format(R"({{"UserId": "{0}", "UserWeaponId": "w{1}", "WeaponId": 1, "Status": {2}}})", USER, index,
                           index == 0 ? 1 : 0));
    const auto weapon = GeneralItemModel::Create(GeneralItemType::Weapon, 1, 1);
    EXPECT_EQ(ReceiveCheck::CheckPossess(*weapon), ReceiveStatus::Received) << "99 active and one deleted";
    // A friend's profile leaves that player's weapons in the registry; they take no room of the player's.
    for (int index = 0; index < 5; ++index)
        Store<UserWeaponModel>(
            Engine::Format(R"({{"UserId": "friend", "UserWeaponId": "f{0}", "WeaponId": 1}})", index));
    EXPECT_EQ(ReceiveCheck::CheckPossess(*weapon), ReceiveStatus::Received) << "another player's weapons";
    Store<UserWeaponModel>(Engine::Format(R"({{"UserId": "{0}", "UserWeaponId": "w100", "WeaponId": 1}})", USER));
    EXPECT_EQ(ReceiveCheck::CheckPossess(*weapon), ReceiveStatus::Limited);
    EXPECT_EQ(ReceiveCheck::Check(*GeneralItemModel::Create(GeneralItemType::Material, 1, 999),
                                  DateTime::Now() - TimeSpan::FromDays(1)),
              ReceiveStatus::Expired);

    using Data = ReceiveCheck::Data;
    ReceiveCheck neither(
        {Make<Data>("a", ReceiveStatus::Limited, weapon), Make<Data>("b", ReceiveStatus::Expired, weapon)});
    EXPECT_FALSE(neither.CanReceive());
    EXPECT_EQ(neither.GetErrorText(),
              "Some presents had expired and could not be claimed.\nSome presents could not be claimed because you "
              "have no room for them.");
    ReceiveCheck some(
        {Make<Data>("a", ReceiveStatus::Received, weapon), Make<Data>("b", ReceiveStatus::Limited, weapon)});
    EXPECT_TRUE(some.CanReceive());
    EXPECT_EQ(some.GetErrorText(), "Some presents could not be claimed because you have no room for them.");
    EXPECT_EQ(ReceiveCheck::GetErrorText({ReceiveStatus::Received}), "");
    some.SetReceived({});
    EXPECT_EQ(some.GetItems(ReceiveStatus::Expired).size(), 2u);
}

// A row names the item with its count and the whole days left, none once its time has run out; the pager of an empty
// box reads 1/1.
TEST_F(PresentBoxTest, RowsAndThePagerReadAsThePlayerSeesThem) {
    const auto present = Present("timed", 10, 3);
    present->WithTimeLimit = true;
    present->ExpireAt = DateTime::Now() + TimeSpan::FromDays(3) + TimeSpan::FromHours(20);
    PresentBoxListItemViewModel row;
    row.Setup(present);
    EXPECT_TRUE(row.IsTimeLimit());
    EXPECT_EQ(row.RemainDayText(), "3 d left");
    EXPECT_NE(row.ItemName().find("×3"), std::string::npos) << row.ItemName();
    present->ExpireAt = DateTime::Now() - TimeSpan::FromDays(1) - TimeSpan::FromHours(12);
    PresentBoxListItemViewModel ranOut;
    ranOut.Setup(present);
    EXPECT_EQ(ranOut.RemainDayText(), "0 d left") << "a present whose time has run out has no days left";

    PresentBox box;
    PresentBoxContentsViewModel contents;
    contents.Setup(box.Presents());
    Answer(*box.Presents(), 1, 0, 0, {});
    EXPECT_EQ(contents.PagerText(), "1/1");
    EXPECT_FALSE(contents.CanReceive());
    contents.Dispose();
}

} // namespace
} // namespace Velk
