/*
 * Runs a table of balances and prices through AfterSpending and compares the wallet it returns, or
 * its refusal, with the expected free and paid orbs left.
 */
#include "devserver/Wallet.h"

#include <gtest/gtest.h>

using namespace DevServer;

namespace {

// Orbs are spent free ones first; a price in paid orbs takes paid ones alone; a spend that the orbs it may take do
// not cover is refused whole.
TEST(Wallet, SpendsFreeOrbsFirstAndPaidOnesWhereOnlyTheyWill) {
    struct Case {
        std::int64_t free, paid, price;
        Orbs which;
        // Free orbs left, then paid ones; nullopt where the spend must be refused.
        std::optional<std::pair<std::int64_t, std::int64_t>> left;
    };
    // A price of 350 takes all 300 free orbs and 50 paid ones, leaving 0 and 50. A zero price
    // passes even on an empty wallet, while a negative one is refused.
    const Case cases[] = {
        {300, 100, 50, Orbs::Any, {{250, 100}}},
        {300, 100, 350, Orbs::Any, {{0, 50}}},
        {300, 100, 400, Orbs::Any, {{0, 0}}},
        {300, 100, 401, Orbs::Any, std::nullopt},
        {300, 100, 50, Orbs::PaidOnly, {{300, 50}}},
        {300, 100, 101, Orbs::PaidOnly, std::nullopt},
        {0, 0, 0, Orbs::Any, {{0, 0}}},
        {10, 0, -1, Orbs::Any, std::nullopt},
    };
    for (const Case& test : cases) {
        const Json gold = {
            {"userId", "u"}, {"gold", test.free + test.paid}, {"freeGold", test.free}, {"paidGold", test.paid}};
        const std::optional<Json> after = AfterSpending(gold, test.price, test.which);
        const std::string what = std::to_string(test.price) + " of " + gold.dump();
        // Ends the test on a mismatch, so that left holds a value wherever it is read below.
        ASSERT_EQ(after.has_value(), test.left.has_value()) << what;
        if (!after)
            continue;
        EXPECT_EQ(after->at("freeGold"), test.left->first) << what;
        EXPECT_EQ(after->at("paidGold"), test.left->second) << what;
        // The total is stored beside its two parts, so a spend must lower it with them.
        EXPECT_EQ(after->at("gold"), test.left->first + test.left->second) << what;
        EXPECT_EQ(after->at("userId"), "u") << what;
    }
    EXPECT_FALSE(AfterSpending(Json(), 1, Orbs::Any)) << "an account without orbs has none";
}

} // namespace
