#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

/// An information page shown in a web view under tabs: its address, and the tab tapped.
class InformationViewModel final : public VelkViewModel {
public:
    void Setup(std::string address) { m_WebView.Set(std::move(address)); }
    std::string WebView() const { return m_WebView.Get(); }
    void ClickTab(int index) { OnClickTab.Invoke(index); }

    Action<int> OnClickTab;

private:
    Property<std::string> m_WebView{this, "WebView"};
    DataBinding::EventMethod m_ClickTab{this, "OnClickTab", &InformationViewModel::ClickTab};
};

} // namespace Velk
