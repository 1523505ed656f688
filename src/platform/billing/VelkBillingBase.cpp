/*
 * Drives a purchase from the request to its outcome and leaves the store's own steps to virtual
 * methods. StartBilling marks the flow busy, and RunPurchase goes through the password, the
 * server's permission and PreProcessBilling to Billing, which opens a transaction. From there the
 * store's events decide: OnPurchasesUpdated settles the waiting future by way of OutcomeOf, and
 * OnFinished fails it if no update came. The busy flag and the UI lock last until that future
 * completes.
 */
#include "platform/billing/VelkBillingBase.h"

#include "data/account/AccountRecords.h"
#include "data/boot/DataSets.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Strings.h"
#include "framework/futures/AsyncMethod.h"
#include "net/session/NetworkManager.h"
#include "platform/billing/BillingShell.h"
#include "platform/billing/NextRaising.h"
#include "platform/store/NativeBilling.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

using enum BillingErrorCode;

// Shared by all instances, so a new billing object knows that the native library is already set
// up.
bool s_InitNative = false;
const ProcessReset reset([] { s_InitNative = false; });

const MyUser& Me() {
    return *UserManager::I()->My();
}

std::string ObfuscatedUserId() {
    // The store is given this hash in BillingParams, not the user id itself.
    const Ptr<UserConstantModel> constant = Database::I().UserConstants().FindByKey(Me().UserId());
    if (!constant) {
        throw BillingException("ユーザー情報の取得に失敗しました。");
    }
    return constant->UserHash;
}

} // namespace

bool VelkBillingBase::IsInit() {
    return s_InitNative;
}

void VelkBillingBase::LogInfo(std::string_view text) {
    EngineLog::Info("[Billing] " + std::string(text));
}

void VelkBillingBase::LogError(std::string_view text) {
    EngineLog::Error("[Billing] " + std::string(text));
}

void VelkBillingBase::MarkInit() {
    s_InitNative = true;
}

Ptr<IFuture<>> VelkBillingBase::ConfirmBirthDay() {
    const auto future = Make<Future<>>();
    // Both ways out of the question lead here, so the setting, read again, decides the outcome and
    // not the button that was pressed.
    const auto lookAgain = [future] {
        Me().Setting()->IsBirthday ? future->Success() : future->Fail(BillingException("誕生日の登録に失敗しました"));
    };
    if (Me().Setting()->IsBirthday) {
        future->Success();
    } else {
        BillingShell::Current()->AskBirthday(lookAgain);
    }
    return future;
}

Ptr<IFuture<BillingResult>> VelkBillingBase::StartBilling(std::string productId, std::string storeProductId) {
    // TryReprocessIncompletePurchase sets the same flag, so a purchase is also refused while an
    // old one is being reprocessed.
    if (m_Busy) {
        return Future<BillingResult>::FromError(BillingException(
            "StartBillingの処理が完了していません。二重リクエストのため中断します。", DuplicateProcess));
    }
    // Set before the purchase starts, so that the observer that clears it cannot run first, even
    // when the purchase fails at once.
    SetBusy(true);
    return RunPurchase(std::move(productId), std::move(storeProductId))
        ->ObserveComplete(this, [this] { SetBusy(false); })
        ->Protected();
}

Ptr<IFuture<BillingResult>> VelkBillingBase::RunPurchase(std::string productId, std::string storeProductId) {
    // The order matters: the server's check needs the password, and a failure in any of the first
    // three steps ends the purchase before a transaction is opened.
    const std::string password = co_await AskParentalPassword();
    co_await CheckCanPurchase(productId, password);
    co_await PreProcessBilling();
    co_return co_await Billing(productId, storeProductId);
}

Ptr<IFuture<std::string>> VelkBillingBase::AskParentalPassword() {
    if (!Me().Setting()->IsParentPassword) {
        // Without a parental password the player is not asked, and the server's check receives an
        // empty one.
        return Future<std::string>::FromValue("");
    }
    const auto future = Make<Future<std::string>>();
    const Action<std::string> onSubmit = {this, [this, future](const std::string& password) {
                                              // The first submit locks the UI again for the rest
                                              // of the purchase. Once the future is completed, the
                                              // lock stays as it is, so a submit after a cancel
                                              // does not lock a UI whose purchase has ended.
                                              // Locking comes before Success, because completing
                                              // the future lets the purchase go on, perhaps to its
                                              // end, where the lock is released.
                                              SetUILocked(!future->Completed() || m_UILock);
                                              future->Success(password);
                                          }};
    const Action<> onCancel = [future] {
        future->Fail(BillingException("ご家族安心設定のパスワード入力がキャンセルされました。"));
    };
    // StartBilling has locked the UI, and the player could not answer through that lock. m_Busy
    // stays set, so a second purchase is still refused.
    SetUILocked(false);
    BillingShell::Current()->AskPassword(TextHolder::SystemTxt(TextIdSystem::ChildLock4),
                                         TextHolder::SystemTxt(TextIdSystem::InputPassword), onSubmit, onCancel);
    return future;
}

