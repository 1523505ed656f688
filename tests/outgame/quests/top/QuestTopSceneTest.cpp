#include "outgame/quests/top/QuestTopScene.h"
#include "support/engine/Player.h"
#include "support/game/SampleScreens.h"

namespace Velk {
namespace {

using namespace Testing;

TEST_F(ScreenTest, TheQuestTopTellsWhoOpenedItThatThePlayerWentBack) {
    const auto below = PushSample({.name = "Home"});
    std::vector<bool> backs;
    for (const bool byKey : {false, true}) {
        const auto param = Make<QuestTopScene::Parameter>();
        param->OnBack = [&backs](bool fade) { backs.push_back(fade); };
        PushScreen<QuestTopScene>(Value(param));
        ASSERT_TRUE(TopScreen().As<QuestTopScene>());
        if (byKey)
            PressKey(Key::Escape);
        else
            Tap(FindUI("Bar/Left/Back"));
        SettleScreens();
        EXPECT_EQ(TopScreen(), below);
    }
    EXPECT_EQ(backs, (std::vector<bool>{true, true}));
}

} // namespace
} // namespace Velk
