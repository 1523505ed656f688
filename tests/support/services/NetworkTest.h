#pragma once

#include "net/session/NetworkManager.h"
#include "net/session/NetworkShell.h"
#include "support/engine/Frames.h"
#include "support/services/TestServer.h"

namespace Testing {

/// Runs frames until nothing is being transferred or decoded.
void SettleNetwork();

/// Stands in for the screens: keeps the alerts for the test to answer, and notes what else was asked.
struct RecordingShell : Velk::NetworkShell {
    void ShowAlert(const Velk::NetworkAlert& alert) override { alerts.push_back(alert); }
    void LockInput() override { ++inputLocks; }
    void UnlockInput() override { --inputLocks; }
    void AnnounceError(const Engine::Ptr<Engine::Object>&) override { calls.emplace_back("announce"); }
    void BackToTitle() override { calls.emplace_back("title"); }
    void RebootRemovingCache() override { calls.emplace_back("reboot"); }
    void AccountResetWithConfirm() override { calls.emplace_back("account reset"); }
    void OpenStorePageAndQuit() override { calls.emplace_back("store"); }
    void SetServerTime(Engine::DateTime time) override { serverTime = time; }
    std::string AssetBundleLatestHash() const override { return bundleHash; }
    bool IsMultiplay() const override { return isMultiplay; }

    std::deque<Velk::NetworkAlert> alerts;
    std::vector<std::string> calls;
    int inputLocks = 0;
    Engine::DateTime serverTime;
    std::string bundleHash;
    bool isMultiplay = false;
};

/// A network manager that talks to the development server, with no screens around it.
class NetworkTest : public testing::Test {
protected:
    explicit NetworkTest(DevServer::Options options = {});

    void RestartClient();
    /// Makes an account, and returns its user's id.
    std::string Register();
    /// Waits for an alert, and takes it off the screen.
    Velk::NetworkAlert TakeAlert();
    static void Settle() { SettleNetwork(); }

    /// Waits until the future is complete, and returns its value.
    static auto Await(const auto& future) {
        EXPECT_TRUE(RunUntilInRealTime([&] { return future->Completed(); }));
        return future->GetValue();
    }

    TestServer server;
    Engine::Ptr<RecordingShell> shell;
    Engine::Handle<Velk::NetworkManager> network;

private:
    void StartClient();
};

} // namespace Testing
