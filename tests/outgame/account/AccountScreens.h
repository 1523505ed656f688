#pragma once

#include "support/engine/OffScreen.h"
#include "support/game/ScreenTest.h"
#include "support/game/TestServer.h"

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

/// Runs a suite in both languages.
#define VELK_ACCOUNT_SUITE(Suite)                                                                                      \
    INSTANTIATE_TEST_SUITE_P(, Suite,                                                                                  \
                             ::testing::Values(Multilingual::Language::English, Multilingual::Language::Japanese),     \
                             [](const auto& info) { return ::Engine::EnumName(info.param); })

} // namespace Testing
