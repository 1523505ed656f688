#include "app/binding/elements/WebPageBinder.h"

#include "engine/window/Platform.h"

namespace Velk {

VELK_REGISTER(WebPageBinder) {}

void WebPageBinder::OnValueChanged(const std::string& url) {
    if (!url.empty()) {
        Platform::OpenUrl(url);
    }
}

} // namespace Velk
