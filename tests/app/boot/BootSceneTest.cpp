/*
 * Boots the whole game against a local test server and checks the requests made, the managers left
 * standing and the dialogs shown. Most tests start with Boot, then wait until IsBooted holds and
 * the request they care about has been recorded. Tests that boot twice keep a handle or a request
 * count from the first boot, because its state would otherwise satisfy the wait for the second.
 * Errors that a hand-over is expected to raise are announced before the boot that raises them.
 */
#include "app/boot/BootScene.h"
#include "app/root/RootScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "app/shell/Reboot.h"
#include "app/systemui/UIAlert.h"
#include "app/systemui/UIManager.h"
#include "app/title/TitleScene.h"
#include "data/registry/Database.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Text.h"
#include "engine/window/Platform.h"
#include "net/api/ApiError.h"
#include "net/endpoints/UserApis.h"
#include "net/session/ErrorType.h"
#include "net/store/SaveData.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/TestServer.h"
#include "text/TextHolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

TEST(BootScene, ScalesTheDragThresholdWithTheDensity) {
    struct Case {
        float dpi;
        int pixels;
    };
    // Densities up to 200, including 0, stay at the minimum of 5 pixels. Above that the threshold
    // grows in proportion: 534 gives 15, and twice that density gives 30.
    for (const Case& each : {Case{0, 5}, Case{50, 5}, Case{100, 5}, Case{200, 5}, Case{534, 15}, Case{1068, 30}})
        EXPECT_EQ(BootScene::DragThresholdFor(each.dpi), each.pixels) << each.dpi;
}

/// The boot hands over to the start-up or title scene by name; until that is written, the hand-over fails.
void ExpectUnwritten(const char* sceneName) {
    // Sets no expectation once the scene type is registered. A test calls this once for each
    // hand-over that it expects, so some call it twice.
    if (!TypeRegistry::Find(sceneName))
        ExpectError(sceneName);
}

/// The requests whose paths hold these, in the order that they were made.
std::vector<std::string> Order(const TestServer& server, const std::vector<std::string>& paths) {
    std::vector<std::string> order;
    for (const DevServer::Request& request : server.Requests()) {
        for (const std::string& path : paths) {
            // A path that directly repeats the previous match is left out, so A, A, B, A becomes
            // A, B, A. Paths match anywhere in the request's target.
            if (request.target.find(path) != std::string::npos && (order.empty() || order.back() != path))
                order.push_back(path);
        }
    }
    return order;
}

Handle<BootScene> Boot() {
    Scene::Load(Scenes::MainSceneName);
    EXPECT_TRUE(RunUntil([] { return AppGameSceneManager::I() && AppGameSceneManager::I()->PeekScene(); }));
    // Takes the scene at index 1 if there is one, since another scene may already have joined the
    // boot scene on the stack.
    return AppGameSceneManager::I()->PeekScene(AppGameSceneManager::I()->PeekScene(1) ? 1 : 0).As<BootScene>();
}

constexpr std::string_view ERROR_GOES_TO_TITLE = "could not complete the request";

// Holds when no scene change is running and both master data and network are up. It does not tell
// one boot from another, so the waits add a condition of their own.
bool IsBooted() {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    return scenes && !scenes->IsBusy() && Database::Exists() && NetworkManager::IsValid();
}

class BootSequence : public ::testing::Test {
protected:
    TestServer m_Server;
};

TEST_F(BootSequence, AFirstBootLoadsTheCommonSceneTextsAndMasterDataThenStartsUp) {
    ExpectUnwritten("StartupScene");
    Boot();
    ASSERT_TRUE(RunUntilInRealTime([&] { return !m_Server.Requests("/api/data/load").empty() && IsBooted(); }));
    RunFrames(5);

    EXPECT_EQ(Order(m_Server, {"/api/boot/asset-bundle", "/api/boot/top", "/api/data/load"}),
              (std::vector<std::string>{"/api/boot/asset-bundle", "/api/boot/top", "/api/data/load"}));
    EXPECT_TRUE(m_Server.Requests("/api/boot/registered-info").empty()) << "a new player has no account";
    EXPECT_TRUE(UIManager::IsValid());
    EXPECT_TRUE(GameManager::IsValid());
    EXPECT_TRUE(TextHolder::IsValid());
    // The fallback of -1 is not a language, so a result of 0 or more shows that the boot has saved
    // one.
    EXPECT_GE(SaveData::GetInt(SaveData::Key::Language, {}, -1), 0);
    EXPECT_TRUE(Scene::Find("Common"));
}

