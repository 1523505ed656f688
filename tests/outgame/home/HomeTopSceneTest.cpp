#include "outgame/home/HomeTopScene.h"
#include "engine/scene/SceneObject.h"
#include "ingame/map/TownPerformances.h"
#include "net/endpoints/UserApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/quests/rank/RankQuestSelectScene.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/NetworkTest.h"
#include "support/game/Records.h"
#include "support/game/ScreenTest.h"
#include "support/game/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

struct HomeTopSceneTest : testing::Test {
    HomeTopSceneTest() {
        StartScreens();
        SceneObject::Create("Network")->AddComponent<NetworkManager>();
        const auto answer = NetworkManager::I()->Request(Make<UserRegisterApi>());
        EXPECT_TRUE(RunUntilInRealTime([&] { return answer->Completed(); }));
        SignIn(answer->GetValue()->UserDataSet->UserAttribute->UserId);
        const auto param = Make<HomeTopSceneParam>();
        param->onStartScene = [this] { ++started; };
        home = PushScreen<HomeTopScene>(Value(param));
        SettleScreens();
        EXPECT_EQ(started, 0) << "the home starts only once the town arrival has finished";
        AppGameSceneManager::I()->Dispatch(TownArrivalPerformance::Event::OnFinish);
        SettleScreens();
    }

    void TapQuest() {
        Tap(FindUI("Menu/Quest"));
        EXPECT_TRUE(RunUntilInRealTime([] {
            SettleScreens();
            return !AppGameSceneManager::I()->IsBusy();
        }));
        SettleNetwork();
        SettleScreens();
    }

    TestServer server;
    Handle<HomeTopScene> home;
    int started = 0;
    OffScreen screen;
};

TEST_F(HomeTopSceneTest, QuestOpensTheCurrentRanksListAndDepartureClosesTheHome) {
    EXPECT_EQ(started, 1);
    screen.Screenshot("home-menu");
    TapQuest();
    ASSERT_TRUE(TopScreen().As<RankQuestSelectScene>());
    EXPECT_EQ(server.Requests("/api/rank-quest/list").size(), 1u);

    AppGameSceneManager::I()->Dispatch(HomeTopScene::Event::Departure);
    SettleScreens();
    EXPECT_FALSE(home) << "the home screen completes as the party sets out";
}

TEST_F(HomeTopSceneTest, AFailedListRequestLeavesTheQuestMenuWorking) {
    server->Misbehave("/api/rank-quest/list", Fault::Error(DevServer::ErrorType::Notification, "Try later"));
    TapQuest();
    EXPECT_FALSE(TopScreen().As<RankQuestSelectScene>());
    Tap(FindUI("Dialog/Frame/Buttons/Submit"));
    SettleScreens();
    TapQuest();
    EXPECT_TRUE(TopScreen().As<RankQuestSelectScene>());
    EXPECT_EQ(server.Requests("/api/rank-quest/list").size(), 2u);
}

} // namespace
} // namespace Velk
