#pragma once

#include "engine/core/format/Json.h"
#include "platform/native/NativeLibrary.h"

namespace NivoraNative {

VELK_ENUM(BillingResultType, DefaultError = -99, AnotherError = -8, NotPermitted = -7, NwNotReachable = -6,
          ProductNotFound = -5, AlreadyRunning = -4, ApiError = -3, CallQuerySkuDetails = -2, UserCancelled = -1,
          OK = 0, NewPurchase = 1, Restore = 2, CanStartBilling = 3);
VELK_ENUM(PurchaseStatus, Allowed = 0, Incompleted = 1, Deferred = 2, DeferredCanceled = 3);
VELK_ENUM(BillingInitResult, MissingResouce = -2, AlreadyInitialized = -1, OK = 0);
VELK_ENUM(ResponseCode, ServiceTimeout = -3, FeatureNotSupported = -2, ServiceDisconnected = -1, OK = 0,
          UserCanceled = 1, ServiceUnavailable = 2, BillingUnavailable = 3, ItemUnavailable = 4, DeveloperError = 5,
          Error = 6, ItemAlreadyOwned = 7, ItemNotOwned = 8);

struct BillingParams {
    std::string ProductId;
    std::string ObfuscatedUserId;
};

/// A product as the store describes it.
struct AndroidSkuDetail {
    const std::string& ProductId() const { return Sku; }
    std::string ToString() const;

    std::string OriginalJson;
    std::string Sku;
    std::string Type;
    /// Formatted by the store.
    std::string Price;
    std::int64_t PriceAmountMicros = 0;
    std::string CurrencyCode;
    std::string Title;
    std::string Description;
};

struct AndroidPurchase {
    std::string ProductId() const { return Skus.empty() ? "" : Skus.front(); }
    Json Receipt() const;
    /// The token and the signature would let a reader claim the purchase, so they are masked.
    std::string ToString() const;

    std::string OrderId;
    std::string PackageName;
    /// The store does not fill it.
    std::string Sku;
    std::vector<std::string> Skus;
    std::int64_t PurchaseTime = 0;
    std::string PurchaseToken;
    int PurchaseState = 0;
    std::string DeveloperPayload;
    bool IsAcknowledged = false;
    std::string OriginalJson;
    std::string Signature;
    int Quantity = 0;
};

using Purchases = std::vector<AndroidPurchase>;
using SkuDetails = std::vector<AndroidSkuDetail>;

/// How the store answers, from any thread.
class BillingResultListener {
public:
    virtual ~BillingResultListener() = default;
    virtual void onSetupFinished() = 0;
    virtual void onSkuDataReceived(SkuDetails details, ResponseCode code) = 0;
    virtual void onInventoryChecked(Purchases purchases, BillingResultType type, ResponseCode code, bool checkOnly,
                                    BillingParams params) = 0;
    virtual void onPurchasesUpdated(Purchases purchases, BillingResultType type, ResponseCode code) = 0;
    virtual void onConsumeFinished(std::string purchaseToken, std::string productId, ResponseCode code) = 0;
    virtual void onFinished() = 0;
    virtual void onCheckedPending(bool hasPending, bool success) = 0;
};

/// The platform's store.
class IBillingHelper {
public:
    virtual ~IBillingHelper() = default;
    virtual void Init(Ptr<BillingResultListener> listener) = 0;
    virtual void QuerySkuDetails(const std::vector<std::string>& productIds) = 0;
    /// Lists the purchases that are not consumed. Unless it only checks, it says whether that product can be bought.
    virtual void CheckInventory(bool checkOnly, const BillingParams& params, bool subscription) = 0;
    /// Answers with a purchase update, and then onFinished.
    virtual void StartBilling(const BillingParams& params) = 0;
    virtual void ConsumePurchase(const std::string& purchaseToken, const std::string& productId) = 0;
    virtual void CheckPending() = 0;
    virtual bool IsServiceConnected() = 0;
    virtual std::string GetString(const std::string& resourceId) = 0;
    virtual void SetLocale(const std::string& locale) = 0;
};

} // namespace NivoraNative
