#include "platform/desktop/DesktopStore.h"

#include "engine/content/JsonSerializer.h"
#include "engine/core/AppInfo.h"
#include "engine/core/format/Uuid.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "engine/core/storage/Settings.h"
#include "engine/core/time/DateTime.h"

namespace NivoraNative {
namespace {

DevelopmentStore Mode() {
    return FromJson<DevelopmentStore>(Settings::Section("store").Get("development", "Off"));
}

std::filesystem::path InventoryFile() {
    return Directories::Data() / "development-store.json";
}

void Keep(const Purchases& purchases) {
    Files::WriteAtomically(InventoryFile(), ToJson(purchases).ToString());
}

AndroidSkuDetail SampleDetail(const std::string& productId) {
    return {.OriginalJson = Json(Json::Members{{"productId", productId}}).ToString(),
            .Sku = productId,
            .Type = "inapp",
            .Price = "$4.99",
            .PriceAmountMicros = 4'990'000,
            .CurrencyCode = "USD",
            .Title = "Sample product " + productId,
            .Description = "Nothing is charged."};
}

AndroidPurchase NewPurchase(const BillingParams& params) {
    const std::string orderId = Uuid::New().ToString();
    return {.OrderId = orderId,
            .PackageName = AppInfo::PackageIdentifier(),
            .Skus = {params.ProductId},
            .PurchaseTime = DateTime::UtcNow().ToUnixMilliseconds(),
            .PurchaseToken = Uuid::New().ToCompactString(),
            .OriginalJson = Json(Json::Members{{"orderId", orderId}, {"productId", params.ProductId}}).ToString(),
            .Signature = "development",
            .Quantity = 1};
}

} // namespace

void DesktopStore::Init(Ptr<BillingResultListener> listener) {
    m_Listener = std::move(listener);
    m_Listener->onSetupFinished();
}

void DesktopStore::QuerySkuDetails(const std::vector<std::string>& productIds) {
    SkuDetails details;
    std::ranges::transform(productIds, std::back_inserter(details), SampleDetail);
    m_Listener->onSkuDataReceived(std::move(details), ResponseCode::OK);
}

void DesktopStore::CheckInventory(bool checkOnly, const BillingParams& params, bool) {
    using enum BillingResultType;
    const Purchases purchases = Unconsumed();
    const BillingResultType type = checkOnly ? OK : purchases.empty() ? CanStartBilling : Restore;
    m_Listener->onInventoryChecked(purchases, type, ResponseCode::OK, checkOnly, params);
    if (type == Restore) {
        m_Listener->onFinished();
    }
}

void DesktopStore::StartBilling(const BillingParams& params) {
    switch (Mode()) {
    case DevelopmentStore::Off:
        m_Listener->onPurchasesUpdated({}, BillingResultType::NotPermitted, ResponseCode::BillingUnavailable);
        break;
    case DevelopmentStore::Cancel:
        m_Listener->onPurchasesUpdated({}, BillingResultType::UserCancelled, ResponseCode::UserCanceled);
        break;
    case DevelopmentStore::Succeed:
    case DevelopmentStore::LeaveUnconsumed: {
        // Paid: it is kept before anybody hears of it, as a store keeps it whatever happens to the game.
        Purchases purchases = Unconsumed();
        purchases.push_back(NewPurchase(params));
        Keep(purchases);
        m_Listener->onPurchasesUpdated({purchases.back()}, BillingResultType::NewPurchase, ResponseCode::OK);
        break;
    }
    }
    m_Listener->onFinished();
}

void DesktopStore::ConsumePurchase(const std::string& purchaseToken, const std::string& productId) {
    if (Mode() == DevelopmentStore::LeaveUnconsumed) {
        return m_Listener->onConsumeFinished(purchaseToken, productId, ResponseCode::ServiceDisconnected);
    }
    Purchases purchases = Unconsumed();
    const bool wasOwned =
        std::erase_if(purchases, [&](const AndroidPurchase& each) { return each.PurchaseToken == purchaseToken; });
    Keep(purchases);
    m_Listener->onConsumeFinished(purchaseToken, productId, wasOwned ? ResponseCode::OK : ResponseCode::ItemNotOwned);
}

Purchases DesktopStore::Unconsumed() {
    return Files::Exists(InventoryFile()) ? FromJson<Purchases>(Json::Parse(Files::ReadText(InventoryFile())))
                                          : Purchases();
}

} // namespace NivoraNative
