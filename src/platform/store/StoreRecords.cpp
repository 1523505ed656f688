/*
 * Registers a purchase's fields by name, and renders products and purchases as one-line text and a
 * purchase as receipt JSON.
 */
#include "platform/store/StoreRecords.h"

#include "engine/core/format/Format.h"

namespace NivoraNative {

VELK_REGISTER(AndroidPurchase) {
    VELK_FIELDS(OrderId, PackageName, Sku, Skus, PurchaseTime, PurchaseToken, PurchaseState, DeveloperPayload,
                IsAcknowledged, OriginalJson, Signature, Quantity);
}

std::string AndroidSkuDetail::ToString() const {
    return Format(
        "{{Sku:{0}, Type:{1}, Price:{2}, PriceAmountMicros:{3}, CurrencyCode:{4}, Title:{5}, Description:{6}}}", Sku,
        Type, Price, PriceAmountMicros, CurrencyCode, Title, Description);
}

// Data and signature travel together because the signature is checked against exactly that text,
// so OriginalJson goes in unaltered.
Json AndroidPurchase::Receipt() const {
    return Json::Members{{"receipt", Json::Members{{"data", OriginalJson}, {"Signature", Signature}}}};
}

std::string AndroidPurchase::ToString() const {
    // Fills places 4, 8 and 10; the raw JSON is masked too, since it repeats the purchase token.
    constexpr const char* masked = "***";
    return Format("{{OrderId:{0}, PackageName:{1}, Sku:{2}, PurchaseTime:{3}, PurchaseToken:{4}, PurchaseState:{5}, "
                  "DeveloperPayload:{6}, IsAcknowledged:{7}, Signature:{8}, Quantity:{9}, OriginalJson:{10}}}",
                  OrderId, PackageName, Sku, PurchaseTime, masked, PurchaseState, DeveloperPayload, IsAcknowledged,
                  masked, Quantity, masked);
}

} // namespace NivoraNative
