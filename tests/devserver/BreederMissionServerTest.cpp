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

} // namespace
