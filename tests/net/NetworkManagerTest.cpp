/*
 * Sends API requests from a client network to a test server and checks both ends: what the server
 * received, and what the player, the callbacks and the returned future got. A test queues its
 * faults with `Misbehave` before the request, as they are used up in order, then drives the client
 * with `Await`, `Settle` or `RunSeconds` and reads the server's request log and the shell's
 * alerts, calls and input locks. Requests go out one after another, so a second request shows
 * whether the first has released the queue.
 */
#include "data/account/UserAttributeModel.h"
#include "data/registry/Database.h"
#include "devserver/Store.h"
#include "engine/core/format/Json.h"
#include "engine/core/storage/Files.h"
#include "net/api/ApiHandler.h"
#include "net/endpoints/BootApis.h"
#include "net/endpoints/SupportApis.h"
#include "net/endpoints/UserApis.h"
#include "net/session/ApiExtension.h"
#include "net/store/SaveData.h"
#include "support/engine/ExpectedErrors.h"
#include "support/services/NetworkTest.h"
#include "text/TextHolder.h"

using namespace Velk;
using namespace Nivora::Net;
using namespace Testing;
using namespace testing;
using namespace std::chrono_literals;

namespace {

struct NetworkManagerTest : NetworkTest {
    // Needs no registered account, so it serves as neutral traffic that queues behind the request
    // under test.
    auto BootTop() { return network->Request(Make<BootTopApi>()); }

    /// A header of each request so far; "-" where it was absent.
    std::vector<std::string> Sent(std::string_view match, std::string_view header) {
        std::vector<std::string> values;
        // An empty `match` takes in all requests in order of arrival, so one header can be
        // compared across endpoints.
        for (const DevServer::Request& request : server.Requests(match)) {
            values.push_back(request.headers.First(header).value_or("-"));
        }
        return values;
    }
};

} // namespace

// Six requests are logged: app age, contact, the one `Register()` sends, registered info twice,
// contact. The expected lists follow that order, so `lang` reading 0, 0, 0, 0, 1, 1 means that the
// new setting is used from the fifth request on.
TEST_F(NetworkManagerTest, SendsTheHeadersThatTheSessionKnows) {
    const auto age = Make<BootAppAgeApi>();
    age->Param->Year = 1990;
    age->Param->Month = 4;
    EXPECT_EQ(Await(network->Request(age))->Age, AppAge::SixteenOrOver);
    Await(network->Request(Make<ContactSendApi>()));
    Register();
    Await(network->Request(Make<BootRegisteredInfoApi>()));

    SaveData::SetInt(SaveData::Key::Language, "", 1);
    shell->bundleHash = "abcd";
    network->SetFixedDataVersion(7);
    Await(network->Request(Make<BootRegisteredInfoApi>()));
    Await(network->Request(Make<ContactSendApi>()));

    const std::string bearer = "Bearer " + UserAuth().AuthToken();
    const std::string user = UserAuth().UserToken();
    EXPECT_EQ(server.Requests().front().target, "/api/boot/app-age?year=1990&month=4");
    // The registration itself goes out without tokens, since its answer is what brings them.
    EXPECT_THAT(Sent("", "Authorization"), ElementsAre("-", "-", "-", bearer, bearer, bearer));
    EXPECT_THAT(Sent("", "User-Token"), ElementsAre("-", "-", "-", user, user, user));
    EXPECT_THAT(Sent("", "lang"), ElementsAre("0", "0", "0", "0", "1", "1"));
    EXPECT_THAT(Sent("", "Fixed-Data-Version"), ElementsAre("-", "-", "-", "-", "7", "7"));
    // The manifest goes with the registered info request but not with the contact request after
    // it, although the bundle hash is still set.
    EXPECT_THAT(Sent("", "AssetBundle-Manifest"), ElementsAre("-", "-", "-", "-", "abcd", "-"));
    EXPECT_THAT(Sent("", "Accept"), Each("application/msgpack"));
    EXPECT_THAT(Sent("", "Accept-Encoding"), Each("gzip"));
    EXPECT_THAT(Sent("", "User-Agent"), Each(MatchesRegex(R"(velk/[0-9.]+ \(.+; .+\))")));
    EXPECT_THAT(Sent("app-age", "Content-Type"), ElementsAre("-"));
    EXPECT_THAT(Sent("app-age", "Idempotency-Key"), ElementsAre("-"));
    EXPECT_THAT(Sent("contact", "Content-Type"), Each("application/msgpack"));
    EXPECT_THAT(Sent("contact", "Idempotency-Key"), Each(MatchesRegex("[A-Za-z0-9]{16}")));
    // A key belongs to one request, not to its endpoint or content: two equal contact requests get
    // different keys.
    EXPECT_NE(Sent("contact", "Idempotency-Key")[0], Sent("contact", "Idempotency-Key")[1]);
    EXPECT_EQ(server->ConnectionCount(), 1);
}

