/*
 * Tests the queue that hands in-app notifications out one by one. Farm updates take a path of
 * their own: while buffering is on, the latest is held back until it is forwarded, and other
 * entries join the queue at once. OnEnqueue tells listeners about new entries, and the tests count
 * those calls. The last test attaches the queue to the network's notices and follows them from the
 * server to Dequeue.
 */
#include "data/boot/CommonResourceModel.h"
#include "net/endpoints/UserApis.h"
#include "net/reports/SubNotifications.h"
#include "outgame/notifications/InAppNotificationQueue.h"
#include "outgame/settings/IngameSaveData.h"
#include "support/services/NetworkTest.h"

#include <gtest/gtest.h>

using namespace Velk;
using namespace Testing;

namespace {

Ptr<InAppNotificationEntry> Entry(InAppNotificationType type, std::string message) {
    return Make<InAppNotificationEntry>(type, std::move(message));
}

/// The messages in the order that the queue gives them, until it gives none.
std::vector<std::string> Drain(InAppNotificationQueue& queue) {
    std::vector<std::string> messages;
    // Dequeue gives null once nothing is left, which ends the loop. The queue is empty afterwards,
    // though a farm update still held back is not touched.
    while (const Ptr<InAppNotificationEntry> entry = queue.Dequeue())
        messages.push_back(entry->Message);
    return messages;
}

struct QueueTest : testing::Test {
    QueueTest() {
        // The queue is already built here, because member initializers run before the constructor
        // body.
        queue->OnEnqueue.Add([this] { ++announcements; });
    }

    Ptr<InAppNotificationQueue> queue = Make<InAppNotificationQueue>();
    int announcements = 0;
};

} // namespace

TEST_F(QueueTest, ABurstOfFarmUpdatesCollapsesIntoTheLatestAndWaitsForAFarmScreen) {
    // Buffering is on from the start. Each update replaces the one held before, so three adds
    // leave one held, none queued and nothing announced.
    for (const char* message : {"first", "second", "third"})
        queue->Add(Entry(InAppNotificationType::FarmUpdate, message));
    EXPECT_EQ(announcements, 0);
    EXPECT_EQ(queue->Count(), 0);
    EXPECT_EQ(queue->FarmUpdateCount(), 1);
    EXPECT_EQ(queue->Dequeue(), nullptr);

    // Moves the held update into the queue and announces it once. Buffering stays on, so the next
    // farm update is held again and clears the forwarded mark.
    queue->ForwardFarmUpdate();
    EXPECT_EQ(announcements, 1);
    EXPECT_TRUE(queue->IsEnabledFarmUpdateBuffering);
    EXPECT_TRUE(queue->IsForwardFarmUpdate());
    EXPECT_EQ(queue->Count(), 1);
    EXPECT_EQ(Drain(*queue), std::vector<std::string>{"third"});

    queue->Add(Entry(InAppNotificationType::FarmUpdate, "later"));
    EXPECT_FALSE(queue->IsForwardFarmUpdate());
    EXPECT_EQ(queue->Count(), 0);
}

TEST_F(QueueTest, AForwardedFarmUpdateComesAfterEverythingQueuedAndForwardingNothingRaisesNothing) {
    queue->ForwardFarmUpdate();
    EXPECT_EQ(announcements, 0);
    EXPECT_FALSE(queue->IsForwardFarmUpdate());

    queue->Add(Entry(InAppNotificationType::FarmUpdate, "farm"));
    queue->Add(Entry(InAppNotificationType::MissionClear, "mission"));
    queue->Add(Entry(InAppNotificationType::SideQuestAcceptable, "quest"));
    queue->ForwardFarmUpdate();
    EXPECT_EQ(queue->Count(), 3);
    EXPECT_EQ(Drain(*queue), (std::vector<std::string>{"mission", "quest", "farm"}));
    // One each for the mission and the quest, and one for the forwarded farm update. Adding the
    // farm update raised nothing, although it came first.
    EXPECT_EQ(announcements, 3);
}

