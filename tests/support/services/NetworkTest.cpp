/*
 * Connects a network manager to the test's own server, with a recording shell in place of the
 * screens. The constructor and RestartClient share StartClient, which builds the texts, shell and
 * manager anew while the server object lives on.
 */
#include "support/services/NetworkTest.h"

#include "data/account/UserAttributeModel.h"
#include "engine/core/WorkerPool.h"
#include "engine/http/HttpTransfer.h"
#include "net/endpoints/UserApis.h"
#include "support/services/Texts.h"

namespace Testing {

using namespace Velk;

NetworkTest::NetworkTest(DevServer::Options options) : server(std::move(options)) {
    StartClient();
}

void NetworkTest::StartClient() {
    LoadTexts();
    shell = Make<RecordingShell>();
    // The shell is in place before the manager exists, so nothing it reports can miss the
    // recording.
    NetworkShell::Replace(shell);
    network = SceneObject::Create("Network")->AddComponent<NetworkManager>();
}

void NetworkTest::RestartClient() {
    server.RestartClient();
    StartClient();
}

std::string NetworkTest::Register() {
    return Await(network->Request(Make<UserRegisterApi>()))->UserDataSet->UserAttribute->UserId;
}

NetworkAlert NetworkTest::TakeAlert() {
    if (!RunUntilInRealTime([&] { return !shell->alerts.empty(); })) {
        throw InvalidOperationException("No alert was shown.");
    }
    // The oldest alert goes first and is removed, so the next call waits for another.
    NetworkAlert alert = std::move(shell->alerts.front());
    shell->alerts.pop_front();
    return alert;
}

void SettleNetwork() {
    // An answer takes a frame to arrive and another to be decoded, and only then is the next request sent.
    constexpr int QUIET_FRAMES = 4;
    int quietFrames = 0;
    EXPECT_TRUE(RunUntilInRealTime([&] {
        WorkerPool::WaitUntilIdle();
        // One active transfer sets the count back to 0; it takes five idle checks in a row to pass
        // 4.
        quietFrames = HttpTransfer::ActiveCount() == 0 ? quietFrames + 1 : 0;
        return quietFrames > QUIET_FRAMES;
    }));
}

} // namespace Testing
