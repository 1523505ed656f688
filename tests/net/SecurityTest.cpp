/*
 * Drives the client's network layer against a development server with forged certificates, failed
 * logins, purchases and secrets. Each certificate case is a row that sets up the server and
 * settings before the client starts, then tries two plain transfers and one ordinary request. The
 * account tests register a player, send requests through small helpers, and compare what the
 * server reports with what is stored on disk. Client, server and preferences are shared within a
 * test, so the order of registering, restarting and reading matters.
 */
#include "data/account/UserAttributeModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "engine/core/Log.h"
#include "engine/core/storage/Files.h"
#include "engine/core/storage/Preferences.h"
#include "engine/core/storage/Settings.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Hash.h"
#include "engine/http/HttpTransfer.h"
#include "net/api/SslVerifyer.h"
#include "net/endpoints/AccountLinkApis.h"
#include "net/endpoints/BootApis.h"
#include "net/endpoints/PaymentApis.h"
#include "net/endpoints/UserSettingApis.h"
#include "net/session/SslVerifyer.h"
#include "net/store/CryptoPrefs.h"
#include "net/store/SaveData.h"
#include "support/services/NetworkTest.h"

using namespace Velk;
using namespace Testing;
using namespace testing;
using DevServer::CertificateFlaw;

namespace {

// One way for a server to be wrong. The first fields set up the case and the last two say what is
// expected; a row names only what differs from the defaults, which describe a server with a sound
// certificate that both verifiers are nevertheless expected to refuse.
struct BadServer {
    const char* name;
    CertificateFlaw flaw = CertificateFlaw::None;
    bool isRootTrusted = true;
    bool isPinned = true;
    // Expected results rather than setup: whether a plain transfer succeeds with Net::SslVerifyer,
    // and below it, whether one succeeds with the verifier for assets.
    bool passesFrameworkVerifier = false;
    bool servesAssets = false;
};

struct CertificateTest : NetworkTest, WithParamInterface<BadServer> {
    // The flaw goes to the base class because the server is set up there. The settings are then
    // changed before Initialize, so the client starts with them already in place.
    CertificateTest() : NetworkTest({.certificateFlaw = GetParam().flaw}) {
        if (!GetParam().isRootTrusted) {
            Settings::SetSection("http", Json::Members{});
        }
        if (!GetParam().isPinned) {
            // The section is read, changed and written back whole, so its other entries stay. Only
            // the pins are replaced, by two that do not match the server's certificate.
            Json section = Settings::Section("network");
            section["pins"] = Json::Elements{std::string(64, 'a'), std::string(64, 'b')};
            Settings::SetSection("network", section);
        }
        // Without a token the client would have nothing to give away, and the test would prove
        // little.
        UserAuth().SetAuthToken("secret");
        network->Initialize();
    }

    // Sends one request straight through HttpTransfer, past the network manager, so the verifier
    // passed in decides the outcome. The response is read only after Settle has let the transfer
    // end.
    bool Reaches(std::shared_ptr<const ICertificateVerifier> verifier) {
        const auto transfer =
            HttpTransfer::Send({.url = server->BaseUrl() + "/api/time/top", .verifier = std::move(verifier)});
        Settle();
        return transfer->Response().IsSuccess();
    }
};

// Helpers for the account tests. Those that return a response wait for it; LogIn returns the
// pending answer, so that a test can handle the alert that comes before it completes.
struct AccountTest : NetworkTest {
    // The code belongs to the account that is signed in at the time of the call, so it has to be
    // issued before the client changes to another one.
    std::string IssueCode(const char* password) {
        const auto api = Make<SnsCreateMigrationNumberApi>();
        api->Param->Password = password;
        return Await(network->Request(api))->Code;
    }

    // Uses LoginRequest where the other helpers use Request, and does not wait: a refused or
    // dropped login raises an alert that the test must answer first.
    auto LogIn(const std::string& code, const char* password) {
        const auto api = Make<SnsLoginMigrationNumberApi>();
        api->Param->Code = code;
        api->Param->Password = password;
        return network->LoginRequest(api);
    }

    // Asks the server anew at each call, so two calls around a purchase show what the server has
    // credited in between.
    Ptr<BootRegisteredInfoResponse> Boot() { return Await(network->Request(Make<BootRegisteredInfoApi>())); }

