#pragma once

#include "framework/core/Singleton.h"
#include "framework/futures/IFuture.h"

namespace Velk {

class VelkBillingBase;
struct BillingResult;

/// The game's one entry to in-app purchases; see VelkBillingBase for what each operation does.
class BillingManager final : public Singleton<BillingManager> {
public:
    /// Once the user's data is known.
    Ptr<IFuture<>> StoreDataInitialize();
    bool IsNativeInitialized() const;

    Ptr<IFuture<BillingResult>> StartBilling(const std::string& productId, const std::string& storeProductId);
    Ptr<IFuture<>> SetEnable(bool enabled);
    Ptr<IFuture<>> SetupSkuDetailList();
    Ptr<IFuture<>> IsServiceConnected(bool goToTitle);
    Ptr<IFuture<bool>> CheckIncompletedPurchase();
    Ptr<IFuture<>> CheckIncompleteProcess();
    Ptr<IFuture<>> TryReprocessIncompletePurchase();

    static std::string GetPrice(const std::string& storeProductId);
    static std::string GetCurrencyCode(const std::string& storeProductId);

private:
    void Init() override;
    void OnRelease() override;

    Ptr<VelkBillingBase> m_Billing;
    bool m_NativeInitializeCompleted = false;
};

namespace StoreUtility {

inline std::string GetStoreCountryCode() {
    return "JA";
}

} // namespace StoreUtility
} // namespace Velk
