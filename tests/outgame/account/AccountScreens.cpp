/*
 * Carries out the steps that the account screen tests share: starting and restarting the client,
 * finding and pressing widgets, and waiting for the server. Every press ends in the same wait, so
 * a test can look at the screen or the server's requests right after it. The second half replaces
 * the platform's logins by ones that succeed at once, except for the social login's token, which
 * is held in the kit until the test releases it.
 */
#include "AccountScreens.h"

#include "data/account/UserAttributeModel.h"
#include "engine/ui/widgets/InputField.h"
#include "net/session/NetworkManager.h"
#include "platform/login/Pelmo.h"
#include "platform/native/NativeBridge.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"

namespace Testing {

using namespace Velk;

AccountScreenTest::AccountScreenTest() {
    StartClient();
}

// Shared by the constructor and RestartClient, so a restarted client gets its screens and network
// manager in the same way as the first.
void AccountScreenTest::StartClient() {
    StartScreens(GetParam());
    SceneObject::Create("Network")->AddComponent<NetworkManager>();
}

void AccountScreenTest::Register() {
    SignInNewPlayer();
}

void AccountScreenTest::RestartClient() {
    // The server's side of the restart comes first; the new network manager is created after it.
    server.RestartClient();
    StartClient();
}

void AccountScreenTest::Screenshot(const std::string& name) {
    m_Screen.Screenshot(name + "-" + EnumName(GetParam()));
}

void AccountScreenTest::Press(std::string_view button) {
    const Handle<SceneObject> target = FindUI(button);
    // A fatal assertion leaves only this function, so the test goes on after a missing button with
    // the failure recorded.
    ASSERT_TRUE(target) << "No " << button << " in view";
    Tap(target);
    AwaitServer();
}

void AccountScreenTest::Fill(std::string_view field, const std::string& text) {
    const Handle<SceneObject> target = FindUI(field);
    ASSERT_TRUE(target) << "No " << field << " in view";
    Tap(target);
    // Typing adds to what the field holds, so it is emptied first. The tap before it gives the
    // field the focus that typed text needs.
    target->GetComponent<InputField>()->SetText("");
    Type(text);
    RunFrames(2);
}

void AccountScreenTest::AwaitServer() {
    SettleNetwork();
    SettleScreens();
    // A dialog answers once it has closed, so the request that its answer makes goes out only after the transition.
    SettleNetwork();
}

std::string AccountScreenTest::DismissAlert() {
    // Read before the press, which closes the dialog and takes its text away.
    const std::string message = TextOfUI("Dialog/Frame/Body/Message");
    Press("Dialog/Frame/Buttons/Submit");
    return message;
}

namespace {

// Answers each question with success immediately, but queues token requests in the kit. It holds
// the kit by reference, so the kit must outlive it.
class LoggedInClient final : public Object, public NivoraNative::ISnsClient {
public:
    explicit LoggedInClient(ScriptedLoginKit& kit) : m_Kit(kit) {}

private:
    void Initialize(const std::string&, Action<bool> listener) override { listener(true); }
    void Login(Action<bool> listener, bool) override { listener(true); }
    void Logout(Action<bool> listener) override { listener(true); }
    void IsLogin(Action<bool> listener) override { listener(true); }
    void GetAccessToken(Action<std::string> listener) override {
        ++m_Kit.tokenRequests;
        m_Kit.waitingTokens.push_back(std::move(listener));
    }
    void OnActivityResult(int, int, const Value&) override {}

    ScriptedLoginKit& m_Kit;
};

class AssertingStoreLogin final : public Object, public NivoraNative::IWebLoginClient {
    // Calls the listener before returning, so the caller has its answer while still inside Login.
    void Login(const std::string&, Action<int, std::string> listener) override {
        listener(ToNumber(Pelmo::ResultType::SUCCESS), ScriptedLoginKit::STORE_ASSERTION);
    }
};

} // namespace

Ptr<ScriptedLoginKit> ScriptedLoginKit::Install() {
    const auto kit = Make<ScriptedLoginKit>();
    NivoraNative::NativeBridge::SetLibrary(kit);
    return kit;
}

Ptr<NivoraNative::ISnsClient> ScriptedLoginKit::CreateFacebookClient() {
    return Make<LoggedInClient>(*this);
}

Ptr<NivoraNative::IWebLoginClient> ScriptedLoginKit::CreateSteamClient() {
    return Make<AssertingStoreLogin>();
}

void ScriptedLoginKit::GiveToken(const std::string& token) {
    // The list is emptied before anyone is answered. A listener that asks for another token thus
    // joins a new list and waits for the next call, instead of changing the one being walked.
    for (const Action<std::string>& answer : std::exchange(waitingTokens, {})) {
        answer(token);
    }
}

} // namespace Testing
