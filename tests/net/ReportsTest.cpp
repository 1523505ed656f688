/*
 * Checks the traffic that the client starts by itself: polling for notices and reporting logged
 * errors. Both are judged by what reaches the test server, and neither may disturb the player with
 * an alert or hold up other requests. The polling tests count polls over stretches of idle time,
 * while the report test unpacks the bodies that were sent.
 */
#include "data/boot/CommonResourceModel.h"
#include "data/record/RecordWire.h"
#include "engine/core/Log.h"
#include "net/endpoints/BootApis.h"
#include "net/endpoints/SupportApis.h"
#include "net/reports/ClientLogReporter.h"
#include "net/reports/SubNotifications.h"
#include "support/engine/ExpectedErrors.h"
#include "support/services/NetworkTest.h"

using namespace Velk;
using namespace Testing;
using namespace testing;
using namespace std::chrono_literals;

namespace {

struct PollingTest : NetworkTest {
    PollingTest() {
        Register();
        network->ActivateSubNotificationPollingService();
    }

    // Returns the total since the start of the test, not the polls of this stretch: 8 seconds give
    // 0, 2 more reach the ten-second interval and give 1.
    std::size_t PollsAfter(double seconds) {
        RunSeconds(seconds);
        Settle();
        return server.Requests("sub-notification").size();
    }
};

} // namespace

TEST_F(PollingTest, PollsWhileThePlayerIsIdleAndAlone) {
    EXPECT_EQ(PollsAfter(8), 0u);
    EXPECT_EQ(PollsAfter(2), 1u);
    EXPECT_EQ(PollsAfter(10), 2u);

    shell->isMultiplay = true;
    EXPECT_EQ(PollsAfter(30), 2u);
    shell->isMultiplay = false;

    server->Misbehave("boot", Fault::Error(DevServer::ErrorType::Retryable, ""));
    Await(network->Request(Make<BootTopApi>()));
    // A failed request pauses polling, here for 30 seconds without a poll, until a later request
    // succeeds.
    EXPECT_EQ(PollsAfter(30), 2u);
    Await(network->Request(Make<BootTopApi>()));
    EXPECT_EQ(PollsAfter(11), 3u);

    network->DeactivateSubNotificationPollingService();
    EXPECT_EQ(PollsAfter(30), 3u);
}

TEST_F(PollingTest, APollQueuedBehindAnotherRequestStillBringsItsNotices) {
    const Ptr<SubNotificationQueue> queue = network->GetSubNotificationQueue();
    int announcements = 0;
    queue->OnEnqueue.Add([&] { ++announcements; });
    server->PostSubNotification("first");
    server->PostSubNotification("second");
    server->Misbehave("boot", Fault::Delay(500ms));
    // Nine seconds plus the two below cross the ten-second mark while the delayed boot request is
    // still ahead in the queue.
    RunSeconds(9);
    network->Request(Make<BootTopApi>(), false);

    EXPECT_EQ(PollsAfter(2), 1u);

    // Two notices from one poll are announced once, then dequeued in the order they were posted.
    EXPECT_EQ(announcements, 1);
    ASSERT_EQ(queue->Count(), 2);
    EXPECT_EQ(queue->Dequeue()->Text, "first");
    EXPECT_EQ(queue->Dequeue()->Text, "second");
}

TEST_F(NetworkTest, ReportsEachErrorOncePerScreenAndCutsLongOnes) {
    const Handle<SceneObject> manager = SceneObject::Create();
    manager->AddComponent<ClientLogReportService>();
    const Handle<ClientLogReporter> reporter = manager->AddComponent<ClientLogReporter>();
    // The first report is refused, yet later ones are still sent, and the refusal causes neither
    // an alert nor a report of its own.
    server->Misbehave("client-error", Fault::Status(500));
    ExpectError("Broken");

    EngineLog::Error("Broken");
    EngineLog::Error("Broken");
    EngineLog::Warning("Odd");
    // Forgets which errors were reported, so the third "Broken" is sent although the second was
    // not.
    reporter->Clear();
    EngineLog::Error("Broken");
    reporter->ManualSend(std::string(5000, 'x'), "trace", LogType::Assert);
    Settle();

    std::vector<std::string> messages;
    for (const DevServer::Request& request : server.Requests()) {
        messages.push_back(UnpackRecord<ClientErrorRegisterRequest>(AsBytes(request.body))->Message);
    }
    EXPECT_THAT(messages, ElementsAre("Broken", "Broken", std::string(2000, 'x')));
    EXPECT_TRUE(shell->alerts.empty());
}
