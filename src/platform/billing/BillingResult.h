/*
 * Defines how a purchase ends: a BillingResult on success, or a BillingException with an error
 * code and, where the store answered, its own numbers.
 */
#pragma once

#include "net/endpoints/PaymentApis.h"
#include "platform/store/StoreRecords.h"

namespace Velk {

// DuplicateProcess refuses a StartBilling while another purchase is busy; NativeAborted means that
// the store finished without reporting any update.
VELK_ENUM(BillingErrorCode, NativeConnectionError = 1001, NativePending = 1002, NativeCancel = 1003,
          NativeFailResult = 1004, NativeDeferredCanceled = 1005, NativeDeferred = 1006, NativeAnotherError = 1007,
          NativeAborted = 1008, ProductParseError = 2001, ItemNotFound = 2002, OrderIdNotFound = 2003,
          UnidentifiedPlatForm = 9001, DuplicateProcess = 9002);

struct BillingResult {
    bool IsRestorePurchase() const { return Result == BillingResultType::Restore; }

    BillingResultType Result = BillingResultType::OK;
    /// The server's confirmations, in the order of the purchases.
    std::vector<Ptr<IPurchaseCharacter>> PurchaseResult;
};

struct BillingException : Exception {
    // Means "not given". It is cast to BillingErrorCode as well, so ErrorCode can hold a value
    // that no enumerator has.
    static constexpr int NONE = -1;

    explicit BillingException(const std::string& message, BillingErrorCode errorCode = BillingErrorCode(NONE),
                              int resultCode = NONE, int result = NONE)
        : Exception(message), ErrorCode(errorCode), ResultCode(resultCode), Result(result) {}

    BillingErrorCode ErrorCode;
    /// The store's response code and result type, where they apply.
    int ResultCode;
    int Result;
};

} // namespace Velk