// Handlers are added in the order callback, complete, manager, future, but run as future,
// callback, manager, complete. The future hears first and already counts 1 account, so the
// answer's data was in the database by then.
TEST_F(NetworkManagerTest, ASuccessIsMergedBeforeAnyoneHearsOfIt) {
    std::vector<std::string> order;
    const auto api = Make<UserRegisterApi>();
    api->OnSuccess.Add([&](const auto&) { order.emplace_back("callback"); });
    ApiExtension::OnCompleteSuccess(api, [&](const auto&) { order.emplace_back("complete"); });
    network->OnSuccess.Add([&](const auto&) { order.emplace_back("manager"); });

    const auto future = network->Request(api);
    future->Observe([&](const auto&, const Error&) {
        order.push_back("future, accounts: " + std::to_string(Database::I().UserAttributes().Count()));
    });
    EXPECT_EQ(shell->inputLocks, 1);
    Await(future);

    EXPECT_THAT(order, ElementsAre("future, accounts: 1", "callback", "manager", "complete"));
    EXPECT_EQ(shell->inputLocks, 0);
}

// Four faults cost four resends and no alert, so register is sent five times and `Retry-Count`
// runs from absent to 4. The boot request comes last in the log because it may not overtake the
// resends, and it starts without a count.
TEST_F(NetworkManagerTest, ResendsUnderOneKeyWhileTheNextRequestWaits) {
    server->Misbehave("register", Fault::Status(502), 2);
    server->Misbehave("register", Fault::Replace({.status = 429, .headers = {{"retry-after", "0"}}}));
    // `Retry-After` may also be an HTTP date; this one lies in the past, so there is nothing left
    // to wait for.
    server->Misbehave("register",
                      Fault::Replace({.status = 429, .headers = {{"retry-after", "Sun, 06 Nov 1994 08:49:37 GMT"}}}));
    const auto first = network->Request(Make<UserRegisterApi>());
    Await(BootTop());

    EXPECT_TRUE(first->Succeeded());
    EXPECT_THAT(Sent("", "Retry-Count"), ElementsAre("-", "1", "2", "3", "4", "-"));
    EXPECT_THAT(Sent("register", "Idempotency-Key"), Each(Sent("register", "Idempotency-Key").front()));
    EXPECT_EQ(shell->inputLocks, 0);
}

TEST_F(NetworkManagerTest, WaitsAsLongAsRetryAfterSays) {
    server->Misbehave("boot", Fault::Replace({.status = 429, .headers = {{"retry-after", "30"}}}));
    const auto future = BootTop();
    Settle();
    RunSeconds(28);
    Settle();
    // After 28 of the 30 seconds only the first send is logged; a resend that ignored the header
    // would show here.
    EXPECT_EQ(server.Requests().size(), 1u);
    RunSeconds(2);
    EXPECT_TRUE(Await(future));
}

// A 502 is sent five times, once plus four resends, before the alert appears; a 429 without
// `Retry-After`, a 500 and a 422 alert after one send. The button then leads to the title, and the
// future stays incomplete.
TEST_F(NetworkManagerTest, OtherFailuresLeadBackToTheTitle) {
    struct Case {
        Fault fault;
        std::size_t sends;
    };
    for (const auto& [fault, sends] : {Case{Fault::Status(502), 5}, Case{Fault::Status(429), 1},
                                       Case{Fault::Status(500), 1}, Case{Fault::Replace({.status = 422}), 1}}) {
        RestartClient();
        const std::size_t before = server.Requests().size();
        // Clears what the previous case left: of nine queued 502 faults five are used, and the
        // other four would hit the next case.
        server->Behave();
        server->Misbehave("boot", fault, 9);
        const auto future = BootTop();

        TakeAlert().onButton();

        EXPECT_EQ(server.Requests().size() - before, sends);
        EXPECT_THAT(shell->calls, ElementsAre("title"));
        EXPECT_FALSE(future->Completed());
        EXPECT_EQ(shell->inputLocks, 0);
    }
}

