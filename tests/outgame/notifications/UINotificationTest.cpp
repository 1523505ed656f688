/*
 * Drives the in-app notification banner through its queue and samples what is visible as time
 * runs. The fixture opens the window, records the types that OnUpdate reports and attaches a queue
 * of its own; the tests then add entries, run some seconds and read the active view with its
 * message. A banner is over after about 3.2 seconds, so a sample one second after its start finds
 * it at full alpha.
 */
#include "outgame/notifications/UINotification.h"
#include "app/systemui/SystemUI.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/notifications/InAppNotificationQueue.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"

using namespace Velk;
using namespace Testing;

namespace {

using Type = InAppNotificationType;

/// The banner of the system layer, following a queue of its own.
class BannerTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        const auto instance =
            UIManager::I()->GetSystemUI()->LoadAndOpen("New/UINotification", SystemUI::Priority::UINotification);
        ASSERT_TRUE(RunUntil([&] { return UIStateExtensions::IsFinishOpenOrShow(instance->State()); }));
        window = instance->GetComponent<UINotification>();
        banner = window->GetSceneObject()->Find("Banner");
        window->OnUpdate.Add([this](std::optional<Type> type) { updates.push_back(type); });
        window->SetInAppNotificationQueue(queue);
        // Whatever attaching the queue reported is dropped, so that each test counts its updates
        // from none.
        updates.clear();
    }

    void Add(Type type, std::string message) { queue->Add(Make<InAppNotificationEntry>(type, std::move(message))); }

    /// The view on show and its message, or empty while the banner is out of sight.
    std::string Shown() const {
        // A banner still fading in or out counts as unseen, since anything below full alpha gives
        // an empty string.
        if (banner->GetComponent<CanvasGroup>()->Alpha() < 1)
            return {};
        for (const auto& view : banner->Children()) {
            if (view->IsActiveSelf())
                return view->Name() + ": " + view->Find("Message")->GetComponent<Text>()->GetText();
        }
        return {};
    }

    /// Lets the clip reach its height.
    std::string ShownAfterASecond() {
        RunSeconds(1);
        return Shown();
    }

    Handle<UINotification> window;
    Handle<SceneObject> banner;
    Ptr<InAppNotificationQueue> queue = Make<InAppNotificationQueue>();
    std::vector<std::optional<Type>> updates;
};

} // namespace

TEST_F(BannerTest, ShowsEachEntryInItsOwnViewOneAtATime) {
    const std::pair<Type, std::string> cases[] = {
        {Type::SideQuestClear, "SideQuestClear"},
        {Type::MissionClear, "MissionClear"},
        {Type::FastTravelActivate, "FastTravel"},
        {Type::InviteMultiDungeon, "MultiInvite"},
        {Type::InviteFriendBreeding, "FarmUpdate"},
        {Type::BreederMissionComplete, "BreederMission"},
        {Type::Other, "Other"},
    };
    for (const auto& [type, view] : cases)
        Add(type, "for " + view);
    for (const auto& [type, view] : cases) {
        // One cycle is 1 + 2.2 = 3.2 seconds: entry n, counted from 0, is sampled at 3.2n + 1
        // seconds, so the third is read at 7.4.
        EXPECT_EQ(ShownAfterASecond(), view + ": for " + view);
        RunSeconds(2.2);
    }
    EXPECT_EQ(ShownAfterASecond(), "");
    ASSERT_EQ(updates.size(), std::size(cases) + 1);
    EXPECT_EQ(updates.front(), Type::SideQuestClear);
    EXPECT_EQ(updates.back(), std::nullopt);
}

TEST_F(BannerTest, AFriendBreedingInvitationWearsItsOwnIconInTheFarmView) {
    // Both types of this test share the FarmUpdate view, so the icon has to be set for each entry;
    // otherwise the later farm update would still wear the egg.
    const auto icon = banner->Find("FarmUpdate/Ring/Icon")->GetComponent<Image>();
    Add(Type::InviteFriendBreeding, "breed");
    RunSeconds(3.2);
    EXPECT_EQ(icon->GetSprite()->Name(), "IconEgg");
    Add(Type::FarmUpdate, "farm");
    queue->ForwardFarmUpdate();
    EXPECT_EQ(ShownAfterASecond(), "FarmUpdate: farm");
    EXPECT_EQ(icon->GetSprite()->Name(), "IconPaw");
}

TEST_F(BannerTest, AnEntryWithoutAViewIsSkippedAndReportedAfterTheOneShownInItsPlace) {
    const Ptr<LockHandle> hold = window->Suppress();
    Add(Type::SideQuestAcceptable, "skipped");
    Add(Type::MissionClear, "shown");
    EXPECT_EQ(window->CurrentQueueCount(), 2);
    hold->Dispose();
    // No frame runs between the dispose and this check: releasing the last handle starts the next
    // entry at once, and the skipped one is reported second.
    EXPECT_EQ(updates, (std::vector<std::optional<Type>>{Type::MissionClear, Type::SideQuestAcceptable}));
    EXPECT_EQ(ShownAfterASecond(), "MissionClear: shown");
}

TEST_F(BannerTest, WhileSuppressedTheBannerOnScreenEndsAndTheRestWaitForTheLastHandle) {
    Add(Type::Other, "playing");
    RunSeconds(0.5);
    const Ptr<LockHandle> first = window->Suppress();
    const Ptr<LockHandle> second = window->Suppress();
    Add(Type::Other, "waiting");
    Add(Type::MissionClear, "also waiting");
    // At 1.5 seconds the banner that was playing is still up: suppression lets it finish and holds
    // back what follows.
    EXPECT_EQ(ShownAfterASecond(), "Other: playing");
    RunSeconds(5);
    EXPECT_EQ(Shown(), "");
    // The entry that played has left the queue, so just the two waiting ones count.
    EXPECT_EQ(window->CurrentQueueCount(), 2);

    first->Dispose();
    EXPECT_EQ(ShownAfterASecond(), "");
    second->Dispose();
    EXPECT_EQ(ShownAfterASecond(), "Other: waiting");
}

TEST_F(BannerTest, AFarmUpdateForwardedDuringAnotherBannerFollowsIt) {
    Add(Type::MissionClear, "mission");
    RunSeconds(0.5);
    Add(Type::FarmUpdate, "farm");
    queue->ForwardFarmUpdate();
    EXPECT_TRUE(queue->IsEnabledFarmUpdateBuffering);
    EXPECT_EQ(ShownAfterASecond(), "MissionClear: mission");
    RunSeconds(2);
    // This sample falls 4.5 seconds after the mission was added, when its banner has made way for
    // the farm update.
    EXPECT_EQ(ShownAfterASecond(), "FarmUpdate: farm");
}

TEST_F(BannerTest, ANewQueueReplacesTheOldOne) {
    const auto other = Make<InAppNotificationQueue>();
    window->SetInAppNotificationQueue(other);
    Add(Type::Other, "old queue");
    EXPECT_EQ(ShownAfterASecond(), "");
    other->Add(Make<InAppNotificationEntry>(Type::Other, "new queue"));
    EXPECT_EQ(ShownAfterASecond(), "Other: new queue");
}
