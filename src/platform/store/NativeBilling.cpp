/*
 * Starts store operations and brings their answers back as events. Requests go out through
 * TellStore, which drops failures; the ResultListener that Init hands to the store posts its work
 * to the main thread, and touches the shared state just there, as the state has no lock. Init
 * keeps the product ids that are queried once the store is set up. A purchase takes two trips: an
 * inventory check, then the billing if the check allows it.
 */
#include "platform/store/NativeBilling.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/WorkerPool.h"
#include "engine/core/strings/Strings.h"
#include "platform/native/NativeBridge.h"

namespace NivoraNative::NativeBilling {
namespace {

using enum BillingResultType;

// The {0} of a default row becomes the response code, that of the numbered rows the result type.
// GetErrorMessage lists the numbered types by name, so a {0} in the own text of another type would
// be shown as it stands.
ErrorMessageTable BuiltInErrorMessages() {
    const ErrorMessage numbered = {"Error", "An error occurred({0})"};
    const ErrorMessage numberedJa = {"エラー", "エラーが発生しました({0})"};
    return {
        {"en",
         {{DefaultError, {"Error", "An error occured(api:{0})"}},
          {NotPermitted, {"Cannot be purchased", "In-App purchase is restricted.\nPlease check your device settings."}},
          {NwNotReachable, {"Connection Error", "A connection error occurred"}},
          {ProductNotFound,
           {"Item cannot be purchased", "The selected item is invalid.\nPlease select a different item."}},
          {AlreadyRunning, numbered},
          {CallQuerySkuDetails, numbered},
          {AnotherError, numbered}}},
        {"ja",
         {{DefaultError, {"エラー", "エラーが発生しました(api:{0})"}},
          {NotPermitted,
           {"購入できません", "アプリ内購入機能が制限されています。\nご利用端末の設定をご確認ください。"}},
          {NwNotReachable, {"通信エラー", "通信エラーが発生しました"}},
          {ProductNotFound,
           {"アイテムを購入できません", "選択されたアイテムは無効です。\n別の種類のアイテムを選択してください。"}},
          {AlreadyRunning, numberedJa},
          {CallQuerySkuDetails, numberedJa},
          {AnotherError, numberedJa}}},
    };
}

struct State {
    Callbacks Events;
    std::vector<std::string> SkuIds;
    SkuDetails Cache;
    ErrorMessageTable ErrorMessages = BuiltInErrorMessages();
    bool IsInitialized = false;
};

State state;
// A fresh State also brings back the built-in messages and lets Init run again.
const ProcessReset reset([] { state = {}; });

void TellStore(const std::function<void(IBillingHelper&)>& call) {
    NativeBridge::TryCall([&](INativeLibrary& library) { call(library.Billing()); });
}

void CacheDetails(const SkuDetails& details) {
    // Each answer replaces the whole cache, so a product that is absent from the new one can no
    // longer be found.
    state.Cache.clear();
    for (const AndroidSkuDetail& detail : details) {
        // A repeated Sku overwrites its earlier entry in place: A, B and a second A leave the
        // second A, then B.
        const auto known = std::ranges::find(state.Cache, detail.Sku, &AndroidSkuDetail::Sku);
        (known != state.Cache.end() ? *known : state.Cache.emplace_back()) = detail;
    }
}

/// Takes the store's answers home to the main thread.
class ResultListener final : public Object, public BillingResultListener {
    // The event travels as a pointer to a member, so the action is looked up when the posted work
    // runs and listeners added in the meantime are called too. The arguments are copied, because
    // the references end with this call.
    template <class... Args>
    static void Raise(Action<Args...> Callbacks::* event, const Args&... args) {
        PostToMainThread([event, args...] { (state.Events.*event)(args...); });
    }

    void onSetupFinished() override {
        // Not forced: if details are cached by then, they are announced without asking the store.
        PostToMainThread([] { QuerySkuDetails(state.SkuIds, false); });
    }

    void onSkuDataReceived(SkuDetails details, ResponseCode code) override {
        PostToMainThread([details = std::move(details), succeeded = code == ResponseCode::OK] {
            // A failed query leaves the old details in place for GetProductNameById, although the
            // listeners get none. On success they get the cache, in which repeated products are
            // already merged.
            if (succeeded) {
                CacheDetails(details);
            }
            state.Events.OnSkuDataReceived(succeeded ? std::optional(state.Cache) : std::nullopt);
        });
    }

    void onInventoryChecked(Purchases purchases, BillingResultType type, ResponseCode code, bool checkOnly,
                            BillingParams params) override {
        // A mere check reports to its own event. Otherwise CanStartBilling leads on to the
        // purchase, and any other type ends the attempt and is reported like a finished purchase.
        if (checkOnly) {
            Raise(&Callbacks::OnGoogleInventoryChecked, purchases, type, code);
        } else if (type == CanStartBilling) {
            PostToMainThread([params] { TellStore([&](IBillingHelper& store) { store.StartBilling(params); }); });
        } else {
            onPurchasesUpdated(std::move(purchases), type, code);
        }
    }

    void onPurchasesUpdated(Purchases purchases, BillingResultType type, ResponseCode code) override {
        Raise(&Callbacks::OnPurchasesUpdated, purchases, type, code);
    }