// A success whose body cannot be read, whatever the reason, is a failure of the connection: the player reads it in
// the game's words and may send the request again, which the server answers as the first time.
TEST_F(NetworkManagerTest, AnAnswerThatCannotBeReadOffersARetryInThePlayersWords) {
    // MessagePack assigns no meaning to the byte 0xC1, so the first body fails at its first byte.
    for (const Fault& fault : {Fault::Replace({.body = "\xc1"}), Fault::Random(1), Fault::Random(2)}) {
        RestartClient();
        server->Behave();
        server->Misbehave("boot/top", fault);
        ExpectError("could not be read");
        const auto future = BootTop();
        const NetworkAlert alert = TakeAlert();
        EXPECT_EQ(alert.message, TextHolder::ErrorTxt(TextIdError::ConnectionErrorRetry));
        EXPECT_TRUE(alert.hasCancelButton && alert.backToTitleOnCancel);
        EXPECT_THAT(shell->calls, Not(Contains("account reset")));
        // The fault was queued once, so the resend gets a proper answer and completes the same
        // future.
        alert.onButton();
        EXPECT_TRUE(Await(future));
        EXPECT_TRUE(shell->calls.empty());
    }
}

// A second request waits behind the failing one. Where the game goes on, the failing future ends
// with the server's error and the second request succeeds; where it leaves, the failing future
// stays open and the second request has not succeeded.
TEST_F(NetworkManagerTest, EachErrorTypeHasItsReaction) {
    struct Case {
        int type;
        bool alerts;
        /// Empty when the game goes on.
        std::string leavesFor;
    };
    // Type 1, for example, alerts and lets the queue move on, 2 does so silently, and 1000 alerts
    // and then calls for the store. 77 is handled as quietly as 2 and 5.
    const Case cases[] = {{0, true, "title"},  {1, true, ""},  {2, false, ""},        {3, true, "title"},
                          {4, true, "reboot"}, {5, false, ""}, {1000, true, "store"}, {77, false, ""}};
    for (const auto& [type, alerts, leavesFor] : cases) {
        SCOPED_TRACE(type);
        RestartClient();
        Register();
        server->Misbehave("tip", Fault::Error(static_cast<DevServer::ErrorType>(type), "Sorry"));
        const auto failing = network->Request(Make<TipListApi>());
        const auto next = BootTop();
        if (alerts) {
            const NetworkAlert alert = TakeAlert();
            EXPECT_EQ(alert.message, "Sorry");
            // The caller hears of the failure only after the player has pressed the button.
            EXPECT_FALSE(alert.hasCancelButton || failing->Completed());
            alert.onButton();
        }
        Settle();

        EXPECT_EQ(next->Succeeded(), leavesFor.empty());
        if (leavesFor.empty()) {
            EXPECT_THAT(shell->calls, ElementsAre("announce"));
            ASSERT_TRUE(failing->GetError().Is<ApiResponseException>());
            EXPECT_EQ(failing->GetError().As<ApiResponseException>()->Error()->Type, type);
        } else {
            EXPECT_THAT(shell->calls, ElementsAre("announce", leavesFor));
            EXPECT_FALSE(failing->Completed());
        }
        EXPECT_EQ(UserAuth().AuthToken().empty(), leavesFor == "reboot");
        EXPECT_TRUE(shell->alerts.empty());
        EXPECT_EQ(shell->inputLocks, 0);
        network->Clear();
    }
}

// Two faults serve the first two requests. The first handler receives the error in place of the
// alert, and the request still completes, so `Await` returns.
TEST_F(NetworkManagerTest, TheCallersHandlersReplaceTheDialogs) {
    server->Misbehave("boot", Fault::Error(DevServer::ErrorType::Notification, "Notice"), 2);
    std::string notice;
    Await(network->Request(Make<BootTopApi>(), true, [&](const Ptr<ApiError>& error) { notice = error->Message; }));
    EXPECT_EQ(notice, "Notice");

    Ptr<ApiErrorEventArgs> held;
    // This handler also takes over the release of the queue: its request completes, but those
    // behind it wait until the held arguments are told to dequeue.
    Await(network->Request(Make<BootTopApi>(), true, {}, -1, [&](const auto& args, const auto&) { held = args; }));
    const auto second = BootTop();
    const auto third = BootTop();
    Settle();
    EXPECT_FALSE(second->Completed());

    held->DequeueRequest();
    // The repeated call must not cost another request its turn, so `second` has to succeed as well
    // as `third`.
    held->DequeueRequest();
    Await(third);
    EXPECT_TRUE(second->Succeeded());
    EXPECT_TRUE(shell->alerts.empty());
}

