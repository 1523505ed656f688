#pragma once

#include "engine/scene/Asset.h"
#include "platform/store/StoreRecords.h"

namespace NivoraNative {

/// A product of the development store, priced in US dollars as the store shows it.
struct DevelopmentStoreProduct {
    std::string Sku;
    /// Formatted as a store formats it: "$4.99".
    std::string Price;
    std::int64_t PriceAmountMicros = 0;
};

/// The development store's own price list, kept apart from the game's server as a real store keeps its products.
class DevelopmentStoreCatalog final : public Asset {
public:
    static constexpr const char* PATH = "App/DevelopmentStore";

    std::vector<DevelopmentStoreProduct> Products;
};

/// What the setting `store.development` makes of a purchase. Without it, purchases are not permitted.
VELK_ENUM(DevelopmentStore, Off = 0, Succeed = 1, Cancel = 2, LeaveUnconsumed = 3);

/// A store that takes no money. It keeps its unconsumed purchases in a file, as a real one keeps them across restarts.
class DesktopStore : public IBillingHelper {
public:
    void Init(Ptr<BillingResultListener> listener) override;
    void QuerySkuDetails(const std::vector<std::string>& productIds) override;
    void CheckInventory(bool checkOnly, const BillingParams& params, bool subscription) override;
    void StartBilling(const BillingParams& params) override;
    void ConsumePurchase(const std::string& purchaseToken, const std::string& productId) override;
    void CheckPending() override { m_Listener->onCheckedPending(false, true); }
    bool IsServiceConnected() override { return true; }
    std::string GetString(const std::string& resourceId) override { return resourceId; }
    void SetLocale(const std::string&) override {}

    /// Throws when the file that keeps them cannot be read.
    static Purchases Unconsumed();

protected:
    /// It hands every answer to a later frame.
    Ptr<BillingResultListener> m_Listener;
};

} // namespace NivoraNative
