/*
 * Runs the title screen and what follows a tap on it. A start parameter decides the path: with it,
 * the tap leads through the consent sequence to a registration and completes the scene; without
 * it, the account's data is fetched and the startup scene comes next. The consent sequence asks
 * for its dialogs by scene events, which the registration table maps to methods here. The long
 * steps are routines that wait for requests and dialogs, and one flag keeps a second tap from
 * starting them twice.
 */
#include "app/title/TitleScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/shell/GameManager.h"
#include "app/startup/StartupScene.h"
#include "app/startup/consent/IpAnalysisConfirmDialogScene.h"
#include "app/startup/consent/SelectCountryDialogScene.h"
#include "app/startup/consent/StartupSequence.h"
#include "app/systemui/Alert.h"
#include "app/systemui/UIManager.h"
#include "data/account/UserAttributeModel.h"
#include "engine/core/AppInfo.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/storage/Preferences.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Text.h"
#include "framework/futures/AsyncMethod.h"
#include "net/endpoints/BootApis.h"
#include "net/endpoints/UserApis.h"
#include "net/store/SaveData.h"
#include "outgame/account/consent/AppTrackTransparencyConfirmDialogScene.h"
#include "outgame/account/consent/ConsentDocumentDialogScenes.h"
#include "outgame/account/consent/ForbiddenPlayPopupScene.h"
#include "outgame/account/consent/GlobalAgeInputPopScene.h"
#include "outgame/account/consent/GlobalStartupConfirmDialogScene.h"
#include "outgame/account/title/TitleAccountMenuScene.h"
#include "platform/attribution/PlayTime.h"
#include "platform/attribution/TrackingWrappers.h"
#include "platform/billing/BillingManager.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/OutGameCommon/UIStartTitle";

/// Whether the player was told in this run that the saved account could not be read.
bool isUnreadableAccountTold = false;
// The flag is a static, which would otherwise keep its value through a process reset.
const ProcessReset reset([] { isUnreadableAccountTold = false; });

/// Completes when the store is ready, whether or not that worked.
Ptr<IFuture<>> InitializeStore() {
    // With no billing manager a future that has already succeeded is returned, so callers wait the
    // same way in both cases.
    if (!BillingManager::IsValid()) {
        return Future<>::FromSuccess();
    }
    return BillingManager::I()->StoreDataInitialize();
}

// Gives an empty string when the data or its attributes are missing, so the tracking calls need no
// null checks of their own.
std::string UserIdOf(const Ptr<UserDataSetModel>& userData) {
    return userData && userData->UserAttribute ? std::string(userData->UserAttribute->UserId) : std::string();
}

// Does nothing unless the network manager is there and signed in. Neither caller waits for the
// assets.
void FetchNativeAsset() {
    if (NetworkManager::IsValid() && NetworkManager::I()->IsAuthenticated()) {
        NetworkManager::I()->GetNativeAsset();
    }
}

} // namespace

VELK_REGISTER(UITitle) {
    VELK_FIELDS(m_Version);
}

void UITitle::Setup(const std::string& version) {
    if (m_Version) {
        m_Version->SetText("Version." + version);
    }
}

VELK_REGISTER(TitleScene) {
    VELK_SCENE_EVENT(TitleScene::EventForward, OnForward);
    VELK_SCENE_EVENT(TitleScene::EventCacheClear, OnCacheClear);
    VELK_SCENE_EVENT(TitleScene::EventAccountReset, OnAccountReset);
    VELK_SCENE_EVENT(TitleScene::EventClickMenu, ClickMenu);
    VELK_SCENE_EVENT(TitleScene::QuitGame, OnClickQuit);
    VELK_SCENE_EVENT(StartupSequence::ShowSelectCountryDialog, ShowSelectCountryDialogScene);
    // Shares its method with the event above; the type of the parameter tells the two dialogs
    // apart.
    VELK_SCENE_EVENT(StartupSequence::ShowAttConfirmDialog, ShowSelectCountryDialogScene);
    VELK_SCENE_EVENT(StartupSequence::ShowGlobalAgeConfirm, ShowGlobalAgeConfirmDialogScene);
    VELK_SCENE_EVENT(StartupSequence::ShowPrivacyPolicy, ShowPrivacyPolicyConfirm);
    VELK_SCENE_EVENT(StartupSequence::ShowTermConfirm, ShowTermsConfirm);
    VELK_SCENE_EVENT(StartupSequence::ShowConsentForm, ShowTerms);
    VELK_SCENE_EVENT(StartupSequence::ShowAnalysisConfirmDialog, ShowAnalysisConfirmDialog);
    VELK_SCENE_EVENT(StartupSequence::ShowForbiddenPlayingDialog, ShowForbiddenPlayingDialog);
}

