/*
 * Declares the state of the consent check list as properties that a layout can bind to. Each item
 * has up to three kinds of flag: read, confirmed and, for tracking and IP analysis, allowed. The
 * scene sets them from dialog results, the toggles change them from clicks, and the submit state
 * is derived from some of them. The run data is shared with the scene, so a toggled answer is
 * visible there at once.
 */
#pragma once

#include "app/startup/consent/StartupDialogViewModels.h"

namespace Velk {

class StartupSequenceData;

/// The consent form's check list. Submitting needs the birth month, both documents and, where they apply, the
/// tracking and IP-analysis explanations.
class GlobalStartupConfirmDialogViewModel : public StartupSequenceDialogViewModel {
public:
    // The data must not be null: the toggles and SetupCheckBoxInteractable use it without a check.
    explicit GlobalStartupConfirmDialogViewModel(Ptr<StartupSequenceData> data) : m_Data(std::move(data)) {}

    const Ptr<StartupSequenceData>& Data() const { return m_Data; }

    /// Only while the birth month has not been given.
    VELK_EVENT(ClickConfirmBirthDay);
    VELK_EVENT(ClickTerms) { OnClickTerms(); }
    VELK_EVENT(ClickPrivacyPolicy) { OnClickPrivacyPolicy(); }
    VELK_EVENT(ClickTracking);
    VELK_EVENT(ClickIpAnalysis);
    VELK_EVENT(ClickBirthDayToggle);
    VELK_EVENT(ClickTermsToggle);
    VELK_EVENT(ClickPrivacyPolicyToggle);
    VELK_EVENT(ClickTrackingToggle);
    void ClickAnalysisToggle();

    // Sets the read flag together with the confirmed one, unlike the other confirmed setters,
    // which leave reading to be set separately.
    void SetConfirmedBirthDay(bool confirmed);
    void SetConfirmedTerms(bool confirmed);
    void SetConfirmedPrivacyPolicy(bool confirmed);
    void SetConfirmedTracking(bool confirmed);
    void SetConfirmedIpAnalysis(bool confirmed);
    // The read setters only store the flag. After changing one that submitting depends on, call
    // UpdateInteractableSubmit or a confirmed setter, or the button keeps its old state.
    void SetReadTerms(bool read) { m_ReadTerms.Set(read); }
    void SetReadPrivacyPolicy(bool read) { m_ReadPrivacyPolicy.Set(read); }
    void SetReadTracking(bool read) { m_ReadTracking.Set(read); }
    void SetReadIpAnalysis(bool read) { m_ReadIpAnalysis.Set(read); }
    // Changes only the box and not the run data, so it suits showing an answer that is already
    // stored; ClickTrackingToggle changes both.
    void SetAllowTracking(bool allow) { m_AllowTracking.Set(allow); }
    void SetAllowIpAnalysis(bool allow) { m_AllowIpAnalysis.Set(allow); }
    void SetVisibleTracking(bool visible) { m_VisibleTracking.Set(visible); }
    void SetVisibleTrackingCheck(bool visible) { m_VisibleTrackingCheck.Set(visible); }

    /// Which toggles can be used, from the privacy policy and the country and age.
    void SetupCheckBoxInteractable();
    // Recomputes the submit state from the current flags, and is needed after a change made
    // through a setter that does not call it.
    void UpdateInteractableSubmit();

    bool ReadBirth() const { return m_ReadBirth.Get(); }
    bool ReadTracking() const { return m_ReadTracking.Get(); }
    bool ReadIpAnalysis() const { return m_ReadIpAnalysis.Get(); }
    bool InteractableSubmit() const { return m_InteractableSubmit.Get(); }
    bool InteractableTracking() const { return m_InteractableTracking.Get(); }
    bool InteractableAnalysis() const { return m_InteractableAnalysis.Get(); }

    Action<> OnClickConfirmBirthDay;
    Action<> OnClickTerms;
    Action<> OnClickPrivacyPolicy;
    Action<> OnClickTracking;
    Action<> OnClickIpAnalysis;

private:
    static void Flip(Property<bool>& property) { property.Set(!property.Get()); }
    /// Flips a box whose state the run's data keeps in `answer`, and updates the submit button.
    void FlipAnswer(Property<bool>& box, bool& answer);

    Ptr<StartupSequenceData> m_Data;
    Property<bool> m_VisibleTracking{this, "VisibleTracking"};
    Property<bool> m_VisibleTrackingCheck{this, "VisibleTrackingCheck"};
    // Both toggles start usable and stay so until the first SetupCheckBoxInteractable, which turns
    // them off if the policy is unread.
    Property<bool> m_InteractableTracking{this, "InteractableTracking", true};
    Property<bool> m_InteractableAnalysis{this, "InteractableAnalysis", true};
    Property<bool> m_ConfirmedBirth{this, "ConfirmedBirth"};
    Property<bool> m_ConfirmedTerms{this, "ConfirmedTerms"};
    Property<bool> m_ConfirmedPrivacyPolicy{this, "ConfirmedPrivacyPolicy"};
    // The confirmed flags of tracking and IP analysis are not part of the submit condition; their
    // read flags are.
    Property<bool> m_ConfirmedTracking{this, "ConfirmedTracking"};
    Property<bool> m_ConfirmedIpAnalysis{this, "ConfirmedIpAnalysis"};
    // While this is true, ClickConfirmBirthDay does nothing.
    Property<bool> m_ReadBirth{this, "ReadBirth"};
    Property<bool> m_ReadTerms{this, "ReadTerms"};
    Property<bool> m_ReadPrivacyPolicy{this, "ReadPrivacyPolicy"};
    Property<bool> m_ReadTracking{this, "ReadTracking"};
    Property<bool> m_ReadIpAnalysis{this, "ReadIpAnalysis"};
    Property<bool> m_AllowTracking{this, "AllowTracking"};
    Property<bool> m_AllowIpAnalysis{this, "AllowIpAnalysis"};
    // Derived state that only UpdateInteractableSubmit writes; a value set elsewhere would be lost
    // at the next refresh.
    Property<bool> m_InteractableSubmit{this, "InteractableSubmit"};
    // Bound by hand under a name that differs from the method's. A layout that uses the event must
    // have this exact string.
    EventMethod m_ClickAnalysisToggle{this, "ClickAnalysisTolggle",
                                      &GlobalStartupConfirmDialogViewModel::ClickAnalysisToggle};
};

} // namespace Velk
