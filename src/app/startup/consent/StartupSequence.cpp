/*
 * Runs the questions a new player answers at startup, each as a future that a dialog settles. A
 * step builds a parameter holding a callback, dispatches an event with it through the scene
 * manager, and the callback later completes or fails the future. SelectCountry creates the
 * StartupSequenceData, and the later steps take that same object so that their dialogs and the age
 * request can write into it. StartupConsentSequence chains only the country and the consent form;
 * the other steps are separate calls. A refusal travels as a ConsentRefused exception out of the
 * awaited future.
 */
#include "app/startup/consent/StartupSequence.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/startup/consent/IpAnalysisConfirmDialogScene.h"
#include "app/startup/consent/SelectCountryDialogScene.h"
#include "framework/futures/AsyncMethod.h"
#include "net/session/NetworkManager.h"
#include "net/store/SaveData.h"
#include "outgame/account/age/AgeConfirm.h"
#include "outgame/account/consent/ConsentDialogParams.h"
#include "platform/attribution/TrackingWrappers.h"

namespace Velk {
namespace {

/// A step that the player refused or left.
struct ConsentRefused : Exception {
    using Exception::Exception;
};

constexpr int TRACKING_AUTHORIZED = 3;

/// A future of bool that a dialog's result completes: true succeeds, false fails with the message.
std::pair<Ptr<Future<bool>>, Ptr<StartupConsentResultParam>> AgreementOf(const Ptr<StartupSequenceData>& data,
                                                                         std::string refusal) {
    const auto future = Make<Future<bool>>();
    const auto param = Make<StartupConsentResultParam>();
    param->Data = data;
    // The callback holds the future, so the future lives until the dialog answers even if the step
    // has already returned. A false answer becomes an exception, so whoever awaits this future
    // sees true or a throw, never false.
    param->OnResult = [future, refusal](bool agreed) {
        agreed ? future->Success(true) : future->Fail(ConsentRefused(refusal));
    };
    return {future, param};
}

} // namespace

VELK_REGISTER(StartupSequenceData) {}
VELK_REGISTER(StartupUserData) {
    VELK_FIELDS(Year, Month);
}

StartupSequenceData::StartupSequenceData(AppCountry country, std::string countryCode)
    : Country(country), CountryCode(std::move(countryCode)), Language(EnumName(country)) {
    // Japan starts with both permissions granted; for every other country they stay false until a
    // later step sets them.
    if (country == AppCountry::Jp) {
        AllowedTracking = true;
        AllowedIpAnalysis = true;
    }
}

std::string StartupSequenceData::LanguageKey() const {
    std::string key = Language;
    // The unsigned char matters: std::tolower is undefined for negative values, which a plain char
    // can hold.
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

void StartupSequence::Dispatch(const char* eventName, const Value& parameter) {
    AppGameSceneManager::I()->Dispatch(eventName, parameter);
}

Ptr<IFuture<Ptr<StartupSequenceData>>> StartupSequence::StartupConsentSequence() {
    // A cancelled selection throws here, so the consent form is not dispatched and no data is
    // returned.
    const Ptr<Data> data = co_await SelectCountry();
    co_await ConsentForm(data);
    co_return data;
}

Ptr<IFuture<Ptr<StartupSequenceData>>> StartupSequence::SelectCountry() {
    const auto future = Make<Future<Ptr<Data>>>();
    const auto param = Make<SelectCountryDialogScene::Parameter>();
    param->OnResult = [future](bool submitted, AppCountry country) {
        if (submitted) {
            // The run's data is born here with an empty country code and the default age,
            // UnderThirteen.
            future->Success(Make<Data>(country, ""));
        } else {
            future->Fail(ConsentRefused("国情報の選択がキャンセルされています"));
        }
    };
    Dispatch(ShowSelectCountryDialog, param);
    return future;
}

Ptr<IFuture<>> StartupSequence::ConsentForm(Ptr<Data> data) {
    const auto [agreed, param] = AgreementOf(data, "利用規約の確認がキャンセルされました");
    Dispatch(ShowConsentForm, param);
    // The true is dropped; the await is there to wait for the dialog and to let a refusal through.
    co_await agreed;
}

// The data is taken by value because the coroutine outlives the call: its frame must own a
// reference while it waits for the dialog and then the server.
Ptr<IFuture<AppAge>> StartupSequence::ConfirmAge(Ptr<Data> data) {
    const auto answer = Make<Future<Ptr<AgeConfirm>>>();
    const auto param = Make<GlobalAgeInputPopSceneParam>();
    param->Data = data;
    param->OnResult = [answer](const Ptr<AgeConfirm>& model) { answer->Success(model); };
    Dispatch(ShowGlobalAgeConfirm, param);

    const Ptr<AgeConfirm> model = co_await answer;
    // The dialog's callback always succeeds, even with a null model, so missing input is turned
    // into a refusal here, before anything is sent.
    if (!model || model->BirthYear < 1 || model->BirthMonth < 1) {
        throw ConsentRefused("正常な年月日が登録されていません");
    }
    const auto api = Make<BootAppAgeApi>();
    api->Param->Year = model->BirthYear;
    api->Param->Month = model->BirthMonth;
    const Ptr<BootAppAgeResponse> response = co_await NetworkManager::I()->Request(api, true);
    // Age is written only once the response is in. Until then the default makes the checks in
    // StartupSequenceData treat the player as the youngest class.
    data->Age = response->Age;

    // Only this pair is refused: UnderThirteen in Us throws, while UnderThirteen in another
    // country is returned to the caller like any other class.
    if (data->Country == AppCountry::Us && data->Age == AppAge::UnderThirteen) {
        const ConsentRefused refusal("北米で13歳未満のユーザです。");
        Dispatch(ShowForbiddenPlayingDialog);
        // The birth month must be stored before the throw, which ends the coroutine.
        SaveData::SetData(SaveData::Key::StartupUserData, "",
                          StartupUserData{.Year = model->BirthYear, .Month = model->BirthMonth});
        SaveData::Save();
        throw refusal;
    }
    co_return data->Age;
}

Ptr<IFuture<bool>> StartupSequence::ConfirmTerms(Ptr<Data> data) {
    const auto [agreed, param] = AgreementOf(data, "利用規約に同意いただけていません。");
    Dispatch(ShowTermConfirm, param);
    return agreed;
}

Ptr<IFuture<bool>> StartupSequence::ConfirmPrivacyPolicy(Ptr<Data> data) {
    const auto [agreed, param] = AgreementOf(data, "プライバシーポリシーに同意いただけていません。");
    Dispatch(ShowPrivacyPolicy, param);
    return agreed;
}

Ptr<IFuture<>> StartupSequence::AttDialog(Ptr<Data> data, bool doSkipConfirm) {
    const auto closed = Make<Future<>>();
    if (doSkipConfirm) {
        // The handler shares ownership of the data, since it may run after this step has
        // completed; AllowedTracking can therefore change later than the returned future suggests.
        VelkAttributionPluginWrapper::RequestTrackingAuthorizationWithCompletionHandler(
            [data](int status) { data->AllowedTracking = status == TRACKING_AUTHORIZED; });
        closed->Success();
        return closed;
    }
    const auto param = Make<AppTrackTransparencyConfirmDialogSceneParam>();
    param->Data = data;
    param->Confirm = true;
    // Closing the dialog only completes the future and carries no answer, so this step does not
    // fail on a refusal.
    param->OnComplete = [closed] { closed->Success(); };
    Dispatch(ShowAttConfirmDialog, param);
    return closed;
}

Ptr<IFuture<>> StartupSequence::ConfirmAnalysis(Ptr<Data> data) {
    const auto closed = Make<Future<>>();
    const auto param = Make<IpAnalysisConfirmDialogScene::Parameter>();
    param->Data = data;
    param->OnComplete = [closed] { closed->Success(); };
    Dispatch(ShowAnalysisConfirmDialog, param);
    return closed;
}

} // namespace Velk
