#include "app/boot/BootScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIAlert.h"
#include "app/systemui/UIManager.h"
#include "app/text/TextHolder.h"
#include "data/registry/Database.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "net/store/SaveData.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/game/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

TEST(BootScene, ScalesTheDragThresholdWithTheDensity) {
    struct Case {
        float dpi;
        int pixels;
    };
    for (const Case& each : {Case{0, 5}, Case{50, 5}, Case{100, 5}, Case{200, 5}, Case{534, 15}, Case{1068, 30}})
        EXPECT_EQ(BootScene::DragThresholdFor(each.dpi), each.pixels) << each.dpi;
}

/// The requests whose paths hold these, in the order that they were made.
std::vector<std::string> Order(const TestServer& server, const std::vector<std::string>& paths) {
    std::vector<std::string> order;
    for (const DevServer::Request& request : server.Requests()) {
        for (const std::string& path : paths) {
            if (request.target.find(path) != std::string::npos && (order.empty() || order.back() != path))
                order.push_back(path);
        }
    }
    return order;
}

Handle<BootScene> Boot() {
    Scene::Load(Scenes::MainSceneName);
    EXPECT_TRUE(RunUntil([] { return AppGameSceneManager::I() && AppGameSceneManager::I()->PeekScene(); }));
    return AppGameSceneManager::I()->PeekScene(AppGameSceneManager::I()->PeekScene(1) ? 1 : 0).As<BootScene>();
}

bool IsBooted() {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    return scenes && !scenes->IsBusy() && Database::Exists() && NetworkManager::IsValid();
}

class BootSequence : public ::testing::Test {
protected:
    TestServer m_Server;
};

TEST_F(BootSequence, AFirstBootLoadsTheCommonSceneTextsAndMasterDataThenStartsUp) {
    // The start-up scene is looked up by name, and is not registered in this test.
    ExpectError("StartupScene");
    Boot();
    ASSERT_TRUE(RunUntilInRealTime([&] { return !m_Server.Requests("/api/data/load").empty() && IsBooted(); }));
    RunFrames(5);

    EXPECT_EQ(Order(m_Server, {"/api/boot/asset-bundle", "/api/boot/top", "/api/data/load"}),
              (std::vector<std::string>{"/api/boot/asset-bundle", "/api/boot/top", "/api/data/load"}));
    EXPECT_TRUE(m_Server.Requests("/api/boot/registered-info").empty()) << "a new player has no account";
    EXPECT_TRUE(UIManager::IsValid());
    EXPECT_TRUE(GameManager::IsValid());
    EXPECT_TRUE(TextHolder::IsValid());
    EXPECT_GE(SaveData::GetInt(SaveData::Key::Language, {}, -1), 0);
    EXPECT_TRUE(Scene::Find("Common"));
}

TEST_F(BootSequence, BackToTitleRebootsIntoTheTitleAndSkipsTheUsersData) {
    ExpectError("StartupScene");
    ExpectError("TitleScene");
    Boot();
    ASSERT_TRUE(RunUntilInRealTime([&] { return !m_Server.Requests("/api/data/load").empty() && IsBooted(); }));
    const Handle<GameManager> first = GameManager::I();
    const std::size_t topsBefore = m_Server.Requests("/api/boot/top").size();

    GameManager::BackToTitle();
    GameManager::Reboot(true); // a second request during the reboot does nothing
    EXPECT_TRUE(GameManager::IsReboot());
    ASSERT_TRUE(RunUntilInRealTime([&] {
        return GameManager::IsValid() && GameManager::I() != first &&
               m_Server.Requests("/api/boot/top").size() > topsBefore && IsBooted() && !BootTitle::BootTitleFlag;
    }));
    EXPECT_FALSE(GameManager::IsReboot());
    EXPECT_TRUE(m_Server.Requests("/api/boot/registered-info").empty());
}

TEST_F(BootSequence, AServerDownAtBootLeadsBackToTheTitle) {
    m_Server.Stop();
    Boot();
    RunSeconds(1);
    ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(World::FindComponent<UIAlert>()); }, 20));
}

} // namespace
} // namespace Velk
