/*
 * Sends marketing events to the native tracking library, each under a token taken from the
 * settings. The event functions load the tokens, pick one and pass it on to Track, which drops an
 * event whose token is empty. Simple events go through SendSimpleEvent, while a purchase builds
 * its event itself because it also carries a price and a currency. Nothing is kept between calls:
 * the tokens are loaded anew each time.
 */
#include "platform/attribution/NivoraAttributionPlugin.h"

#include "engine/content/JsonSerializer.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/core/storage/Settings.h"
#include "platform/native/NativeBridge.h"

namespace NivoraAttribution::NivoraAttributionPlugin {
namespace {

using namespace NivoraNative;

constexpr const char* USER_ID_PARAMETER = "buid";

struct Tokens {
    static Tokens Load() { return FromJson<Tokens>(Settings::Section("attribution")); }

    std::string AppToken;
    std::string EventIdAgreement;
    std::string EventIdBilling;
    std::string EventIdDataTransfer;
    std::map<PlayTimeType, std::string> EventIdPlayTime;
};

VELK_REGISTER(Tokens) {
    VELK_FIELDS(AppToken, EventIdAgreement, EventIdBilling, EventIdDataTransfer, EventIdPlayTime);
}

void Track(const AttributionEvent& event, const std::string& userId) {
    if (!event.Token.empty()) {
        EngineLog::Info("Attribution event " + event.Token + " for user " + userId);
        NativeBridge::Library().Tracking().Track(event);
    }
}

void SendSimpleEvent(std::string token, const std::string& userId) {
    AttributionEvent event{std::move(token)};
    // An empty user id leaves the parameter out; the event is still sent.
    if (!userId.empty()) {
        event.CallbackParameters[USER_ID_PARAMETER] = userId;
    }
    Track(event, userId);
}

} // namespace

void Init() {
    NativeBridge::Library().Tracking().StartAttribution({Tokens::Load().AppToken});
}

void SendEventUserCreate(const std::string& userId) {
    SendSimpleEvent(Tokens::Load().EventIdAgreement, userId);
}

void SendEventMigrationUserData(const std::string& userId) {
    SendSimpleEvent(Tokens::Load().EventIdDataTransfer, userId);
}

void SendEventPlayTime(PlayTimeType type, const std::string& userId) {
    // A milestone without an entry gets an empty token from operator[] on the temporary map, so
    // Track drops the event.
    SendSimpleEvent(Tokens::Load().EventIdPlayTime[type], userId);
}

void SendEventPurchase(const std::string& userId, double price, const std::string& currencyCode) {
    Track({Tokens::Load().EventIdBilling, {{USER_ID_PARAMETER, userId}}, price, currencyCode}, userId);
}

void RequestTrackingAuthorizationWithCompletionHandler(Action<int> callback) {
    // The callback is moved to the main thread, and the inner lambda copies it along with the
    // status, as it runs after this one has returned.
    NativeBridge::Library().Tracking().RequestAuthorization(
        [callback](int status) { PostToMainThread([=] { callback(status); }); });
}

} // namespace NivoraAttribution::NivoraAttributionPlugin
