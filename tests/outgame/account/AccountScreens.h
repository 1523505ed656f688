#pragma once

#include "platform/desktop/DesktopLibrary.h"
#include "support/engine/OffScreen.h"
#include "support/game/ScreenTest.h"
#include "support/services/TestServer.h"

namespace Testing {

/// The client's screens with a network manager that talks to the development server, in English and in Japanese.
/// VELK_SCREENSHOTS gets a picture of each screen in both.
class AccountScreenTest : public ::testing::TestWithParam<Multilingual::Language> {
protected:
    AccountScreenTest();

    /// Makes an account on the server and signs the client in to it.
    void Register();
    /// Starts the client again with the same data directory, signed in as it was.
    void RestartClient();

    void Screenshot(const std::string& name);

    /// Taps, and waits until the answers of the server have come and the screens have settled.
    static void Press(std::string_view button);
    /// Replaces the text of an input field, as the player would.
    static void Fill(std::string_view field, const std::string& text);
    static void AwaitServer();
    /// Closes the message that the server's refusal brought, and returns its text.
    static std::string DismissAlert();

    TestServer server;

private:
    void StartClient();

    OffScreen m_Screen;
};

/// A login kit in which the player logs in everywhere: the social login's token comes when the test hands it over,
/// the store's login answers with an assertion at once.
class ScriptedLoginKit final : public NivoraNative::DesktopLibrary {
public:
    /// Replaces the desktop's own for the rest of the test.
    static Engine::Ptr<ScriptedLoginKit> Install();

    Engine::Ptr<NivoraNative::ISnsClient> CreateFacebookClient() override;
    Engine::Ptr<NivoraNative::IWebLoginClient> CreateSteamClient() override;
    bool OffersSocialLogin() override { return true; }
    bool OffersStoreLogin() override { return true; }

    /// Answers every token request that waits.
    void GiveToken(const std::string& token);

    static constexpr const char* STORE_ASSERTION = "store-assertion";
    int tokenRequests = 0;
    std::vector<Engine::Action<std::string>> waitingTokens;
};

/// Runs a suite in both languages.
#define VELK_ACCOUNT_SUITE(Suite)                                                                                      \
    INSTANTIATE_TEST_SUITE_P(, Suite,                                                                                  \
                             ::testing::Values(Multilingual::Language::English, Multilingual::Language::Japanese),     \
                             [](const auto& info) { return ::Engine::EnumName(info.param); })

} // namespace Testing
