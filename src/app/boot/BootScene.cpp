/*
 * Takes the client from launch to its title or startup scene. MinimumBoot adds the managers and
 * raises a flag when they are ready; BootScene waits for it between loading the texts and sending
 * its first request. Then come the master data and, unless the boot leads to the title, the
 * player's own data. A failure ends the creation routine early with m_IsMasterDataLoaded still
 * false, which keeps OnCompleteCreateScene from pushing a next scene. m_IsAlerted is shared by the
 * error paths to keep their dialogs from piling up.
 */
#include "app/boot/BootScene.h"

#include "app/loading/UILoading.h"
#include "app/root/EmptyScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/Alert.h"
#include "app/systemui/ConnectionIndicator.h"
#include "app/systemui/SystemUI.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "assets/resources/ResourceManager.h"
#include "data/registry/UserManager.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/format/Format.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Preferences.h"
#include "engine/scene/World.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/window/Platform.h"
#include "engine/window/Screen.h"
#include "net/api/ApiError.h"
#include "net/endpoints/BootApis.h"
#include "net/masterdata/FixedDataLoader.h"
#include "net/session/ErrorType.h"
#include "net/store/LanguageUtility.h"
#include "net/store/SaveData.h"
#include "platform/attribution/TrackingWrappers.h"
#include "platform/billing/BillingManager.h"
#include "text/TextHolder.h"
#include "text/TextSetLoader.h"

