#include "app/shell/GameManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "devserver/Fault.h"
#include "engine/scene/SceneObject.h"
#include "episode/EpisodeManager.h"
#include "episode/commands/PresentationCommands.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A veteran signed in, with the episode manager that sends the name.
struct EpisodeNameInputTest : testing::Test {
    EpisodeNameInputTest() {
        server.SetStartState("veteran");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SignInNewPlayer();
        SceneObject::Create("Episodes")->AddComponent<EpisodeManager>();
    }

    static std::string Name() { return std::string(UserManager::I()->My()->Attribute()->Name); }

    TestServer server;
};

// The name given is the player's once the server has answered with the new attribute; an answer without it ends the
// input as well but leaves the name as it was.
TEST_F(EpisodeNameInputTest, TheAnswersAttributeGivesTheNameAndAnAnswerWithoutOneLeavesIt) {
    const std::string before = Name();
    for (const bool withAttribute : {false, true}) {
        if (!withAttribute)
            server->Misbehave("/api/user/change-name", Fault::Replace(Answer::FromJson("{}")));
        bool completed = false;
        const auto command = Make<OpenNameInputWindowEpisodeCommand>();
        command->CompleteInputName("Tenletters", [&completed] { completed = true; });
        ASSERT_TRUE(RunUntilInRealTime([&] { return completed; })) << withAttribute;
        EXPECT_EQ(Name(), withAttribute ? "Tenletters" : before) << withAttribute;
        EXPECT_EQ(server.Requests("/api/user/change-name").size(), withAttribute ? 2u : 1u);
    }
}

} // namespace
} // namespace Velk
