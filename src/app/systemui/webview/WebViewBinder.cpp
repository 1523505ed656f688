/*
 * Opens a bound https address through the platform, once for each change of value and again
 * whenever Open is called.
 */
#include "app/systemui/webview/WebViewBinder.h"

#include "engine/core/Log.h"
#include "engine/http/Url.h"
#include "engine/window/Platform.h"

namespace Velk {

VELK_REGISTER(WebViewBinder) {
    VELK_METHODS(Open);
}

void WebViewBinder::OnValueChanged(const std::string& address) {
    // The exchange stores the new address and yields the old one, so setting the same value again
    // opens nothing.
    if (std::exchange(m_Address, address) != address)
        Open();
}

void WebViewBinder::Open() {
    const std::optional<Url> url = Url::Parse(m_Address);
    if (url && url->scheme == "https")
        Platform::OpenUrl(m_Address);
    else
        EngineLog::Warning("Only https addresses are opened, not " + m_Address);
}

} // namespace Velk
