#pragma once

#include "platform/store/StoreRecords.h"

/// The store, with no purchase logic: it starts operations, and raises one callback per kind of answer on the main
/// thread. A failure of the store itself makes an operation do nothing.
namespace NivoraNative::NativeBilling {

struct Callbacks {
    /// None when the query failed.
    Action<std::optional<SkuDetails>> OnSkuDataReceived;
    Action<Purchases, BillingResultType, ResponseCode> OnGoogleInventoryChecked;
    /// Has pending, success.
    Action<bool, bool> OnGoogleCheckedPending;
    /// A purchase ended, was restored or failed.
    Action<Purchases, BillingResultType, ResponseCode> OnPurchasesUpdated;
    /// Purchase token, product id.
    Action<std::string, std::string, ResponseCode> OnConsumeFinished;
    Action<> OnFinished;
    /// Never raised on this platform.
    Action<> OnDefferedTransactionDeleted;
};

struct ErrorMessage {
    std::string Title;
    std::string Message;
};

using ErrorMessageTable = std::map<std::string, std::map<BillingResultType, ErrorMessage>>;

Callbacks& Events();

/// Once in a process. The details of these products are queried as soon as the store is set up.
BillingInitResult Init(std::vector<std::string> productIds);
bool IsInitialized();
const std::vector<std::string>& SkuIds();
bool IsServiceConnected();
std::string GetString(const std::string& resourceId);
void SetLocale(const std::string& locale);

/// Unless it is forced, details that are cached answer inside the call.
void QuerySkuDetails(const std::vector<std::string>& productIds, bool force);
std::optional<AndroidSkuDetail> GetProductNameById(const std::string& productId);

void StartBilling(const BillingParams& params);
void CheckPurchasedItem(bool subscription);
void ConsumePurchase(const std::string& response, const AndroidPurchase& purchase);
void CheckPending();

/// Adds languages; "en" and "ja" cannot be replaced.
void SetErrorMessageTable(const ErrorMessageTable& table);
/// None for a result that is no error, or has no text.
std::optional<ErrorMessage> GetErrorMessage(BillingResultType type, ResponseCode code, std::string language);

// Constant on this platform.
inline PurchaseStatus CheckPurchaseStatus() {
    return PurchaseStatus::Allowed;
}
inline bool CheckCanPurchase() {
    return true;
}
inline bool IsExistDeferred() {
    return false;
}
inline bool CanDeleteDeferredTransactions() {
    return false;
}
inline std::string GetStoreCountryCode() {
    return {};
}
inline void SetEnableToProcessTransaction(bool /*enabled*/) {}
inline void ReprocessPurchase() {}
inline void DeleteCanceledDeferredTransactions() {}

} // namespace NivoraNative::NativeBilling
