/*
 * Answers the requests for boot, accounts, settings and payment, and joins its own table of
 * endpoints with those of the other families for lookup by path. A handler takes what it needs
 * from the `Call`, checks it with `Require` before it changes the account, and returns the JSON to
 * send. Handlers under `Bearer` rely on `call.account` being set; registering and logging in with
 * a transfer code set it themselves, and must do so before they issue tokens or touch the
 * account's data.
 */
#include "devserver/BreederMissionEndpoints.h"
#include "devserver/BreedingEndpoints.h"
#include "devserver/Call.h"
#include "devserver/CharacterQuestEndpoints.h"
#include "devserver/ClientKeys.h"
#include "devserver/CraftingEndpoints.h"
#include "devserver/Draws.h"
#include "devserver/DungeonEndpoints.h"
#include "devserver/FarmEndpoints.h"
#include "devserver/FreeWalkEndpoints.h"
#include "devserver/FreeWalkPlaceEndpoints.h"
#include "devserver/FriendBreedingEndpoints.h"
#include "devserver/FriendEndpoints.h"
#include "devserver/GachaEndpoints.h"
#include "devserver/HomeEndpoints.h"
#include "devserver/MissionEndpoints.h"
#include "devserver/MonsterIndexEndpoints.h"
#include "devserver/PartyEndpoints.h"
#include "devserver/PassiveSkillEndpoints.h"
#include "devserver/PresentEndpoints.h"
#include "devserver/ProfileEndpoints.h"
#include "devserver/QuestEndpoints.h"
#include "devserver/RankingQuestEndpoints.h"
#include "devserver/SaleEndpoints.h"
#include "devserver/ShopEndpoints.h"
#include "devserver/TradeShopEndpoints.h"
#include "devserver/UpgradeEndpoints.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Hash.h"

#include <algorithm>
#include <chrono>
#include <openssl/crypto.h>

namespace DevServer {
namespace {

namespace chrono = std::chrono;

Json Acknowledge(Call&) {
    return Json::object();
}

// Boot

Json BootTop(Call& call) {
    // The types listed here are the keys that `LoadMasterData` looks up, so each entry can be
    // fetched by its `type`.
    Json hashes = Json::array();
    for (const auto& [type, kind] : call.samples.masterKinds)
        hashes.push_back({{"type", type}, {"hash", kind.hash}});
    return {{"serverTime", call.Now()}, {"fixedDataVersion", 1}, {"fixedDataHashList", hashes}};
}

// Puts the kind's prepared payload straight into the answer's body and returns a null value in
// place of an object. A `dataType` that the samples lack makes `at` throw.
Json LoadMasterData(Call& call) {
    call.answer.body = call.samples.masterKinds.at(call.QueryNumber("dataType")).payload;
    return {};
}

// Takes the most recently written manifest and answers with its name less the suffix:
// `abc_custom_manifest` gives `abc`.
Json LatestAssetBundleHash(Call& call) {
    constexpr std::string_view SUFFIX = "_custom_manifest";
    // Sorted by write time, so the newest is the last entry; of two files with the same time, the
    // one visited later stays.
    std::map<std::filesystem::file_time_type, std::string> hashesByAge;
    std::error_code missingDirectory;
    // With an error code passed in, a directory that cannot be opened gives an empty range instead
    // of an exception, and the check after the loop reports it.
    for (const auto& file : std::filesystem::directory_iterator(call.assetRoot / "assets/1/a", missingDirectory)) {
        if (const std::string name = file.path().filename(); name.ends_with(SUFFIX))
            hashesByAge[file.last_write_time()] = name.substr(0, name.size() - SUFFIX.size());
    }
    if (hashesByAge.empty())
        throw Refusal{Answer::Error(ErrorType::Default, "No asset bundles are built in " + call.assetRoot.string())};
    return {{"assetBundleLatestHash", hashesByAge.rbegin()->second}};
}

// Works out the age from year and month alone, so the whole birth month counts as after the
// birthday. In May 2024, a birth in June 2011 gives 2024 - 2011 - 1 = 12, under thirteen, while
// one in May 2011 gives 13, the next band.
Json AgeBand(Call& call) {
    enum Band {
        UnderThirteen = 0,
        UnderSixteen = 1,
        SixteenOrOver = 2
    };
    // The server's clock is cut down to whole days in UTC, so the month changes at midnight UTC.
    const chrono::year_month_day today(chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(call.Now()))));
    const bool beforeBirthMonth = std::cmp_less(static_cast<unsigned>(today.month()), call.QueryNumber("month"));
    // `beforeBirthMonth` counts as 1 when it is true, which takes off the year not yet completed.
    const std::int64_t age = std::int64_t{static_cast<int>(today.year())} - call.QueryNumber("year") - beforeBirthMonth;
    return {{"age", age < 13 ? UnderThirteen : age < 16 ? UnderSixteen : SixteenOrOver}};
}

