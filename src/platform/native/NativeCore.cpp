/*
 * Serves the start parameters, which live in the library under the scheme of their link, and the
 * latest application link, which is kept here. initUniversalLinkURL takes the link of that moment
 * and subscribes to later ones, which arrive in onDeepLinkActivated. A process reset clears both
 * the link and its listeners.
 */
#include "platform/native/NativeCore.h"

#include "engine/core/ProcessReset.h"
#include "engine/window/AppLink.h"
#include "framework/logging/Log.h"
#include "platform/native/NativeBridge.h"

namespace NivoraNative {
namespace NativeCore {
namespace {

std::string deeplinkURL;
Action<std::string> onUrlChanged;

const ProcessReset reset([] {
    deeplinkURL.clear();
    onUrlChanged.Clear();
});

} // namespace

std::string GetStartParam() {
    return NativeBridge::CallOr(std::string(),
                                [](INativeLibrary& library) { return GetStartParam(library.DefaultScheme()); });
}

std::string GetStartParam(const std::string& scheme) {
    // at() throws for a scheme without a parameter, and CallOr turns that into the empty string;
    // operator[] would add an entry to the library's map.
    return NativeBridge::CallOr(std::string(),
                                [&](INativeLibrary& library) { return library.StartParameters().at(scheme); });
}

void ResetStartParam(const std::string& scheme) {
    NativeBridge::TryCall([&](INativeLibrary& library) { library.StartParameters().erase(scheme); });
}

void ResetStartParams() {
    NativeBridge::TryCall([](INativeLibrary& library) { library.StartParameters().clear(); });
}

void initUniversalLinkURL() {
    // This first link is stored without raising the event, so it has to be read with
    // GetUniversalLinkURL.
    deeplinkURL = AppLink::Url();
    AppLink::OnActivated().Add(&onDeepLinkActivated);
}

void onDeepLinkActivated(const std::string& url) {
    // Stored before the event, so that a listener which calls GetUniversalLinkURL sees the new
    // link. An empty link also overwrites the old one.
    deeplinkURL = url;
    if (!url.empty()) {
        onUrlChanged(url);
    }
}

const std::string& GetUniversalLinkURL() {
    return deeplinkURL;
}

Action<std::string>& OnDeepLinkURLChanged() {
    return onUrlChanged;
}

} // namespace NativeCore

Logging::LogContext& NativeLog::Context() {
    static Logging::LogContext& context = LibraryLogs::Context().CreateContext("nivora-native");
    return context;
}

void NativeLog::EnableNativeLog(bool enabled) {
    NativeBridge::TryCall([=](INativeLibrary& library) { library.SetLogEnabled(enabled); });
}

} // namespace NivoraNative
