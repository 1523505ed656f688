#pragma once

#include "framework/futures/Future.h"
#include "net/endpoints/BootApis.h"

namespace Velk {

/// The answers of one run of the consent sequence. Every dialog of the run shares it and writes into it.
class StartupSequenceData final : public Object {
public:
    StartupSequenceData(AppCountry country, std::string countryCode);

    bool IsJP() const { return Country == AppCountry::Jp; }
    bool IsUS() const { return Country == AppCountry::Us; }
    bool IsGlobal() const { return !IsJP() && !IsUS(); }
    bool VisibleTrackingCheckButton() const { return IsGlobal(); }
    bool DisableTrackingConfirm() const { return IsJP() || IsUS() || Age < AppAge::SixteenOrOver; }
    bool DisableAnalysisConfirm() const { return !IsJP() && Age < AppAge::SixteenOrOver; }
    /// What the dialogs pick their pictures by: "jp", "us", "fr" and so on.
    std::string LanguageKey() const;

    AppCountry Country;
    std::string CountryCode;
    /// The name of the country's member, "Jp".
    std::string Language;
    AppAge Age = AppAge::UnderThirteen;
    bool ConfirmedPrivacyPolicy = false;
    bool ConfirmedTerms = false;
    bool AllowedTracking = false;
    bool AllowedIpAnalysis = false;
};

/// The birth month of a player who was refused as a minor in the United States. The title asks again at each start.
struct StartupUserData {
    int32_t Year = 0;
    int32_t Month = 0;
};

/// Asks a new player for the country, the consents and the age before the account is made. Each step dispatches
/// an event that the title answers by pushing a dialog, and completes once that dialog has gone. A refusal or a
/// cancellation fails the step; nothing is shown for it.
class StartupSequence {
public:
    using Data = StartupSequenceData;

    static constexpr const char* ShowSelectCountryDialog = "SHOW_SELECT_COUNTRY";
    static constexpr const char* ShowConsentForm = "SHOW_CONSENT_FORM";
    static constexpr const char* ShowGlobalAgeConfirm = "SHOW_AGE_CONFIRM";
    static constexpr const char* ShowTermConfirm = "SHOW_TERM_CONFIRM";
    static constexpr const char* ShowPrivacyPolicy = "SHOW_PRIVACY_POLICY_CONFIRM";
    static constexpr const char* ShowAttConfirmDialog = "SHOW_ATT_CONFIRM";
    static constexpr const char* ShowAnalysisConfirmDialog = "SHOW_ANALYSIS_CONFIRM";
    static constexpr const char* ShowForbiddenPlayingDialog = "SHOW_FORBIDDEN_PLAY_DIALOG";

    /// The country, then the consent form.
    static Ptr<IFuture<Ptr<Data>>> StartupConsentSequence();
    static Ptr<IFuture<Ptr<Data>>> SelectCountry();
    static Ptr<IFuture<>> ConsentForm(Ptr<Data> data);
    /// Asks the server for the age class of the birth month. A minor in the United States is refused for good.
    static Ptr<IFuture<AppAge>> ConfirmAge(Ptr<Data> data);
    static Ptr<IFuture<bool>> ConfirmTerms(Ptr<Data> data);
    static Ptr<IFuture<bool>> ConfirmPrivacyPolicy(Ptr<Data> data);
    /// With `doSkipConfirm` it asks the platform at once and does not wait for the answer.
    static Ptr<IFuture<>> AttDialog(Ptr<Data> data, bool doSkipConfirm);
    static Ptr<IFuture<>> ConfirmAnalysis(Ptr<Data> data);

private:
    static void Dispatch(const char* eventName, const Value& parameter = {});
};

} // namespace Velk
