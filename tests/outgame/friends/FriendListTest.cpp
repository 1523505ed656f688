/*
 * Drives a friend list model without a network: each test fills the model, calls one of its
 * methods or runs a request's OnSuccess by hand, then reads back the players, the counters or the
 * events raised. Fixture holds the model and a log that its event handlers write to, so a test can
 * check the order of events and the FriendCount at each. The later tests set up view models on the
 * same model and check that rows, tabs and badges follow it. A list must be put in place before a
 * status change or a call is tried, since the type on show decides what happens to the player.
 */
#include "outgame/friends/FriendList.h"

#include "data/characters/CharacterRecords.h"
#include "data/social/EmblemRecords.h"
#include "outgame/friends/FriendListViewModels.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

// Builds a record whose id is also its name, so a failed comparison names the player. Two calls
// with the same id give separate records that differ only by identity, which the removal test
// relies on.
Ptr<FriendModel> Player(const std::string& id, UserActiveType active = UserActiveType::Logout) {
    auto record = Make<FriendModel>();
    record->UserId = id;
    // The first letter of the id fills the ninth place: "mira" gives "10000000m". Ids that share a
    // first letter would share a code.
    record->PersonalCode = "10000000" + id.substr(0, 1);
    record->Name = id;
    record->ActiveType = active;
    return record;
}

// Keeps the order of the records, so comparing the result checks the order on show as well as who
// is in it.
std::vector<std::string> Ids(const FriendList::Records& records) {
    std::vector<std::string> ids;
    for (const auto& record : records)
        ids.push_back(record->UserId);
    return ids;
}

/// A model whose display order follows the base order at every change, as the screen's sort gives it back.
struct Fixture {
    // The handlers capture this, so a Fixture must stay where it was built: a copy would share the
    // model, whose handlers would still write to the first one's log.
    Fixture() {
        model->onChangeBaseCollection.Add(model, [this](const Ptr<FriendList>& list) {
            // Logged before the collection is updated, with the count as it stands at that moment,
            // so anything the update raises comes later in the log.
            log.push_back("base " + std::to_string(list->FriendCount));
            list->UpdateCollection(list->BaseCollection(), nullptr);
        });
        model->onListChanged.Add(model, [this](const Ptr<FriendList>& list) {
            log.push_back("changed " + std::to_string(list->FriendCount));
        });
        model->onListRemoveAt.Add(model, [this](int32_t index) { log.push_back("removed " + std::to_string(index)); });
    }
    // Puts a list in place as the starting point of a test, with the number of ids as its count
    // and 50 as its limit.
    void Show(FriendListType type, std::vector<std::string> ids) {
        FriendList::Records records;
        for (const auto& id : ids)
            records.push_back(Player(id));
        model->CurrentType = type;
        model->SetListValue(records, static_cast<int32_t>(records.size()), 50);
        // Filling the list raises events too; dropping them leaves the log with only those of the
        // step under test.
        log.clear();
    }

    // Members are initialised before the constructor's body runs, so the model exists when the
    // handlers are added to it.
    Ptr<FriendList> model = Make<FriendList>();
    std::vector<std::string> log;
};

// The list answer sets the type on show only when it succeeds, and the base change is raised before the counters move.
TEST(FriendListTest, AListAnswerSetsItsTypeAndTheCountersAfterTheBaseChange) {
    Fixture fixture;
    fixture.Show(FriendListType::Friend, {"mira"});
    const auto api = fixture.model->CreateFriendRequestReceivedListApi();
    EXPECT_EQ(fixture.model->CurrentType, FriendListType::Friend) << "nothing changes before the answer";
    auto answer = Make<FriendRequestReceivedListResponse>();
    answer->Friends = {Player("kael"), Player("ren")};
    answer->ReceivedCount = 2;
    answer->ReceivedCountLimit = 20;
    // Runs the success step directly with the prepared answer; creating the request changed
    // nothing by itself.
    api->OnSuccess(answer);
    EXPECT_EQ(fixture.model->CurrentType, FriendListType::Approval);
    EXPECT_EQ(Ids(fixture.model->FriendModels()), (std::vector<std::string>{"kael", "ren"}));
    EXPECT_EQ(fixture.model->FriendMaxCount, 20);
    // Show left a count of 1 and the answer brings 2, so "base 1" proves that the event came
    // first. Only the first and last entries are checked; what lies between is left open.
    EXPECT_EQ(fixture.log.front(), "base 1") << "the counters of the list before";
    EXPECT_EQ(fixture.log.back(), "changed 2");
}

