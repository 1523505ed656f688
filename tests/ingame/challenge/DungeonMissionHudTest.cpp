/*
 * Checks which mission HUDs stand open after the set of mission kinds changes, and how a shown HUD
 * pushes back a layer of the header. The fixture keeps one host screen, header and controller
 * through a test, so each reset meets the HUDs left by the one before. Opening can outlast the
 * frames a reset runs, so the tests wait for the controller's list to fill before they look into
 * it.
 */
#include "ingame/challenge/DungeonMissionHud.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/LayeredUIController.h"
#include "ingame/challenge/UIDungeonMissionController.h"
#include "ingame/challenge/UIDungeonMissionHuds.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

/// A screen whose UI the mission HUDs open in, as the in-game scene's would.
class MissionHudHostScene : public UIScene<> {};

VELK_REGISTER(MissionHudHostScene) {}

// The kinds as the plain numbers a reset takes. The tests pair 0, 1 and 2 with the types
// Annihilation, Challenge and EventChallenge.
constexpr int32_t ANNIHILATION = 0;
constexpr int32_t CHALLENGE = 1;
constexpr int32_t EVENT_CHALLENGE = 2;

struct DungeonMissionHudTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        host = PushScreen<MissionHudHostScene>();
    }

    void Reset(const std::set<int32_t>& types) {
        DungeonMissionHud::Reset(*host->UI(), header, controller, types);
        RunFrames(3);
    }

    // An entry whose ui is null is skipped, so the result can be smaller than the list.
    int32_t CountOf(UIDungeonMissionBase::Type type) const {
        return static_cast<int32_t>(std::ranges::count_if(
            controller->MissionUIList(), [type](const auto& set) { return set.ui && set.ui->MissionType() == type; }));
    }

    Handle<MissionHudHostScene> host;
    Ptr<LayeredUIController> header = Make<LayeredUIController>();
    Ptr<UIDungeonMissionController> controller = Make<UIDungeonMissionController>();
};

TEST_F(DungeonMissionHudTest, OpensTheHudOfEachRegisteredKindOnceAndClosesTheHudOfAKindNoLongerThere) {
    Reset({ANNIHILATION, CHALLENGE});
    ASSERT_TRUE(RunUntil([this] { return controller->MissionUIList().size() == 2; }));
    Reset({ANNIHILATION, CHALLENGE});
    EXPECT_EQ(CountOf(UIDungeonMissionBase::Type::Annihilation), 1) << "a second reset keeps the open HUD";
    EXPECT_EQ(CountOf(UIDungeonMissionBase::Type::Challenge), 1);

    Reset({ANNIHILATION});
    EXPECT_EQ(CountOf(UIDungeonMissionBase::Type::Challenge), 0) << "the map has no challenge any more";
    EXPECT_EQ(CountOf(UIDungeonMissionBase::Type::Annihilation), 1);
    Reset({});
    EXPECT_TRUE(controller->MissionUIList().empty());

    Reset({EVENT_CHALLENGE});
    ASSERT_TRUE(RunUntil([this] { return !controller->MissionUIList().empty(); }));
    EXPECT_EQ(CountOf(UIDungeonMissionBase::Type::EventChallenge), 1) << "the quest event's challenge has its own HUD";
}

TEST_F(DungeonMissionHudTest, AShownHudPutsTheHeaderHudsBehindUntilItCloses) {
    bool goalInFront = true;
    // The first callback marks the goal as in front, the second as behind. The flag starts true,
    // so the false expected below has to come from the second one.
    const Ptr<LayeredUIHandler> goal = header->CreateHandler(0, {header, [&goalInFront] { goalInFront = true; }},
                                                             {header, [&goalInFront] { goalInFront = false; }});
    goal->Activate();
    Reset({ANNIHILATION});
    ASSERT_TRUE(RunUntil([this] { return !controller->MissionUIList().empty(); }));
    const Handle<UIDungeonMissionBase> hud = controller->MissionUIList().front().ui;
    // Calling onShow and onClose by hand sets the moment of each change of layer, without waiting
    // for an animation.
    hud->onShow();
    EXPECT_FALSE(goalInFront) << "the mission HUD's handler is above the quest goal's";
    hud->onClose();
    EXPECT_TRUE(goalInFront);
}

} // namespace
} // namespace Velk