void TitleScene::StartImpl() {
    RootScene::StartImpl();
    // The type is checked before the cast. Without such a parameter the member stays null, and
    // each later test of it takes the returning player's path.
    if (HasParam() && GameScene::Param().Is<Ptr<StartupSceneTitleSceneParam>>()) {
        m_StartupSceneParam = GameScene::Param().As<Ptr<StartupSceneTitleSceneParam>>();
    }
    if (SoundManager::IsValid()) {
        SoundManager::ChangeFieldSoundState(FieldMusicPlayer::States::UXScene, -1);
        SoundManager::ChangeMusic(TITLE_MUSIC, 0);
    }
}

Routine TitleScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = OpenUI(LAYOUT, false);
    layout->Setup<UITitle>([](const Handle<UITitle>& title) {
        if (title) {
            title->Setup(AppInfo::Version());
        }
    });
    // Loading tips left over from before are taken down only after the layout has been opened
    // beneath them.
    if (UIManager::IsValid() && UIManager::I()->IsShowLoadingTips()) {
        UIManager::I()->HideLoading();
    }
    layout->AttachTransition(nullptr);
    co_await NextFrame();
}

void TitleScene::OnCompleteCreateScene() {
    RootScene::OnCompleteCreateScene();
    // Only this path ends in a new registration, so only here does the warning matter.
    if (m_StartupSceneParam)
        TellOfUnreadableAccount();
    if (SaveData::IsData(SaveData::Key::StartupUserData)) {
        StartRoutine(RecheckRefusedMinor());
    }
}

void TitleScene::TellOfUnreadableAccount() {
    // The server may still hold the account that the damaged preferences named: the transfer code brings it back,
    // and a new registration would leave it behind. Once a run, as the damage stays set aside.
    if (Preferences::HowFound() != Preferences::Found::Damaged || isUnreadableAccountTold)
        return;
    // Set before the dialog appears, so either answer counts as having been told.
    isUnreadableAccountTold = true;
    // Submitting, labelled as the data transfer, opens the account menu. The other button has no
    // handler here and leaves the player on the title.
    CommonDialogParam::YesNo(
        TextHolder::ErrorTxt(TextIdError::ErrorTitle), TextHolder::ErrorTxt(TextIdError::SavedAccountUnreadable),
        TextHolder::ButtonTxt(TextIdButton::DataTransfer), TextHolder::ButtonTxt(TextIdButton::Start))
        ->OnSubmit({this, [this] { ClickMenu(); }})
        ->Show();
}

// Sends the saved year and month to the server again. A failed request changes nothing, so the
// saved data is still there for the next title screen. An answer of under thirteen shows the
// refusal once more, and any other answer removes the saved data.
Routine TitleScene::RecheckRefusedMinor() {
    const auto saved = SaveData::GetData<StartupUserData>(SaveData::Key::StartupUserData);
    const auto api = Make<BootAppAgeApi>();
    api->Param->Year = saved.Year;
    api->Param->Month = saved.Month;
    const auto answer = NetworkManager::I()->Request(api, true);
    co_await answer;
    if (!answer->Succeeded()) {
        co_return;
    }
    if (answer->GetValue()->Age == AppAge::UnderThirteen) {
        ShowForbiddenPlayingDialog();
    } else {
        SaveData::DeleteKey(SaveData::Key::StartupUserData);
        // Writes the deletion out; otherwise the old entry could still be on disk at the next
        // start and be checked again.
        SaveData::Save();
    }
}

Routine TitleScene::OnDestroyScene() {
    co_await RootScene::OnDestroyScene();
    if (m_StartupSceneParam) {
        // Called after the base has finished its own teardown, so whoever is waiting on it does
        // not go on too early.
        m_StartupSceneParam->onFinish();
    }
}

