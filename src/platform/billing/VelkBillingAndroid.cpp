/*
 * Carries out the store's side of a purchase: it listens to the NativeBilling events, checks the
 * connection and pending purchases beforehand, and has the server confirm what the store reports.
 * Initialize has to run first, since it subscribes the handlers. A reported purchase then goes
 * from OnPurchasesUpdated to Purchase, which starts Confirm for each one and collects the answers.
 * While billing is disabled, Purchase sets the purchases aside and OnEnable submits them again.
 */
#include "platform/billing/VelkBillingAndroid.h"

#include "data/debug/DebugItemRecords.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "engine/core/format/Format.h"
#include "framework/futures/AsyncMethod.h"
#include "net/session/NetworkManager.h"
#include "platform/attribution/TrackingWrappers.h"
#include "platform/billing/BillingShell.h"
#include "platform/billing/NextRaising.h"
#include "platform/native/NativeUtil.h"
#include "platform/store/NativeBilling.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

using enum BillingErrorCode;

constexpr int CONNECTION_RETRIES = 3;
// Store prices come in millionths of the currency unit: 1'990'000 becomes 1.99.
constexpr double MICROS_PER_UNIT = 1'000'000;

auto QueryInventory() {
    // NextRaising subscribes before it asks, so an answer raised during the call itself is not
    // missed.
    return NextRaising(NativeBilling::Events().OnGoogleInventoryChecked,
                       [] { NativeBilling::CheckPurchasedItem(false); });
}

std::vector<std::string> StoreProductIds() {
    constexpr std::int64_t soldInStore = 1;
    std::vector<std::string> ids;
    for (const Ptr<DebugProductModel>& product : Database::I().DebugProducts()) {
        // These are record ids as text, not the SKUs of GetSkuIdList; they serve only to give the
        // connection query something to ask for.
        if (product->Type == soldInStore) {
            ids.push_back(std::to_string(product->Id));
        }
    }
    return ids;
}

Ptr<PurchaseLocaleModel> LocaleOf(const AndroidSkuDetail& detail) {
    const LocaleInfo locale = NativeUtil::GetLocale(true);
    const Ptr<PurchaseLocaleModel> model = Make<PurchaseLocaleModel>();
    model->ProductId = detail.Sku;
    model->CountryCode = locale.Region;
    model->Locale = locale.Language + "_" + locale.Region;
    // Price takes the raw amount in millionths, PriceLocale the store's own price text.
    model->Price = std::to_string(detail.PriceAmountMicros);
    model->PriceLocale = detail.Price;
    model->CurrencyCode = detail.CurrencyCode;
    return model;
}

/// Has the server credit one purchase, and only then consumes it.
Ptr<IFuture<Ptr<IPurchaseCharacter>>> Confirm(AndroidPurchase purchase) {
    const std::optional<AndroidSkuDetail> detail = NativeBilling::GetProductNameById(purchase.ProductId());
    // Without the product's details the purchase is neither sent to the server nor consumed.
    if (!detail) {
        throw BillingException("商品情報が見つかりません: " + purchase.ProductId(), ItemNotFound);
    }
    const auto api = Make<PaymentAndroidPurchaseApi>();
    api->Param->Signature = purchase.Signature;
    api->Param->Data = purchase.OriginalJson;
    api->Param->PurchaseLocale = LocaleOf(*detail);
    // On an API error this handler only takes the request off the queue; the failure itself
    // reaches the caller through the awaited request.
    const auto withoutDialog = [](const Ptr<Net::ApiErrorEventArgs>& args, const auto&) { args->DequeueRequest(); };
    const Ptr<IPurchaseCharacter> confirmation =
        co_await NetworkManager::I()->Request(api, true, {}, -1, withoutDialog);

    // The store gets the order as a list of one: {"billingMenus":[{"orderId":"..."}]}.
    const Json order = Json::Members{{"orderId", purchase.OrderId}};
    NativeBilling::ConsumePurchase(Json(Json::Members{{"billingMenus", Json::Elements{order}}}).ToString(), purchase);
    VelkAttributionPluginWrapper::SendEventPurchase(UserManager::GetMyUserId(),
                                                    static_cast<double>(detail->PriceAmountMicros) / MICROS_PER_UNIT,
                                                    detail->CurrencyCode);
    co_return confirmation;
}

} // namespace

Ptr<IFuture<>> VelkBillingAndroid::Initialize() {
    // This replaces the whole set of callbacks and so drops earlier listeners. It has to come
    // before the subscriptions, and those before the native calls below, whose answers they
    // receive.
    NativeBilling::Callbacks& events = NativeBilling::Events() = {};
    m_SkuDetails = events.OnSkuDataReceived.Subscribe(this, &VelkBillingAndroid::KeepSkuDetails);
    m_Consumptions = events.OnConsumeFinished.Subscribe(&VelkBillingAndroid::OnConsumeFinished);
    m_PurchaseUpdates = events.OnPurchasesUpdated.Subscribe(this, &VelkBillingAndroid::OnPurchasesUpdated);
    // The native library is set up once until the process is reset; a later instance only asks for
    // the product details again.
    if (IsInit()) {
        NativeBilling::QuerySkuDetails(GetSkuIdList(), true);
    } else {
        NativeBilling::Init(GetSkuIdList());
        MarkInit();
    }
    co_return;
}

