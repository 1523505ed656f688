#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

/// A web page and its title: `Parameter::Create(title).WithPath("web/help").Show()`.
struct UIWebViewSceneParam {
    static UIWebViewSceneParam Create(std::string title) { return {.Url = {}, .Title = std::move(title)}; }

    /// Under the game server's base address.
    UIWebViewSceneParam& WithPath(const std::string& path);
    UIWebViewSceneParam& WithUrl(std::string url);
    /// Has the top screen push the web view.
    void Show() const;

    std::string Url;
    std::string Title;
};

/// The screen of a help, news or legal page. The page itself opens in the system's browser.
class UIWebViewScene final : public UIScene<UIWebViewSceneParam> {
public:
    using Parameter = UIWebViewSceneParam;

    static void ShowHelp();
    static void ShowNews();
    /// These four have no address until the server has sent the player's terms of service.
    static void ShowSpecifiedCommercialTransactions();
    static void ShowPrivacyPolicy();
    static void ShowTerms();
    static void ShowLicense();

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

private:
    void StartImpl() override;
};

} // namespace Velk