bool TitleScene::Escape() {
    if (!IsActive()) {
        // Reports the key as not handled, as the quit question belongs to an active title only.
        return false;
    }
    OnClickQuit();
    return true;
}

bool TitleScene::OnForward() {
    if (m_IsForwarding) {
        // A tap during a running attempt is swallowed: it counts as handled but starts nothing.
        return true;
    }
    m_IsForwarding = true;
    if (m_StartupSceneParam) {
        // The account is registered only after the sequence has delivered its data; an error ends
        // the attempt with nothing sent from here.
        StartupSequence::StartupConsentSequence()->Observe(Action<Ptr<StartupSequenceData>, Error>(
            this, [this](const Ptr<StartupSequenceData>& data, const Error& error) {
                if (error) {
                    m_IsForwarding = false; // the player may start again
                    return;
                }
                StartRoutine(InitializeAccount(data));
            }));
    } else {
        StartRoutine(BootRequest({this, [this] {
                                      // The token is looked at once the boot request is over,
                                      // whether it succeeded, failed or was skipped. An invalid
                                      // one leads to the account reset, which asks first, and
                                      // otherwise the startup scene follows.
                                      if (GameManager::I()->IsInvalidAuthToken()) {
                                          GameManager::AccountResetWithConfirm();
                                      } else {
                                          GoToStartup();
                                      }
                                  }}));
    }
    return true;
}

void TitleScene::GoToStartup() {
    TryChange("StartupScene");
}

Routine TitleScene::InitializeAccount(Ptr<StartupSequenceData> data) {
    // No platform account signs in by itself on this platform, so the account is always a new one.
    const auto api = Make<UserRegisterApi>();
    api->Param->AppCountry = data->Country;
    api->Param->CanTrackAd = data->AllowedTracking;
    api->Param->CanUseIp = data->AllowedIpAnalysis;
    const auto answer = Request(api);
    co_await answer;
    if (!answer->Succeeded()) {
        // Lets another tap begin again; it asks for the consent sequence anew.
        m_IsForwarding = false;
        co_return;
    }
    // The registration counts only once its tokens are on disk; while they cannot be written, the answer stays here.
    while (!SaveData::Save()) {
        // Turns the button's callback into something the routine can wait for. Each round needs a
        // new future, since one that is already completed would let the loop spin without waiting
        // for the player.
        const auto retried = Make<Future<>>();
        // Has no cancel button because only continuing completes the future; another way out would
        // leave the routine waiting for good.
        Alert::Builder()
            .Title(TextHolder::ErrorTxt(TextIdError::ErrorTitle))
            .Message(TextHolder::ErrorTxt(TextIdError::AccountSaveNoSpace))
            .ContinueText(TextHolder::ErrorTxt(TextIdError::RetryButton))
            .OnContinue([retried] { retried->Success(); })
            .DontShowCancelButton()
            .Show();
        co_await retried;
    }
    const Ptr<UserRegisterResponse> response = answer->GetValue();
    GameManager::I()->SetupUserData(response->UserDataSet, response->ServerTime, response->BootMasterDataSet);
    const std::string userId = UserIdOf(response->UserDataSet);
    VelkAttributionPluginWrapper::SendEventUserCreate(userId);
    VelkNativeAdidWrapper::Send(userId);
    if (const Ptr<PlayTime> playTime = GameManager::I()->GetPlayTime()) {
        playTime->StartMonitoring();
    }
    // The store and the assets are started one after the other without a pause, but only the store
    // is waited for. The wait ends on completion, not success, so a store that fails does not hold
    // up a new player.
    const Ptr<IFuture<>> store = InitializeStore();
    FetchNativeAsset();
    co_await WaitUntil([store] { return store->Completed(); });
    GameManager::I()->SetPrologueSetting();
    // The forwarding flag stays set on success, so no tap can begin a second registration while
    // the scene ends.
    Complete();
}

