/*
 * Takes a Breeding through choosing the parents, stepping through the confirmation, refusing
 * favourites, and requesting the preview and the completion. The first tests need neither screen
 * nor server, the favourite tests need a screen for the message, and the request tests register a
 * user on the test server. For those, local records get the ids of the server's monsters, so that
 * a choice made here names a monster that the server knows. Events are collected in lists, which
 * makes both their order and their absence visible.
 */
#include "outgame/breeding/Breeding.h"
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "outgame/breeding/BreedingModels.h"
#include "outgame/breeding/parents/BreedingMountMonsterAssign.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "support/game/PlainRequester.h"
#include "support/game/ScreenTest.h"
#include "support/services/NetworkTest.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// The extra fields are raw JSON put behind the kind's id, so a text that is not empty must begin
// with a comma.
Ptr<UserMountMonsterModel> Monster(const std::string& id, const std::string& fields = "") {
    Store<MountMonsterModel>(R"({"MountMonsterId": 1, "Grade": 1})");
    return Store<UserMountMonsterModel>(R"({"UserMountMonsterId": ")" + id + R"(", "MountMonsterId": 1)" + fields +
                                        "}");
}

Ptr<Breeding> NewBreeding() {
    return Make<Breeding>(Make<FarmBreedingDataSetModel>());
}

TEST(BreedingTest, ASideIsToldOfAnotherMonsterButTheRightSideNotOfNoneOverNone) {
    const auto breeding = NewBreeding();
    std::vector<std::string> told;
    const auto name = [](const Ptr<UserMountMonsterModel>& monster) {
        return monster ? std::string(monster->UserMountMonsterId) : std::string("none");
    };
    breeding->MonsterPair()->OnChangeMaleMonster.Add(
        [&](const Ptr<UserMountMonsterModel>& monster) { told.push_back("left " + name(monster)); });
    breeding->MonsterPair()->OnChangeFemaleMonster.Add(
        [&](const Ptr<UserMountMonsterModel>& monster) { told.push_back("right " + name(monster)); });

    const auto a = Monster("a");
    // None over none is told on the left side but not on the right, so the list starts with "left
    // none" alone.
    breeding->SelectLeftMountMonster(nullptr);
    breeding->SelectRightMountMonster(nullptr);
    breeding->DecideMountMonster(Breeding::Location::Right, a);
    // Another record with the id "a" counts as the same monster, so the right side tells nothing
    // new.
    breeding->DecideMountMonster(Breeding::Location::Right, Monster("a"));
    breeding->DecideMountMonster(Breeding::Location::Left, a);
    breeding->SelectLeftMountMonster(a);
    // Refresh empties both sides, the left one first, which gives the last two entries.
    breeding->Refresh();
    EXPECT_EQ(told, (std::vector<std::string>{"left none", "right a", "left a", "left none", "right none"}));
    EXPECT_FALSE(breeding->LeftUserMountMonster());
    EXPECT_FALSE(breeding->RightUserMountMonster());
}

TEST(BreedingTest, EachStepOfTheConfirmationIsToldAlsoWhenTheStateStaysTheSame) {
    const auto breeding = NewBreeding();
    std::vector<FriendBreedingUserState> states;
    // The action is kept in a variable because the same one has to be handed over again to
    // unsubscribe.
    const Action<FriendBreedingUserState> follow = [&](FriendBreedingUserState state) { states.push_back(state); };
    breeding->SubscribeChangeState(follow);
    breeding->ForwardToConfirm();
    breeding->Reject();
    breeding->Reject();
    breeding->ForwardToConfirm();
    breeding->Accept();
    breeding->UnsubscribeChangeState(follow);
    // This step comes after unsubscribing and must not appear in the list.
    breeding->Reject();
    using enum FriendBreedingUserState;
    // The first None comes from subscribing, which tells the current state at once. The five steps
    // follow, with WaitMonsterSelect twice for the two rejections. Since the using declaration,
    // Breeding here means the state and not the class.
    EXPECT_EQ(states, (std::vector{None, WaitAcceptMonster, WaitMonsterSelect, WaitMonsterSelect, WaitAcceptMonster,
                                   Breeding}));
    EXPECT_TRUE(breeding->CanMoveToSkillTraining());
    EXPECT_TRUE(breeding->CanBackProgress());
}

