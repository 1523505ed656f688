/*
 * Spends a boss drop bonus ticket with the client's request classes and reads the typed answer.
 * Spend sends one request, waits until it has completed and hands back the future, while the text
 * of a refusal is left in a member for the test to look at.
 */
#include "data/account/UserAttributeModel.h"
#include "data/items/TicketRecords.h"
#include "net/endpoints/quests/MapApis.h"
#include "support/services/NetworkTest.h"

using namespace Velk;

namespace {

struct DungeonServerTest : Testing::NetworkTest {
    DungeonServerTest() : userId(Register()) {}

    Ptr<Future<Ptr<DungeonEnableBossDropBonusResponse>>> Spend(const char* userTicketId, int32_t currentCount) {
        const auto api = Make<DungeonEnableBossDropBonusApi>();
        api->Param->UserUtilityTicketId = userTicketId;
        api->Param->ConsumedCount = 1;
        api->Param->CurrentCount = currentCount;
        // Emptied before each request, so a text found afterwards belongs to this one and not to
        // an earlier refusal.
        refusal.clear();
        const auto answer =
            network->Request(api, true, [this](const Ptr<Nivora::Net::ApiError>& error) { refusal = error->Message; });
        // Waits here because callers ask the future at once whether it succeeded.
        EXPECT_TRUE(Testing::RunUntilInRealTime([&] { return answer->Completed(); }));
        return answer;
    }

    std::string userId;
    std::string refusal;
};

// The sample account holds one boss drop bonus ticket: spending it starts the bonus; a second spend, which still
// names the count seen before, and a spend of the revive ticket are refused.
TEST_F(DungeonServerTest, SpendsTheHeldBonusTicketOnceAndStartsTheBonus) {
    const std::string bonus = userId + "-bossdropbonus";
    const auto spent = Spend(bonus.c_str(), 1);
    ASSERT_TRUE(spent->Succeeded());
    const Ptr<DungeonEnableBossDropBonusResponse> answer = spent->GetValue();
    ASSERT_TRUE(answer->UserUtilityTicket);
    EXPECT_EQ(answer->UserUtilityTicket->Count, 0);
    ASSERT_TRUE(answer->UserAttribute);
    EXPECT_GT(answer->UserAttribute->BossDropBonusExpireAt, DateTime()) << "the bonus runs from now on";

    // Still says that 1 is held although 0 is left, so the server must go by its own count.
    EXPECT_FALSE(Spend(bonus.c_str(), 1)->Succeeded()) << "none left";
    EXPECT_FALSE(refusal.empty()) << "refused with a notice";
    const std::string revive = userId + "-revive";
    EXPECT_FALSE(Spend(revive.c_str(), 2)->Succeeded()) << "not a bonus ticket";
    EXPECT_FALSE(refusal.empty());
}

} // namespace