void VelkBillingAndroid::Dispose() {
    m_SkuDetails.Dispose();
    m_Consumptions.Dispose();
    m_PurchaseUpdates.Dispose();
}

void VelkBillingAndroid::KeepSkuDetails(const std::optional<SkuDetails>& details) {
    if (details && !details->empty()) {
        m_AndroidSkuDetail = *details;
    }
}

/// The server has credited the purchase already; one that the store could not consume is confirmed again later.
void VelkBillingAndroid::OnConsumeFinished(const std::string&, const std::string& productId, ResponseCode code) {
    if (code != ResponseCode::OK) {
        LogError(Format("The store did not consume a purchase of {0}: {1}", productId, code));
    }
}

Ptr<IFuture<>> VelkBillingAndroid::IsServiceConnected(bool goToTitle) {
    // Counts 3, 2, 1, 0, which makes up to four checks. Each failed check is followed by a query,
    // and the one after the last check no longer changes the outcome.
    for (int retries = CONNECTION_RETRIES; retries >= 0; --retries) {
        if (NativeBilling::IsServiceConnected()) {
            co_return;
        }
        co_await QuerySkuDetails(StoreProductIds(), false); // asking makes the store connect again
    }
    // The alert comes in addition to the exception, which is thrown in both cases so that the
    // caller stops.
    if (goToTitle) {
        BillingShell::Current()->AlertGoingToTitle(TextHolder::HeadingTxt(TextIdHeading::NetworkError),
                                                   TextHolder::ErrorTxt(TextIdError::GoogleStoreDisconnectedError),
                                                   TextHolder::ErrorTxt(TextIdError::GoToTitle));
    }
    throw BillingException("Nativeとの接続に失敗しました。", NativeConnectionError);
}

Ptr<IFuture<>> VelkBillingAndroid::PreProcessBilling() {
    co_await IsServiceConnected(true);
    const auto [hasPending, success] =
        co_await NextRaising(NativeBilling::Events().OnGoogleCheckedPending, &NativeBilling::CheckPending);
    // Both are needed: a check that did not succeed does not hold the purchase back, whatever
    // hasPending says.
    if (hasPending && success) {
        throw BillingException("保留中の購入があります", NativePending);
    }
}

Ptr<IFuture<bool>> VelkBillingAndroid::CheckIncompletedPurchase() {
    const auto [purchases, type, code] = co_await QueryInventory();
    // Type and code are not looked at here, so a failed query that brings no purchases counts as
    // nothing incomplete. ReprocessPurchase is stricter and throws on such a type.
    co_return !purchases.empty();
}

Ptr<IFuture<>> VelkBillingAndroid::ReprocessPurchase() {
    const auto [purchases, type, code] = co_await QueryInventory();
    if (type != BillingResultType::OK) {
        throw BillingException(Format("[OnGoogleInventoryChecked] billing failed {0} -> {1}", type, ToNumber(code)),
                               NativeFailResult, ToNumber(code), ToNumber(type));
    }
    if (!purchases.empty()) {
        co_await Purchase(purchases);
    }
}

Ptr<IFuture<VelkBillingBase::Confirmations>> VelkBillingAndroid::Purchase(Purchases purchases) {
    if (!IsBillingEnabled()) {
        // The caller gets an error, yet the purchases are kept in this object until billing is
        // enabled again.
        m_PendingPurchases.insert(m_PendingPurchases.end(), purchases.begin(), purchases.end());
        throw Exception("課金処理が禁止されている区間です。");
    }
    if (purchases.empty()) {
        throw BillingException("購入データが空です。");
    }
    // All are sent at once; the first failure in the order of the purchases is the whole's.
    std::vector<Ptr<IFuture<Ptr<IPurchaseCharacter>>>> requests;
    std::ranges::transform(purchases, std::back_inserter(requests), Confirm);
    Confirmations confirmations;
    for (const auto& request : requests) {
        // Awaiting in order keeps confirmation i with purchase i. A failure ends the loop,
        // although the requests behind it have already been started.
        confirmations.push_back(co_await request);
    }
    co_return confirmations;
}

Ptr<IFuture<>> VelkBillingAndroid::OnEnable() {
    if (!m_PendingPurchases.empty()) {
        // The list is emptied before it is submitted, so that no purchase is submitted twice and
        // new ones set aside meanwhile start a fresh list.
        co_await Purchase(std::exchange(m_PendingPurchases, {}));
    }
}

} // namespace Velk
