#pragma once

#include "framework/core/Locker.h"
#include "framework/futures/IFuture.h"
#include "platform/billing/BillingResult.h"

namespace Velk {

/// The purchase flow's steps that every store shares. A purchase is consumed in the store only once the server has
/// credited it, so one that is interrupted is confirmed by a later reprocessing. Failures are BillingExceptions.
class VelkBillingBase : public Object, public IDisposable {
public:
    static constexpr const char* OPEN_BIRTHDAY_CONFIRM = "OPEN_BIRTHDAY_CONFIRM";
    static constexpr const char* OPEN_PASSWORD_CONFIRM = "OPEN_PASSWORD_CONFIRM";

    /// Whether the store has been initialised in this process.
    static bool IsInit();
    /// Lines of the engine's log, marked as the flow's.
    static void LogInfo(std::string_view text);
    static void LogError(std::string_view text);
    /// Has the player register a birthday, unless there is one.
    static Ptr<IFuture<>> ConfirmBirthDay();

    virtual Ptr<IFuture<>> Initialize() = 0;
    /// The whole purchase, one at a time and with the UI locked.
    Ptr<IFuture<BillingResult>> StartBilling(std::string productId, std::string storeProductId);
    /// Opens or closes the window in which purchases are confirmed. Those reported outside it wait for the next.
    Ptr<IFuture<>> SetEnable(bool enabled);
    Ptr<IFuture<>> TryReprocessIncompletePurchase();

    virtual Ptr<IFuture<>> SetupSkuDetailList();
    /// "1,200 JPY"; empty for a product that is not loaded.
    virtual std::string GetPrice(const std::string& storeProductId) const;
    virtual std::string GetCurrencyCode(const std::string& storeProductId) const;
    virtual Ptr<IFuture<>> IsServiceConnected(bool goToTitle);
    /// Whether the store holds a purchase that is not consumed.
    virtual Ptr<IFuture<bool>> CheckIncompletedPurchase();
    virtual Ptr<IFuture<>> CheckIncompleteProcess();

    void Dispose() override {}

protected:
    using Confirmations = std::vector<Ptr<IPurchaseCharacter>>;

    virtual Ptr<IFuture<>> ReprocessPurchase() = 0;
    virtual Ptr<IFuture<>> PreProcessBilling() = 0;
    /// Has the server confirm the purchases.
    virtual Ptr<IFuture<Confirmations>> Purchase(Purchases purchases) = 0;
    virtual Ptr<IFuture<BillingResult>> Billing(const std::string& productId, const std::string& storeProductId);
    virtual Ptr<IFuture<>> OnEnable();
    virtual Ptr<IFuture<>> OnDisable();
    virtual void OnPurchaseSuccess(BillingResultType) {}
    virtual void OnBillingError(BillingResultType) {}

    static void MarkInit();
    /// The next product details that the store delivers; none if that query failed.
    static Ptr<IFuture<std::optional<SkuDetails>>> QuerySkuDetails(const std::vector<std::string>& productIds,
                                                                   bool force);

    /// Throws before the store data has arrived.
    const std::vector<std::string>& GetSkuIdList();
    void OnPurchasesUpdated(const Purchases& purchases, BillingResultType type, ResponseCode code);
    bool IsBillingEnabled() const { return m_EnableBilling; }

private:
    Ptr<IFuture<BillingResult>> RunPurchase(std::string productId, std::string storeProductId);
    Ptr<IFuture<std::string>> AskParentalPassword();
    static Ptr<IFuture<>> CheckCanPurchase(std::string productId, std::string password);
    Ptr<IFuture<BillingResult>> BeginTransaction();
    Ptr<IFuture<BillingResult>> OutcomeOf(Purchases purchases, BillingResultType type, ResponseCode code);
    void OnFinished();
    const AndroidSkuDetail* FindSku(const std::string& storeProductId) const;
    void SetBusy(bool busy);
    void SetUILocked(bool locked);

    Ptr<LockHandle> m_UILock;
    Ptr<IFuture<BillingResult>> m_OnPurchaseResult;
    Subscription m_Finished;
    std::optional<SkuDetails> m_SkuList;
    std::optional<std::vector<std::string>> m_SkuIdList;
    bool m_Busy = false;
    /// From the start of a purchase in the store to its update.
    bool m_InPurchaseTransaction = false;
    bool m_EnableBilling = false;
};

} // namespace Velk
