#include "data/breeding/BreederRecords.h"
#include "net/endpoints/progress/BreederMissionApis.h"
#include "net/store/SaveData.h"
#include "support/game/ServiceTest.h"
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

// A veteran's account keeps its missions as they were written in the language that it registered in; a player who
// changes the language later reads their names and hints in the new one.
TEST_F(BreederMissionServerTest, NamesTheMissionsInTheLanguageOfEachList) {
    constexpr int JAPANESE = 0;
    constexpr int ENGLISH = 1;
    constexpr int HATCH_ONE = 103;
    server.SetStartState("veteran");
    SaveData::SetInt(SaveData::Key::Language, {}, JAPANESE);
    Register();
    struct Case {
        int language;
        const char* name;
        const char* hint;
    };
    for (const Case& test : {Case{ENGLISH, "Hatch an egg found in the field (SAMPLE)",
                                  "Eggs are found after fights in the field. Hatch one at the farm."},
                             Case{JAPANESE, "フィールドで見つけたタマゴをふ化させよう（サンプル）",
                                  "タマゴはフィールドの戦闘で見つかります。牧場でふ化させよう。"}}) {
        SCOPED_TRACE(test.language);
        SaveData::SetInt(SaveData::Key::Language, {}, test.language);
        const Ptr<BreederMissionListResponse> list = List(0);
        ASSERT_TRUE(list);
        const auto mission = std::ranges::find(list->BreederMissions, HATCH_ONE,
                                               [](const auto& each) { return each->BreederMissionId; });
        ASSERT_NE(mission, list->BreederMissions.end());
        EXPECT_EQ(std::string((*mission)->Name), test.name);
        ASSERT_TRUE((*mission)->Hint);
        EXPECT_EQ(std::string((*mission)->Hint->Text), test.hint);
    }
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

namespace {

/// The veteran's missions: two completed and waiting for their claim, the rest active or claimed.
struct BreederMissionBadgeServerTest : Testing::ServiceTest {
    static constexpr int HOME_BREEDER_MISSION = 6;

    BreederMissionBadgeServerTest() { Start(); }

    /// The home's breeder-mission badge in an answer's common part, as (lit, count); (false, -1) if there is none or
    /// several.
    static std::pair<bool, int> BadgeIn(const DevServer::Json& answer) {
        std::vector<DevServer::Json> found;
        for (const DevServer::Json& badge : answer.at("commonResource").at("badges"))
            if (badge.at("type") == HOME_BREEDER_MISSION)
                found.push_back(badge);
        if (found.size() != 1)
            return {false, -1};
        return {found.front().at("enable").get<bool>(), found.front().at("count").get<int>()};
    }
};

// Every answer tells the home how many missions wait for their claim, so that its breeder-mission button shows the
// count; claiming them darkens it in the claim's own answer.
TEST_F(BreederMissionBadgeServerTest, EveryAnswerCountsTheMissionsThatWaitForTheirClaim) {
    service->SetStartState("veteran");
    Register();
    for (const char* path : {"/api/quest/top", "/api/breeder-mission/list"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(BadgeIn(Call("POST", path)), std::pair(true, 2));
    }
    EXPECT_EQ(BadgeIn(Call("POST", "/api/breeder-mission/receive-all")), std::pair(false, 0));
    EXPECT_EQ(BadgeIn(Call("POST", "/api/quest/top")), std::pair(false, 0));
}

// Before the missions are released the badge stays dark, whatever the missions hold.
TEST_F(BreederMissionBadgeServerTest, MissionsThatAreNotReleasedLightNoBadge) {
    constexpr int BREEDER_MISSION_FLAG = 46;
    service->SetStartState("veteran");
    const std::string userId = Register().at("userId");
    ChangeStored(userId, [](DevServer::Json& account) {
        DevServer::Json& flags = account["data"]["userDataSet"]["userFlags"];
        flags.erase(
            std::remove_if(flags.begin(), flags.end(),
                           [](const DevServer::Json& flag) { return flag.value("type", 0) == BREEDER_MISSION_FLAG; }),
            flags.end());
    });
    EXPECT_EQ(BadgeIn(Call("POST", "/api/quest/top")), std::pair(false, 0));
}

} // namespace