Json Tips(Call& call) {
    return {{"tips", call.samples.tips}};
}

Json Time(Call& call) {
    return {{"time", call.Now()}};
}

// Accounts

/// Hands the account to the caller's device; the device that had it loses it.
void IssueTokens(Call& call) {
    // Only the digest is stored, and the token itself leaves in the header, so it cannot be read
    // back from the account later. Overwriting the old digest is what shuts out the previous
    // device.
    const std::string token = RandomText(48);
    (*call.account)["token"] = Digest(token);
    call.answer.headers["authorization"] = "Bearer " + token;
    call.answer.headers["user-token"] = RandomText(32);
}

Json RegisteredInfo(Call& call) {
    Json info = call.samples.boot;
    // `update` replaces whole top-level members: where the sample and the account share a name,
    // the account's value wins. The time is set last so that neither can override it.
    info.update(call.Data());
    info["serverTime"] = call.Now();
    return info;
}

// Creates the account, makes it the caller's, and answers as `RegisteredInfo` does, so a new
// player needs no second request for the same data.
Json Register(Call& call) {
    constexpr int JAPAN = 1;
    const bool isJp = call.Number("appCountry", 0) == JAPAN;
    const bool canTrackAd = call.body.value("canTrackAd", false);

    // Numbers run from 1 in the order of registration. With the seed, the number decides where the
    // account's draws start, so skipping or reusing one would change what later accounts draw.
    const int number = call.settings.value("registrations", 0) + 1;
    call.settings["registrations"] = number;
    // From here on `call.Data()` and `IssueTokens` work on the new account; neither can be used
    // earlier in this handler.
    call.account = &call.accounts.Create(
        call.samples.startStates.Of(call.settings.value(START_STATE_SETTING, DEFAULT_START_STATE)), call.Now(), number,
        call.settings.value(SEED_SETTING, std::uint64_t{0}));
    Json& userData = call.Data()["userDataSet"];
    userData["isJp"] = isJp;
    userData["userAttribute"]["canTrackAd"] = canTrackAd;
    IssueTokens(call);
    return RegisteredInfo(call);
}

Json Resign(Call& call) {
    // The pointer is cleared before the account is deleted, so nothing that handles the call
    // afterwards can follow it to a destroyed record.
    call.accounts.Delete(*std::exchange(call.account, nullptr));
    return Json::object();
}

// Each new code overwrites the digest, password and expiry of the last, so an account has one
// valid code at most.
Json IssueTransferCode(Call& call) {
    call.Require(!call.Text("password").empty(), "invalidPassword");
    const std::string code = RandomText(12);
    // 30 days are 2,592,000 seconds, the unit of `call.Now()`.
    const std::int64_t expireAt = call.Now() + chrono::seconds(chrono::days(30)).count();
    call.account->update({{"transferCode", Digest(code)},
                          {"transferPassword", PasswordDigest(*call.account, call.Text("password"))},
                          {"transferExpireAt", expireAt}});
    return {{"code", code}, {"expireAt", expireAt}};
}

