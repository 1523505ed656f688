#pragma once

#include "app/binding/BindingNames.h"
#include "framework/binding/binders/Binder.h"

namespace Velk {

/// Shows the page at an address. The engine embeds no web view, so the page opens in the system's browser.
class WebPageBinder : public Binder<std::string> {
    void OnValueChanged(const std::string& url) override;
};

} // namespace Velk
