#include "outgame/quests/enter/QuestEnterScene.h"
#include "data/quests/QuestModel.h"
#include "engine/scene/SceneObject.h"
#include "ingame/quests/QuestManager.h"
#include "net/session/NetworkManager.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

constexpr int QUEST_A = 100200001;

struct QuestEnterSceneTest : testing::Test {
    QuestEnterSceneTest() {
        StartScreens();
        quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
        SignInNewPlayer();
        server.ForgetRequests();
    }

    Ptr<QuestEnterScene::Parameter> QuestA() {
        const auto param = Make<QuestEnterScene::Parameter>();
        param->OpenPartySelect = false;
        param->Quest = Record<QuestModel>(R"({"QuestId": 100200001})");
        param->onEnter = [this] { ++entered; };
        return param;
    }

    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests("/api/"))
            paths.push_back(request.path);
        return paths;
    }

    TestServer server;
    Handle<QuestManager> quest;
    int entered = 0;
};

TEST_F(QuestEnterSceneTest, WithoutPartySelectionItUpdatesTheFarmAndEntersTheQuestOnce) {
    // The farm's own endpoint belongs to the farm; an up-to-date farm answers with nothing new.
    server->Misbehave("/api/farm/update", Fault::Replace(Answer::FromJson("{}")));
    const auto param = QuestA();
    const auto screen = AppGameSceneManager::I()->Push<QuestEnterScene>(Value(param));
    ASSERT_TRUE(RunUntilInRealTime([&] { return entered > 0; }));
    SettleNetwork();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/api/farm/update", "/api/quest/enter"}))
        << "the current party needs no party select";
    ASSERT_TRUE(quest->QuestStage());
    EXPECT_EQ(quest->QuestId(), QUEST_A);
}

} // namespace
} // namespace Velk
