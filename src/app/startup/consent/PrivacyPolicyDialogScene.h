#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"

namespace Velk {

class PrivacyPolicyDialogViewModel : public VelkViewModel {
public:
    bool Accept() const { return m_Accept.Get(); }

    VELK_EVENT(ClickOk) { OnClickOk(); }
    VELK_EVENT(ClickCancel) { OnClickCancel(); }
    VELK_EVENT(ClickTerms) { OnClickTerms(); }
    VELK_EVENT(ClickPrivacyPolicy) { OnClickPrivacyPolicy(); }

    Action<> OnClickOk;
    Action<> OnClickCancel;
    Action<> OnClickTerms;
    Action<> OnClickPrivacyPolicy;

private:
    Property<bool> m_Accept{this, "Accept"};
};

struct PrivacyPolicyDialogSceneParam final : Object {
    /// After the dialog has gone.
    Action<> OnOk;
};

/// Agreement to the privacy policy and the terms, with links to both pages.
class PrivacyPolicyDialogScene : public PopupScene<PrivacyPolicyDialogSceneParam> {
public:
    using Parameter = PrivacyPolicyDialogSceneParam;

protected:
    Routine OnCreateSceneImpl() override;
};

} // namespace Velk