// Each confirmed status adds the player to the list on show when it matches the list, and takes them out otherwise.
TEST(FriendListTest, AStatusChangeAddsOrRemovesByTheListOnShow) {
    // In the rows where the status does not match, "ren" was never in the list, so they prove that
    // nobody is added or lost. Taking out a listed player is checked in the next test.
    const struct {
        FriendListType shown;
        FriendStatus status;
        std::vector<std::string> after;
    } cases[] = {
        {FriendListType::Friend, FriendStatus::Friend, {"mira", "sol", "ren"}},
        {FriendListType::Friend, FriendStatus::RealFriend, {"mira", "sol", "ren"}},
        {FriendListType::Friend, FriendStatus::Sent, {"mira", "sol"}},
        {FriendListType::Applying, FriendStatus::Sent, {"mira", "sol", "ren"}},
        {FriendListType::Approval, FriendStatus::Receive, {"mira", "sol", "ren"}},
        {FriendListType::Approval, FriendStatus::Friend, {"mira", "sol"}},
    };
    for (const auto& [shown, status, after] : cases) {
        // A new model for each case, so a player added by one does not count in the next.
        Fixture fixture;
        fixture.Show(shown, {"mira", "sol"});
        fixture.model->OnChangedFriendStatus(status, Player("ren"));
        EXPECT_EQ(Ids(fixture.model->FriendModels()), after) << int(shown) << " " << int(status);
        EXPECT_EQ(fixture.model->FriendCount, static_cast<int32_t>(after.size()));
    }
}

TEST(FriendListTest, RemovingTheLastPlayerRaisesItsIndexThenTheBaseChange) {
    Fixture fixture;
    fixture.Show(FriendListType::Approval, {"kael"});
    // This is a new record, not the one in the list, so the player has to be found by content
    // rather than by pointer.
    fixture.model->OnChangedFriendStatus(FriendStatus::Friend, Player("kael"));
    EXPECT_EQ(fixture.model->FriendCount, 0);
    // Here the count has already dropped to 0 when the base change is raised, unlike a list
    // answer, where that event still sees the old count.
    EXPECT_EQ(fixture.log, (std::vector<std::string>{"removed 0", "base 0", "changed 0"}));
    fixture.log.clear();
    fixture.model->RemoveFriendListItem(*Player("nobody"));
    EXPECT_EQ(fixture.log, (std::vector<std::string>{"base 0", "changed 0"})) << "a missing player removes nothing";
}

// A confirmed call changes the list; the same call refused never runs the model's step.
TEST(FriendListTest, ACallChangesTheListOnlyWhenItSucceeds) {
    Fixture fixture;
    fixture.Show(FriendListType::Friend, {"mira", "sol"});
    // Taken from the list on show, where index 1 is the second id given to Show.
    const Ptr<FriendModel> sol = fixture.model->FriendModels()[1];
    const auto api = fixture.model->CreateFriendDeleteApi(sol);
    EXPECT_EQ(std::string(api->Param->ToUserId), "sol");
    EXPECT_EQ(fixture.model->FriendCount, 2);
    // The response is left empty, so the player to remove comes from the record given when the
    // request was created.
    api->OnSuccess(Make<FriendDeleteResponse>());
    EXPECT_EQ(Ids(fixture.model->FriendModels()), std::vector<std::string>{"mira"});
    const auto accept = fixture.model->CreateFriendRequestAcceptApi(Player("kael"));
    EXPECT_EQ(std::string(accept->Param->FromUserId), "kael");
}

TEST(FriendListTest, OnlyTheRowButtonsReachTheirCallbacks) {
    Fixture fixture;
    std::vector<std::string> raised;
    // Makes a handler that notes its own name. The name is captured by value because the handler
    // outlives this call, while the list is captured by reference and shared by all six.
    const auto note = [&](const char* name) {
        return Action<Ptr<FriendModel>>([&raised, name](const Ptr<FriendModel>&) { raised.emplace_back(name); });
    };
    fixture.model->onParty.Add(note("party"));
    fixture.model->onUnfollow.Add(note("unfollow"));
    fixture.model->onCancelApplying.Add(note("cancelApplying"));
    fixture.model->onApproval.Add(note("approval"));
    fixture.model->onCancelRequest.Add(note("cancelRequest"));
    fixture.model->onRequestFollow.Add(note("requestFollow"));
    // Eight values are sent and six names are expected, so two of the values must reach none of
    // these handlers. The expected order is that of the event values.
    for (int event = 0; event <= 7; ++event)
        fixture.model->OnItemButtonEvent(static_cast<FriendListEvent>(event), Player("mira"));
    EXPECT_EQ(raised, (std::vector<std::string>{"party", "unfollow", "cancelApplying", "approval", "cancelRequest",
                                                "requestFollow"}));
}