TEST_F(NetworkManagerTest, AnUnknownTokenAsksForAnAccountReset) {
    // Set before the restart, so that the new client starts with the unknown token.
    UserAuth().SetAuthToken("forged");
    RestartClient();
    network->Request(Make<TipListApi>());
    Settle();
    EXPECT_THAT(shell->calls, ElementsAre("account reset"));
    EXPECT_TRUE(shell->alerts.empty());
}

// A 500 raises no alert on this endpoint, unlike on boot: the queue moves on and the ignored
// request's future stays open.
TEST_F(NetworkManagerTest, AnIgnoredErrorSetsTheClockAndMovesOn) {
    server->Misbehave("time", Fault::Replace({.status = 500, .headers = {{"x-server-time", "86400"}}}));
    DateTime timeAfterError;
    const auto api = Make<TimeTopApi>();
    api->OnComplete.Add([&](const auto&) { timeAfterError = shell->serverTime; });
    const auto ignored = network->Request(api);

    EXPECT_TRUE(Await(BootTop()));
    // `OnComplete` already saw the header's 86400 seconds, one day after the Unix epoch, so the
    // clock is set even by a failed answer and before that callback runs.
    EXPECT_EQ(timeAfterError.ToUnixSeconds(), 86400);
    EXPECT_FALSE(ignored->Completed());
    EXPECT_TRUE(shell->alerts.empty());
}

// Each fault spoils one send and each press of the button resends, so three alerts precede the
// fourth, good send.
TEST_F(NetworkManagerTest, ARetryAfterALostAnswerRegistersOnlyOneAccount) {
    for (const Fault& fault : {Fault::Delay(20s), Fault::Drop(), Fault::Truncate()}) {
        server->Misbehave("register", fault);
    }
    const auto future = network->Request(Make<UserRegisterApi>(), true, {}, 2);
    for (int failure = 0; failure < 3; ++failure) {
        const NetworkAlert alert = TakeAlert();
        EXPECT_TRUE(alert.hasCancelButton && alert.backToTitleOnCancel);
        // The lock is let go while the alert is open, so that the player can answer it, and is
        // taken again with the resend.
        EXPECT_EQ(shell->inputLocks, 0);
        alert.onButton();
        EXPECT_EQ(shell->inputLocks, 1);
    }

    EXPECT_TRUE(Await(future));
    EXPECT_THAT(Sent("register", "Retry-Count"), ElementsAre("-", "1", "2", "3"));
    // Read from the server's own database, so an account that the client never heard of would be
    // counted too.
    EXPECT_EQ(DevServer::Store(server.Directory() / "server/server.sqlite").ReadAccounts().size(), 1u);
}

// The server registers the account, but the client ends before the answer is stored: its next start must resend under
// the same key, so that the server answers as the first time instead of making a second account.
TEST_F(NetworkManagerTest, ARegistrationEndedBeforeItsAnswerResendsItsKeyAtTheNextStart) {
    server->Misbehave("register", Fault::Truncate());
    network->Request(Make<UserRegisterApi>());
    TakeAlert();
    EXPECT_FALSE(network->IsAuthenticated());

    RestartClient();
    const std::string userId = Register();
    RestartClient();
    Register();

    const std::vector<std::string> keys = Sent("register", "Idempotency-Key");
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[1], keys[0]);
    EXPECT_NE(keys[2], keys[0]) << "the key is forgotten once the tokens are stored";
    const auto accounts = DevServer::Store(server.Directory() / "server/server.sqlite").ReadAccounts();
    // Three sends make two accounts: the first two share a key and therefore an account, and the
    // third registers anew.
    EXPECT_EQ(accounts.size(), 2u);
    EXPECT_TRUE(accounts.contains(userId));
}

// The client is still authenticated while the server is down, and the restarted server returns the
// same user id, so both sides have kept the account.
TEST_F(NetworkManagerTest, TheAccountSurvivesARestartOfBothSides) {
    const std::string userId = Register();
    server.Stop();
    RestartClient();
    EXPECT_TRUE(network->IsAuthenticated());

    const auto info = network->Request(Make<BootRegisteredInfoApi>());
    const NetworkAlert serverIsDown = TakeAlert();
    server.Start();
    serverIsDown.onButton();

    EXPECT_EQ(Await(info)->UserDataSet->UserAttribute->UserId, userId);
}