namespace Velk {

VELK_REGISTER(MinimumBoot) {}

VELK_REGISTER(BootScene) {
    VELK_SCENE_EVENT(BootScene::EventReboot, Reboot);
    VELK_SCENE_EVENT(RootScene::EventGotoEmpty, OnGotoEmpty);
    VELK_SCENE_EVENT("NETWORK_ERROR", OnError);
}

namespace {

/// The order in which the boot loads the texts.
const std::vector<Category> BOOT_TEXT_CATEGORIES{Category::Common, Category::Error,   Category::System,
                                                 Category::Button, Category::Heading, Category::Item,
                                                 Category::Page,   Category::Status};

// Must be negative, because any stored value from 0 up counts as a chosen language.
constexpr int NO_SAVED_LANGUAGE = -1;
// The flag is static and would otherwise carry over into the next run within the same process.
const ProcessReset reset([] { BootTitle::BootTitleFlag = false; });
// Drag distance in pixels per dot of density, so that a drag needs about the same finger movement
// on any screen.
constexpr float DRAG_THRESHOLD_PER_DPI = 15.0f / 534;

/// A notification, whose dialog the network manager shows, or a failure that the caller's own handler takes.
bool IsAnsweredElsewhere(const Error& error) {
    // An error that is not an API response, such as a decoding failure, gives null here and counts
    // as unanswered.
    const auto* response = error.As<Net::ApiResponseException>();
    return response &&
           (static_cast<ErrorType>(response->Error()->Type) == ErrorType::Notification || response->IsTakenByCaller());
}

} // namespace

// The managers

void MinimumBoot::WhenStarted() {
    StartRoutine(Boot());
}

Routine MinimumBoot::Boot() {
    m_GameManager = GetSceneObject()->AddComponent<Velk::GameManager>();
    m_NetworkManager = GetSceneObject()->AddComponent<Velk::NetworkManager>();
    // The engine's bundle cache is ready as soon as the process runs, so there is nothing to wait for here.
    m_ResourceManager = Velk::ResourceManager::IsValid()
                            ? Velk::ResourceManager::I()
                            : m_GameManager->GetSceneObject()->AddComponent<Velk::ResourceManager>();
    // Stops waiting as well when the handle becomes empty, which would otherwise never report
    // itself initialized.
    co_await WaitUntil([this] { return !m_ResourceManager || m_ResourceManager->IsInitialized(); });
    m_BillingManager = GetSceneObject()->AddComponent<Velk::BillingManager>();
    // Set last, because BootScene reads the managers as soon as it sees this flag.
    m_Initialized = true;
}

void MinimumBoot::WhenDestroyed() {
    m_Initialized = false;
    m_GameManager = nullptr;
    m_NetworkManager = nullptr;
    m_ResourceManager = nullptr;
}

std::vector<Handle<Component>> MinimumBoot::GetManagedComponents() const {
    // The billing manager is left out, so BootScene does not take it under its management.
    return {m_GameManager, m_NetworkManager, m_ResourceManager};
}

// The boot scene

std::string BootScene::GetRequiredEngineSceneName() const {
    return Scenes::BootPath;
}

int BootScene::DragThresholdFor(float dpi) {
    // Also covers a platform that reports a density of 0.
    if (dpi <= DRAG_THRESHOLD_DPI_FLOOR)
        return MIN_DRAG_THRESHOLD;
    // At 400 dpi the product is about 11.2, cut to 11; the minimum replaces it if that is larger.
    return std::max(MIN_DRAG_THRESHOLD, static_cast<int>(dpi * DRAG_THRESHOLD_PER_DPI));
}

void BootScene::SetupDragThreshold() {
    if (const Handle<EventSystem> events = EventSystem::Current())
        events->SetDragThreshold(DragThresholdFor(Screen::Dpi()));
}

void BootScene::ChooseDefaultLanguage() {
    // A language that was saved before is kept, whatever the system's language is now.
    if (SaveData::GetInt(SaveData::Key::Language, {}, NO_SAVED_LANGUAGE) >= 0)
        return;
    // Any system language but Japanese starts in English.
    const Language language = Platform::SystemLanguage() == "ja" ? Language::Japanese : Language::English;
    SaveData::SetInt(SaveData::Key::Language, {}, static_cast<int>(language));
    SaveData::Save();
}

Routine BootScene::LoadTexts() {
    // The language is read here, so ChooseDefaultLanguage has to run first.
    TextHolder::Initialize(Make<TextSetLoader>(), LanguageUtility::GetLanguage());
    const TextSetFuture loading = TextHolder::Load(BOOT_TEXT_CATEGORIES);
    co_await WaitUntil([loading] { return loading->Completed(); });
}

Routine BootScene::LoadSystemUI() {
    const Ptr<UIInstance> notification =
        GetSystemUI()->LoadAndOpen("New/UINotification", SystemUI::Priority::UINotification);
    GetSystemUI()->LoadAndOpen("System/UIPadInput", SystemUI::Priority::UINotification);
    // On a PC the boot goes on while the notification layer is still loading.
    if (!IsPc())
        co_await WaitUntil([notification] { return notification->IsLoaded(); });
}

Routine BootScene::OnCreateSceneImpl() {
    co_await WaitUntil([] { return UIManager::IsValid(); });
    // Covers the screen at once, so that the steps below are not seen.
    UIManager::I()->Fade()->Immediate(UIFade::FadeOutColor);
    ChooseDefaultLanguage();
    co_await LoadTexts();
    // Tested only after the texts are loaded, because the alert takes its words from them.
    if (Preferences::HowFound() == Preferences::Found::Unreadable) {
        AlertUnreadableDataFolder();
        co_return;
    }
    VelkAppAnalytics::CheckAppAnalyticsAvailable({});
    VelkAttributionPluginWrapper::Init();
    // These widgets may exist before the texts do, so their labels are refreshed now.
    if (ConnectionIndicator::IsValid())
        ConnectionIndicator::I()->UpdateText();
    if (const Handle<UILoading> loading = UIManager::I()->GetUILoading())
        loading->UpdateText();

    const Handle<MinimumBoot> boot = GetSceneObject()->AddComponent<MinimumBoot>();
    // Adding the component only starts its routine; the managers are complete when the flag is
    // set.
    co_await WaitUntil([boot] { return boot->Initialized(); });
    for (const Handle<Component>& manager : boot->GetManagedComponents())
        ManageComponent(manager);
    co_await LoadSystemUI();
    Screen::SetKeepAwake(true);
    // Tweens of this engine are never recycled, and end quietly with their owners: there is nothing to set up.
    SetupDragThreshold();

    const auto answer = Request(Make<BootTopApi>());
    co_await answer;
    if (!answer->Succeeded()) {
        // Unless the failure was answered elsewhere, the alert of OnError leads back to the title.
        if (IsAnsweredElsewhere(answer->GetError()))
            GameManager::BackToTitle();
        // Leaves m_IsMasterDataLoaded false, so no scene is pushed afterwards.
        co_return;
    }
    co_await LoadMasterData(answer->GetValue());
    // A boot towards the title needs no player data yet. The flag is only read here;
    // OnCompleteCreateScene clears it.
    if (!m_IsMasterDataLoaded || BootTitle::BootTitleFlag)
        co_return;
    co_await BootRequestCoroutine({});
}

// The answer is taken by value, so the routine keeps it alive across its waits.
Routine BootScene::LoadMasterData(Ptr<BootTopResponse> answer) {
    const Handle<FixedDataLoader> loader = FixedDataLoader::Create(false, VelkMsgPackFormatter::Create());
    // Held for the whole download; both ways out release it explicitly.
    const Ptr<LockHandle> indicator = ConnectionIndicator::I()->HandledLock();
    std::vector<Ptr<FixedDataLoader::Result>> loads;
    // All loads are started before the first wait, so they overlap instead of running one after
    // another.
    for (const Ptr<FixedDataHashModel>& hash : answer->FixedDataHashList)
        loads.push_back(loader->Load(hash));
    const auto all = Future<>::Combine(loads);
    co_await all;
    if (!all->Succeeded()) {
        indicator->Dispose();
        loader->Dispose();
        // The loads are not requests of this scene, so their failure is announced here.
        if (IsAnsweredElsewhere(all->GetError()))
            GameManager::BackToTitle();
        else if (all->GetError().Is<FormatException>())
            AlertUnreadableMasterData(all->GetError());
        else
            HandleNetworkError(all->GetError());
        // The database is still untouched at this point, as no finished load has been applied.
        co_return;
    }
    // Applied only once every load has succeeded, so a failed download does not leave a mix of old
    // and new tables. Entries without a data set are skipped.
    for (const Ptr<DataLoadResponse>& load : all->GetValue()) {
        if (load && load->DataSet)
            load->DataSet->UpdateDatabase();
    }
    loader->Dispose();
    indicator->Dispose();
    // Set after the database is updated, so the version does not run ahead of the data in use.
    NetworkManager::I()->SetFixedDataVersion(answer->FixedDataVersion);
    m_IsMasterDataLoaded = true;
}

void BootScene::AlertUnreadableDataFolder() {
    // Nothing of the client can be kept or read, so nothing goes on; the file stays as it is for the player to mend.
    m_IsAlerted = true;
    Alert::Builder()
        .Title(TextHolder::ErrorTxt(TextIdError::ErrorTitle))
        .Message(Format(TextHolder::ErrorTxt(TextIdError::DataFolderUnreadable), Directories::Data().string()))
        .ContinueText(TextHolder::ButtonTxt(TextIdButton::Finish2))
        .OnContinue([] { World::RequestQuit(); })
        .DontShowCancelButton()
        .PreventBackToTitleOnCancel()
        .Show();
}

void BootScene::AlertUnreadableMasterData(const Error& error) {
    // The decoder's own text is for the log and the error report; the player is told in their words.
    EngineLog::Error("The master data could not be read: " + error.Message());
    // As with the data folder, a later network error then adds no second dialog.
    m_IsAlerted = true;
    Alert::Builder()
        .Title(TextHolder::ErrorTxt(TextIdError::ErrorTitle))
        .Message(TextHolder::ErrorTxt(TextIdError::LoadErrorGoToTitle))
        .ContinueText(TextHolder::ButtonTxt(TextIdButton::OK))
        .OnContinue([] { GameManager::BackToTitle(); })
        .DontShowCancelButton()
        .Show();
}

// Fetches the signed-in player's data, prepares the store and shows the server's message, if there
// is one. The callback runs at the end, or at once when nobody is signed in.
Routine BootScene::BootRequestCoroutine(Action<> callback) {
    if (!NetworkManager::I()->IsAuthenticated()) {
        callback();
        co_return;
    }
    // Shared with the callbacks, which may outlive this routine.
    const auto message = std::make_shared<std::string>();
    const auto answer = Request(Make<BootRegisteredInfoApi>());
    answer->ObserveSuccess(this, [message](const Ptr<BootRegisteredInfoResponse>& info) {
        const Handle<GameManager> game = GameManager::I();
        game->SetupUserData(info->UserDataSet, info->ServerTime, info->BootMasterDataSet);
        VelkAttributionPluginWrapper::RequestTrackingAuthorizationWithCompletionHandler({});
        VelkNativeAdidWrapper::Send(UserManager::GetMyUserId());
        game->SetPrologueSetting();
        *message = info->Message;
        // Asked again, because the sign-in may have changed while the request was under way.
        if (NetworkManager::I()->IsAuthenticated())
            NetworkManager::I()->GetNativeAsset();
    });
    co_await answer;
    co_await BillingManager::I()->StoreDataInitialize();
    // Empty when the server has nothing to say, and also when the request failed, since only the
    // success handler fills it.
    if (!message->empty()) {
        // Shared with the dialog's handler, for the same reason as the message.
        const auto continued = std::make_shared<bool>(false);
        Alert::Builder()
            .Message(*message)
            .OnContinue({this, [continued] { *continued = true; }})
            .DontShowCancelButton()
            .Show();
        // Holds the routine until the player has dismissed the message, so the callback does not
        // run behind an open dialog.
        co_await WaitUntil([continued] { return *continued; });
    }
    callback();
}

void BootScene::OnCompleteCreateScene() {
    // A boot that stopped on a failure hands over to nothing: its dialog leads back to the title.
    if (GameManager::IsReboot() || !m_IsMasterDataLoaded)
        return;
    // The exchange clears the flag as it reads it, so one request for the title serves one boot.
    // The title comes before the token check, and the startup scene is reached only with a token
    // not marked invalid.
    if (std::exchange(BootTitle::BootTitleFlag, false))
        Push(TypeRegistry::Get("TitleScene"));
    else if (GameManager::I()->IsInvalidAuthToken())
        GameManager::AccountResetWithConfirm();
    else
        Push(TypeRegistry::Get("StartupScene"));
}

// Events

bool BootScene::Reboot() {
    GameManager::Reboot(false);
    return true;
}

bool BootScene::OnGotoEmpty(const Value& param) {
    Change<EmptyScene>(param);
    return true;
}

bool BootScene::OnError(const Value& param) {
    // Every server error is announced before it is handled; the request's own failure follows if play can go on.
    if (!param.Is<Error>() || IsAnsweredElsewhere(param.As<Error>()))
        return true;
    // Only the first unanswered error shows a dialog. If three requests fail together, the second
    // and third find the flag set and stay quiet.
    if (!std::exchange(m_IsAlerted, true))
        Alert::Show(TextHolder::ErrorTxt(TextIdError::ErrorTitle),
                    TextHolder::ErrorTxt(TextIdError::ApiErrorGoToTitle));
    return true;
}

} // namespace Velk