    /// A purchase's record as the development store writes it.
    static std::string StoreRecord(const std::string& orderId, const std::string& productId,
                                   const std::string& accountHash) {
        // The signature covers this exact text, so a record must be sent as the same string that
        // was signed.
        return Json(Json::Members{{"orderId", orderId}, {"productId", productId}, {"obfuscatedAccountId", accountHash}})
            .ToString();
    }
    /// As the development store signs it, with the key that the server gave in the client's settings.
    static std::string Sign(const std::string& record) {
        const std::string key = Settings::Section("keys").Get("developmentStore", "").AsString();
        // An HMAC-SHA256 over the record's bytes, written in Base64. One space added to the record
        // gives a different signature.
        return ToBase64(HmacSha256(AsBytes(key), AsBytes(record)));
    }
    /// None when the server refused it.
    Ptr<PaymentAndroidPurchaseResponse> Purchase(const std::string& data, const std::string& signature,
                                                 const std::string& namedProduct) {
        const auto purchase = Make<PaymentAndroidPurchaseApi>();
        purchase->Param->Data = data;
        purchase->Param->Signature = signature;
        purchase->Param->PurchaseLocale = Make<PurchaseLocaleModel>();
        // The product is named here a second time, beside the signed data, which lets a test make
        // the two disagree.
        purchase->Param->PurchaseLocale->ProductId = namedProduct;
        const auto answer = network->Request(purchase, true, [](const auto&) {});
        // Waits for completion rather than success, since a refusal is an expected outcome and
        // must end the wait too. Success is then asked for separately.
        EXPECT_TRUE(RunUntilInRealTime([&] { return answer->Completed(); }));
        return answer->Succeeded() ? answer->GetValue() : nullptr;
    }

    // Reloads the preferences before reading, so that the result shows what was stored and not
    // merely what the running client holds.
    static std::string TokenOnDisk() {
        Preferences::Reload();
        return CryptoPrefs::GetString("AuthToken:", "");
    }
};

} // namespace

// Tries the two plain transfers, then a request through the network manager, which must end in an
// alert without the server having seen it. For WrongPin both transfers succeed, so there the
// refusal can come only from the pins.
TEST_P(CertificateTest, IsRefusedBeforeAnyTokenIsSent) {
    // First, so that a connection may be open that was never checked against the pins.
    EXPECT_EQ(Reaches(SslVerifyer::ForAssets()), GetParam().servesAssets);
    EXPECT_EQ(Reaches(std::make_shared<Net::SslVerifyer>()), GetParam().passesFrameworkVerifier);

    // Not awaited, because the request ends in an alert that waits for the player's choice.
    network->Request(Make<TipListApi>());

    EXPECT_TRUE(TakeAlert().hasCancelButton);
    // A path is sent only once the TLS handshake is done, so an empty list means the connection
    // was given up before any header, token included, went out.
    EXPECT_THAT(server.Requests("tip"), IsEmpty());
}

// The suite needs no prefix, and the last argument names each test after its row. GoogleTest
// requires these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    , CertificateTest,
    Values(BadServer{.name = "UntrustedRoot", .isRootTrusted = false},
           BadServer{.name = "WrongHost", .flaw = CertificateFlaw::WrongHost},
           BadServer{.name = "Expired", .flaw = CertificateFlaw::Expired},
           BadServer{.name = "IncludesRoot", .flaw = CertificateFlaw::IncludesRoot, .servesAssets = true},
           BadServer{.name = "WrongPin", .isPinned = false, .passesFrameworkVerifier = true, .servesAssets = true}),
    [](const auto& info) { return info.param.name; });

// Issues a code for one account, moves the client to a second, and logs in with the code three
// ways: with a wrong password, with a dropped connection, and by retrying. The stored token may
// change only at the last.
TEST_F(AccountTest, ALoginKeepsTheOldAccountUntilItSucceedsEvenOnARetry) {
    const std::string wantedUser = Register();
    const std::string code = IssueCode("open sesame");
    // Makes the client forget the first account, so that the next Register creates another. The
    // code stays valid because the server keeps it.
    network->Clear();
    network->Initialize();
    Register();
    // Something saved under the old account, to show at the end that the login removed it.
    SaveData::SetString(SaveData::Key::QuestLog, "", "of the old account");
    SaveData::Save();
    const std::string oldToken = TokenOnDisk();

    const auto refused = LogIn(code, "wrong");
    TakeAlert().onButton();
    EXPECT_TRUE(refused->Failed());
    EXPECT_EQ(TokenOnDisk(), oldToken);

    server->Misbehave("login", Fault::Drop());
    const auto login = LogIn(code, "open sesame");
    // The alert is kept instead of being answered at once, so the stored token can be checked
    // while the retry is still pending.
    const NetworkAlert retry = TakeAlert();
    EXPECT_EQ(TokenOnDisk(), oldToken);
    retry.onButton();
    EXPECT_EQ(Await(login)->UserId, wantedUser);
    EXPECT_NE(TokenOnDisk(), oldToken);

    // Covers each login the server received in this test. None may carry the tokens of the account
    // that is being left.
    for (const DevServer::Request& request : server.Requests("login")) {
        EXPECT_FALSE(request.headers.First("Authorization") || request.headers.First("User-Token"));
        EXPECT_EQ(request.headers.First("lang"), "0");
    }
    // A restarted client has only what was stored, so the two checks below show that the change of
    // account lasts.
    RestartClient();
    EXPECT_FALSE(SaveData::IsData(SaveData::Key::QuestLog));
    EXPECT_EQ(Boot()->UserDataSet->UserAttribute->UserId, wantedUser);
}

