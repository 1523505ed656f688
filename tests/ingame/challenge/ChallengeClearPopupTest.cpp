/*
 * Plays the challenge clear popup over a real floor and watches its gate icons, its frame and its
 * two callbacks as time passes. SetUpRoom() queues an icon for each gate of the room in its locked
 * form; a test then changes the gates and calls Play(), which turns or removes those icons after a
 * first wait and closes after a second. The order matters: without a set-up Play() does nothing,
 * and gates changed before the set-up would leave no change to show.
 */
#include "ingame/challenge/UIDungeonChallengeClearPopup.h"

#include "RoomFloor.h"
#include "app/animation/SimpleAnimationController.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "ingame/challenge/DungeonChallengeClearParameters.h"
#include "ingame/dungeon/DungeonGateConnection.h"
#include "ingame/dungeon/DungeonObserver.h"
#include "ingame/map/minimap/CompactMiniMap.h"
#include "ingame/map/minimap/MiniMapIconData.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"

namespace Velk {
namespace {

using namespace RoomTests;

/// The passages of the room 2: back to 1 and on to 3.
constexpr int32_t GATE_BACK = 10002;
// The lower area id times 10000 plus the higher one: 1 and 2 give 10002, 2 and 3 give 20003.
constexpr int32_t GATE_ON = 20003;

/// The popup's layout on a page over the floor.
struct ChallengeClearPopupTest : testing::Test, RoomFloor {
    ChallengeClearPopupTest() {
        // The path is built from the popup's own LAYOUT, so the test follows the layout if it is
        // renamed.
        const Handle<SceneObject> page =
            ShowPage(std::string(R"("/MiniMap": {"template": "UI/New/Map/MiniMap"}, "/Popup": {"template": ")") +
                     "UI/" + UIDungeonChallengeClearPopup::LAYOUT + "\"}");
        popup = page->GetComponentInChildren<UIDungeonChallengeClearPopup>();
        map = page->GetComponentInChildren<UICompactMiniMap>();
    }

    // Returns at once with the direction just begun; the caller has to run time before `log`
    // fills.
    Ptr<DungeonChallengeClearPlayParameter> Play(bool isBonusChallenge) {
        const auto play = Make<DungeonChallengeClearPlayParameter>();
        play->isBonusChallenge = isBonusChallenge;
        play->OnStartClose.Add([this] { log.push_back("start close"); });
        play->OnComplete.Add([this] { log.push_back("complete"); });
        popup->DoAllDirection(play);
        return play;
    }
    void SetUpRoom() {
        DungeonChallengeClearSetupParameter setup;
        setup.PartAreaId = ROOM_AREA;
        popup->Setup(setup);
    }
    Ptr<DungeonGateConnectionObserver> Gate(int32_t id) const { return dungeon->Observer()->FindGateConnection(id); }
    /// The icon types on the compact map, the player's aside.
    std::vector<MapIconType> IconTypes() const {
        // Empty and disabled entries are skipped, so an icon that goes shortens the list instead
        // of leaving a gap.
        std::vector<MapIconType> types;
        for (const Ptr<MapIconInfo>& icon : map->IconData()->MapIconInfoList())
            if (icon && icon->IsEnabled() && icon->IconType != MapIconType::Player)
                types.push_back(icon->IconType);
        return types;
    }
    float FrameAlpha(const char* frame) const {
        return popup->GetSceneObject()
            ->Find(std::string("Body/") + frame)
            ->GetComponent<Engine::CanvasGroup>()
            ->Alpha();
    }

    OffScreen screen;
    Handle<UIDungeonChallengeClearPopup> popup;
    Handle<UICompactMiniMap> map;
    std::vector<std::string> log;
};

TEST_F(ChallengeClearPopupTest, PlayingBeforeARoomIsSetUpDoesNothing) {
    ASSERT_TRUE(popup);
    Play(false);
    // Longer than the 2.5 seconds within which a popup that is set up completes.
    RunSeconds(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(ChallengeClearPopupTest, AnOpenedGateTurnsOpenAPassedOneGoesAndAShutOneStaysAfterTheTwoWaits) {
    ASSERT_TRUE(popup && Gate(GATE_BACK) && Gate(GATE_ON));
    SetUpRoom();
    ASSERT_TRUE(popup->IsMapInitialized);
    EXPECT_EQ(popup->QueuedGateIconCount(), 2U) << "an icon on each gate of the room";
    const MapIconType locked = Gate(GATE_BACK)->LockIcon();
    EXPECT_EQ(IconTypes(), (std::vector<MapIconType>{locked, locked}));

    Gate(GATE_BACK)->ChangeStatus(DungeonGateConnectionObserver::ConnectStatus::Close);
    Gate(GATE_ON)->ChangeStatus(DungeonGateConnectionObserver::ConnectStatus::NotEnterNeighborArea);
    Play(false);
    // Seconds from Play(): at 1.0 nothing has changed yet, and at 1.2 the open icon is there.
    RunSeconds(0.4 + 0.6);
    EXPECT_EQ(IconTypes(), (std::vector<MapIconType>{locked, locked})) << "the first 0.7 s wait";
    EXPECT_EQ(FrameAlpha("FrameNormal"), 1);
    EXPECT_EQ(FrameAlpha("FrameBonus"), 0);
    RunSeconds(0.2);
    EXPECT_EQ(IconTypes(), (std::vector<MapIconType>{locked, Gate(GATE_ON)->OpenIcon()}));
    screen.Screenshot("challenge-clear-popup");
    EXPECT_TRUE(log.empty()) << "the second 0.7 s wait";
    // The icon turned between 1.0 and 1.2, so a further 0.7 ends between 1.7 and 1.9; at 2.0 the
    // close has begun.
    RunSeconds(0.8);
    EXPECT_EQ(log, std::vector<std::string>{"start close"});
    RunSeconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"start close", "complete"}));

    // The same popup is set up anew. The back gate is still Close from the first round and keeps
    // its locked icon.
    SetUpRoom();
    Gate(GATE_ON)->UnLock();
    Play(true);
    RunSeconds(0.5);
    EXPECT_EQ(FrameAlpha("FrameBonus"), 1) << "a bonus challenge shows its own frame";
    RunSeconds(1.5);
    EXPECT_EQ(IconTypes(), std::vector<MapIconType>{locked}) << "a passed gate's icon goes";
}

} // namespace
} // namespace Velk