TEST_F(BootSequence, AReturningPlayerGetsTheirDataAndTheSampleAccountSkipsThePrologue) {
    ExpectUnwritten("StartupScene");
    Boot();
    ASSERT_TRUE(RunUntilInRealTime([&] { return !m_Server.Requests("/api/data/load").empty() && IsBooted(); }));
    // Registers an account through the running client, so the second boot has a player to ask the
    // server about.
    const auto registration = Make<UserRegisterApi>();
    registration->Param->Name = "Rin";
    const auto registered = NetworkManager::I()->Request(registration);
    ASSERT_TRUE(RunUntilInRealTime([&] { return registered->Completed(); }));
    ASSERT_TRUE(registered->Succeeded()) << registered->GetError().ToString();

    m_Server.RestartClient();
    ExpectUnwritten("StartupScene");
    Boot();
    // The first boot ran without an account and so made no such request, which means that only the
    // second boot can satisfy this wait.
    ASSERT_TRUE(
        RunUntilInRealTime([&] { return !m_Server.Requests("/api/boot/registered-info").empty() && IsBooted(); }));
    RunFrames(5);
    EXPECT_TRUE(GameManager::I()->IsAuthenticated());
    EXPECT_FALSE(GameManager::I()->IsInvalidAuthToken());
    EXPECT_TRUE(GameManager::I()->IsUserFlag(UserFlagType::ClearPrologue));
    EXPECT_FALSE(GameManager::I()->IsPrologue());
}

TEST_F(BootSequence, BackToTitleRebootsIntoTheTitleAndSkipsTheUsersData) {
    ExpectUnwritten("StartupScene");
    ExpectUnwritten("TitleScene");
    Boot();
    ASSERT_TRUE(RunUntilInRealTime([&] { return !m_Server.Requests("/api/data/load").empty() && IsBooted(); }));
    // The old manager and the number of requests so far mark the first boot. Without them the wait
    // below could be met before the reboot has begun.
    const Handle<GameManager> first = GameManager::I();
    const std::size_t topsBefore = m_Server.Requests("/api/boot/top").size();

    GameManager::BackToTitle();
    GameManager::Reboot(true); // a second request during the reboot does nothing
    EXPECT_TRUE(GameManager::IsReboot());
    ASSERT_TRUE(RunUntilInRealTime([&] {
        // The new manager appears early in the reboot, so the wait also asks for a further top
        // request, a finished boot and a cleared title flag.
        return GameManager::IsValid() && GameManager::I() != first &&
               m_Server.Requests("/api/boot/top").size() > topsBefore && IsBooted() && !BootTitle::BootTitleFlag;
    }));
    EXPECT_FALSE(GameManager::IsReboot());
    EXPECT_TRUE(m_Server.Requests("/api/boot/registered-info").empty());
}

TEST_F(BootSequence, FiftyReturnsToTheTitleLeaveTheObjectsAndTheMemoryFlat) {
    Boot();
    ASSERT_TRUE(RunUntilWithNetwork([&] { return !m_Server.Requests("/api/data/load").empty() && IsBooted(); }));
    struct Footprint {
        std::size_t objects = 0;
        std::size_t bytes = 0;
    };
    // Makes one return to the title and measures what is alive afterwards. Screens settle and a
    // second passes first, so that objects still on their way out are not counted.
    const auto backToTitle = [&] {
        const Handle<GameManager> before = GameManager::I();
        GameManager::BackToTitle();
        EXPECT_TRUE(RunUntilWithNetwork(
            [&] { return GameManager::I() != before && IsBooted() && TopScreen().Is<TitleScene>(); }));
        SettleScreens();
        RunSeconds(1);
        // The server's record of the requests is the test's, not the client's.
        m_Server.ForgetRequests();
        return Footprint{LiveObjectCount(), AllocatedBytes()};
    };
    // The first returns may still fill caches that last; the later ones add nothing. A leak of a kilobyte and a half
    // a return would pass the slack by the end.
    constexpr int WARM_UP = 5;
    // Returns 6 to 50 are compared with the fifth, which makes 45. At 1536 bytes each a leak would
    // reach 69120 bytes, above the slack of 65536.
    constexpr int RETURNS = 50;
    constexpr std::size_t SLACK_BYTES = 64 * 1024;
    Footprint warm;
    // Stops at the first failure, as the later returns would only repeat it.
    for (int each = 1; each <= RETURNS && !HasFailure(); ++each) {
        const Footprint now = backToTitle();
        if (each == WARM_UP)
            warm = now;
        if (each > WARM_UP) {
            // The object count must match exactly; the slack is for bytes alone.
            EXPECT_EQ(now.objects, warm.objects) << "return " << each;
            EXPECT_LE(now.bytes, warm.bytes + SLACK_BYTES) << "return " << each;
        }
    }
}