TEST_F(AccountTest, ALoginWhoseAnswerHasNoTokensKeepsTheOldOnes) {
    Register();
    const std::string authToken = UserAuth().AuthToken();
    const std::string userToken = UserAuth().UserToken();
    // The login succeeds here, but its answer names a user and no tokens. Taking the missing
    // values as new ones would sign the client out.
    server->Misbehave("login", Fault::Replace(Answer::FromJson(R"({"userId": "someone"})")));

    Await(LogIn("code", "password"));

    // One token is compared on disk and the other in the running client.
    EXPECT_EQ(TokenOnDisk(), authToken);
    EXPECT_EQ(UserAuth().UserToken(), userToken);
}

TEST_F(AccountTest, APurchaseNeedsTheParentalPasswordAndIsGrantedOnce) {
    Register();
    const std::size_t charactersBefore = Boot()->UserDataSet->UserGeneralItemDataSet->UserCharacters.size();
    const auto setPassword = Make<UserSettingSetParentalPasswordApi>();
    setPassword->Param->Password = setPassword->Param->ConfirmPassword = "parent";
    EXPECT_TRUE(Await(network->Request(setPassword))->UserSetting->IsParentPassword);

    // The same question with the wrong password and then the right one. A refusal comes back as an
    // empty response, so its truth value is the verdict.
    for (const std::string password : {"child", "parent"}) {
        const auto ask = Make<PaymentCanPurchaseApi>();
        ask->Param->ProductId = 3001;
        ask->Param->Password = password;
        EXPECT_EQ(static_cast<bool>(Await(network->Request(ask, true, [](const auto&) {}))), password == "parent");
    }
    const std::string record = StoreRecord("order 1", "velk.character.1002", Boot()->UserConstant->UserHash);
    // The same signed record is sent twice. Both answers list one character, but the count below
    // rises by one in all, so the second answer repeats the first without granting again.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(Purchase(record, Sign(record), "velk.character.1002")->PurchaseCharacter().size(), 1u);
    EXPECT_EQ(Boot()->UserDataSet->UserGeneralItemDataSet->UserCharacters.size(), charactersBefore + 1);
}

// Only the store's signed record says what was bought and for whom: the product the client names beside it, a
// record of another account or a record that the store did not sign is credited nothing.
TEST_F(AccountTest, APurchaseIsCreditedOnlyAsTheStoresSignedRecordSays) {
    Register();
    const std::string otherHash = Boot()->UserConstant->UserHash;
    const std::string othersRecord = StoreRecord("order 2", "velk.character.1002", otherHash);
    // The owner redeems this record first, which shows that it is genuine. Its refusal further
    // down must then be due to the account.
    ASSERT_TRUE(Purchase(othersRecord, Sign(othersRecord), "velk.character.1002"));

    // Moves the client to a second account; the hash read next differs from the one in the record
    // above.
    Register();
    const std::string hash = Boot()->UserConstant->UserHash;
    const auto owned = [&] { return Boot()->UserDataSet->UserGeneralItemDataSet->UserCharacters.size(); };
    const std::size_t before = owned();
    const std::string record = StoreRecord("order 3", "velk.character.1002", hash);
    // In turn: another account's record with a proper signature, no signature, a signature over
    // the record plus one space, and a record altered to 1004 under the signature made for 1002.
    // The last three use "order 3", so a refusal must not use up the order, or the genuine
    // purchase after the loop would fail.
    const std::pair<std::string, std::string> refused[] = {
        {othersRecord, Sign(othersRecord)},
        {record, ""},
        {record, Sign(record + " ")},
        {StoreRecord("order 3", "velk.character.1004", hash), Sign(record)},
    };
    for (const auto& [data, signature] : refused) {
        EXPECT_FALSE(Purchase(data, signature, "velk.character.1002")) << data;
        EXPECT_EQ(owned(), before) << data;
    }

    // The client naming a dearer product is credited the one that was bought.
    const auto granted = Purchase(record, Sign(record), "velk.character.1004");
    // Stops the test here on a refusal, since the next lines dereference the answer.
    ASSERT_TRUE(granted);
    ASSERT_EQ(granted->PurchaseCharacter().size(), 1u);
    // The number comes from the signed "velk.character.1002", not from the 1004 that was named
    // beside it.
    EXPECT_EQ(granted->PurchaseCharacter()[0]->PlayableCharacterId, 1002);
    EXPECT_EQ(owned(), before + 1);
}