Ptr<IFuture<>> VelkBillingBase::CheckCanPurchase(std::string productId, std::string password) {
    const std::optional<std::int64_t> id = Strings::ParseInt64(productId);
    if (!id) {
        throw BillingException(productId + "がlongにパースできませんでした。", ProductParseError);
    }
    const auto api = Make<PaymentCanPurchaseApi>();
    api->Param->ProductId = *id;
    api->Param->Password = password;
    try {
        co_await NetworkManager::I()->Request(api);
    } catch (const Net::ApiResponseException& refusal) {
        // A refusal by the server becomes a BillingException without an error code; other
        // exceptions pass through unchanged.
        throw BillingException(
            Format("購入確認エラー コード [{0}]: {1} ", refusal.Error()->Code, refusal.Error()->Message));
    }
}

Ptr<IFuture<BillingResult>> VelkBillingBase::Billing(const std::string& productId, const std::string& storeProductId) {
    // The number itself is not used: this only rejects text such as "abc" before the store is
    // involved.
    if (!Strings::ParseInt64(productId)) {
        throw BillingException(productId + " が long型にキャストできませんでした", ProductParseError);
    }
    const PurchaseStatus status = NativeBilling::CheckPurchaseStatus();
    if (status == PurchaseStatus::Deferred) {
        throw BillingException("未承認の購入があります。ここで処理を終了します。", NativeDeferred);
    }
    if (status == PurchaseStatus::DeferredCanceled) {
        // Only the cleanup happens in this attempt. The exception ends it, and the new purchase
        // has to be started again.
        NativeBilling::DeleteCanceledDeferredTransactions();
        throw BillingException("古い未承認購入があるため破棄処理だけ行いました。", NativeDeferredCanceled);
    }
    if (status == PurchaseStatus::Incompleted) {
        // The old purchase is completed in place of a new one, so the caller's result is that of
        // the old one and storeProductId goes unused. The transaction is opened before the native
        // call, so that an event raised during the call finds its future.
        const auto outcome = BeginTransaction();
        NativeBilling::ReprocessPurchase();
        return outcome;
    }
    // Purchases that arrive while billing is disabled are not confirmed, so it has to be on before
    // the store can report this one.
    SetEnable(true);
    const BillingParams params{storeProductId, ObfuscatedUserId()};
    const auto outcome = BeginTransaction();
    NativeBilling::StartBilling(params);
    return outcome;
}

Ptr<IFuture<BillingResult>> VelkBillingBase::BeginTransaction() {
    m_Finished = NativeBilling::Events().OnFinished.Subscribe(this, &VelkBillingBase::OnFinished);
    m_InPurchaseTransaction = true;
    // The member and the caller share one future: the event handlers settle it through the member,
    // and the caller awaits it.
    return m_OnPurchaseResult = Make<Future<BillingResult>>();
}

void VelkBillingBase::OnFinished() {
    m_Finished.Dispose();
    // After an update the purchase stays busy until the server has answered, so that no second one can take its result.
    if (std::exchange(m_InPurchaseTransaction, false)) {
        // The flag was still set, so no update has come. BeginTransaction sets flag and future
        // together and OnPurchasesUpdated clears both, so a set flag means that there is a future
        // to fail.
        std::exchange(m_OnPurchaseResult, nullptr)
            ->Fail(BillingException("StartBilling後にOnPurchaseUpdateが呼ばれずFinishしていました　", NativeAborted));
    }
}

void VelkBillingBase::OnPurchasesUpdated(const Purchases& purchases, BillingResultType type, ResponseCode code) {
    // Cleared before the server is asked, so that a finish arriving in the meantime does not fail
    // the purchase as aborted.
    m_InPurchaseTransaction = false;
    // With no purchase running it is confirmed all the same, and the outcome is dropped.
    const Ptr<IFuture<BillingResult>> running = std::exchange(m_OnPurchaseResult, nullptr);
    // What OutcomeOf throws, a cancellation included, arrives here as `error`.
    OutcomeOf(purchases, type, code)->Observe([running](const BillingResult& result, const Error& error) {
        if (running) {
            error ? running->Fail(error) : running->Success(result);
        } else if (error) {
            LogError("A purchase reported outside a purchase was not confirmed: " + error.Message());
        }
    });
}

Ptr<IFuture<BillingResult>> VelkBillingBase::OutcomeOf(Purchases purchases, BillingResultType type, ResponseCode code) {
    // Checked first, so that a cancellation is not passed to OnBillingError like a failure of the
    // store.
    if (type == BillingResultType::UserCancelled) {
        throw BillingException("ユーザによって処理がキャンセルされました。", NativeCancel);
    }
    if (type != BillingResultType::NewPurchase && type != BillingResultType::Restore) {
        OnBillingError(type);
        const auto message = NativeBilling::GetErrorMessage(type, code, "ja");
        // Without a message for this type and code, the name of the type takes its place.
        throw BillingException(message ? message->Message : EnumName(type), NativeAnotherError);
    }
    Confirmations confirmations = co_await Purchase(std::move(purchases));
    // Reached only when every purchase in the update has been confirmed.
    OnPurchaseSuccess(type);
    co_return BillingResult{type, std::move(confirmations)};
}

