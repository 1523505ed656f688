/*
 * Checks how the game's platform bridges answer on a desktop: deep links, logins, device queries
 * and the play-time events sent to attribution. Tests swap in their own DesktopLibrary through
 * NativeBridge::SetLibrary, to record what reaches the platform or to make it fail. Settings
 * sections supply the login and attribution ids and have to be set before the code that reads
 * them. Time moves only when a test runs frames or sets the server time, which is how delayed
 * answers and hours of play are produced.
 */
#include "data/account/UserAttributeModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/core/Clock.h"
#include "engine/core/storage/Settings.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/World.h"
#include "engine/window/AppLink.h"
#include "net/session/ServerTime.h"
#include "platform/attribution/PlayTime.h"
#include "platform/attribution/TrackingWrappers.h"
#include "platform/desktop/DesktopLibrary.h"
#include "platform/links/DeepLink.h"
#include "platform/login/Pelmo.h"
#include "platform/login/Siwa.h"
#include "platform/native/NativeBridge.h"
#include "platform/native/NativeCore.h"
#include "platform/native/NativeUtil.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using testing::ElementsAre;

TEST(DeepLink, OnlyAWellFormedInvitationHasATypeAndParameters) {
    const std::string invitation = "https://velk.example/dl/breeding/invitation";
    // The empty pairs after the question mark are skipped and the fragment is left out.
    // DeepLinkParamString::Code reads the codeword entry, not the code entry, and its value comes
    // back still percent-encoded.
    AppLink::Activate(invitation + "?&&codeword=a%20b&code=c#top");
    EXPECT_EQ(DeepLink::Type(), DeepLinkType::BreedingInvitation);
    EXPECT_EQ(DeepLink::GetParam(DeepLinkParamString::Code), "a%20b");

    int changes = 0;
    DeepLink::OnChangeDeepLink().Add([&] { ++changes; });
    for (const char* link :
         {"", "not a link", "/dl/breeding/invitation?code=c", "https://velk.example/dl?code=c",
          "https://velk.example/dl/breeding?code=c", "ht tp://x/dl/breeding/invitation?code=c", "\xff://\xfe"}) {
        // A good link goes first in each pass, so a type or parameter left over from it would show
        // up after the bad link.
        AppLink::Activate(invitation + "?code=old");
        AppLink::Activate(link);
        EXPECT_EQ(DeepLink::Type(), DeepLinkType::None) << link;
        EXPECT_EQ(DeepLink::GetParam("code"), std::nullopt) << link;
    }
    // The handler was added after the first activation. Seven passes with two activations each
    // make 14, so a malformed link also raises the change.
    EXPECT_EQ(changes, 14);
}

TEST(Logins, EveryRequestIsAnsweredOnALaterFrame) {
    const Ptr<Pelmo::PelmoFacebook> facebook = Make<Pelmo::PelmoFacebook>();
    // The missing app id is what throws here, not the empty callback: the next test initializes
    // with an empty callback once the id is set.
    EXPECT_THROW(facebook->Initialize({}), ArgumentException);
    Settings::SetSection("login", Json::Members{{"facebookAppId", "1"}});

    std::vector<std::string> answers;
    // The logins hand their callbacks different arguments, so the returned lambda is generic: it
    // notes the first one as text behind the request's name and ignores the rest.
    const auto note = [&](const char* request) {
        return [&answers, request](const auto& answer, const auto&...) {
            answers.push_back(request + Value(answer).ToString());
        };
    };
    facebook->Initialize(note("init "));
    facebook->IsLogin(note("state "));
    facebook->Login(note("login "));
    facebook->Logout(note("logout "));
    Make<Pelmo::PelmoSteam>()->Login("login.velk.example:443", note("store "));
    EXPECT_TRUE(answers.empty());
    Testing::RunFrames();
    // The exchange empties the list, so the check further down sees only the second group of
    // answers.
    EXPECT_THAT(std::exchange(answers, {}),
                ElementsAre("init True", "state False", "login False", "logout True", "store NOT_SUPPORT_PLATFORM"));

    // These three are answered within the call itself, as no frame runs before the check. The
    // store login given a bare word is refused as an invalid argument, while the one above with
    // host and port got as far as the platform check.
    Make<Pelmo::PelmoLine>()->Login(note("line "));
    Make<Pelmo::PelmoSteam>()->Login("word", note("store "));
    Make<NivoraSiwa::Siwa>()->Login("id", "velk.example", "user", note("apple "));
    EXPECT_THAT(answers, ElementsAre("line False", "store INVALID_ARGUMENT", "apple NOT_SUPPORT_PLATFORM"));
    EXPECT_THROW(NivoraSiwa::Siwa::createLoginUrl("id", "velk.example", "../user"), ArgumentException);
}