// An order is credited once, whatever else its record says: a record that the store signed again under the same
// order, with another time and token, is refused, and the first credit stays.
TEST_F(AccountTest, AnOrderIsCreditedOnceWhateverElseItsRecordSays) {
    Register();
    const std::string hash = Boot()->UserConstant->UserHash;
    const auto owned = [&] { return Boot()->UserDataSet->UserGeneralItemDataSet->UserCharacters.size(); };
    const std::size_t before = owned();
    // Order, product and account stay fixed while time and token vary, so each record is a
    // different text with its own valid signature.
    const auto record = [&](int time, const char* token) {
        return Json(Json::Members{{"orderId", "order 4"},
                                  {"productId", "velk.character.1002"},
                                  {"obfuscatedAccountId", hash},
                                  {"purchaseTime", time},
                                  {"purchaseToken", token}})
            .ToString();
    };
    const std::string first = record(1, "first token");
    ASSERT_TRUE(Purchase(first, Sign(first), "velk.character.1002"));
    ASSERT_EQ(owned(), before + 1);

    const std::string again = record(2, "second token");
    // The signature is genuine and the text is new, so the refusal must come from the order having
    // been credited already.
    EXPECT_FALSE(Purchase(again, Sign(again), "velk.character.1002"));
    EXPECT_EQ(owned(), before + 1);
    EXPECT_TRUE(Purchase(first, Sign(first), "velk.character.1002"))
        << "the same record, resent, is answered as the first time";
    EXPECT_EQ(owned(), before + 1);
    // Without an order there is nothing by which to credit the purchase just once, so even a
    // properly signed record is refused.
    const std::string withoutOrder =
        Json(Json::Members{{"productId", "velk.character.1002"}, {"obfuscatedAccountId", hash}}).ToString();
    EXPECT_FALSE(Purchase(withoutOrder, Sign(withoutOrder), "velk.character.1002"));
    EXPECT_EQ(owned(), before + 1);
}

// Gathers the log and the files into one string while tokens, a password, a transfer code and a
// ticket are in use, then searches it for each of them.
TEST_F(AccountTest, NoSecretIsLoggedOrWrittenInTheClear) {
    std::string written;
    // Subscribed before Register, so that the entries of the first sign-in are gathered as well.
    const Subscription listening =
        EngineLog::OnEntry().Subscribe([&](const EngineLog::Entry& entry) { written += entry.Text; });
    Register();
    std::vector<std::string> secrets = {UserAuth().AuthToken(), UserAuth().UserToken(), "hunter2", "ticket-77"};
    secrets.push_back(IssueCode("hunter2"));
    // Uses the last element as the code, so nothing may be added between issuing it and this call.
    Await(LogIn(secrets.back(), "hunter2"));
    // The login replaced both tokens, so the new pair joins the old one in the list.
    secrets.insert(secrets.end(), {UserAuth().AuthToken(), UserAuth().UserToken()});
    const auto country = Make<BootSteamAppCountryApi>();
    country->Param->Ticket = "ticket-77";
    // The development server has no answer for this request, but sending it still puts a URL with
    // a ticket through the log.
    network->Request(country);
    EXPECT_THAT(TakeAlert().message, HasSubstr("does not answer GET /api/boot/steam-app-country"));

    // Guards against an empty success: had nothing been logged, no secret would be found either.
    // The parameter's name must appear although its value must not.
    ASSERT_THAT(written, AllOf(HasSubstr("[ApiRequest] GET https://"), HasSubstr("?ticket="), HasSubstr("canUseIp")));
    for (const std::string& file : Files::List(server.Directory())) {
        written += Files::ReadText(server.Directory() / file);
    }
    for (const std::string& secret : secrets) {
        EXPECT_EQ(written.find(secret), std::string::npos) << secret;
    }
}