Ptr<IFuture<>> VelkBillingBase::SetEnable(bool enabled) {
    // Setting the present value again does nothing. The new value is stored before OnEnable runs,
    // so that purchases submitted again from there are not set aside once more.
    if (std::exchange(m_EnableBilling, enabled) == enabled) {
        return Future<>::FromSuccess();
    }
    NativeBilling::SetEnableToProcessTransaction(enabled);
    return enabled ? OnEnable() : OnDisable();
}

Ptr<IFuture<>> VelkBillingBase::TryReprocessIncompletePurchase() {
    if (co_await CheckIncompletedPurchase()) {
        // Set only when something is left to reprocess, so that the check alone does not lock the
        // UI.
        SetBusy(true);
        co_await ReprocessPurchase()->ObserveComplete(this, [this] { SetBusy(false); });
    }
}

Ptr<IFuture<>> VelkBillingBase::SetupSkuDetailList() {
    // One successful query is enough, and even an empty list counts as loaded. After a failed one
    // the member is still unset, so the next call asks again.
    if (m_SkuList) {
        co_return;
    }
    m_SkuList = co_await QuerySkuDetails(GetSkuIdList(), true);
    if (!m_SkuList) {
        throw BillingException("商品情報の取得に失敗しました。");
    }
}

Ptr<IFuture<std::optional<SkuDetails>>> VelkBillingBase::QuerySkuDetails(const std::vector<std::string>& productIds,
                                                                         bool force) {
    // The next raising of the event is the answer, whichever query caused it. The lambda may
    // capture by reference, because NextRaising calls it before returning.
    return NextRaising(NativeBilling::Events().OnSkuDataReceived,
                       [&] { NativeBilling::QuerySkuDetails(productIds, force); })
        ->Concat([](const auto& answer) { return std::get<0>(answer); });
}

const std::vector<std::string>& VelkBillingBase::GetSkuIdList() {
    // Copied at the first successful call and kept, so later changes to the store data are not
    // seen. If the data is not there yet, nothing is kept and a later call can succeed.
    if (!m_SkuIdList) {
        const Ptr<StoreDataModel>& storeData = Database::I().StoreData();
        if (!storeData) {
            throw BillingException("Storeデータの取得に失敗しました。BootRegister後に実行してください");
        }
        m_SkuIdList.emplace(storeData->SkuIds.begin(), storeData->SkuIds.end());
    }
    return *m_SkuIdList;
}

std::string VelkBillingBase::GetPrice(const std::string& storeProductId) const {
    const AndroidSkuDetail* detail = FindSku(storeProductId);
    if (!detail) {
        return {};
    }
    std::string amount = detail->Price;
    // Only digits, points and commas stay, and the currency code replaces the symbol: "¥1,200"
    // with JPY becomes "1,200 JPY".
    std::erase_if(amount, [](char character) { return !Strings::Contains("0123456789.,", {&character, 1}); });
    return amount + " " + detail->CurrencyCode;
}

std::string VelkBillingBase::GetCurrencyCode(const std::string& storeProductId) const {
    const AndroidSkuDetail* detail = FindSku(storeProductId);
    return detail ? detail->CurrencyCode : "";
}

// The pointer leads into m_SkuList and holds only as long as that list is not replaced. It is null
// before the list is loaded and for an unknown product.
const AndroidSkuDetail* VelkBillingBase::FindSku(const std::string& storeProductId) const {
    if (!m_SkuList) {
        return nullptr;
    }
    const auto found = std::ranges::find(*m_SkuList, storeProductId, &AndroidSkuDetail::Sku);
    return found == m_SkuList->end() ? nullptr : &*found;
}

// This and the defaults below suit a store without such steps: it counts as connected, has nothing
// incomplete and does nothing when switched on or off.
Ptr<IFuture<>> VelkBillingBase::IsServiceConnected(bool) {
    return Future<>::FromSuccess();
}

Ptr<IFuture<bool>> VelkBillingBase::CheckIncompletedPurchase() {
    return Future<bool>::FromValue(false);
}

Ptr<IFuture<>> VelkBillingBase::CheckIncompleteProcess() {
    return Future<>::FromSuccess();
}

Ptr<IFuture<>> VelkBillingBase::OnEnable() {
    return Future<>::FromSuccess();
}

Ptr<IFuture<>> VelkBillingBase::OnDisable() {
    return Future<>::FromSuccess();
}

void VelkBillingBase::SetBusy(bool busy) {
    m_Busy = busy;
    SetUILocked(busy);
}

void VelkBillingBase::SetUILocked(bool locked) {
    // The new lock is taken before the old one is disposed, so locking twice leaves no moment in
    // which the UI is open.
    const Ptr<LockHandle> next = locked ? BillingShell::Current()->LockUI() : nullptr;
    if (const Ptr<LockHandle> previous = std::exchange(m_UILock, next)) {
        previous->Dispose();
    }
}

} // namespace Velk