TEST_F(BootSequence, AServerDownAtBootOffersARetryThatGoesOnOnceItIsBack) {
    m_Server.Stop();
    ExpectUnwritten("StartupScene");
    Boot();
    ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(FindUIText("Retry")); }, 20));
    EXPECT_FALSE(IsBooted());

    // The server has to be back before the tap, because the tap sends the failed request again.
    m_Server.Start();
    Tap(FindUI("Buttons/Submit"));
    ASSERT_TRUE(RunUntilInRealTime([&] { return !m_Server.Requests("/api/data/load").empty() && IsBooted(); }));
    // The retry dialog dealt with the failure, so the general error dialog must not follow it.
    EXPECT_FALSE(FindUIText(ERROR_GOES_TO_TITLE));
}

TEST_F(BootSequence, ANotificationAtBootIsTheOnlyDialogAndLeadsBackToTheTitle) {
    // The fault meets the first top request only. The one made after the return to the title
    // succeeds, which gives the two requests counted at the end.
    m_Server->Misbehave("/api/boot/top", Fault::Error(DevServer::ErrorType::Notification, "Back soon"));
    ExpectUnwritten("TitleScene");
    Boot();
    ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(FindUIText("Back soon")); }));
    // Taken while the dialog is open, so that the wait can tell the manager of the rebooted game
    // from this one.
    const Handle<GameManager> first = GameManager::I();
    Tap(FindUI("Buttons/Submit"));
    // Gives a second dialog time to appear after the first is closed, before checking that there
    // is none.
    RunFrames(2);
    EXPECT_FALSE(FindUIText(ERROR_GOES_TO_TITLE));
    ASSERT_TRUE(
        RunUntilInRealTime([&] { return GameManager::I() != first && IsBooted() && !BootTitle::BootTitleFlag; }));
    EXPECT_EQ(m_Server.Requests("/api/boot/top").size(), 2u);
}

TEST_F(BootSequence, AnErrorThatNobodyTakesAlertsOnceAndStopsTheBoot) {
    m_Server->Misbehave("/api/boot/top", Fault::Error(DevServer::ErrorType::Retryable, "Busy"));
    Boot();
    ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(FindUIText(ERROR_GOES_TO_TITLE)); }));
    // A second error arrives while the alert is open. It must not add another alert, and the boot
    // must still not go on to load the data.
    AppGameSceneManager::I()->Dispatch("NETWORK_ERROR", Error(InvalidOperationException("again")));
    RunSeconds(1);
    EXPECT_EQ(World::FindComponents<UIAlert>().size(), 1u);
    EXPECT_TRUE(m_Server.Requests("/api/data/load").empty());
}

TEST_F(BootSequence, TheBootStaysSilentWhereTheErrorIsTakenElsewhere) {
    ExpectUnwritten("StartupScene");
    Boot();
    ASSERT_TRUE(RunUntilInRealTime([&] { return !m_Server.Requests("/api/data/load").empty() && IsBooted(); }));
    // Builds the body of a server error with the given type, to be dispatched bare or inside an
    // exception.
    const auto error = [](ErrorType type) {
        const auto body = Make<Net::ApiError>();
        body->Type = ToNumber(type);
        return body;
    };
    // The announcement that comes before any handling, a notification that its own dialog took, and an error that
    // the caller's handler took.
    for (const Value& each : {Value(Ptr<Object>(error(ErrorType::Default))),
                              Value(Error(Net::ApiResponseException(error(ErrorType::Notification)))),
                              Value(Error(Net::ApiResponseException(error(ErrorType::Retryable), true)))}) {
        // The event still finds a receiver, hence true, but no alert may open. The retryable error
        // carries true as its second argument, which marks it as already handled.
        EXPECT_TRUE(AppGameSceneManager::I()->Dispatch("NETWORK_ERROR", each));
        RunSeconds(0.5);
        EXPECT_TRUE(World::FindComponents<UIAlert>().empty()) << each.ToString();
    }
}