// Moves an account to the calling device. An unknown code, a wrong password and an expired code
// get the same refusal, so the answer does not tell which it was.
Json LogInWithTransferCode(Call& call) {
    Json* account = call.accounts.Find("transferCode", Digest(call.Text("code")));
    // The null test must come first, as the password digest is computed with the account that was
    // found. A code is already refused in the very second of its expiry.
    call.Require(account && account->at("transferPassword") == PasswordDigest(*account, call.Text("password")) &&
                     account->at("transferExpireAt") > call.Now(),
                 "wrongTransferCode");
    // Without its digest the code finds no account again, so it works once.
    account->erase("transferCode");
    // `IssueTokens` writes to `call.account`, so the account found must be set there first.
    call.account = account;
    IssueTokens(call);
    return {{"userId", account->at("userId")}};
}

/// A link to an outside login: any token that the login kit handed over will do.
template <const char* Service, bool Linked>
Json ChangeLink(Call& call) {
    // Only linking asks for a token; unlinking reads nothing from the request.
    if constexpr (Linked) {
        call.Require(!call.Text("token").empty(), "invalidToken");
    }
    Json& info = call.Data()["snsInfo"];
    info[Service] = Linked;
    return {{"snsInfo", info}};
}

// Named arrays, because a string literal cannot be a template argument. Each is the member of
// `snsInfo` that `ChangeLink` sets.
constexpr char FACEBOOK[] = "isRegisteredFacebookAccount";
constexpr char STEAM[] = "isRegisteredSteamAccount";

/// The most UTF-16 units of a player's name, as the client's name input counts them.
constexpr int USER_NAME_MAX_LENGTH = 10;

Json ChangeName(Call& call) {
    const std::string name = call.Text("name");
    // Checked before the attribute is touched, so a refused name leaves the old one in place.
    call.Require(IsShowableName(name, USER_NAME_MAX_LENGTH), "invalidUserName");
    Json& attribute = call.Data()["userDataSet"]["userAttribute"];
    attribute["name"] = name;
    return {{"userAttribute", attribute}};
}

// Settings

Json ChangeSetting(Call& call, const char* member, Json value) {
    // Sets one member and answers with the whole setting, so the client gets the other members'
    // current values too.
    Json& setting = call.Data()["userSetting"];
    setting[member] = std::move(value);
    return {{"userSetting", setting}};
}

/// Any password will do while none is set.
bool HasParentalConsent(const Call& call) {
    return !call.account->contains("parentalPassword") ||
           call.account->at("parentalPassword") == PasswordDigest(*call.account, call.Text("password"));
}

Json SetParentalPassword(Call& call) {
    // An empty password is refused here, so the presence of `parentalPassword` in the account
    // means that a real one was chosen.
    call.Require(!call.Text("password").empty(), "invalidPassword");
    call.Require(call.Text("password") == call.Text("confirmPassword"), "passwordsDiffer");
    (*call.account)["parentalPassword"] = PasswordDigest(*call.account, call.Text("password"));
    return ChangeSetting(call, "isParentPassword", true);
}

Json ResetParentalPassword(Call& call) {
    // With no password set this passes, and the erasure then does nothing, so a repeated reset
    // succeeds.
    call.Require(HasParentalConsent(call), "wrongPassword");
    call.account->erase("parentalPassword");
    return ChangeSetting(call, "isParentPassword", false);
}

// Reports a wrong password as `false` instead of refusing the request.
Json CheckParentalPassword(Call& call) {
    return {{"check", HasParentalConsent(call)}};
}

// Keeps only the fact that a birthday was registered; nothing is read from the request.
Json RegisterBirthday(Call& call) {
    return ChangeSetting(call, "isBirthday", true);
}

// A template because the table holds plain functions: each value of `On` gives its own handler for
// its own path.
template <bool On>
Json SetStopper(Call& call) {
    return ChangeSetting(call, "isStopper", On);
}

// Payment