// The rows: the buttons follow the list on show whatever the player's own state, and an unset activity is online.
TEST(FriendListTest, RowsShowTheButtonsOfTheListAndTheTabMovesWithTheAnswer) {
    Testing::LoadTexts();
    Fixture fixture;
    const auto view = Make<FriendListViewModel>();
    // Set up while the model is still empty, so the rows and the tab checked below must come from
    // later changes to the model.
    view->Setup(fixture.model, "123456789");
    std::vector<int32_t> asked;
    view->OnClickTab.Add(view, [&](int32_t index) { asked.push_back(index); });
    // The first player has the zero value in place of the helper's Logout, which would not test
    // the unset case.
    auto records = FriendList::Records{Player("mira", UserActiveType{}), Player("sol", UserActiveType::Dungeon)};
    fixture.model->CurrentType = FriendListType::Approval;
    fixture.model->SetListValue(records, 2, 20);
    fixture.model->UpdateCollection(fixture.model->BaseCollection(), nullptr);
    ASSERT_EQ(view->Friends().Count(), 2);
    EXPECT_EQ(view->Tab(), 2);
    EXPECT_EQ(view->FriendCountTitle(), "Requests received");
    const auto first = view->Friends()[0];
    EXPECT_TRUE(first->ApprovalButtons());
    EXPECT_FALSE(first->FriendButtons() || first->ApplyingButtons());
    EXPECT_TRUE(first->IsOnline());
    EXPECT_TRUE(view->Friends()[1]->IsInQuest());
    // Tab 2 is already on show, so this click adds nothing; the click on 0 is noted, yet Tab()
    // stays 2 because no new list has been set.
    view->ClickTab(2);
    view->ClickTab(0);
    EXPECT_EQ(asked, std::vector<int32_t>{0}) << "the tab on show asks for nothing";
    EXPECT_EQ(view->Tab(), 2) << "the tab moves when the list arrives";

    // Accepting on the received list removes the row and lowers the counter.
    fixture.model->CreateFriendRequestAcceptApi(first->Record())->OnSuccess(Make<FriendRequestAcceptResponse>());
    // Nothing was called on the view itself: its rows and its count went from 2 to 1 by following
    // the model.
    EXPECT_EQ(view->Friends().Count(), 1);
    EXPECT_EQ(view->FriendCount(), 1);
}

// The chat badge counts a friend's unread messages; a player played with lately who is no friend shows none.
TEST(FriendListTest, TheChatBadgeCountsUnreadMessagesOfFriendsOnly) {
    Testing::LoadTexts();
    Fixture fixture;
    fixture.model->CurrentType = FriendListType::Friend;
    auto mira = Player("mira");
    mira->UnreadMessageCount = 3;
    const auto row = Make<FriendListItemViewModel>();
    row->Setup(mira, fixture.model);
    EXPECT_TRUE(row->FriendChatBadge()->IsEnabled());
    EXPECT_EQ(row->FriendChatBadge()->Count(), 3);

    // The same record with 3 unread messages is used throughout, so the status held beside it is
    // all that differs between the cases.
    for (const auto& [status, shown] : {std::pair{FriendStatus::Friend, true}, std::pair{FriendStatus::Sent, false},
                                        std::pair{FriendStatus::None, false}}) {
        auto played = Make<RecentPlayedUserModel>();
        played->User = mira;
        played->FriendStatus = status;
        const auto recent = Make<FriendListItemViewModel>();
        recent->Setup(played, fixture.model);
        EXPECT_EQ(recent->FriendChatBadge()->IsEnabled(), shown) << static_cast<int>(status);
        // The count must be 0 as well, not merely hidden behind a disabled badge.
        EXPECT_EQ(recent->FriendChatBadge()->Count(), shown ? 3 : 0) << static_cast<int>(status);
    }
}

// A row shows the player's character, marked as a friend's once the friendship was accepted, and the title they wear;
// a player without a title shows none.
TEST(FriendListTest, ARowShowsTheCharacterMarkedOnceAFriendAndTheTitleWorn) {
    Testing::LoadTexts();
    Fixture fixture;
    fixture.model->CurrentType = FriendListType::Friend;
    auto mira = Player("mira");
    mira->CharacterThumbnail = Make<CharacterThumbnailModel>();
    mira->CharacterThumbnail->CharacterIconId = 1005;
    mira->Emblem = Make<EmblemModel>();
    mira->Emblem->EmblemId = 1002;
    mira->Emblem->Text = "Monster Tamer";
    const struct {
        DateTime acceptedAt;
        bool friendMark;
    } cases[] = {{DateTime::MinValue(), false}, {DateTime::Now(), true}};
    for (const auto& test : cases) {
        // The list on show is Friend in both cases, so the mark must come from this time: the
        // minimum value means not yet accepted.
        mira->AcceptedAt = test.acceptedAt;
        const auto row = Make<FriendListItemViewModel>();
        row->Setup(mira, fixture.model);
        EXPECT_FALSE(row->CharacterThumbnail()->IsDisplayUnset());
        EXPECT_EQ(row->CharacterThumbnail()->IsFriend(), test.friendMark);
        EXPECT_TRUE(row->Emblem()->IsSet());
        EXPECT_EQ(row->Emblem()->EmblemText(), "Monster Tamer");
    }
    // The helper sets neither a character nor a title, so this also checks that a row can be set
    // up from a record without them.
    const auto plain = Make<FriendListItemViewModel>();
    plain->Setup(Player("sol"), fixture.model);
    EXPECT_FALSE(plain->Emblem()->IsSet());
    EXPECT_TRUE(plain->CharacterThumbnail()->IsDisplayUnset());
}

} // namespace
} // namespace Velk
