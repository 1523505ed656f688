/*
 * Checks how a cost in orbs or tickets is divided, worded and confirmed. The first tests store a
 * player's orbs, build a ConsumeOrbTicket and read the view models set up from it. The later ones
 * push the confirm scene over the same stored orbs and tap its buttons, counting how often the
 * action runs. The orbs have to be stored before a cost is built or a scene opened, because the
 * split depends on what the player holds.
 */
#include "outgame/gacha/ConsumeOrbConfirmScene.h"

#include "data/account/UserAttributeModel.h"
#include "engine/core/format/Format.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

constexpr const char* USER = "orbs";

// Signs the player in and stores their orbs as a total with its two parts: HoldOrbs(3, 10) gives
// Gold 13, PaidGold 10 and FreeGold 3. The doubled braces in the format are literal JSON braces.
void HoldOrbs(int32_t free, int32_t paid) {
    SignIn(USER);
    Store<CurrentGoldModel>(
        Format(R"({{"UserId": "{0}", "Gold": {1}, "PaidGold": {2}, "FreeGold": {3}}})", USER, free + paid, paid, free));
}

// One case: the orbs held, the cost, and how much of that cost each part is expected to pay. In
// each row freeTaken and paidTaken add up to cost.
struct Split {
    int32_t free;
    int32_t paid;
    int32_t cost;
    int32_t freeTaken;
    int32_t paidTaken;
};

// Free orbs pay first; the view shows what each part holds and what is left of it.
TEST(ConsumeOrbTicketTest, FreeOrbsPayFirstAndTheViewShowsWhatIsLeftOfEachPart) {
    StartScreens();
    // The row {3, 10, 5, 3, 2} is the mixed case: 3 free orbs cover part of the cost of 5 and the
    // paid ones give the other 2, leaving 0 free and 8 paid. The last two rows cost nothing and
    // must take nothing, with or without orbs held.
    for (const Split& split : std::vector<Split>{{0, 10, 4, 0, 4},
                                                 {5, 10, 5, 5, 0},
                                                 {3, 10, 5, 3, 2},
                                                 {10, 0, 5, 5, 0},
                                                 {0, 0, 0, 0, 0},
                                                 {7, 3, 0, 0, 0}}) {
        SCOPED_TRACE(Format("free {0}, paid {1}, cost {2}", split.free, split.paid, split.cost));
        HoldOrbs(split.free, split.paid);
        // The first argument is the cost in orbs; the two zeros are the tickets held and the
        // tickets asked, so this is a pure orb cost.
        const ConsumeOrbTicket cost(split.cost, 0, 0);
        EXPECT_EQ(cost.ConsumeFreeOrb(), split.freeTaken);
        EXPECT_EQ(cost.ConsumePaidOrb(), split.paidTaken);

        const auto confirm = Make<ConsumeOrbConfirmViewModel>();
        confirm->Setup(cost);
        EXPECT_EQ(confirm->UserFreeOrbAmount(), split.free);
        EXPECT_EQ(confirm->UserPaidOrbAmount(), split.paid);
        // The Consumed amounts are what remains after paying, not what was taken.
        EXPECT_EQ(confirm->ConsumedFreeOrbAmount(), split.free - split.freeTaken);
        EXPECT_EQ(confirm->ConsumedPaidOrbAmount(), split.paid - split.paidTaken);

        const auto ticket = Make<ConsumeOrbTicketConfirmViewModel>();
        ticket->Setup(cost);
        EXPECT_FALSE(ticket->IsConsumeTicket());
        EXPECT_EQ(ticket->UserFreeOrbAmount(), split.free) << "a draw that costs nothing shows the orbs held too";
        EXPECT_EQ(ticket->UserPaidOrbAmount(), split.paid);
        EXPECT_EQ(ticket->ConsumedFreeOrbAmount(), split.free - split.freeTaken);
        EXPECT_EQ(ticket->ConsumedPaidOrbAmount(), split.paid - split.paidTaken);
    }
}

// A ticket cost shows the tickets held and left, and leaves the orb values of an earlier orb cost as they were.
TEST(ConsumeOrbTicketTest, ATicketCostShowsTicketsAndKeepsTheOrbValues) {
    StartScreens();
    HoldOrbs(3, 10);
    const auto ticket = Make<ConsumeOrbTicketConfirmViewModel>();
    ticket->Setup(ConsumeOrbTicket(5, 0, 0));
    // Holds 3 tickets and asks for 1, which leaves 2. The orb cost is now 0, so orb values worked
    // out afresh would read 3 free and 10 paid; the 0 and 8 expected below are those of the
    // earlier cost of 5.
    ticket->Setup(ConsumeOrbTicket(0, 3, 1));
    EXPECT_TRUE(ticket->IsConsumeTicket());
    EXPECT_EQ(ticket->UserTicketAmount(), 3);
    EXPECT_EQ(ticket->ConsumedTicketAmount(), 2);
    EXPECT_EQ(ticket->UserFreeOrbAmount(), 3);
    EXPECT_EQ(ticket->ConsumedFreeOrbAmount(), 0);
    EXPECT_EQ(ticket->ConsumedPaidOrbAmount(), 8);

    int clicks = 0;
    ticket->OnClickOk.Add([&] { ++clicks; });
    ticket->ClickOk();
    EXPECT_EQ(clicks, 1);
}