/// A store offer of the character shop, named by its id, none of whose characters the account holds.
Json CanPurchase(Call& call) {
    const Json& productId = call.body.at("productId");
    // Offers are looked up by text, so the number 12 becomes "12". Any other kind of value leaves
    // the offer null and is refused as unknown.
    const Json* offer = productId.is_number_integer() ? FindShopOffer(call.samples, productId.dump()) : nullptr;
    call.Require(offer && !offer->value("isMoneyPayment", false) && !offer->value("sku", "").empty(), "unknownProduct");
    // One character already held is enough to refuse the offer, while `RegisterPurchase` credits
    // those still lacking.
    call.Require(std::ranges::none_of(offer->value("playableCharacterIds", Json::array()),
                                      [&](const Json& id) { return HoldsCharacter(call, id); }),
                 "alreadyOwned");
    call.Require(HasParentalConsent(call), "wrongPassword");
    // The stopper does not cause a refusal here; its state is handed to the client.
    return {{"isStopper", call.Data()["userSetting"]["isStopper"]}};
}

/// The store's record of a purchase, once its signature shows that the store made it for this account; a real store's
/// check of its signature would go here.
Json VerifiedPurchase(Call& call) {
    // The signature covers this exact text, so it must be checked as received; parsing and writing
    // it out again could change the bytes.
    const std::string data = call.Text("data");
    const std::string key = ClientKeys(call.stateDirectory).value(DEVELOPMENT_STORE_KEY, "");
    const std::string signature = Engine::ToBase64(Engine::HmacSha256(Engine::AsBytes(key), Engine::AsBytes(data)));
    const std::string given = call.Text("signature");
    // `CRYPTO_memcmp` reads the same number of bytes from both sides, so the lengths must match
    // first: a SHA-256 code of 32 bytes is 44 characters in Base64. Its running time does not
    // depend on where the texts differ.
    call.Require(!key.empty() && given.size() == signature.size() &&
                     CRYPTO_memcmp(given.data(), signature.data(), signature.size()) == 0,
                 "invalidPurchase");
    // Parsed without exceptions: malformed text gives a discarded value, which is no object and is
    // refused below.
    const Json purchase = Json::parse(data, nullptr, false);
    call.Require(purchase.is_object() &&
                     purchase.value("obfuscatedAccountId", "") == call.Data()["userConstant"].value("userHash", ""),
                 "invalidPurchase");
    return purchase;
}

/// A purchase that is registered again, after any interruption, grants nothing more. The offer is the one whose
/// product the store's signed record names, never the one the client names beside it, and its characters that the
/// account does not hold yet are credited. Each order is credited once: a record that repeats a credited order's id is
/// the same purchase only when it is the same record, and is answered with the first credit; any other is refused.
Json RegisterPurchase(Call& call) {
    // Comes first, so nothing below acts on a record that the store did not sign for this account.
    const Json purchase = VerifiedPurchase(call);
    const Json* offer = FindShopOfferBySku(call.samples, purchase.value("productId", ""));
    call.Require(offer && !offer->value("isMoneyPayment", false), "unknownProduct");
    const std::string orderId = purchase.value("orderId", "");
    // Stands for the whole signed record: it tells a repeat of an order from a different record
    // under the same id, and is the key of the stored credit.
    const std::string digest = Digest(call.Text("data"));
    call.Require(!orderId.empty(), "invalidPurchase");
    // The first purchase creates this member as null, in which `contains` finds nothing, so the
    // order counts as new.
    Json& orders = (*call.account)["creditedOrders"];
    call.Require(!orders.contains(orderId) || orders[orderId] == digest, "invalidPurchase");
    Json& credits = (*call.account)["orderCredits"];
    if (!orders.contains(orderId)) {
        orders[orderId] = digest;
        // The credit is kept as it was granted, so a client that lost the answer can send the
        // record again and get the same characters listed.
        credits[digest] = CreditOffer(call, *offer);
    }
    return {{"userCharacters", credits.value(digest, Json::array())}};
}

using enum Access;