TEST(Logins, OnlyALoginOutsideAFragmentHearsActivityResultsUntilItIsAnswered) {
    struct Activity final : DesktopLibrary {
        // An empty listener means removal, so the record shows both ends of a registration in
        // order.
        void SetOnActivityResultListener(const std::string& key, ActivityResultListener listener) override {
            Listeners.push_back(key + (listener ? " set" : " removed"));
        }
        std::vector<std::string> Listeners;
    };
    const Ptr<Activity> activity = Make<Activity>();
    NativeBridge::SetLibrary(activity);
    Settings::SetSection("login", Json::Members{{"facebookAppId", "1000000000000001"}});
    const Ptr<Pelmo::PelmoFacebook> facebook = Make<Pelmo::PelmoFacebook>();
    facebook->Initialize({});

    facebook->Login({}, true);
    Testing::RunFrames();
    EXPECT_TRUE(activity->Listeners.empty());
    // Outside a fragment the listener is registered during the call and removed when the answer
    // arrives on the next frame.
    facebook->Login({}, false);
    EXPECT_THAT(activity->Listeners, ElementsAre("Facebook set"));
    Testing::RunFrames();
    EXPECT_THAT(activity->Listeners, ElementsAre("Facebook set", "Facebook removed"));
}

TEST(Logins, TheAppleLoginAddressCarriesTheTimeInSeconds) {
    const std::string address = NivoraSiwa::Siwa::createLoginUrl("client.id", "login.velk.example:8443", "user-1");
    const std::string start = "https://login.velk.example:8443/app/v1/client.id/login/user-1?t=";
    ASSERT_TRUE(address.starts_with(start)) << address;
    // The clock may move on between building the address and reading the time again, hence the two
    // seconds of tolerance.
    EXPECT_NEAR(std::stoll(address.substr(start.size())), DateTime::UtcNow().ToUnixSeconds(), 2);
}

TEST(Device, TheLocaleIsTheEnvironments) {
    const char* const kept = std::getenv("LC_ALL");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> before = kept ? std::optional<std::string>(kept) : std::nullopt;
    for (const auto& [variable, region, language] :
         {std::tuple("ja_JP.UTF-8", "JP", "ja"), {"fr", "", "fr"}, {"C.UTF-8", "", ""}}) {
        ::setenv("LC_ALL", variable, 1);
        const LocaleInfo locale = NativeUtil::GetLocale(true);
        EXPECT_EQ(locale.Region, region) << variable;
        EXPECT_EQ(locale.Language, language) << variable;
    }
    // The environment belongs to the whole process, so the variable is put back, or unset if it
    // was not there before, for the tests that follow.
    before ? ::setenv("LC_ALL", before->c_str(), 1) : ::unsetenv("LC_ALL");
}