// The texts: a dialog only when a text is given, the sentence formatted with the orbs, the OK text replaced only when
// one is given.
TEST(ConsumeOrbTicketTest, TheDialogTextsComeFromTheCostOnlyWhenGiven) {
    StartScreens();
    HoldOrbs(10, 0);
    // With each text empty there is no dialog parameter, whichever constructor is used. The third
    // text is the OK label, and it alone is enough to make one.
    EXPECT_FALSE(ConsumeOrbTicket("", "", 5, 0, 0).Param());
    EXPECT_FALSE(ConsumeOrbTicket("", "", "", 5, 0, 0).Param());
    ASSERT_TRUE(ConsumeOrbTicket("", "", "Draw", 5, 0, 0).Param());
    EXPECT_TRUE(ConsumeOrbTicket("", "", "Draw", 5, 0, 0).Param()->IsOverrideOkText());

    const auto plain = Make<ConsumeOrbConfirmViewModel>();
    plain->Setup(ConsumeOrbTicket(5, 0, 0));
    EXPECT_EQ(plain->Title(), "");
    EXPECT_EQ(plain->Sentence(), "");
    EXPECT_EQ(plain->OkText(), "OK");

    const auto param = Make<ConsumeOrbConfirmSceneParam>();
    param->Title = "Shorten";
    param->Sentence = "Spend {0} orbs?";
    param->ConsumeOrb = 7;
    const auto given = Make<ConsumeOrbConfirmViewModel>();
    // The {0} of the sentence takes the orb cost, here 7. The parameter is turned into a ticket
    // again after OkText changes, so the same view model must pick up the new label.
    given->Setup(param->ToConsumeOrbTicket());
    EXPECT_EQ(given->Title(), "Shorten");
    EXPECT_EQ(given->Sentence(), "Spend 7 orbs?");
    EXPECT_EQ(given->OkText(), "OK") << "an empty OK text keeps the default";
    param->OkText = "Spend";
    given->Setup(param->ToConsumeOrbTicket());
    EXPECT_EQ(given->OkText(), "Spend");
}

// Opens the confirm scene at a given cost and counts in confirmed each time its OK action runs.
// The count is never reset within a test, so it also covers questions opened earlier in it.
struct ConsumeOrbConfirmSceneTest : ScreenTest {
    Engine::Handle<ConsumeOrbConfirmScene> Open(int32_t cost) {
        const auto param = Make<ConsumeOrbConfirmSceneParam>();
        param->Title = "Shorten Cool Time";
        param->Sentence = "Spend {0} orbs to end the cool time?";
        param->ConsumeOrb = cost;
        param->OnOK.Add([this] { ++confirmed; });
        return PushScreen<ConsumeOrbConfirmScene>(Value(param));
    }

    int confirmed = 0;
    OffScreen screen;
};

// With exactly the orbs asked, the question shows the split; OK runs the action once and closes, Cancel only closes.
TEST_F(ConsumeOrbConfirmSceneTest, EnoughOrbsShowTheSplitAndOnlyOkRunsTheAction) {
    // The held 3 and 10 make exactly 13, the largest cost that can still be paid, so both parts
    // must end at 0.
    HoldOrbs(3, 10);
    const auto confirm = Open(13);
    ASSERT_TRUE(confirm && confirm->ViewModel());
    EXPECT_EQ(TextOfUI("Banner/Title"), "Shorten Cool Time");
    EXPECT_EQ(TextOfUI("Body/Sentence"), "Spend 13 orbs to end the cool time?");
    EXPECT_EQ(TextOfUI("Free/Held"), "3");
    EXPECT_EQ(TextOfUI("Free/Left"), "0");
    EXPECT_EQ(TextOfUI("Paid/Held"), "10");
    EXPECT_EQ(TextOfUI("Paid/Left"), "0");
    screen.Screenshot("consume-orb-confirm");

    Tap(FindUI("Buttons/Cancel"));
    SettleScreens();
    EXPECT_FALSE(TopScreen().Is<ConsumeOrbConfirmScene>());
    EXPECT_EQ(confirmed, 0);

    // Asks afresh once the cancelled question is gone. The count is still 0 here, so the 1 below
    // can only come from this OK.
    Open(13);
    Tap(FindUI("Buttons/Ok"));
    SettleScreens();
    EXPECT_FALSE(TopScreen().Is<ConsumeOrbConfirmScene>());
    EXPECT_EQ(confirmed, 1);
}

// One orb short, the question is never asked: the offer to buy more says the store is coming, and neither answer runs
// the action.
TEST_F(ConsumeOrbConfirmSceneTest, OneOrbShortOffersTheStoreAndNeverRunsTheAction) {
    HoldOrbs(3, 9);
    // The 3 free and 9 paid orbs make 12 against a cost of 13. Both answers to the offer are
    // tried, each on a newly opened scene.
    for (const bool buy : {true, false}) {
        SCOPED_TRACE(buy ? "Yes" : "No");
        const auto confirm = Open(13);
        ASSERT_TRUE(confirm);
        // The scene itself is there, but without a view model, since the question was not set up;
        // the split is missing from the screen for the same reason.
        EXPECT_FALSE(confirm->ViewModel());
        ASSERT_TRUE(FindUIText("You do not have enough orbs."));
        EXPECT_FALSE(FindUI("Free/Held"));
        if (buy) {
            screen.Screenshot("consume-orb-lack");
            Tap(FindUI("Buttons/Submit"));
            SettleScreens();
            ASSERT_TRUE(FindUIText("Coming Soon"));
            // Closes the notice about the store, which has a Submit button of its own. The No
            // answer closes the offer directly, so one settle below serves both paths.
            Tap(FindUI("Buttons/Submit"));
        } else {
            Tap(FindUI("Buttons/Cancel"));
        }
        SettleScreens();
        EXPECT_FALSE(TopScreen().Is<ConsumeOrbConfirmScene>());
        EXPECT_FALSE(FindUIText("Coming Soon"));
        EXPECT_EQ(confirmed, 0);
    }
}

} // namespace
} // namespace Velk
