#include "outgame/tutorial/TutorialController.h"
#include "app/shell/GameManager.h"
#include "devserver/Json.h"
#include "engine/scene/SceneObject.h"
#include "net/endpoints/UserApis.h"
#include "net/session/NetworkManager.h"
#include "support/engine/Frames.h"
#include "support/game/NetworkTest.h"
#include "support/game/Records.h"
#include "support/game/SampleScreens.h"
#include "support/game/ScreenTest.h"
#include "support/game/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;
using enum TutorialType;
using DevServer::Json;

struct TutorialControllerTest : testing::Test {
    TutorialControllerTest() {
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        tutorial = GameManager::I()->TutorialCtrl();
    }

    Ptr<TutorialController> tutorial;
};

TEST_F(TutorialControllerTest, TheQueriesFollowThePendingListInTheServersOrder) {
    EXPECT_EQ(tutorial->NextTutorialType(), TutorialType{}) << "none for an empty list";
    EXPECT_FALSE(tutorial->CanStartTutorial());
    EXPECT_FALSE(tutorial->HasTutorial(std::vector<TutorialType>{}));

    tutorial->SetTutorialTypes({RankingQuest, CharacterShop});
    EXPECT_EQ(tutorial->NextTutorialType(), RankingQuest);
    EXPECT_TRUE(tutorial->CanStartTutorial());
    EXPECT_TRUE(tutorial->HasTutorial(CharacterShop));
    EXPECT_TRUE(tutorial->HasTutorial({FarmBreed, CharacterShop}));
    EXPECT_FALSE(tutorial->HasTutorial({FarmBreed, EndRoll}));
    EXPECT_FALSE(tutorial->HasTutorial(std::vector<TutorialType>{}));

    tutorial->SetTutorialTypes({EndRoll});
    EXPECT_FALSE(tutorial->HasTutorial(CharacterShop)) << "a new list replaces the old one";
    EXPECT_EQ(tutorial->NextTutorialType(), EndRoll);

    EXPECT_FALSE(tutorial->IsUITutorialRunning());
    EXPECT_FALSE(tutorial->GetUITutorial());
    EXPECT_EQ(tutorial->CurrentTutorialType(), TutorialType{});
    EXPECT_FALSE(tutorial->IsUITutorialStep("TapPauseMenu")) << "no step while nothing runs";
}

TEST_F(TutorialControllerTest, AStartWaitsForTheSceneStackThenReportsThatNoneStartedAndKeepsTheList) {
    tutorial->SetTutorialTypes({RankingQuest, CharacterShop});
    std::vector<bool> heard;
    int started = 0;
    AddSampleLayout("Menu");
    AppGameSceneManager::I()->Push<SampleScreen>(Value(SampleScreenParam{.name = "Menu"}));
    ASSERT_TRUE(AppGameSceneManager::I()->IsBusy());
    tutorial->StartTutorial({tutorial, [&](bool isMoved) { heard.push_back(isMoved); }}, false,
                            {tutorial, [&] { ++started; }});
    EXPECT_FALSE(tutorial->CanStartTutorial()) << "a waiting start keeps a second one out";
    RunFrames(1);
    EXPECT_TRUE(heard.empty()) << "nothing is decided during a transition";

    EXPECT_TRUE(RunUntil([&] { return !heard.empty(); }));
    EXPECT_FALSE(AppGameSceneManager::I()->IsBusy());
    EXPECT_EQ(heard, std::vector{false});
    EXPECT_EQ(started, 0);
    EXPECT_EQ(tutorial->NextTutorialType(), RankingQuest);
    EXPECT_TRUE(tutorial->HasTutorial(CharacterShop));
    EXPECT_TRUE(tutorial->CanStartTutorial()) << "the start is over";
}

TEST_F(TutorialControllerTest, EndingATypeRemovesOneOccurrenceAndTellsTheServerOnce) {
    TestServer server;
    SceneObject::Create("Network")->AddComponent<NetworkManager>();
    const auto answer = NetworkManager::I()->Request(Make<UserRegisterApi>());
    ASSERT_TRUE(RunUntilInRealTime([&] { return answer->Completed(); }));
    SignIn(answer->GetValue()->UserDataSet->UserAttribute->UserId);

    tutorial->SetTutorialTypes({FarmBreed, RankingQuest, FarmBreed});
    int completed = 0;
    tutorial->EndTutorial(FarmBreed, {tutorial, [&] { ++completed; }});
    EXPECT_EQ(tutorial->NextTutorialType(), RankingQuest) << "the type leaves the list at once";
    EXPECT_TRUE(tutorial->HasTutorial(FarmBreed)) << "only its first occurrence";
    EXPECT_EQ(completed, 0) << "until the server has recorded it";
    SettleNetwork();
    EXPECT_EQ(completed, 1);
    const auto requests = server.Requests("/api/tutorial/complete");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(Json::from_msgpack(requests[0].body).value("tutorialTypes", Json()), Json::array({10}));
}

TEST_F(TutorialControllerTest, TheHomeToFarmEpisodeIsKeptUntilForgotten) {
    EXPECT_FALSE(tutorial->IsHomeToFarmEpisode());
    tutorial->SetHomeToFarmTutorialEpisode("ep_farm_01", 2);
    EXPECT_TRUE(tutorial->IsHomeToFarmEpisode());
    EXPECT_EQ(tutorial->HomeToFarmEpisodeAssetName(), "ep_farm_01");
    EXPECT_EQ(tutorial->HomeToFarmTargetFarmIndex(), 2);
    tutorial->SetHomeToFarmTutorialEpisode({}, 0);
    EXPECT_FALSE(tutorial->IsHomeToFarmEpisode());
}

} // namespace
} // namespace Velk
