#include "platform/desktop/DesktopStore.h"

#include "engine/content/JsonSerializer.h"
#include "engine/content/Resources.h"
#include "engine/core/AppInfo.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/core/format/Uuid.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "engine/core/storage/Settings.h"
#include "engine/core/time/DateTime.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Hash.h"

namespace NivoraNative {

VELK_REGISTER(DevelopmentStoreProduct) {
    VELK_FIELDS(Sku, Price, PriceAmountMicros);
}
VELK_REGISTER(DevelopmentStoreCatalog) {
    VELK_FIELDS(Products);
}

namespace {

/// A setting that names no mode permits no purchase.
DevelopmentStore Mode() {
    const Json setting = Settings::Section("store").Get("development", "Off");
    try {
        return FromJson<DevelopmentStore>(setting);
    } catch (const std::exception& error) {
        EngineLog::Error(Format(
            "The setting store.development names no mode of the development store, so it permits no purchase: {0}",
            error.what()));
        return DevelopmentStore::Off;
    }
}

std::filesystem::path InventoryFile() {
    return Directories::Data() / "development-store.json";
}

/// The answer when the file that keeps the purchases fails: that of a store whose own service fails.
constexpr BillingResultType STORE_FAILURE = BillingResultType::ApiError;

/// The unconsumed purchases, or none when the file cannot be read. It is then left as it is: it may hold paid
/// purchases, which come back once it is mended, so nothing is bought or consumed meanwhile.
std::optional<Purchases> ReadInventory() {
    try {
        return DesktopStore::Unconsumed();
    } catch (const std::exception& error) {
        EngineLog::Error(Format("The development store cannot read {0}, and answers with an error until it is "
                                "mended or removed: {1}",
                                InventoryFile().string(), error.what()));
        return std::nullopt;
    }
}

/// False when the purchases could not be kept; the file then holds what it held before.
bool Keep(const Purchases& purchases) {
    try {
        Files::WriteAtomically(InventoryFile(), ToJson(purchases).ToString());
        return true;
    } catch (const std::exception& error) {
        EngineLog::Error(Format("The development store cannot write {0}, and answers with an error: {1}",
                                InventoryFile().string(), error.what()));
        return false;
    }
}

/// A purchase that cannot be consumed stays, and is confirmed again later.
ResponseCode Consume(const std::string& purchaseToken) {
    std::optional<Purchases> purchases = ReadInventory();
    if (!purchases) {
        return ResponseCode::Error;
    }
    const auto isConsumed = [&](const AndroidPurchase& each) { return each.PurchaseToken == purchaseToken; };
    if (std::erase_if(*purchases, isConsumed) == 0) {
        return ResponseCode::ItemNotOwned;
    }
    return Keep(*purchases) ? ResponseCode::OK : ResponseCode::Error;
}

const DevelopmentStoreProduct* FindProduct(const DevelopmentStoreCatalog* catalog, const std::string& productId) {
    if (!catalog) {
        return nullptr;
    }
    const auto found = std::ranges::find(catalog->Products, productId, &DevelopmentStoreProduct::Sku);
    return found == catalog->Products.end() ? nullptr : &*found;
}

/// A product as the catalogue prices it; one that the catalogue lacks is sold at the store's sample price.
AndroidSkuDetail SampleDetail(const DevelopmentStoreCatalog* catalog, const std::string& productId) {
    static const DevelopmentStoreProduct unlisted{.Price = "$4.99", .PriceAmountMicros = 4'990'000};
    const DevelopmentStoreProduct* product = FindProduct(catalog, productId);
    if (!product) {
        product = &unlisted;
    }
    return {.OriginalJson = Json(Json::Members{{"productId", productId}}).ToString(),
            .Sku = productId,
            .Type = "inapp",
            .Price = product->Price,
            .PriceAmountMicros = product->PriceAmountMicros,
            .CurrencyCode = "USD",
            .Title = "Sample product " + productId,
            .Description = "Nothing is charged."};
}

/// The key that the development server gave for signing purchases, in the client's settings; empty without one.
std::string SigningKey() {
    const Json key = Settings::Section("keys").Get("developmentStore", "");
    return key.IsString() ? key.AsString() : std::string();
}

/// As a store signs a purchase's record, so that the server can tell it from one the client made up.
AndroidPurchase NewPurchase(const BillingParams& params, const std::string& signingKey) {
    AndroidPurchase purchase{.OrderId = Uuid::New().ToString(),
                             .PackageName = AppInfo::PackageIdentifier(),
                             .Skus = {params.ProductId},
                             .PurchaseTime = DateTime::UtcNow().ToUnixMilliseconds(),
                             .PurchaseToken = Uuid::New().ToCompactString(),
                             .Quantity = 1};
    purchase.OriginalJson = Json(Json::Members{{"orderId", purchase.OrderId},
                                               {"productId", params.ProductId},
                                               {"obfuscatedAccountId", params.ObfuscatedUserId},
                                               {"purchaseTime", purchase.PurchaseTime},
                                               {"purchaseToken", purchase.PurchaseToken}})
                                .ToString();
    purchase.Signature = ToBase64(HmacSha256(AsBytes(signingKey), AsBytes(purchase.OriginalJson)));
    return purchase;
}

} // namespace

void DesktopStore::Init(Ptr<BillingResultListener> listener) {
    m_Listener = std::move(listener);
    m_Listener->onSetupFinished();
}

void DesktopStore::QuerySkuDetails(const std::vector<std::string>& productIds) {
    const Ptr<DevelopmentStoreCatalog> catalog =
        Resources::Load<DevelopmentStoreCatalog>(DevelopmentStoreCatalog::PATH);
    SkuDetails details;
    for (const std::string& productId : productIds) {
        details.push_back(SampleDetail(catalog.Get(), productId));
    }
    m_Listener->onSkuDataReceived(std::move(details), ResponseCode::OK);
}

void DesktopStore::CheckInventory(bool checkOnly, const BillingParams& params, bool) {
    using enum BillingResultType;
    const std::optional<Purchases> purchases = ReadInventory();
    if (!purchases) {
        m_Listener->onInventoryChecked({}, STORE_FAILURE, ResponseCode::Error, checkOnly, params);
        if (!checkOnly) {
            m_Listener->onFinished();
        }
        return;
    }
    const BillingResultType type = checkOnly ? OK : purchases->empty() ? CanStartBilling : Restore;
    m_Listener->onInventoryChecked(*purchases, type, ResponseCode::OK, checkOnly, params);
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
        // Paid: it is kept before anybody hears of it, as a store keeps it whatever happens to the game. One that
        // cannot be kept is refused, and so never paid.
        std::optional<Purchases> purchases = ReadInventory();
        const std::string signingKey = SigningKey();
        if (signingKey.empty()) {
            EngineLog::Error("The development store has no signing key (keys.developmentStore), and sells nothing");
            purchases.reset();
        }
        if (purchases) {
            purchases->push_back(NewPurchase(params, signingKey));
        }
        if (purchases && Keep(*purchases)) {
            m_Listener->onPurchasesUpdated({purchases->back()}, BillingResultType::NewPurchase, ResponseCode::OK);
        } else {
            m_Listener->onPurchasesUpdated({}, STORE_FAILURE, ResponseCode::Error);
        }
        break;
    }
    }
    m_Listener->onFinished();
}

void DesktopStore::ConsumePurchase(const std::string& purchaseToken, const std::string& productId) {
    if (Mode() == DevelopmentStore::LeaveUnconsumed) {
        return m_Listener->onConsumeFinished(purchaseToken, productId, ResponseCode::ServiceDisconnected);
    }
    m_Listener->onConsumeFinished(purchaseToken, productId, Consume(purchaseToken));
}

Purchases DesktopStore::Unconsumed() {
    return Files::Exists(InventoryFile()) ? FromJson<Purchases>(Json::Parse(Files::ReadText(InventoryFile())))
                                          : Purchases();
}

} // namespace NivoraNative
