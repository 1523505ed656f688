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
    void Dispose() override { m_PurchaseUpdates.Dispose(); }

private:
    Ptr<IFuture<>> ReprocessPurchase() override;
    Ptr<IFuture<>> PreProcessBilling() override;
    Ptr<IFuture<Confirmations>> Purchase(Purchases purchases) override;
    Ptr<IFuture<>> OnEnable() override;

    Subscription m_PurchaseUpdates;
    /// Reported while confirmation was disabled.
    Purchases m_PendingPurchases;
};

} // namespace Velk
