#pragma once

#include "app/startup/consent/StartupDialogScene.h"
#include "outgame/account/consent/ConsentDialogParams.h"

namespace Velk {

class GlobalStartupConfirmDialogViewModel;

/// The consent form: the check list from which the birth month, the terms, the privacy policy, tracking and IP
/// analysis are confirmed, each in a dialog of its own over it.
class GlobalStartupConfirmDialogScene : public StartupDialogScene<StartupConsentResultParam> {
public:
    using Parameter = StartupConsentResultParam;

protected:
    std::string DataName() const override {
        return StartupDialogData::ForDesktopInJapan("startup_confirm", Data()->IsJP());
    }
    std::string LayoutName() const override;
    void Bind(const Ptr<UIInstance>& layout, const StartupDialogData& data) override;
    void OnCompleteDestroyScene() override;

private:
    void ApplyCountryPreset() const;
    void ConfirmBirthDay();
    void ConfirmPrivacyPolicy();
    void ConfirmTerms();
    void ConfirmTracking();
    void ConfirmIpAnalysis();

    Ptr<GlobalStartupConfirmDialogViewModel> m_ViewModel;
    bool m_IsSubmit = false;
};

} // namespace Velk
