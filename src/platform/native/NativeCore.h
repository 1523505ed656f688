#pragma once

#include "platform/native/NativeLibrary.h"

namespace Nivora::Logging {
class LogContext;
}

/// What the application was started with.
namespace NivoraNative::NativeCore {

/// Empty if there is none.
std::string GetStartParam();
std::string GetStartParam(const std::string& scheme);
void ResetStartParam(const std::string& scheme);
void ResetStartParams();

/// Begins to follow the application's links.
void initUniversalLinkURL();
void onDeepLinkActivated(const std::string& url);
const std::string& GetUniversalLinkURL();
/// Not raised for an empty link.
Action<std::string>& OnDeepLinkURLChanged();

} // namespace NivoraNative::NativeCore

namespace NivoraNative::NativeLog {

Logging::LogContext& Context();
void EnableNativeLog(bool enabled);

} // namespace NivoraNative::NativeLog
