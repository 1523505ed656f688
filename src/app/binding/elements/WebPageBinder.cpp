/*
 * Opens the bound address in the system's browser when it changes, and again whenever the
 * registered Open method is called.
 */
#include "app/binding/elements/WebPageBinder.h"

#include "engine/core/Log.h"
#include "engine/http/Url.h"
#include "engine/window/Platform.h"

namespace Velk {

VELK_REGISTER(WebPageBinder) {
    VELK_METHODS(Open);
}

void WebPageBinder::OnValueChanged(const std::string& address) {
    // Stores the address before Open reads it; an equal value arriving again opens nothing.
    if (std::exchange(m_Address, address) != address)
        Open();
}

void WebPageBinder::Open() {
    const std::optional<Url> url = Url::Parse(m_Address);
    // Text that does not parse is refused like any other scheme.
    if (url && url->scheme == "https")
        Platform::OpenUrl(m_Address);
    else
        EngineLog::Warning("Only https addresses are opened, not " + m_Address);
}

} // namespace Velk