// Runs the continuation on every path: at once when nobody is signed in, and after a failed
// request too. The continuation must therefore find out for itself how things stand, as the
// caller's does with the token.
Routine TitleScene::BootRequest(Action<> continuation) {
    if (!NetworkManager::I()->IsAuthenticated()) {
        continuation();
        co_return;
    }
    const auto answer = Request(Make<BootRegisteredInfoApi>());
    // Waits for completion rather than success. After a failure the message stays empty, and the
    // store is still set up.
    co_await WaitUntil([answer] { return answer->Completed(); });
    std::string bootMessage;
    if (answer->Succeeded()) {
        bootMessage = TakeRegisteredInfo(*answer->GetValue());
    }
    const Ptr<IFuture<>> store = InitializeStore();
    co_await WaitUntil([store] { return store->Completed(); });
    if (!bootMessage.empty()) {
        // A boot message holds the continuation back until the player has confirmed it; an empty
        // one skips this step.
        const auto continued = Make<Future<>>();
        Alert::Builder()
            .Title("")
            .Message(bootMessage)
            .OnContinue([continued] { continued->Success(); })
            .DontShowCancelButton()
            .Show();
        co_await continued;
    }
    continuation();
}

std::string TitleScene::TakeRegisteredInfo(const BootRegisteredInfoResponse& response) {
    GameManager::I()->SetupUserData(response.UserDataSet, response.ServerTime, response.BootMasterDataSet);
    // The answer to the tracking question is ignored, and the lines below do not depend on it.
    VelkAttributionPluginWrapper::RequestTrackingAuthorizationWithCompletionHandler([](int) {});
    VelkNativeAdidWrapper::Send(UserIdOf(response.UserDataSet));
    GameManager::I()->SetPrologueSetting();
    FetchNativeAsset();
    return response.Message;
}

// Returns true once the question is up, which only marks the event as handled. The cache is
// cleared if the player submits, and the handler uses nothing of this scene.
bool TitleScene::OnCacheClear() {
    CommonDialogParam::YesNo(TextHolder::Get(TextIdPage::ClearCacheQuestion))
        ->OnSubmit(Action<>([] { GameManager::CacheClear(); }))
        ->Show();
    return true;
}

bool TitleScene::OnAccountReset() {
    CommonDialogParam::YesNo(TextHolder::Get(TextIdPage::ConfirmAccountReset))
        ->OnSubmit(Action<>([] { GameManager::AccountReset(); }))
        ->Show();
    return true;
}

// Reached from the menu event and from the notice about an unreadable account.
bool TitleScene::ClickMenu() {
    return OpenScreen<TitleAccountMenuScene>({});
}

// Serves the quit event as well as the escape key, so both ask before the game ends.
bool TitleScene::OnClickQuit() {
    CommonDialogParam::YesNo(TextHolder::ButtonTxt(TextIdButton::OK3),
                             TextHolder::SystemTxt(TextIdSystem::CheckQuitTheGame))
        ->OnSubmit(Action<>([] { World::RequestQuit(); }))
        ->Show();
    return true;
}

bool TitleScene::ShowSelectCountryDialogScene(const Value& parameter) {
    // Any parameter other than the tracking one, an empty one included, opens the country list.
    if (parameter.Is<Ptr<AppTrackTransparencyConfirmDialogScene::Parameter>>())
        return OpenScreen<AppTrackTransparencyConfirmDialogScene>(parameter);
    return OpenScreen<SelectCountryDialogScene>(parameter);
}

bool TitleScene::ShowGlobalAgeConfirmDialogScene(const Value& parameter) {
    return OpenScreen<GlobalAgeInputPopScene>(parameter);
}

bool TitleScene::ShowPrivacyPolicyConfirm(const Value& parameter) {
    return OpenScreen<GlobalPrivacyPolicyConfirmDialogScene>(parameter);
}

bool TitleScene::ShowTermsConfirm(const Value& parameter) {
    return OpenScreen<GlobalTermsConfirmDialogScene>(parameter);
}

bool TitleScene::ShowTerms(const Value& parameter) {
    return OpenScreen<GlobalStartupConfirmDialogScene>(parameter);
}

bool TitleScene::ShowAnalysisConfirmDialog(const Value& parameter) {
    return OpenScreen<IpAnalysisConfirmDialogScene>(parameter);
}

// Opened by the consent sequence's event and by the age recheck; neither has a parameter to pass
// on.
bool TitleScene::ShowForbiddenPlayingDialog() {
    return OpenScreen<ForbiddenPlayPopupScene>({});
}

} // namespace Velk