// The handlers that use `call.account` without setting it themselves stand under `Bearer`; a new
// one that does so belongs there too.
constexpr Endpoint ENDPOINTS[] = {
    {"GET", "/api/boot/top", Anyone, BootTop},
    {"GET", "/api/boot/asset-bundle", Anyone, LatestAssetBundleHash},
    {"GET", "/api/boot/app-age", Anyone, AgeBand},
    {"POST", "/api/boot/registered-info", Bearer, RegisteredInfo},
    {"GET", "/api/data/load", Anyone, LoadMasterData},
    {"GET", "/api/tip/list", Bearer, Tips},
    {"GET", "/api/time/top", Anyone, Time},
    {"POST", "/api/client-error/register", Anyone, Acknowledge},
    {"POST", "/api/contact/send", Anyone, Acknowledge},
    {"POST", "/api/user/register", Anyone, Register},
    {"POST", "/api/user/resign", Bearer, Resign},
    {"POST", "/api/user/change-name", Bearer, ChangeName},
    {"GET", "/api/user/receive-sub-notification", Bearer, Acknowledge},
    {"POST", "/api/sns/create-migration-number", Bearer, IssueTransferCode},
    {"POST", "/api/sns/login-migration-number", Anyone, LogInWithTransferCode},
    {"POST", "/api/sns/register-facebook-account", Bearer, ChangeLink<FACEBOOK, true>},
    {"POST", "/api/sns/unregister-facebook-account", Bearer, ChangeLink<FACEBOOK, false>},
    {"POST", "/api/sns/register-steam-account", Bearer, ChangeLink<STEAM, true>},
    {"POST", "/api/sns/unregister-steam-account", Bearer, ChangeLink<STEAM, false>},
    {"POST", "/api/user-setting/register-birthday", Bearer, RegisterBirthday},
    {"POST", "/api/user-setting/set-parental-password", Bearer, SetParentalPassword},
    {"POST", "/api/user-setting/reset-parental-password", Bearer, ResetParentalPassword},
    {"POST", "/api/user-setting/check-parental-password", Bearer, CheckParentalPassword},
    {"POST", "/api/user-setting/set-stopper", Bearer, SetStopper<true>},
    {"POST", "/api/user-setting/reset-stopper", Bearer, SetStopper<false>},
    {"POST", "/api/payment/can-purchase", Bearer, CanPurchase},
    {"POST", "/api/payment/android-purchase", Bearer, RegisterPurchase},
};

} // namespace

namespace {

// Lists the tables that both lookups below walk through; a family absent from it has no reachable
// endpoints. The array is static because the returned span only points to it.
std::span<const std::span<const Endpoint>> Families() {
    static const std::span<const Endpoint> families[] = {std::span<const Endpoint>(ENDPOINTS),
                                                         QuestEndpoints(),
                                                         FarmEndpoints(),
                                                         HomeEndpoints(),
                                                         BreedingEndpoints(),
                                                         BreederMissionEndpoints(),
                                                         FreeWalkEndpoints(),
                                                         FreeWalkPlaceEndpoints(),
                                                         DungeonEndpoints(),
                                                         PartyEndpoints(),
                                                         ProfileEndpoints(),
                                                         ShopEndpoints(),
                                                         UpgradeEndpoints(),
                                                         PresentEndpoints(),
                                                         SaleEndpoints(),
                                                         TradeShopEndpoints(),
                                                         GachaEndpoints(),
                                                         CraftingEndpoints(),
                                                         RankingQuestEndpoints(),
                                                         MissionEndpoints(),
                                                         FriendEndpoints(),
                                                         CharacterQuestEndpoints(),
                                                         MonsterIndexEndpoints(),
                                                         FriendBreedingEndpoints(),
                                                         PassiveSkillEndpoints()};
    return families;
}

} // namespace

// The path must match exactly, and its first entry decides: another method gives null just as an
// unknown path does. A second entry for the same path would therefore never be reached, even with
// a different method.
const Endpoint* FindEndpoint(const Request& request) {
    for (const std::span<const Endpoint> endpoints : Families()) {
        const auto found = std::ranges::find(endpoints, request.path, &Endpoint::path);
        if (found != endpoints.end())
            return found->method == request.method ? &*found : nullptr;
    }
    return nullptr;
}

// Collects pointers to the tables' own entries, family by family, in the order of `Families`.
std::vector<const Endpoint*> AllEndpoints() {
    std::vector<const Endpoint*> all;
    for (const std::span<const Endpoint> endpoints : Families())
        for (const Endpoint& endpoint : endpoints)
            all.push_back(&endpoint);
    return all;
}

} // namespace DevServer