TEST(Device, AFailingPlatformGivesTheFallbacks) {
    struct Broken final : DesktopLibrary {
        IDevice& Device() override { throw Exception("no such class"); }
    };
    // This runs before the broken library is installed.
    EXPECT_EQ(NativeUtil::GetExternalFilesDir(), NativeUtil::GetInternalFilesDir());
    NativeBridge::SetLibrary(Make<Broken>());
    EXPECT_EQ(NativeUtil::GetNativeVersionName(), "0.0.1");
    EXPECT_EQ(NativeUtil::GetLocale(true).Language, "");
    EXPECT_EQ(NativeCore::GetStartParam(), "");
    // The battery level has no fallback, so the platform's exception reaches the caller.
    EXPECT_THROW(NativeUtil::GetBatteryLevel(), Exception);
}

class Milestones : public testing::Test {
protected:
    // Serves as both the library and its tracking, and appends each token to one string, so a
    // comparison checks the order and any repeats together.
    struct Recorder final : DesktopLibrary, DesktopTracking {
        ITracking& Tracking() override { return *this; }
        void Track(const AttributionEvent& event) override { Tokens += event.Token; }
        std::string Tokens;
    };

    Milestones() {
        Clock::SetTimeScale(0); // spares the long frames their fixed steps
        NativeBridge::SetLibrary(recorder);
        Settings::SetSection(
            "attribution",
            Json::Parse(
                R"({"eventIdBilling": "$", "eventIdPlayTime": {"Type0_5Hour": "a", "Type1_0Hour": "b", "Type10Hour": "z"}})"));
        SceneObject::Create()->AddComponent<UserManager>()->My()->SetUserId("me");
        attribute->UserId = "me";
        attribute->CanTrackAd = true;
        attribute->UpdateDatabase();
        StartClient();
        playTime->StartMonitoring();
    }

    // Acts as a restart of the client: a new PlayTime on the same server time, which knows of
    // earlier play only what was saved.
    void StartClient() {
        playTime = Make<PlayTime>(serverTime);
        playTime->Init();
    }

    // Plays in whole steps of ten minutes and drops a remainder. Each step lasts 601 seconds, so
    // the total passes a milestone instead of just touching it: six steps give 3606 seconds, past
    // the hour.
    void Play(int minutes) {
        for (int tenMinutes = 0; tenMinutes < minutes / 10; ++tenMinutes) {
            World::RunFrame(601);
            playTime->Update();
        }
    }

    const Ptr<Recorder> recorder = Make<Recorder>();
    const Ptr<UserAttributeModel> attribute = Make<UserAttributeModel>();
    const Ptr<ServerTime> serverTime = Make<ServerTime>();
    Ptr<PlayTime> playTime;
};

TEST_F(Milestones, AreSentOnceEachAcrossRestarts) {
    // Fifty minutes are 3005 seconds, enough for the half hour. The restarted client goes on from
    // the saved time without StartMonitoring, and one more step brings 3606 seconds and the hour;
    // 70 further steps pass ten hours.
    Play(50);
    playTime->ForceSave();
    StartClient();
    Play(10);
    EXPECT_EQ(recorder->Tokens, "ab");
    Play(700);
    EXPECT_EQ(recorder->Tokens, "abz");

    // Another hour after a restart would send a and b again if the count or the record of sent
    // milestones began anew.
    StartClient();
    playTime->StartMonitoring();
    Play(60);
    EXPECT_EQ(recorder->Tokens, "abz");
}

TEST_F(Milestones, EndForGoodAfterADayWithoutOne) {
    // With the server time 25 hours on, the first step ends the monitoring. Starting it again does
    // not revive it, though the following hour would otherwise earn two tokens.
    serverTime->Set(serverTime->Get().AddHours(25));
    Play(10);
    playTime->StartMonitoring();
    Play(60);
    EXPECT_EQ(recorder->Tokens, "");
}

TEST_F(Milestones, NeedTheUsersConsentWherePurchasesDoNot) {
    // Consent is withdrawn after monitoring has begun, and the hour played still sends nothing;
    // the only token comes from the purchase.
    attribute->CanTrackAd = false;
    Play(60);
    VelkAttributionPluginWrapper::SendEventPurchase("me", 1);
    EXPECT_EQ(recorder->Tokens, "$");
}

} // namespace
} // namespace Velk
