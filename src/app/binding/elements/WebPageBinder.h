#pragma once

#include "framework/binding/binders/Binder.h"

namespace Velk {

/// Hands the bound address to the system's browser. Addresses come from the server, so only https ones are opened.
class WebPageBinder final : public DataBinding::Binder<std::string> {
public:
    /// Opens it once more, for a player who has closed the browser.
    void Open();

private:
    void OnValueChanged(const std::string& address) override;

    std::string m_Address;
};

} // namespace Velk
