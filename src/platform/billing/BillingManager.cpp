/*
 * Forwards purchase operations to the one store implementation it holds, which Init makes and
 * OnRelease disposes. Without one, most operations give a failed future with UnidentifiedPlatForm,
 * while StoreDataInitialize simply succeeds.
 */
#include "platform/billing/BillingManager.h"

#include "framework/futures/Future.h"
#include "platform/billing/VelkBillingAndroid.h"

namespace Velk {
namespace {

template <class T = void>
Ptr<IFuture<T>> Unsupported(const std::string& message = "BillingManagerで対応していないPlatformです") {
    return Future<T>::FromError(BillingException(message, BillingErrorCode::UnidentifiedPlatForm));
}

} // namespace

VELK_REGISTER(BillingManager) {}

void BillingManager::Init() {
    // An earlier implementation is disposed first, so that its event subscriptions end before a
    // new one is made.
    OnRelease();
    m_Billing = Make<VelkBillingAndroid>();
}

void BillingManager::OnRelease() {
    // The member is emptied before Dispose runs, so a second release finds nothing to do.
    if (const Ptr<VelkBillingBase> billing = std::exchange(m_Billing, nullptr)) {
        billing->Dispose();
    }
}

Ptr<IFuture<>> BillingManager::StoreDataInitialize() {
    if (!m_Billing) {
        return Future<>::FromSuccess();
    }
    // Cleared first, so that IsNativeInitialized is false again until this run completes, even if
    // an earlier one had succeeded.
    m_NativeInitializeCompleted = false;
    return m_Billing->Initialize()->ObserveComplete(this, [this] { m_NativeInitializeCompleted = true; });
}

bool BillingManager::IsNativeInitialized() const {
    // IsInit is a static flag that outlives this object, so it alone does not tell whether this
    // manager's own initialization has completed.
    return VelkBillingBase::IsInit() && m_NativeInitializeCompleted;
}

Ptr<IFuture<BillingResult>> BillingManager::StartBilling(const std::string& productId,
                                                         const std::string& storeProductId) {
    return m_Billing ? m_Billing->StartBilling(productId, storeProductId)
                     : Unsupported<BillingResult>("[StartBilling] BillingManagerで対応していないPlatFormです。");
}

Ptr<IFuture<>> BillingManager::SetEnable(bool enabled) {
    return m_Billing->SetEnable(enabled);
}

Ptr<IFuture<>> BillingManager::SetupSkuDetailList() {
    return m_Billing ? m_Billing->SetupSkuDetailList() : Unsupported();
}

Ptr<IFuture<>> BillingManager::IsServiceConnected(bool goToTitle) {
    return m_Billing ? m_Billing->IsServiceConnected(goToTitle) : Unsupported();
}

Ptr<IFuture<bool>> BillingManager::CheckIncompletedPurchase() {
    return m_Billing ? m_Billing->CheckIncompletedPurchase() : Unsupported<bool>();
}

Ptr<IFuture<>> BillingManager::CheckIncompleteProcess() {
    return m_Billing ? m_Billing->CheckIncompleteProcess() : Unsupported();
}

Ptr<IFuture<>> BillingManager::TryReprocessIncompletePurchase() {
    return m_Billing ? m_Billing->TryReprocessIncompletePurchase()->Protected()
                     : Unsupported("[TryReprocessIncompletePurchase] BillingManagerで対応していないPlatFormです。");
}

std::string BillingManager::GetPrice(const std::string& storeProductId) {
    // Static, so it checks IsValid before it uses the instance. The empty text is also what a
    // product outside the loaded list gives.
    return IsValid() ? I()->m_Billing->GetPrice(storeProductId) : "";
}

std::string BillingManager::GetCurrencyCode(const std::string& storeProductId) {
    return IsValid() ? I()->m_Billing->GetCurrencyCode(storeProductId) : "";
}

} // namespace Velk
