/*
 * Puts the user's tracking choice in front of the attribution plugin and the advertising id call,
 * and reduces the analytics check to yes or no. User creation and play time ask CanTrackAd about
 * the current user, a migration goes by the caller's flag, and a purchase is passed on unchecked.
 */
#include "platform/attribution/TrackingWrappers.h"

#include "data/account/UserAttributeModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "platform/native/NativeBridge.h"
#include "platform/native/NativeUtil.h"

namespace Velk {
namespace {

namespace Plugin = NivoraAttribution::NivoraAttributionPlugin;

bool CanTrackAd() {
    // A user without attributes counts as not allowing tracking.
    const Ptr<UserAttributeModel> attribute = UserManager::I()->My()->Attribute();
    return attribute && attribute->CanTrackAd;
}

} // namespace

void VelkAttributionPluginWrapper::SendEventUserCreate(const std::string& userId) {
    if (CanTrackAd()) {
        Plugin::SendEventUserCreate(userId);
    }
}

void VelkAttributionPluginWrapper::SendEventPlayTime(PlayTimeType type, const std::string& userId) {
    if (CanTrackAd()) {
        Plugin::SendEventPlayTime(type, userId);
    }
}

void VelkAttributionPluginWrapper::SendEventMigrationUserData(const std::string& userId, std::optional<bool> trackAd) {
    // A missing answer counts as a yes here, the reverse of CanTrackAd.
    if (trackAd.value_or(true)) {
        Plugin::SendEventMigrationUserData(userId);
    }
}

void VelkAttributionPluginWrapper::SendEventPurchase(const std::string& userId, double price,
                                                     const std::string& currencyCode) {
    Plugin::SendEventPurchase(userId, price, currencyCode);
}

void VelkNativeAdidWrapper::Send([[maybe_unused]] const std::string& uid) {
#if defined(NDEBUG) || defined(NATIVE_CHECK)
    NativeAdid::SendIdfaOrAdidWithUid(CanTrackAd() ? uid : "0", false);
#endif
}

void VelkAppAnalytics::CheckAppAnalyticsAvailable(Action<bool> callback) {
    // Status 0 alone means available. On any other status the callback still runs, with false, so
    // the caller is not left waiting.
    NativeBridge::Library().Tracking().CheckAnalytics([callback](int status) {
        if (status != 0) {
            EngineLog::Error("Analytics are not available: status " + std::to_string(status));
        }
        PostToMainThread([=] { callback(status == 0); });
    });
}

} // namespace Velk
