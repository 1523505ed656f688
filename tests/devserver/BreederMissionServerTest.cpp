#include "data/breeding/BreederRecords.h"
#include "net/endpoints/progress/BreederMissionApis.h"
#include "support/services/NetworkTest.h"

using namespace Velk;

namespace {

struct BreederMissionServerTest : Testing::NetworkTest {
    BreederMissionServerTest() { Register(); }

    Ptr<BreederMissionListResponse> List(int32_t scrollIndex) {
        const auto api = Make<BreederMissionListApi>();
        api->Param->ScrollIndex = scrollIndex;
        const auto answer = network->Request(api, true);
        EXPECT_TRUE(Testing::RunUntilInRealTime([&] { return answer->Completed(); }));
        return answer->Succeeded() ? answer->GetValue() : nullptr;
    }
};

// The pause menu's breeder-mission tab: the first page holds the sample mission with its hint and reward, and the
// page after it is empty, which is how the menu learns that the list has ended.
TEST_F(BreederMissionServerTest, ListsTheSampleMissionOnOnePage) {
    const Ptr<BreederMissionListResponse> first = List(0);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->BreederMissions.size(), 1u);
    const Ptr<BreederMissionModel>& mission = first->BreederMissions.at(0);
    EXPECT_EQ(mission->State, BreederMissionState::Active);
    EXPECT_FALSE(mission->IsComplete());
    ASSERT_TRUE(mission->Hint);
    EXPECT_FALSE(std::string(mission->Hint->Text).empty());
    ASSERT_TRUE(mission->Reward);
    EXPECT_EQ(mission->Reward->Count, 100);
    ASSERT_TRUE(first->UserBreederRank);
    EXPECT_EQ(first->UserBreederRank->NextRequiredRankPoint(), 100);

    const Ptr<BreederMissionListResponse> next = List(1);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->BreederMissions.empty());
}

// A claim names a mission that is completed and not yet claimed; anything else is refused and changes nothing.
TEST_F(BreederMissionServerTest, RefusesToClaimAMissionThatIsNotCompleted) {
    for (const int32_t id : {1, 999}) {
        SCOPED_TRACE(id);
        const auto api = Make<BreederMissionReceiveApi>();
        api->Param->BreederMissionId = id;
        const auto answer = network->Request(api, true);
        TakeAlert().onButton();
        EXPECT_TRUE(Testing::RunUntilInRealTime([&] { return answer->Completed(); }));
        EXPECT_FALSE(answer->Succeeded());
    }
    const Ptr<BreederMissionListResponse> first = List(0);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->BreederMissions.size(), 1u);
    EXPECT_EQ(first->BreederMissions.at(0)->State, BreederMissionState::Active);
    EXPECT_EQ(first->UserBreederRank->TotalRankPoint, 0);
}

} // namespace