TEST_F(QueueTest, WithoutBufferingFarmUpdatesGoStraightThrough) {
    queue->Add(Entry(InAppNotificationType::FarmUpdate, "held"));
    // Switching buffering off releases the held update into the queue, which is the first
    // announcement.
    queue->SetFarmUpdateBuffering(false);
    EXPECT_EQ(announcements, 1);
    queue->Add(Entry(InAppNotificationType::FarmUpdate, "newer"));
    EXPECT_EQ(announcements, 2);
    // The newer farm update replaces the one still waiting in the queue, so one message comes out
    // although two were announced.
    EXPECT_EQ(Drain(*queue), std::vector<std::string>{"newer"});

    // AddFarmUpdate queues the entry without raising OnEnqueue, unlike Add.
    queue->AddFarmUpdate(Entry(InAppNotificationType::FarmUpdate, "quiet"));
    EXPECT_EQ(announcements, 2);
    EXPECT_EQ(queue->Count(), 1);
}

TEST_F(QueueTest, FarmUpdatesAreDroppedWhileThePlayerHasSwitchedThemOff) {
    // The setting is static and outlives the fixture, so the test has to switch it back on at its
    // end or later tests would lose their farm updates.
    IngameSaveData::SetFarmProgressNotificationEnabled(false);
    queue->SetFarmUpdateBuffering(false);
    queue->Add(Entry(InAppNotificationType::FarmUpdate, "farm"));
    // With buffering off, 0 here means that the update was dropped and is not just being held.
    EXPECT_EQ(queue->FarmUpdateCount(), 0);
    EXPECT_EQ(announcements, 0);
    IngameSaveData::SetFarmProgressNotificationEnabled(true);
}

TEST(NotificationTypes, ServerNoticesMapToTheirViewsAndUnknownOnesToOther) {
    const std::pair<int, InAppNotificationType> cases[] = {
        {1, InAppNotificationType::SideQuestClear},
        {2, InAppNotificationType::InviteMultiDungeon},
        {3, InAppNotificationType::InviteFriendBreeding},
        {4, InAppNotificationType::FarmUpdate},
        {5, InAppNotificationType::BreederMissionComplete},
        {6, InAppNotificationType::Other},
        {7, InAppNotificationType::Other},
        {42, InAppNotificationType::Other},
    };
    for (const auto& [wire, expected] : cases) {
        SubNotificationModel notice;
        // The cast lets a number such as 42 through, as a server could send one that the client
        // does not know. It has to map to Other.
        notice.Type = static_cast<SubNotificationType>(wire);
        EXPECT_EQ(InAppNotificationQueue::TypeOf(notice), expected) << wire;
    }
}

TEST_F(NetworkTest, TheServersNoticesJoinTheQueueUnlessFarmUpdatesAreSwitchedOff) {
    Register();
    const auto queue = Make<InAppNotificationQueue>();
    queue->SetFarmUpdateBuffering(false);
    // Posted and fetched before the queue is attached, so the notice waits in the network's own
    // queue.
    server->PostSubNotification("before attaching");
    Await(network->Request(Make<UserReceiveSubNotificationApi>()));
    // Attaching takes over the waiting notices at once, which leaves the network's queue at 0.
    queue->SetSubNotificationQueue(network->GetSubNotificationQueue());
    EXPECT_EQ(network->GetSubNotificationQueue()->Count(), 0);
    const Ptr<InAppNotificationEntry> first = queue->Dequeue();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Type, InAppNotificationType::FarmUpdate);
    EXPECT_EQ(first->Message, "before attaching");
    // The entry carries the notice itself as its parameter, not just its message.
    EXPECT_TRUE(first->Parameter.As<SubNotificationModel>());

    server->PostSubNotification("after attaching");
    Await(network->Request(Make<UserReceiveSubNotificationApi>()));
    EXPECT_EQ(Drain(*queue), std::vector<std::string>{"after attaching"});

    IngameSaveData::SetFarmProgressNotificationEnabled(false);
    server->PostSubNotification("switched off");
    Await(network->Request(Make<UserReceiveSubNotificationApi>()));
    EXPECT_EQ(queue->FarmUpdateCount(), 0);
    // The dropped notice is still taken out of the network's queue, so it cannot turn up later
    // when the setting is on again.
    EXPECT_EQ(network->GetSubNotificationQueue()->Count(), 0);
    IngameSaveData::SetFarmProgressNotificationEnabled(true);
}