struct BreedingFavoriteTest : ScreenTest {};

TEST_F(BreedingFavoriteTest, AFavouriteParentKeepsThePairFromBreedingAndIsNamed) {
    const auto breeding = NewBreeding();
    breeding->SelectLeftMountMonster(Monster("male", R"(, "Name": "Pip")"));
    breeding->SelectRightMountMonster(Monster("female", R"(, "Name": "Ada", "IsFavorite": true)"));
    // True means that the pair is held back, and the call has then also put up the message itself.
    EXPECT_TRUE(breeding->CheckFavoriteBreedingMonster());
    SettleScreens();
    EXPECT_TRUE(FindUIText("Ada is a favorite and cannot be bred."));
    EXPECT_EQ(breeding->UserState(), FriendBreedingUserState::None) << "nothing else changes";
}

TEST_F(BreedingFavoriteTest, WithBothFavouritesTheMaleIsNamedAndWithNeitherNothingShows) {
    const auto breeding = NewBreeding();
    breeding->SelectLeftMountMonster(Monster("male", R"(, "Name": "Pip")"));
    breeding->SelectRightMountMonster(Monster("female", R"(, "Name": "Ada")"));
    EXPECT_FALSE(breeding->CheckFavoriteBreedingMonster());
    SettleScreens();
    EXPECT_FALSE(FindUIText("cannot be bred"));

    // The flags are set on the records that the breeding already holds, so the parents need not be
    // selected again for the next check.
    breeding->LeftUserMountMonster()->IsFavorite = true;
    breeding->RightUserMountMonster()->IsFavorite = true;
    EXPECT_TRUE(breeding->CheckFavoriteBreedingMonster());
    SettleScreens();
    EXPECT_TRUE(FindUIText("Pip is a favorite and cannot be bred."));
}

// The veteran's mount1 is a grade-1 male of kind 1 and mount4 a grade-1 female of kind 111, which give kind 112.
struct BreedingRequestTest : NetworkTest {
    // Register runs after the base has been constructed with its start state, and the parents' ids
    // are built from the user id it returns. Kind 112 is stored so that the child's id leads to a
    // record. Monster gives both parents kind 1 locally; the answer 112 shows that the server goes
    // by its own records.
    BreedingRequestTest() : NetworkTest({.startState = "veteran"}), userId(Register()) {
        Store<MountMonsterModel>(R"({"MountMonsterId": 112, "Grade": 2})");
        breeding->SelectLeftMountMonster(Monster(userId + "-mount1"));
        breeding->SelectRightMountMonster(Monster(userId + "-mount4"));
    }

    std::string userId;
    Ptr<Breeding> breeding = NewBreeding();
    PlainRequester requester;
};

TEST_F(BreedingRequestTest, ThePreviewIsKeptAndToldAndTheCompletionGivesTheBornMonster) {
    std::vector<Ptr<BreedingPreviewMonster>> previews;
    // The listener is added before the request, so that the preview is caught when the answer
    // arrives.
    breeding->OnBreedMountMonsterChange.Add(
        [&](const Ptr<BreedingPreviewMonster>& preview) { previews.push_back(preview); });
    const auto preview = breeding->RequestBreedingPreview(requester);
    // The running mark is set as soon as the request is made, before an answer can come, and is
    // gone once it has completed.
    EXPECT_TRUE(breeding->IsApiRunning());
    EXPECT_TRUE(RunUntilInRealTime([&] { return preview->Completed(); }));
    EXPECT_FALSE(breeding->IsApiRunning());
    ASSERT_EQ(previews.size(), 1u);
    // Listeners get the same object that the breeding keeps, not a copy.
    EXPECT_EQ(previews[0], breeding->BreedMountMonsterInfo());
    ASSERT_TRUE(previews[0]->MountMonster());
    EXPECT_EQ(previews[0]->MountMonster()->MountMonsterId, 112);

    const auto complete = breeding->RequestBreedingComplete(requester);
    EXPECT_TRUE(breeding->IsApiRunning());
    const Ptr<MountMonsterBornResultModel> born = Await(complete);
    EXPECT_FALSE(breeding->IsApiRunning());
    ASSERT_TRUE(born);
    EXPECT_EQ(born, breeding->BornResult());
    ASSERT_TRUE(born->UserMountMonster()) << "the child reaches the registry";
    EXPECT_EQ(born->UserMountMonster()->MountMonsterId, 112);
}

