/*
 * Checks the state kept for one player's detail: the relation, the unit detail flag, whether the
 * player is the signed-in one, and the friend calls made for them. Each test gives its own
 * UserDetails an answer through Setup, then acts on it and compares both the stored value and what
 * the change listeners heard. No server takes part, so answers are built by hand and a call's
 * success is raised directly.
 */
#include "outgame/friends/UserDetails.h"

#include "data/account/UserAttributeModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// Builds the smallest answer the tests need: a friend record with only its UserId set, and the
// relation beside it in the response, not in the record.
Ptr<FriendDetailResponse> Detail(const std::string& userId, FriendStatus status) {
    auto response = Make<FriendDetailResponse>();
    response->Friend = Make<FriendModel>();
    response->Friend->UserId = userId;
    response->FriendStatus = status;
    return response;
}

// The relation starts as the answer gives it and follows each update, which is told in order; the unit detail flag
// flips and is told too.
TEST(UserDetailsTest, TheRelationAndTheUnitDetailFollowTheirUpdates) {
    UserDetails details;
    details.Setup("100000003", Detail("kael", FriendStatus::Receive), nullptr);
    EXPECT_EQ(details.PersonalId(), "100000003");
    EXPECT_EQ(details.FriendStatus(), FriendStatus::Receive);
    std::vector<FriendStatus> told;
    // The listener joins after Setup, so the Receive of the answer is not among the values told,
    // only the two updates.
    details.onChangedFriendStatus.Add([&told](FriendStatus status) { told.push_back(status); });
    details.UpdateFriendStatus(FriendStatus::Friend);
    details.UpdateFriendStatus(FriendStatus::None);
    EXPECT_EQ(details.FriendStatus(), FriendStatus::None);
    EXPECT_EQ(told, (std::vector<FriendStatus>{FriendStatus::Friend, FriendStatus::None}));

    std::vector<bool> toggled;
    details.onToggleUnitDetail.Add([&toggled](bool active) { toggled.push_back(active); });
    EXPECT_FALSE(details.ActiveUnitDetail());
    details.ToggleUnitDetail();
    details.ToggleUnitDetail();
    EXPECT_EQ(toggled, (std::vector<bool>{true, false}));
}

// The same object is set up three times, so each Setup has to replace the player of the one
// before. The last answer has no friend record at all, and must give false instead of reading a
// UserId.
TEST(UserDetailsTest, IsSelfOnlyForTheSignedInPlayersOwnRecord) {
    Database::I().Clear();
    SignIn("me");
    UserDetails details;
    details.Setup("", Detail("me", FriendStatus::None), nullptr);
    EXPECT_TRUE(details.IsSelf());
    details.Setup("", Detail("kael", FriendStatus::None), nullptr);
    EXPECT_FALSE(details.IsSelf());
    details.Setup("", Make<FriendDetailResponse>(), nullptr);
    EXPECT_FALSE(details.IsSelf()) << "an answer without a record";
}

// Each call names the shown player in the field its endpoint reads, and changes no relation of its own.
TEST(UserDetailsTest, TheCallsNameThePlayerAndLeaveTheRelationToTheScreen) {
    UserDetails details;
    details.Setup("100000004", Detail("tove", FriendStatus::Sent), nullptr);
    // A reference into the answer that details holds; it stays good because Setup is not called
    // again in this test.
    const FriendModel& record = *details.FriendDetailResponse()->Friend;
    int told = 0;
    details.onChangedFriendStatus.Add([&told](FriendStatus) { ++told; });

    const auto remove = details.CreateFriendDeleteApi(record);
    const auto send = details.CreateFriendRequestSendApi(record);
    const auto cancel = details.CreateFriendRequestCancelApi(record);
    const auto accept = details.CreateFriendRequestAcceptApi(record);
    const auto reject = details.CreateFriendRequestRejectApi(record);
    EXPECT_EQ(std::string(remove->Param->ToUserId), "tove");
    EXPECT_EQ(std::string(send->Param->ToUserId), "tove");
    EXPECT_EQ(std::string(cancel->Param->ToUserId), "tove");
    EXPECT_EQ(std::string(accept->Param->FromUserId), "tove");
    EXPECT_EQ(std::string(reject->Param->FromUserId), "tove");
    // Raises success by hand, as an answered call would. Sent must survive both a cancel and an
    // accept, since changing it is left to UpdateFriendStatus.
    cancel->OnSuccess(Make<FriendRequestCancelResponse>());
    accept->OnSuccess(Make<FriendRequestAcceptResponse>());
    EXPECT_EQ(told, 0);
    EXPECT_EQ(details.FriendStatus(), FriendStatus::Sent);
}

} // namespace
} // namespace Velk