    void onConsumeFinished(std::string purchaseToken, std::string productId, ResponseCode code) override {
        Raise(&Callbacks::OnConsumeFinished, purchaseToken, productId, code);
    }

    void onFinished() override { Raise(&Callbacks::OnFinished); }

    void onCheckedPending(bool hasPending, bool success) override {
        Raise(&Callbacks::OnGoogleCheckedPending, hasPending, success);
    }
};

} // namespace

Callbacks& Events() {
    return state.Events;
}

BillingInitResult Init(std::vector<std::string> productIds) {
    if (state.IsInitialized) {
        EngineLog::Error("NativeBilling.Init is called twice. Must be called only once.");
        return BillingInitResult::AlreadyInitialized;
    }
    // GetString gives an empty text for a failing library as well, so that also ends here.
    // IsInitialized is still false at this point, which lets Init be tried again.
    if (GetString("payment_no_purchased_item_title").empty()) {
        EngineLog::Error("[Error] NativeBilling.Init. resource is missing.");
        return BillingInitResult::MissingResouce;
    }
    state.IsInitialized = true;
    // The ids must be in place before the store's Init, whose set-up answer makes the listener
    // query them.
    state.SkuIds = std::move(productIds);
    TellStore([](IBillingHelper& store) { store.Init(Make<ResultListener>()); });
    // OK means that the set-up was asked for; a failure in the store's own Init is dropped by
    // TellStore.
    return BillingInitResult::OK;
}

bool IsInitialized() {
    return state.IsInitialized;
}

const std::vector<std::string>& SkuIds() {
    return state.SkuIds;
}

bool IsServiceConnected() {
    return NativeBridge::CallOr(false, [](INativeLibrary& library) { return library.Billing().IsServiceConnected(); });
}

std::string GetString(const std::string& resourceId) {
    return NativeBridge::CallOr(std::string(),
                                [&](INativeLibrary& library) { return library.Billing().GetString(resourceId); });
}

void SetLocale(const std::string& locale) {
    TellStore([&](IBillingHelper& store) { store.SetLocale(locale); });
}

void QuerySkuDetails(const std::vector<std::string>& productIds, bool force) {
    // The cache is not compared with the ids: once it holds anything, products outside it need a
    // forced query.
    if (force || state.Cache.empty()) {
        TellStore([&](IBillingHelper& store) { store.QuerySkuDetails(productIds); });
    } else {
        state.Events.OnSkuDataReceived(state.Cache);
    }
}

std::optional<AndroidSkuDetail> GetProductNameById(const std::string& productId) {
    const auto found = std::ranges::find(state.Cache, productId, &AndroidSkuDetail::Sku);
    return found == state.Cache.end() ? std::nullopt : std::optional(*found);
}

void StartBilling(const BillingParams& params) {
    // Billing itself starts later, in onInventoryChecked, once the store answers CanStartBilling.
    TellStore([&](IBillingHelper& store) { store.CheckInventory(false, params, false); });
}

void CheckPurchasedItem(bool subscription) {
    TellStore([=](IBillingHelper& store) { store.CheckInventory(true, {}, subscription); });
}

void ConsumePurchase(const std::string&, const AndroidPurchase& purchase) {
    TellStore([&](IBillingHelper& store) { store.ConsumePurchase(purchase.PurchaseToken, purchase.ProductId()); });
}

void CheckPending() {
    TellStore(&IBillingHelper::CheckPending);
}

void SetErrorMessageTable(const ErrorMessageTable& table) {
    for (const auto& [language, messages] : table) {
        // GetErrorMessage relies on the "en" table and its default row being there. For other
        // languages the new messages replace the earlier set as a whole, with no merging of rows.
        if (language != "en" && language != "ja") {
            state.ErrorMessages[language] = messages;
        }
    }
}

std::optional<ErrorMessage> GetErrorMessage(BillingResultType type, ResponseCode code, std::string language) {
    // These types are no errors, apart from DefaultError, which serves as the key of the fallback
    // row.
    if (type == UserCancelled || type == OK || type == NewPurchase || type == Restore || type == CanStartBilling ||
        type == DefaultError) {
        return std::nullopt;
    }
    if (!state.ErrorMessages.contains(language)) {
        EngineLog::Info("NativeBilling.GetErrorMessage lacking error message table for lang:" + language +
                        ", \"en\" is used.");
        language = "en";
    }
    const auto& messages = state.ErrorMessages.at(language);
    // Looked up in the chosen language alone: a type missing from an added language gets that
    // language's default row, not the English text for the type.
    const bool hasOwnText = messages.contains(type);
    // A language added by the game may lack the default row; the English one stands in for it.
    const auto& defaults = messages.contains(DefaultError) ? messages : state.ErrorMessages.at("en");
    ErrorMessage message = hasOwnText ? messages.at(type) : defaults.at(DefaultError);
    // A type without its own text and a response code numbered 3 give "An error occured(api:3)" in
    // English. AlreadyRunning has its own text, so it shows the number of the type, whatever the
    // code.
    if (!hasOwnText || type == AnotherError || type == AlreadyRunning || type == CallQuerySkuDetails) {
        message.Message =
            Strings::Replace(message.Message, "{0}", std::to_string(hasOwnText ? ToNumber(type) : ToNumber(code)));
    }
    return message;
}

} // namespace NivoraNative::NativeBilling