TEST_F(BootSequence, TheDefaultLanguageIsChosenOnlyWhenNoneIsSaved) {
    ExpectUnwritten("StartupScene");
    Platform::OverrideSystemLanguage("ja");
    Boot();
    ASSERT_TRUE(RunUntilInRealTime([&] { return IsBooted() && TextHolder::IsValid(); }));
    // Japanese is stored as 0, so the fallback has to be -1 to tell a saved 0 from nothing saved.
    EXPECT_EQ(SaveData::GetInt(SaveData::Key::Language, {}, -1), 0);

    SaveData::SetInt(SaveData::Key::Language, {}, 1);
    // Saved before the restart, so that the next boot reads the choice back from storage.
    SaveData::Save();
    m_Server.RestartClient();
    ExpectUnwritten("StartupScene");
    // The system language is Japanese again, so ending up with English shows that the saved choice
    // wins.
    Platform::OverrideSystemLanguage("ja");
    Boot();
    ASSERT_TRUE(RunUntilInRealTime([&] { return IsBooted() && TextHolder::IsValid(); }));
    EXPECT_EQ(SaveData::GetInt(SaveData::Key::Language, {}, -1), 1);
    EXPECT_EQ(TextHolder::CurrentLanguage(), Language::English);
}

TEST_F(BootSequence, ADataFolderThatCannotBeReadIsNamedInTheSystemsLanguageAndOffersOnlyQuit) {
    const std::filesystem::path folder = Directories::Data();
    std::filesystem::remove_all(folder);
    // Puts a plain file where the folder should be, so reading the preferences fails while the
    // path itself exists.
    std::ofstream(folder) << "not a folder";
    ExpectError("The preferences cannot be read");
    // The saved language is out of reach along with the preferences, so the message has to follow
    // the system's language.
    Platform::OverrideSystemLanguage("ja");
    Boot();
    ASSERT_TRUE(RunUntilInRealTime([&] { return static_cast<bool>(FindUIText(folder.string())); }));
    EXPECT_TRUE(FindUIText("ゲームのデータフォルダーを読み込めません。"));
    // Leaves time for the boot to carry on behind the alert, which the missing first request then
    // rules out.
    RunSeconds(2);
    EXPECT_TRUE(m_Server.Requests("/api/boot/asset-bundle").empty()) << "the boot went on";
    EXPECT_EQ(World::FindComponents<UIAlert>().size(), 1u);
    Tap(FindUI("Buttons/Submit"));
    RunFrames(2);
    EXPECT_TRUE(World::IsQuitRequested());
    // Neither the failed boot nor quitting may overwrite what stands at the path.
    EXPECT_EQ(Files::ReadText(folder), "not a folder");
    // Frees the path again, since the file would otherwise stay in place of the folder.
    std::filesystem::remove(folder);
}

TEST_F(BootSequence, TheEmptySceneRebootsOnceIntoANewBoot) {
    // Announced twice because both the first boot and the one after the reboot hand over to this
    // scene.
    ExpectUnwritten("StartupScene");
    ExpectUnwritten("StartupScene");
    Boot();
    ASSERT_TRUE(RunUntilInRealTime([&] { return !m_Server.Requests("/api/data/load").empty() && IsBooted(); }));
    // Kept to recognise the new manager, since the old one also passes the checks of IsBooted.
    const Handle<AppGameSceneManager> first = AppGameSceneManager::I();

    EXPECT_TRUE(first->Dispatch(RootScene::EventGotoEmpty));
    ASSERT_TRUE(RunUntilInRealTime([&] {
        return AppGameSceneManager::I() && AppGameSceneManager::I() != first && IsBooted() &&
               m_Server.Requests("/api/boot/top").size() == 2;
    }));
    // Waits longer than two settling periods, so that a second reboot would have time to start and
    // show up as another manager or a third request.
    RunSeconds(2 * Reboot::SETTLE_SECONDS + 1);
    EXPECT_EQ(World::FindComponents<AppGameSceneManager>().size(), 1u);
    EXPECT_EQ(m_Server.Requests("/api/boot/top").size(), 2u);
}

} // namespace
} // namespace Velk
