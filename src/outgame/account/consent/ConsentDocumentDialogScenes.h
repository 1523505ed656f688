#pragma once

#include "app/startup/consent/StartupDialogScene.h"
#include "outgame/account/consent/ConsentDialogParams.h"

namespace Velk {

/// A document of the consent form, with agree and refuse; once agreed, only a close button. `OnResult` hears
/// whether it was agreed.
class ConsentDocumentDialogScene : public StartupDialogScene<StartupConsentResultParam> {
public:
    using Parameter = StartupConsentResultParam;

protected:
    /// Whether the player agreed earlier in this run.
    virtual bool AlreadyAgreed() const = 0;
    /// Whether the layout keeps agreement back until the document has been scrolled to its end.
    virtual bool AsksToReadToEnd() const { return true; }
    void Bind(const Ptr<UIInstance>& layout, const StartupDialogData& data) override;
    void OnCompleteDestroyScene() override;

private:
    bool m_Agreed = false;
};

class GlobalTermsConfirmDialogScene : public ConsentDocumentDialogScene {
protected:
    std::string DataName() const override { return StartupDialogData::ForDesktopInJapan("term", Data()->IsJP()); }
    std::string LayoutName() const override;
    bool AlreadyAgreed() const override { return Data()->ConfirmedTerms; }
};

class GlobalPrivacyPolicyConfirmDialogScene : public ConsentDocumentDialogScene {
protected:
    std::string DataName() const override { return StartupDialogData::ForDesktopInJapan("pp", Data()->IsJP()); }
    std::string LayoutName() const override;
    bool AlreadyAgreed() const override { return Data()->ConfirmedPrivacyPolicy; }
    bool AsksToReadToEnd() const override { return !AlreadyAgreed(); }
};

} // namespace Velk
