/*
 * Handles clicks on the consent check list and derives which controls can be used. Clicks on an
 * item are passed to the scene, which calls back with the result, while toggles change a box and,
 * for most items, the matching answer in the run data. Paths that change a confirmed flag end by
 * recomputing the submit state.
 */
#include "outgame/account/consent/GlobalStartupConfirmDialogViewModel.h"

#include "app/startup/consent/StartupSequence.h"

namespace Velk {

VELK_REGISTER(GlobalStartupConfirmDialogViewModel) {}

void GlobalStartupConfirmDialogViewModel::ClickConfirmBirthDay() {
    if (!m_ReadBirth.Get()) {
        OnClickConfirmBirthDay();
    }
}

void GlobalStartupConfirmDialogViewModel::ClickTracking() {
    // Opening the explanation is enough to count as reading it. The submit button is not refreshed
    // here; that follows when the scene calls SetConfirmedTracking.
    m_ReadTracking.Set(true);
    OnClickTracking();
}

void GlobalStartupConfirmDialogViewModel::ClickIpAnalysis() {
    m_ReadIpAnalysis.Set(true);
    OnClickIpAnalysis();
}

void GlobalStartupConfirmDialogViewModel::FlipAnswer(Property<bool>& box, bool& answer) {
    Flip(box);
    // Copies the box's new state instead of flipping the answer on its own, so the two agree
    // afterwards even if they differed before.
    answer = box.Get();
    UpdateInteractableSubmit();
}

void GlobalStartupConfirmDialogViewModel::ClickBirthDayToggle() {
    // Leaves the read flag alone: after a birth month is given, unticking blocks submitting but
    // does not reopen the question, and ticking again restores it.
    Flip(m_ConfirmedBirth);
    UpdateInteractableSubmit();
}

void GlobalStartupConfirmDialogViewModel::ClickTermsToggle() {
    FlipAnswer(m_ConfirmedTerms, m_Data->ConfirmedTerms);
}

void GlobalStartupConfirmDialogViewModel::ClickPrivacyPolicyToggle() {
    FlipAnswer(m_ConfirmedPrivacyPolicy, m_Data->ConfirmedPrivacyPolicy);
}

void GlobalStartupConfirmDialogViewModel::ClickTrackingToggle() {
    FlipAnswer(m_AllowTracking, m_Data->AllowedTracking);
}

void GlobalStartupConfirmDialogViewModel::ClickAnalysisToggle() {
    FlipAnswer(m_AllowIpAnalysis, m_Data->AllowedIpAnalysis);
}

void GlobalStartupConfirmDialogViewModel::SetConfirmedBirthDay(bool confirmed) {
    m_ConfirmedBirth.Set(confirmed);
    m_ReadBirth.Set(confirmed);
    UpdateInteractableSubmit();
}

void GlobalStartupConfirmDialogViewModel::SetConfirmedTerms(bool confirmed) {
    m_ConfirmedTerms.Set(confirmed);
    UpdateInteractableSubmit();
}

void GlobalStartupConfirmDialogViewModel::SetConfirmedPrivacyPolicy(bool confirmed) {
    m_ConfirmedPrivacyPolicy.Set(confirmed);
    UpdateInteractableSubmit();
}

void GlobalStartupConfirmDialogViewModel::SetConfirmedTracking(bool confirmed) {
    m_ConfirmedTracking.Set(confirmed);
    UpdateInteractableSubmit();
}

void GlobalStartupConfirmDialogViewModel::SetConfirmedIpAnalysis(bool confirmed) {
    m_ConfirmedIpAnalysis.Set(confirmed);
    UpdateInteractableSubmit();
}

void GlobalStartupConfirmDialogViewModel::SetupCheckBoxInteractable() {
    // A snapshot, so call it again whenever the policy flag or the run data changes. Before the
    // policy is read both toggles are off, whatever the country or age.
    m_InteractableTracking.Set(m_ReadPrivacyPolicy.Get() && !m_Data->DisableTrackingConfirm());
    m_InteractableAnalysis.Set(m_ReadPrivacyPolicy.Get() && !m_Data->DisableAnalysisConfirm());
}

void GlobalStartupConfirmDialogViewModel::UpdateInteractableSubmit() {
    // The two allow flags are left out on purpose of the rule: a player who has read the
    // explanations and refused both can still submit.
    m_InteractableSubmit.Set(m_ConfirmedBirth.Get() && m_ConfirmedTerms.Get() && m_ConfirmedPrivacyPolicy.Get() &&
                             m_ReadTracking.Get() && m_ReadIpAnalysis.Get());
}

} // namespace Velk
