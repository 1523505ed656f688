/*
 * Carries a page's title and address to the bound UI, and turns its back event into an action that
 * the owner listens to.
 */
#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

class SimpleWebViewViewModel final : public VelkViewModel {
public:
    void Setup(const std::string& url, const std::string& title) {
        m_WebView.Set(url);
        m_Title.Set(title);
    }
    void ClickBack() { OnClickBack(); }

    Action<> OnClickBack;

private:
    // The UI binds by the quoted names, so the title travels as "Header".
    Property<std::string> m_Title{this, "Header"};
    Property<std::string> m_WebView{this, "WebView"};
    DataBinding::EventMethod m_ClickBack{this, "OnClickBack", &SimpleWebViewViewModel::ClickBack};
};

} // namespace Velk
