/*
 * Passes clicks from the menu's layout to the scene: each event of the view model invokes the
 * action of the matching name, and the scene fills those actions before it hands the view model to
 * the layout. The one value that goes the other way is the flag for the commerce entry.
 */
#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"

namespace Velk {

class UIOutGameHeaderController;

class VariousInformationViewModel : public VelkViewModel {
public:
    void SetShouldShowCommerce(bool show) { m_ShouldShowCommerce.Set(show); }

    VELK_EVENT(ClickContact) { OnClickContact(); }
    VELK_EVENT(ClickLicense) { OnClickLicense(); }
    VELK_EVENT(ClickPrivacyPolicy) { OnClickPrivacyPolicy(); }
    VELK_EVENT(ClickTerms) { OnClickTerms(); }
    VELK_EVENT(ClickSpecifiedCommercialTransaction) { OnClickSpecifiedCommercialTransaction(); }
    VELK_EVENT(ClickParentalSetting) { OnClickParentalSetting(); }
    VELK_EVENT(ClickClose) { OnClickClose(); }

    Action<> OnClickContact;
    Action<> OnClickLicense;
    Action<> OnClickPrivacyPolicy;
    Action<> OnClickTerms;
    Action<> OnClickSpecifiedCommercialTransaction;
    Action<> OnClickParentalSetting;
    Action<> OnClickClose;

private:
    Property<bool> m_ShouldShowCommerce{this, "ShouldShowCommerce"};
};

/// The menu that leads to the contact form, the parental settings and the legal pages.
class VariousInformationDialogScene : public PopupScene<> {
protected:
    Routine OnCreateSceneImpl() override;
    void PauseImpl() override;
    void ResumeImpl() override;

private:
    Ptr<VariousInformationViewModel> CreateViewModel();
    // Looked up anew on each call, so the scene keeps no reference to the header.
    Ptr<UIOutGameHeaderController> HeaderController() const;
};

} // namespace Velk
