#pragma once

#include "platform/attribution/NivoraAttributionPlugin.h"

// The game's rule in front of the marketing services: what is tied to a user is sent only if the user allows it.

namespace Velk {
namespace VelkAttributionPluginWrapper {

using NivoraAttribution::NivoraAttributionPlugin::Init;
using NivoraAttribution::NivoraAttributionPlugin::RequestTrackingAuthorizationWithCompletionHandler;

void SendEventUserCreate(const std::string& userId);
void SendEventPlayTime(PlayTimeType type, const std::string& userId);
/// Unless `trackAd` is false.
void SendEventMigrationUserData(const std::string& userId, std::optional<bool> trackAd = std::nullopt);
/// Always.
void SendEventPurchase(const std::string& userId, double price, const std::string& currencyCode = "JPY");

} // namespace VelkAttributionPluginWrapper

namespace VelkNativeAdidWrapper {

/// With the user id "0" for a user who does not allow tracking. Does nothing in a development build.
void Send(const std::string& uid);

} // namespace VelkNativeAdidWrapper

namespace VelkAppAnalytics {

/// Calls back on a later frame.
void CheckAppAnalyticsAvailable(Action<bool> callback);

} // namespace VelkAppAnalytics
} // namespace Velk
