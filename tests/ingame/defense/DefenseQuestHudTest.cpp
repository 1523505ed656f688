/*
 * Opens the defence HUD on a host screen and checks what the controller holds at each stage.
 * Opening gives the controller a UI instance at once, while the HUD component arrives later, when
 * the layout has loaded; closing takes both away. The header's layered UI decides whether the
 * HUD's canvas is drawn.
 */
#include "ingame/defense/DefenseQuestHud.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/LayeredUIController.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "ingame/defense/DefenseQuestController.h"
#include "ingame/defense/UIDefenseQuest.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// A screen whose UI the HUD opens in, as the in-game scene's would.
class HudHostScene : public UIScene<> {};

VELK_REGISTER(HudHostScene) {}

struct DefenseQuestHudTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        host = PushScreen<HudHostScene>();
        // The waves name no enemy groups, since these tests never start the defence; only their
        // number matters for the display.
        const auto detail = Record<QuestClearActionDetailModel>(R"({"EnemyWaves": [{"Time": 30}, {"Time": 30}]})");
        defense = Make<DefenseQuestController>(detail->EnemyWaves, 2);
    }

    OffScreen screen;
    Handle<HudHostScene> host;
    Ptr<DefenseQuestController> defense;
    Ptr<LayeredUIController> header = Make<LayeredUIController>();
};

TEST_F(DefenseQuestHudTest, OpensTheLayoutForTheControllerAndFollowsTheHeaderLayer) {
    DefenseQuestHud::Open(*host->UI(), header, defense);
    const Ptr<UIInstance> instance = defense->GetUIInstance();
    ASSERT_TRUE(instance) << "the instance is the controller's at once";
    // The layout loads over some frames, so the HUD has to be waited for before its texts or
    // canvas are read.
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(defense->GetUIDefenseQuest()); }));
    EXPECT_EQ(TextOfUI("Panel/Wave/Total"), "2") << "set up with the controller's waves";
    EXPECT_EQ(TextOfUI("Panel/Wave/Current"), "1");
    screen.Screenshot("defense-hud");

    const Handle<Engine::Canvas> canvas =
        defense->GetUIDefenseQuest()->GetSceneObject()->GetComponent<Engine::Canvas>();
    ASSERT_TRUE(canvas);
    // The handler comes from the same header object the HUD was opened with, which is how its
    // activation reaches the HUD's canvas.
    const Ptr<LayeredUIHandler> message = header->CreateHandler(2, {}, {});
    message->Activate();
    EXPECT_FALSE(canvas->IsEnabled()) << "a quest-start message sends the HUD behind";
    message->Deactivate();
    EXPECT_TRUE(canvas->IsEnabled()) << "and it comes back in front after";

    EXPECT_EQ(DefenseQuestHud::Close(*defense), instance);
    EXPECT_FALSE(defense->GetUIInstance());
    EXPECT_FALSE(defense->GetUIDefenseQuest());
    EXPECT_FALSE(DefenseQuestHud::Close(*defense)) << "closing twice closes nothing";
}

// Closing straight after opening leaves the load under way. The thirty frames give it time to
// finish, and its late result must then be dropped.
TEST_F(DefenseQuestHudTest, AHudClosedBeforeItsLayoutArrivesIsNotGivenToTheController) {
    DefenseQuestHud::Open(*host->UI(), header, defense);
    ASSERT_TRUE(DefenseQuestHud::Close(*defense));
    RunFrames(30);
    EXPECT_FALSE(defense->GetUIDefenseQuest());
}

} // namespace
} // namespace Velk
