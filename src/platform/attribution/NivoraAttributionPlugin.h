#pragma once

/// Marketing events. The tokens are the `attribution` section of the settings; an event without one is not sent.
namespace NivoraAttribution::NivoraAttributionPlugin {

using namespace Nivora;

VELK_ENUM(PlayTimeType, Type0_5Hour = 1, Type1_0Hour = 2, Type1_5Hour = 3, Type2Hour = 4, Type3Hour = 5, Type4Hour = 6,
          Type5Hour = 7, Type6Hour = 8, Type7Hour = 9, Type8Hour = 10, Type9Hour = 11, Type10Hour = 12);

void Init();
void SendEventUserCreate(const std::string& userId);
void SendEventMigrationUserData(const std::string& userId);
void SendEventPlayTime(PlayTimeType type, const std::string& userId);
void SendEventPurchase(const std::string& userId, double price, const std::string& currencyCode);
/// The callback gets the platform's status number, on a later frame.
void RequestTrackingAuthorizationWithCompletionHandler(Action<int> callback);

} // namespace NivoraAttribution::NivoraAttributionPlugin

namespace Velk {
using NivoraAttribution::NivoraAttributionPlugin::PlayTimeType;
}