TEST_F(NetworkManagerTest, TheLateAnswerOfACancelledRequestIsDropped) {
    server->Misbehave("register", Fault::Status(502));
    server->Misbehave("register", Fault::Delay(300ms));
    // Held for 600 ms, so that the registration's answer, held for 300 ms, arrives while this one
    // is still awaited and could be mistaken for it.
    server->Misbehave("boot", Fault::Delay(600ms));
    const auto cancelled = network->Request(Make<UserRegisterApi>());
    // The second logged request is the resend. Cancelling now falls into the gap before its
    // answer.
    ASSERT_TRUE(RunUntilInRealTime([&] { return server.Requests().size() == 2; }));

    network->AllCancel();
    EXPECT_EQ(shell->inputLocks, 0);
    const auto first = BootTop();
    Await(BootTop());

    EXPECT_TRUE(first->Succeeded());
    EXPECT_FALSE(cancelled->Completed() || network->IsAuthenticated());
    // The cancelled request had already been resent once; its count must not pass to the requests
    // after it.
    EXPECT_THAT(Sent("boot", "Retry-Count"), ElementsAre("-", "-"));
}

TEST_F(NetworkManagerTest, WhatACallbackThrowsGoesOnceToTheExceptionOutcome) {
    static constexpr auto THROW = [](const auto&) { throw InvalidOperationException("Broken"); };
    const std::function<void(BootTopApi&)> breakages[] = {
        [](BootTopApi& api) { api.OnBeforeSend.Add(THROW); },
        [](BootTopApi& api) { api.OnSuccess.Add(THROW); },
        [](BootTopApi& api) { api.OnResponse.Add(THROW); },
        [](BootTopApi& api) { api.OnComplete.Add(THROW); },
    };
    // The last two throw again in the exception outcome.
    ExpectError("Broken");
    for (const auto& breakIt : breakages) {
        network->Initialize();
        const auto api = Make<BootTopApi>();
        breakIt(*api);
        network->Request(api);

        // The exception's text is for the log; the player reads the game's own words.
        EXPECT_EQ(TakeAlert().message, TextHolder::ErrorTxt(TextIdError::ApiErrorGoToTitle));
        // Gives a second throw time to show itself: the one alert has been taken, so another would
        // be found here.
        Settle();
        EXPECT_TRUE(shell->alerts.empty());
        EXPECT_EQ(shell->inputLocks, 0);
    }
}

// A stored value that a header would carry with a line break in it is refused where the request is built: the
// player reads the game's words, never the transfer's, and the server hears nothing.
TEST_F(NetworkManagerTest, AHeaderValueWithALineBreakIsRefusedInThePlayersWords) {
    Register();
    // Replaces a single stored value after a good registration, so the refusal can only come from
    // this header.
    SaveData::SetString(SaveData::Key::UserToken, "", "user\r\ntoken");
    const std::size_t before = server.Requests("tip").size();
    ExpectError("The header User-Token of");
    network->Request(Make<TipListApi>());
    const NetworkAlert alert = TakeAlert();
    EXPECT_EQ(alert.message, TextHolder::ErrorTxt(TextIdError::ApiErrorGoToTitle));
    EXPECT_THAT(alert.message, Not(HasSubstr("line break")));
    EXPECT_EQ(server.Requests("tip").size(), before);
    EXPECT_EQ(shell->inputLocks, 0);
}

TEST_F(NetworkManagerTest, AnInterceptorAnswersInTheServersPlace) {
    const Handle<ApiHandler> handler = network->GetComponent<ApiHandler>();
    handler->RequestInterceptors.push_back(Make<UrlMatchInterceptor>("boot/top", ApiResponseMock::Exception(), 1));
    const auto api = Make<BootTopApi>();
    std::string message;
    api->OnException.Add([&](const Ptr<ApiExceptionEventArgs>& args) {
        message = args->Exception.Message();
        // Keeps the general alert away, so that this handler alone decides what follows.
        args->PreventGlobal();
        args->RetryRequest();
    });

    EXPECT_TRUE(Await(network->Request(api)));
    EXPECT_EQ(message, "Default Mock Message");
    // The server first sees the request as retry 1: the intercepted attempt counts although it
    // never arrived there.
    EXPECT_THAT(Sent("", "Retry-Count"), ElementsAre("1"));
    EXPECT_TRUE(shell->alerts.empty());
}