TEST_F(BreedingRequestTest, AFailedRequestKeepsWhatWasThereAndEndsTheRunningMark) {
    // With mount1 on both sides the pair is refused, so both requests below fail.
    breeding->SelectRightMountMonster(Monster(userId + "-mount1"));
    const auto preview = breeding->RequestBreedingPreview(requester);
    // The alert's button has to be answered and the frames settled before the request counts as
    // failed. The completion goes the same way.
    TakeAlert().onButton();
    Settle();
    EXPECT_TRUE(preview->Failed());
    EXPECT_FALSE(breeding->BreedMountMonsterInfo());
    const auto complete = breeding->RequestBreedingComplete(requester);
    TakeAlert().onButton();
    Settle();
    EXPECT_TRUE(complete->Failed());
    EXPECT_FALSE(breeding->BornResult());
    EXPECT_FALSE(breeding->IsApiRunning());
}

TEST_F(BreedingRequestTest, TheTutorialsPairLimitsTheListsAndItsBreedingGoesToTheTutorial) {
    SignIn(userId);
    server.MakeTutorialsPending(userId, {TutorialType::FarmBreed});
    // Both records get an owner, a gender and the mark for being available, which the plain ones
    // lack, so that both can appear as candidates for the right side.
    for (const char* id : {"-mount4", "-mount7"})
        Store<UserMountMonsterModel>(R"({"UserMountMonsterId": ")" + userId + id + R"(", "UserId": ")" + userId +
                                     R"(", "MountMonsterId": 1, "Gender": 2, "IsBreedingAvailable": true})");
    // Builds the list anew at each call, so that it follows the breeding's present state. An entry
    // for taking the monster off would show as "-".
    const auto openList = [this] {
        std::vector<std::string> ids;
        const auto list = Make<BreedingMountMonsterAssign>(breeding, Breeding::Location::Right, false, 5);
        for (const auto& entry : list->SortedInfoList())
            ids.push_back(entry->IsUnset() ? "-" : std::string(entry->Info->UserMountMonster->UserMountMonsterId));
        return ids;
    };
    // With the right side empty the list has no such entry, and both candidates stand in it before
    // the tutorial's pair is known.
    breeding->SelectRightMountMonster(nullptr);
    EXPECT_EQ(openList(), (std::vector<std::string>{userId + "-mount4", userId + "-mount7"}));

    const auto target = breeding->RequestTutorialBreedingTarget(requester);
    EXPECT_TRUE(RunUntilInRealTime([&] { return target->Completed(); }));
    ASSERT_TRUE(breeding->TutorialTargetUserMountMonsterIds());
    EXPECT_EQ(openList(), std::vector<std::string>{userId + "-mount4"}) << "the first candidate of the pair";

    // The right side was emptied above, so the tutorial's candidate must be chosen before
    // completing.
    breeding->SelectRightMountMonster(Monster(userId + "-mount4"));
    Await(breeding->RequestBreedingComplete(requester));
    EXPECT_TRUE(breeding->BornResult());
    // The same RequestBreedingComplete as in the ordinary case now goes to the tutorial's address,
    // once, and the ordinary one gets nothing.
    EXPECT_EQ(server.Requests("/api/tutorial/breeding-complete").size(), 1u);
    EXPECT_TRUE(server.Requests("/api/breeding/complete").empty());
}

} // namespace
} // namespace Velk
