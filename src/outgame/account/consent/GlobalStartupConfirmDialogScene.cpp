/*
 * Runs the consent check list, with a layout and starting flags that depend on the country. Each
 * item opens a dialog through StartupSequence; its result updates the view model, which works out
 * whether the form can be submitted. The run data is shared with the view model and holds the
 * answers, so it is written before the view model recomputes anything from it. OnResult hears
 * whether the form was submitted once the scene is gone.
 */
#include "outgame/account/consent/GlobalStartupConfirmDialogScene.h"

#include "outgame/account/consent/GlobalStartupConfirmDialogViewModel.h"

namespace Velk {

VELK_REGISTER(GlobalStartupConfirmDialogScene) {}

std::string GlobalStartupConfirmDialogScene::LayoutName() const {
    if (Data()->IsUS()) {
        return "New/TOS/DialogBase_W920_H626_CheckList_US";
    }
    return Data()->IsJP() ? "New/TOS/DialogBase_W920_H626_CheckList_JP"
                          : "New/TOS/DialogBase_W920_H626_CheckList_Global";
}

void GlobalStartupConfirmDialogScene::Bind(const Ptr<UIInstance>& layout, const StartupDialogData& data) {
    m_ViewModel = Make<GlobalStartupConfirmDialogViewModel>(Data());
    // Needs the view model made just above, and reaches it through the member.
    ApplyCountryPreset();
    // The check boxes show what will be sent: Japan starts with both allowed.
    m_ViewModel->SetAllowTracking(Data()->AllowedTracking);
    m_ViewModel->SetAllowIpAnalysis(Data()->AllowedIpAnalysis);
    m_ViewModel->Setup(data);
    m_ViewModel->SetupCheckBoxInteractable();
    m_ViewModel->OnClickConfirmBirthDay.Add(this, &GlobalStartupConfirmDialogScene::ConfirmBirthDay);
    m_ViewModel->OnClickPrivacyPolicy.Add(this, &GlobalStartupConfirmDialogScene::ConfirmPrivacyPolicy);
    m_ViewModel->OnClickTerms.Add(this, &GlobalStartupConfirmDialogScene::ConfirmTerms);
    m_ViewModel->OnClickTracking.Add(this, &GlobalStartupConfirmDialogScene::ConfirmTracking);
    m_ViewModel->OnClickIpAnalysis.Add(this, &GlobalStartupConfirmDialogScene::ConfirmIpAnalysis);
    m_ViewModel->OnClickSubmit.Add(this, [this] {
        // The submit condition is tested again here, so a click is ignored unless every required
        // item is done and this scene is the active one.
        if (m_ViewModel->InteractableSubmit() && IsActive()) {
            m_IsSubmit = true;
            Complete();
        }
    });
    layout->SetViewModel(m_ViewModel);
}

// Presets the items that a country does not have to open. In Japan the birth month, tracking and
// IP analysis all count as done, so only the two documents hold back submitting; in the US the
// birth month is needed as well. Elsewhere the read flags stay unset until the explanations are
// opened or the age makes them unnecessary.
void GlobalStartupConfirmDialogScene::ApplyCountryPreset() const {
    if (Data()->IsUS() || Data()->IsJP()) {
        m_ViewModel->SetReadTracking(true);
        m_ViewModel->SetConfirmedTracking(true);
        m_ViewModel->SetReadIpAnalysis(true);
        m_ViewModel->SetConfirmedIpAnalysis(true);
        if (Data()->IsJP()) {
            m_ViewModel->SetConfirmedBirthDay(true);
        }
    } else {
        m_ViewModel->SetVisibleTracking(true);
        m_ViewModel->SetVisibleTrackingCheck(false);
    }
}

void GlobalStartupConfirmDialogScene::ConfirmBirthDay() {
    StartupSequence::ConfirmAge(Data())->Observe(Action<AppAge, Error>(this, [this](AppAge age, const Error& error) {
        if (error) {
            // Also clears the read flag, so the question can be opened again after a failure.
            m_ViewModel->SetConfirmedBirthDay(false);
            return;
        }
        Data()->Age = age;
        m_ViewModel->SetConfirmedBirthDay(true);
        // Follows the assignment of Age because the toggles are recomputed from the run data.
        m_ViewModel->SetupCheckBoxInteractable();
        if (Data()->IsGlobal()) {
            // An age other than SixteenOrOver marks both explanations as read, so they do not hold
            // back submitting. SixteenOrOver clears both flags, even if the explanations were
            // opened before the age was given, and they must then be opened.
            const bool needsNoAnswer = age != AppAge::SixteenOrOver;
            m_ViewModel->SetReadTracking(needsNoAnswer);
            m_ViewModel->SetReadIpAnalysis(needsNoAnswer);
            // The read setters do not refresh the submit button, and the refresh inside
            // SetConfirmedBirthDay ran before these flags changed.
            m_ViewModel->UpdateInteractableSubmit();
        }
    }));
}

void GlobalStartupConfirmDialogScene::ConfirmPrivacyPolicy() {
    StartupSequence::ConfirmPrivacyPolicy(Data())->ObserveSuccess(Action<>(this, [this] {
        Data()->ConfirmedPrivacyPolicy = true;
        // Has to come before SetupCheckBoxInteractable, which keeps the tracking and analysis
        // toggles off until the policy is read.
        m_ViewModel->SetReadPrivacyPolicy(true);
        m_ViewModel->SetConfirmedPrivacyPolicy(true);
        m_ViewModel->SetupCheckBoxInteractable();
    }));
}

void GlobalStartupConfirmDialogScene::ConfirmTerms() {
    StartupSequence::ConfirmTerms(Data())->ObserveSuccess(Action<>(this, [this] {
        Data()->ConfirmedTerms = true;
        m_ViewModel->SetConfirmedTerms(true);
        m_ViewModel->SetReadTerms(true);
    }));
}

void GlobalStartupConfirmDialogScene::ConfirmTracking() {
    // On success the box takes the answer from the run data; on an error it keeps its state.
    // Either way the item is marked confirmed, and that setter refreshes the submit button after
    // ClickTracking has set the read flag.
    StartupSequence::AttDialog(Data(), false)->Observe(this, [this](const Error& error) {
        if (!error) {
            m_ViewModel->SetAllowTracking(Data()->AllowedTracking);
        }
        m_ViewModel->SetConfirmedTracking(true);
    });
}

void GlobalStartupConfirmDialogScene::ConfirmIpAnalysis() {
    StartupSequence::ConfirmAnalysis(Data())->Observe(this, [this](const Error& error) {
        if (!error) {
            m_ViewModel->SetAllowIpAnalysis(Data()->AllowedIpAnalysis);
        }
        m_ViewModel->SetConfirmedIpAnalysis(true);
    });
}

void GlobalStartupConfirmDialogScene::OnCompleteDestroyScene() {
    if (const auto param = Param()) {
        param->OnResult(m_IsSubmit);
    }
}

} // namespace Velk
