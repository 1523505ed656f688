#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/boot/FixedDataRecords.h"
#include "engine/scene/SceneObject.h"
#include "framework/scene/GameSceneManagerComponent.h"
#include "ingame/flow/InGameScene.h"
#include "net/session/NetworkManager.h"
#include "net/session/ServerTime.h"
#include "outgame/quests/ranking/RankingQuestScenes.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// Stands for the in-game scene under the home: notes each lock ("L") and unlock ("U") of the movement stick.
struct StickLog : AppGameScene {
    bool OnInto(const Value&) {
        text += "L";
        return true;
    }
    bool OnGoOut(const Value&) {
        text += "U";
        return true;
    }
    std::string text;
};

VELK_REGISTER(StickLog) {
    VELK_SCENE_EVENT(InGameScene::Event::IntoUnMovableScene, OnInto);
    VELK_SCENE_EVENT(InGameScene::Event::GoOutUnMovableScene, OnGoOut);
}

/// The middle of the sample's second schedule, after the first has ended.
constexpr std::int64_t JUNE_15_2026 = 1781524800;

struct InGameSceneRankingStartTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        // The ranking quests are the account's once they are released to it.
        server.GiveFlags(SignInNewPlayer(), {UserFlagType::RankingQuest});
        log = PushScreen<StickLog>();
    }

    /// The last original ranking quest ended a day before the server's time now.
    void EndOriginalRankingQuests() {
        const Handle<GameManager> game = SceneObject::Create("Game")->AddComponent<GameManager>();
        game->GetServerTime()->Set(DateTime(2026, 12, 29, 12));
        const auto partial = Make<MasterPartialDataModel>();
        partial->Id = 1;
        partial->LastOriginalRankingQuestScheduleEndAt = DateTime(2026, 12, 28, 12);
        partial->UpdateDatabase();
        ASSERT_TRUE(RankingQuestSchedule::IsLastOriginalRankingQuestExpired());
    }

    /// Opens the ranking start, checks that the stick is locked as the screen it opens comes, lets that screen close
    /// (each is left by its back, once its notices have been seen) and gives what the log says then.
    template <class TScreen>
    std::string OpenAndClose(std::optional<int32_t> scheduleId) {
        struct Opening final : SceneManagement::GameSceneManagerComponent {
            /// The first screen that comes; the dialogs over it do not count.
            void OnPrepareScene(const Ptr<SceneManagement::GameScene>& scene) override {
                if (std::exchange(seen, true))
                    return;
                isExpected = scene.Is<TScreen>();
                lockedAsItCame = text;
            }
            const std::string& text;
            explicit Opening(const std::string& log) : text(log) {}
            bool seen = false;
            bool isExpected = false;
            std::string lockedAsItCame;
        };
        const auto opening = Make<Opening>(log->text);
        AppGameSceneManager::I()->AddComponent(opening);
        const Handle<AppGameScene> below = TopScreen();
        InGameScene::OpenRankingQuestFromHome(scheduleId);
        EXPECT_TRUE(RunUntilWithNetwork([] { return !AppGameSceneManager::I()->IsBusy(); }));
        SettleNetwork();
        SettleScreens();
        while (FindUI("CommonDialog(Clone)/Frame/Buttons/Submit")) {
            Tap(FindUI("CommonDialog(Clone)/Frame/Buttons/Submit"));
            SettleNetwork();
            SettleScreens();
        }
        if (TopScreen().As<RankingQuestTopScene>() || TopScreen().As<RankingQuestHistoryScene>()) {
            AppGameSceneManager::I()->Dispatch(Value(std::string("ClickBack")));
            SettleScreens();
        }
        AppGameSceneManager::I()->RemoveComponent(opening);
        EXPECT_TRUE(opening->isExpected) << "the screen it opened";
        EXPECT_EQ(opening->lockedAsItCame, "L") << "locked while that screen is open";
        EXPECT_EQ(TopScreen(), below) << "the screen closes";
        return log->text;
    }

    TestServer server{DevServer::Options{.clock = [] { return JUNE_15_2026; }}};
    OffScreen screen;
    Handle<StickLog> log;
};

// Once the original ranking quests have all ended, the home's ranking start opens their history; the stick, locked
// as it opened, comes back when the history closes.
TEST_F(InGameSceneRankingStartTest, TheHistoryUnlocksTheStickWhenItCloses) {
    EndOriginalRankingQuests();
    EXPECT_EQ(OpenAndClose<RankingQuestHistoryScene>(std::nullopt), "LU");
}

// A schedule to show, or ranking quests still running, open the ranking top screen instead, with the same lock.
TEST_F(InGameSceneRankingStartTest, TheTopScreenUnlocksTheStickWhenItCompletes) {
    EXPECT_EQ(OpenAndClose<RankingQuestTopScene>(std::nullopt), "LU");
    log->text.clear();
    EndOriginalRankingQuests();
    EXPECT_EQ(OpenAndClose<RankingQuestTopScene>(1), "LU");
}

} // namespace
} // namespace Velk
