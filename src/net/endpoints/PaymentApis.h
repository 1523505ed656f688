/*
 * Declares the purchase calls of the Android, iOS and Steam stores. Each begins with a
 * can-purchase check that takes a product and a password. The mobile stores then send their proof
 * of purchase in a single call and get the granted characters back. Steam spreads the purchase
 * over several calls joined by an OrderId: issue it, purchase with it, finish with it. A separate
 * recover call takes no input. All of them keep the bearer token.
 */
#pragma once

#include "data/account/AccountRecords.h"
#include "data/characters/UserCharacterModel.h"
#include "data/shops/ShopRecords.h"
#include "net/endpoints/Endpoint.h"

// Purchases in the mobile stores and the desktop store.

namespace Velk {

/// The characters that a purchase granted, whichever store answered.
struct IPurchaseCharacter {
    // Virtual, so that a response may be destroyed through a pointer to this interface.
    virtual ~IPurchaseCharacter() = default;
    // Returns a reference to the response's own list and copies nothing, so the response must
    // outlive any use of it.
    virtual const WireArray<Ptr<UserCharacterModel>>& PurchaseCharacter() const = 0;
};

// Password is plain text in a WireString, and empty unless the caller sets it.
struct PaymentCanPurchaseRequest final : Model {
    std::int64_t ProductId = 0;
    WireString Password;
};
struct PaymentCanPurchaseResponse final : Model {
    bool IsStopper = false;
};
using PaymentCanPurchaseApi =
    PostApi<"/api/payment/can-purchase", PaymentCanPurchaseRequest, PaymentCanPurchaseResponse>;

// Signature and Data belong to the same purchase and have to be sent as a pair, as the store gave
// them. PurchaseLocale is a single record here, while iOS sends a list.
struct PaymentAndroidPurchaseRequest final : Model {
    WireString Signature;
    WireString Data;
    Ptr<PurchaseLocaleModel> PurchaseLocale;
};
// The endpoint names UserCharacters in Reads, so an answer without that member fails as a whole,
// and PurchaseCharacter is not left to show a list that the server never sent.
struct PaymentAndroidPurchaseResponse final : Model, IPurchaseCharacter {
    WireArray<Ptr<UserCharacterModel>> UserCharacters;

    const WireArray<Ptr<UserCharacterModel>>& PurchaseCharacter() const override { return UserCharacters; }
};
using PaymentAndroidPurchaseApi = PostApi<"/api/payment/android-purchase", PaymentAndroidPurchaseRequest,
                                          PaymentAndroidPurchaseResponse, ApiFlags::None, Reads<"UserCharacters">>;

// One receipt may cover several purchases, which is why the locales are a list.
struct PaymentIosPurchaseRequest final : Model {
    WireString ReceiptData;
    WireArray<Ptr<PurchaseLocaleModel>> PurchaseLocales;
};
struct PaymentIosPurchaseResponse final : Model, IPurchaseCharacter {
    WireArray<Ptr<UserCharacterModel>> UserCharacters;
    // Tells which store products the answer covers; Reads does not name it, so its absence does
    // not fail the call.
    WireArray<WireString> PurchasedSkus;

    const WireArray<Ptr<UserCharacterModel>>& PurchaseCharacter() const override { return UserCharacters; }
};
using PaymentIosPurchaseApi = PostApi<"/api/payment/ios-purchase", PaymentIosPurchaseRequest,
                                      PaymentIosPurchaseResponse, ApiFlags::None, Reads<"UserCharacters">>;

struct SteamPaymentAuthenticateRequest final : Model {
    WireString Ticket;
};
struct SteamPaymentAuthenticateResponse final : Model {
    Ptr<UserSettingModel> UserSetting;
    Ptr<UserTermsOfServiceModel> TermsOfService;
    // False until the answer says otherwise.
    bool IsJp = false;
};
using SteamPaymentAuthenticateApi =
    PostApi<"/api/steam-payment/authenticate", SteamPaymentAuthenticateRequest, SteamPaymentAuthenticateResponse>;

struct SteamPaymentCanPurchaseRequest final : Model {
    std::int64_t ProductId = 0;
    WireString Password;
};
struct SteamPaymentCanPurchaseResponse final : Model {
    bool IsStopper = false;
};
using SteamPaymentCanPurchaseApi =
    PostApi<"/api/steam-payment/can-purchase", SteamPaymentCanPurchaseRequest, SteamPaymentCanPurchaseResponse>;

// Takes nothing in. The OrderId it returns is the one to pass to the purchase and finish calls, so
// this call has to come first.
struct SteamPaymentIssueOrderIdRequest final : Model {};
struct SteamPaymentIssueOrderIdResponse final : Model {
    std::int64_t OrderId = 0;
};
using SteamPaymentIssueOrderIdApi =
    PostApi<"/api/steam-payment/issue-order-id", SteamPaymentIssueOrderIdRequest, SteamPaymentIssueOrderIdResponse>;

// Both ids start at 0, so copy OrderId from the issue answer and set ItemId before sending.
struct SteamPaymentPurchaseRequest final : Model {
    std::int64_t OrderId = 0;
    std::int64_t ItemId = 0;
};
struct SteamPaymentPurchaseResponse final : Model {};
using SteamPaymentPurchaseApi =
    PostApi<"/api/steam-payment/purchase", SteamPaymentPurchaseRequest, SteamPaymentPurchaseResponse>;

// Sends only the OrderId: the item was already tied to it by the purchase call.
struct SteamPaymentFinishRequest final : Model {
    std::int64_t OrderId = 0;
};
struct SteamPaymentFinishResponse final : Model {
    std::int64_t OrderId = 0;
    WireArray<Ptr<UserCharacterModel>> UserCharacters;
};
using SteamPaymentFinishApi =
    PostApi<"/api/steam-payment/finish", SteamPaymentFinishRequest, SteamPaymentFinishResponse>;

struct SteamPaymentRecoverRequest final : Model {};
// Check Recovered first: when it is false, OrderId may still hold its default of 0, which names no
// order.
struct SteamPaymentRecoverResponse final : Model {
    bool Recovered = false;
    std::int64_t OrderId = 0;
    WireArray<Ptr<UserCharacterModel>> UserCharacters;
};
using SteamPaymentRecoverApi =
    PostApi<"/api/steam-payment/recover", SteamPaymentRecoverRequest, SteamPaymentRecoverResponse>;

} // namespace Velk
