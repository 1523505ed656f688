/*
 * Opens web pages in a screen of their own. The static methods pair a title with either a path on
 * the server or an address from the player's terms of service, and Show dispatches the pair with
 * "OPEN_WEB_VIEW". Once the scene starts, StartImpl copies both into a view model, whose back
 * action completes the scene.
 */
#include "app/systemui/webview/UIWebViewScene.h"

#include "app/systemui/webview/SimpleWebViewViewModel.h"
#include "data/account/AccountRecords.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "framework/scene/GameSceneManager.h"
#include "net/store/LanguageUtility.h"
#include "text/TextHolder.h"

namespace Velk {

namespace {

void ShowLocalizedPage(const std::string& title, const std::string& path) {
    // In English, where the number is 1, "web/help" becomes "web/help/?l=1".
    const std::string query = "/?l=" + std::to_string(LanguageUtility::GetLanguageNum());
    UIWebViewSceneParam::Create(title).WithPath(path + query).Show();
}

// The member pointer selects which address of the model is shown, so the four legal pages share
// one null check.
void ShowLegalPage(const std::string& title, WireString UserTermsOfServiceModel::* address) {
    const Ptr<UserTermsOfServiceModel> terms = UserManager::I()->My()->TermsOfService();
    UIWebViewSceneParam::Create(title).WithUrl(terms ? (*terms).*address : std::string()).Show();
}

} // namespace

VELK_REGISTER(UIWebViewScene) {}

UIWebViewSceneParam& UIWebViewSceneParam::WithPath(const std::string& path) {
    // The two parts are joined without a separator, so a path such as "web/help" relies on a slash
    // at the end of the base address. Without a NetworkManager the bare path is used.
    return WithUrl(NetworkManager::IsValid() ? NetworkManager::I()->BaseUri().ToString() + path : path);
}

UIWebViewSceneParam& UIWebViewSceneParam::WithUrl(std::string url) {
    Url = std::move(url);
    return *this;
}

void UIWebViewSceneParam::Show() const {
    SceneManagement::GameSceneManagerBase::I()->Dispatch("OPEN_WEB_VIEW", *this);
}

void UIWebViewScene::ShowHelp() {
    ShowLocalizedPage(TextHolder::HeadingTxt(TextIdHeading::Help), "web/help");
}

void UIWebViewScene::ShowNews() {
    ShowLocalizedPage(TextHolder::CommonTxt(TextIdCommon::News), "web/news");
}

void UIWebViewScene::ShowSpecifiedCommercialTransactions() {
    ShowLegalPage(TextHolder::Get(TextIdPage::SCTA), &UserTermsOfServiceModel::Commerce);
}

void UIWebViewScene::ShowPrivacyPolicy() {
    ShowLegalPage(TextHolder::Get(TextIdPage::PrivacyPolicy), &UserTermsOfServiceModel::Privacy);
}

void UIWebViewScene::ShowTerms() {
    ShowLegalPage(TextHolder::ButtonTxt(TextIdButton::TermsOfService), &UserTermsOfServiceModel::Terms);
}

void UIWebViewScene::ShowLicense() {
    ShowLegalPage(TextHolder::Get(TextIdPage::License), &UserTermsOfServiceModel::License);
}

void UIWebViewScene::StartImpl() {
    const auto viewModel = Make<SimpleWebViewViewModel>();
    // The model is filled and its back action connected before the UI receives it, so the UI
    // starts with the final values.
    viewModel->Setup(Param().Url, Param().Title);
    viewModel->OnClickBack.Add(this, [this] { Complete(); });
    OpenUI("New/WebView/UIWebViewBase", false)->SetViewModel(viewModel);
}

} // namespace Velk
