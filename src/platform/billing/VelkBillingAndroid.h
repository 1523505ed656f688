#pragma once

#include "platform/billing/VelkBillingBase.h"

namespace Velk {

/// The purchase flow of the store behind NativeBilling.
class VelkBillingAndroid final : public VelkBillingBase {
public:
    Ptr<IFuture<>> Initialize() override;
    Ptr<IFuture<>> IsServiceConnected(bool goToTitle) override;
    Ptr<IFuture<bool>> CheckIncompletedPurchase() override;
    Ptr<IFuture<>> CheckIncompleteProcess() override { return PreProcessBilling(); }
    void Dispose() override;

private:
    Ptr<IFuture<>> ReprocessPurchase() override;
    Ptr<IFuture<>> PreProcessBilling() override;
    Ptr<IFuture<Confirmations>> Purchase(Purchases purchases) override;
    Ptr<IFuture<>> OnEnable() override;

    void KeepSkuDetails(const std::optional<SkuDetails>& details);
    static void OnConsumeFinished(const std::string& purchaseToken, const std::string& productId, ResponseCode code);

    Subscription m_SkuDetails;
    Subscription m_Consumptions;
    Subscription m_PurchaseUpdates;
    /// The latest product list that the store delivered and that was not empty.
    SkuDetails m_AndroidSkuDetail;
    /// Reported while confirmation was disabled.
    Purchases m_PendingPurchases;
};

} // namespace Velk
